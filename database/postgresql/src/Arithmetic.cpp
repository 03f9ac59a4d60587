// The operators + - * / % and unary minus, with the library's results, but where SQL's
// conventions differ: an overflowed result raises numeric_value_out_of_range (22003) instead of
// carrying the flag; division and remainder by zero raise division_by_zero (22012) instead of
// giving 0 and the dividend; a sum or difference whose alignment cut digits raises 22003 unless
// lumonumber.allow_alignment_cut is on.
#include "Arithmetic.h"

#include "LumoNumberExact.h"

extern "C" {
PG_FUNCTION_INFO_V1(lumonumber_add);
PG_FUNCTION_INFO_V1(lumonumber_sub);
PG_FUNCTION_INFO_V1(lumonumber_mul);
PG_FUNCTION_INFO_V1(lumonumber_div);
PG_FUNCTION_INFO_V1(lumonumber_mod);
PG_FUNCTION_INFO_V1(lumonumber_neg);
}

using lumo::pg::DatumOf;
using lumo::pg::RecordOf;

namespace lumo::pg {

CLumoNumber CheckedAddSubtract(const CLumoNumber& a, const CLumoNumber& b, bool subtract) {
    // Operands at the same place count align without a cut: no call for the commonest sum.
    if (a.m_nPlace != b.m_nPlace && !AlignmentCutAllowed() && AlignmentCutsDigits(a, b)) {
        ereport(ERROR,
                (errcode(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE),
                 errmsg("lumonumber %s would cut digits in alignment", subtract ? "-" : "+"),
                 errdetail("The operands need more than 18 digits at a common place count."),
                 errhint("SET lumonumber.allow_alignment_cut = on accepts the cut result.")));
    }
    const CLumoNumber result = subtract ? a - b : a + b;
    if (result.m_nOverflow != 0) {
        Raise(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE,
              "lumonumber out of range: the result needs more than 18 integer digits");
    }
    return result;
}

}  // namespace lumo::pg

namespace {

CLumoNumber DivisorOf(FunctionCallInfo fcinfo) {
    const CLumoNumber divisor = RecordOf(PG_GETARG_DATUM(1));
    if (divisor.m_llValue == 0) {
        lumo::pg::Raise(ERRCODE_DIVISION_BY_ZERO, "division by zero");
    }
    return divisor;
}

}  // namespace

extern "C" PGDLLEXPORT Datum lumonumber_add(PG_FUNCTION_ARGS) {
    return DatumOf(lumo::pg::CheckedAddSubtract(RecordOf(PG_GETARG_DATUM(0)),
                                                RecordOf(PG_GETARG_DATUM(1)), false));
}

extern "C" PGDLLEXPORT Datum lumonumber_sub(PG_FUNCTION_ARGS) {
    return DatumOf(lumo::pg::CheckedAddSubtract(RecordOf(PG_GETARG_DATUM(0)),
                                                RecordOf(PG_GETARG_DATUM(1)), true));
}

extern "C" PGDLLEXPORT Datum lumonumber_mul(PG_FUNCTION_ARGS) {
    return DatumOf(RecordOf(PG_GETARG_DATUM(0)) * RecordOf(PG_GETARG_DATUM(1)));
}

extern "C" PGDLLEXPORT Datum lumonumber_div(PG_FUNCTION_ARGS) {
    const CLumoNumber divisor = DivisorOf(fcinfo);
    return DatumOf(RecordOf(PG_GETARG_DATUM(0)) / divisor);
}

extern "C" PGDLLEXPORT Datum lumonumber_mod(PG_FUNCTION_ARGS) {
    const CLumoNumber divisor = DivisorOf(fcinfo);
    return DatumOf(RecordOf(PG_GETARG_DATUM(0)) % divisor);
}

extern "C" PGDLLEXPORT Datum lumonumber_neg(PG_FUNCTION_ARGS) {
    return DatumOf(-RecordOf(PG_GETARG_DATUM(0)));
}
