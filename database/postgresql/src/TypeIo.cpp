// The type's text and binary forms.
//
// Text input reads exactly what the text says (lumo::ParseStrict): anything but one number of
// at most 18 significant digits raises invalid_text_representation (22P02) with the fault and
// its byte. Text output is the library's plain text with the decimals the value was written
// with ('1.50' stays 1.50). The binary form is the value as a signed 64-bit integer and the
// place count as a signed 32-bit integer, both big-endian; input takes exactly the records
// that text input gives for the type's own text output, so that every stored value prints
// and reads back.
#include "LumoNumberFormat.h"
#include "LumoNumberText.h"
#include "Record.h"
#include "Text.h"
#include "core/ExactInteger.h"

using lumo::pg::DatumOf;
using lumo::pg::RecordOf;

extern "C" {
PG_FUNCTION_INFO_V1(lumonumber_in);
PG_FUNCTION_INFO_V1(lumonumber_out);
PG_FUNCTION_INFO_V1(lumonumber_recv);
PG_FUNCTION_INFO_V1(lumonumber_send);
}

namespace lumo::pg {

const NumberFormatter& PlainFormatter() {
    static const NumberFormatter formatter{FormatOptions()};
    return formatter;
}

char* PlainText(const CLumoNumber& number) {
    SqlFault fault;
    std::size_t length = 0;
    char* plain = RenderText(PlainFormatter(), number, &length, fault);
    RaiseIfFailed(fault);
    return plain;
}

}  // namespace lumo::pg

namespace {

// Why the text output of value at place would not read back through text input as that
// record, or null when it does; found from the digits and the length, without the text.
// Text input keeps the place count of what is written (0 to INT_MAX decimals) for at most 18
// significant digits, and gives a negative one only to 18 digits followed by integer zeros;
// text output writes the decimals a value was written with up to 32767 places (beyond, it
// drops trailing zeros and writes a zero as 0). Every text must also fit a text value, a
// minus sign included, as -x and x::text make one.
const char* RoundTripFault(long long value, int place) {
    if (!lumo::detail::IsExactInteger(value)) {
        return "more than 18 digits";
    }
    constexpr int kWrittenDecimals = 32767;
    const unsigned long long magnitude =
        static_cast<unsigned long long>(value < 0 ? -value : value);
    unsigned long long length = 0;  // of the text without its sign
    if (place < 0) {
        if (magnitude < 100'000'000'000'000'000ULL) {
            return "a negative place count without 18 digits";
        }
        length = 18 + static_cast<unsigned long long>(-static_cast<long long>(place));
    } else if (place <= kWrittenDecimals) {
        return nullptr;
    } else {
        if (magnitude % 10 == 0) {
            return "a trailing zero beyond 32767 places";
        }
        length = 2 + static_cast<unsigned long long>(place);  // "0." then the decimals
    }
    if (length + 1 + VARHDRSZ > MaxAllocSize) {
        return "a text beyond the 1 GB limit of a value";
    }
    return nullptr;
}

}  // namespace

extern "C" PGDLLEXPORT Datum lumonumber_in(PG_FUNCTION_ARGS) {
    const char* input = PG_GETARG_CSTRING(0);
    const lumo::ParseResult parsed = lumo::ParseStrict(input);
    if (!parsed.ok()) {
        ereport(ERROR, (errcode(ERRCODE_INVALID_TEXT_REPRESENTATION),
                        errmsg("invalid input syntax for type lumonumber: \"%s\"",
                               lumo::pg::QuotedPrefix(input, std::strlen(input))),
                        errdetail("%s at byte %zu.", lumo::ParseErrorText(parsed.error),
                                  parsed.position + 1)));
    }
    return DatumOf(parsed.value);
}

extern "C" PGDLLEXPORT Datum lumonumber_out(PG_FUNCTION_ARGS) {
    PG_RETURN_CSTRING(lumo::pg::PlainText(RecordOf(PG_GETARG_DATUM(0))));
}

extern "C" PGDLLEXPORT Datum lumonumber_recv(PG_FUNCTION_ARGS) {
    StringInfo buffer = reinterpret_cast<StringInfo>(PG_GETARG_POINTER(0));
    const long long value = pq_getmsgint64(buffer);
    const int place = static_cast<int>(pq_getmsgint(buffer, 4));
    const char* fault = RoundTripFault(value, place);
    if (fault != nullptr) {
        ereport(ERROR, (errcode(ERRCODE_INVALID_BINARY_REPRESENTATION),
                        errmsg("invalid binary lumonumber: %lld at place %d", value, place),
                        errdetail("No text of the type gives this record: %s.", fault)));
    }
    CLumoNumber number;
    number.m_llValue = value;
    number.m_nPlace = place;
    return DatumOf(number);
}

extern "C" PGDLLEXPORT Datum lumonumber_send(PG_FUNCTION_ARGS) {
    const CLumoNumber number = RecordOf(PG_GETARG_DATUM(0));
    StringInfoData buffer;
    pq_begintypsend(&buffer);
    pq_sendint64(&buffer, static_cast<uint64>(number.m_llValue));
    pq_sendint32(&buffer, static_cast<uint32>(number.m_nPlace));
    PG_RETURN_BYTEA_P(pq_endtypsend(&buffer));
}
