// The type's text and binary forms.
//
// Text input reads exactly what the text says (lumo::ParseStrict): anything but one number of
// at most 18 significant digits raises invalid_text_representation (22P02) with the fault and
// its byte. Text output is the library's plain text with the decimals the value was written
// with ('1.50' stays 1.50). The binary form is the value as a signed 64-bit integer and the
// place count as a signed 32-bit integer, both big-endian; input refuses a record that the
// library would flag or normalize.
#include "LumoNumberFormat.h"
#include "LumoNumberText.h"
#include "Record.h"
#include "Text.h"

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

extern "C" PGDLLEXPORT Datum lumonumber_in(PG_FUNCTION_ARGS) {
    const char* input = PG_GETARG_CSTRING(0);
    const lumo::ParseResult parsed = lumo::ParseStrict(input);
    if (!parsed.ok()) {
        ereport(ERROR, (errcode(ERRCODE_INVALID_TEXT_REPRESENTATION),
                        errmsg("invalid input syntax for type lumonumber: \"%s\"", input),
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
    long long normalized = value;
    int normalizedPlace = place;
    int flag = 0;
    _ValueCorrect(normalized, normalizedPlace, flag);
    if (flag != 0 || normalized != value || normalizedPlace != place) {
        ereport(ERROR, (errcode(ERRCODE_INVALID_BINARY_REPRESENTATION),
                        errmsg("invalid binary lumonumber: %lld at place %d is no 18-digit value",
                               value, place)));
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
