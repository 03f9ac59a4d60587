// Casts between lumonumber and int4, int8 and numeric (text casts are the server's own, through
// the text forms).
//
// As SQL casts do, a value that does not fit raises numeric_value_out_of_range (22003) and
// never cuts: an int8 of 19 digits, a numeric of more than 18 significant digits, NaN and the
// infinities. Casts to the integers round half away from zero, as numeric's do.
#include <climits>

#include "LumoNumberText.h"
#include "Record.h"
#include "Text.h"
#include "core/ExactInteger.h"

extern "C" {
#include "utils/numeric.h"

PG_FUNCTION_INFO_V1(lumonumber_from_int4);
PG_FUNCTION_INFO_V1(lumonumber_from_int8);
PG_FUNCTION_INFO_V1(lumonumber_from_numeric);
PG_FUNCTION_INFO_V1(lumonumber_to_numeric);
PG_FUNCTION_INFO_V1(lumonumber_to_int4);
PG_FUNCTION_INFO_V1(lumonumber_to_int8);
}

using lumo::pg::DatumOf;
using lumo::pg::RecordOf;

namespace {

// The whole number nearest to number (half away from zero), or false when it leaves the range
// of a signed 64-bit integer.
bool RoundedInteger(const CLumoNumber& number, long long& out) {
    CLumoNumber rounded = number;
    rounded.Round(NUM_ROUNDHALF, 0);
    if (rounded.m_nOverflow != 0) {
        return false;
    }
    long long value = rounded.m_llValue;
    for (int place = rounded.m_nPlace; place > 0 && value != 0; --place) {
        value /= 10;  // only trailing zeros remain after rounding at the units
    }
    for (int place = rounded.m_nPlace; place < 0; ++place) {
        if (value > LLONG_MAX / 10 || value < LLONG_MIN / 10) {
            return false;
        }
        value *= 10;
    }
    out = value;
    return true;
}

[[noreturn]] void RaiseIntegerRange(const char* type) {
    ereport(ERROR, (errcode(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE), errmsg("%s out of range", type)));
    pg_unreachable();
}

}  // namespace

extern "C" PGDLLEXPORT Datum lumonumber_from_int4(PG_FUNCTION_ARGS) {
    return DatumOf(CLumoNumber(static_cast<int>(PG_GETARG_INT32(0))));
}

extern "C" PGDLLEXPORT Datum lumonumber_from_int8(PG_FUNCTION_ARGS) {
    const long long value = PG_GETARG_INT64(0);
    CLumoNumber number;
    if (!lumo::detail::ExactIntegerRecord(value, number)) {
        number = value;  // flagged (19 digits): DatumOf raises
    }
    return DatumOf(number);
}

extern "C" PGDLLEXPORT Datum lumonumber_from_numeric(PG_FUNCTION_ARGS) {
    const char* digits = DatumGetCString(DirectFunctionCall1(numeric_out, PG_GETARG_DATUM(0)));
    const lumo::ParseResult parsed = lumo::ParseStrict(digits);
    if (!parsed.ok()) {
        ereport(ERROR, (errcode(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE),
                        errmsg("numeric %s does not fit lumonumber",
                               lumo::pg::QuotedPrefix(digits, std::strlen(digits))),
                        errdetail(parsed.error == lumo::ParseError::kTooManyDigits
                                      ? "A lumonumber holds at most 18 significant digits."
                                      : "A lumonumber has no NaN or infinity.")));
    }
    return DatumOf(parsed.value);
}

extern "C" PGDLLEXPORT Datum lumonumber_to_numeric(PG_FUNCTION_ARGS) {
    char* digits = lumo::pg::PlainText(RecordOf(PG_GETARG_DATUM(0)));
    return DirectFunctionCall3(numeric_in, CStringGetDatum(digits), ObjectIdGetDatum(InvalidOid),
                               Int32GetDatum(-1));
}

extern "C" PGDLLEXPORT Datum lumonumber_to_int4(PG_FUNCTION_ARGS) {
    long long value = 0;
    if (!RoundedInteger(RecordOf(PG_GETARG_DATUM(0)), value) || value > INT_MAX ||
        value < INT_MIN) {
        RaiseIntegerRange("integer");
    }
    PG_RETURN_INT32(static_cast<int32>(value));
}

extern "C" PGDLLEXPORT Datum lumonumber_to_int8(PG_FUNCTION_ARGS) {
    long long value = 0;
    if (!RoundedInteger(RecordOf(PG_GETARG_DATUM(0)), value)) {
        RaiseIntegerRange("bigint");
    }
    PG_RETURN_INT64(value);
}
