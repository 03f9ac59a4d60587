// Long division of the unscaled values, one quotient digit per step, 18 significant digits,
// truncated. It defines the quotients: operator/ finds the same digits with one wide division
// and takes this route for place counts so far apart that its own would saturate; the
// differential tests hold the two against each other. Header-inline, so that tests reach it
// in the shared build.
#ifndef LUMONUMBER_SRC_ARITH_STEPWISEDIVIDE_H
#define LUMONUMBER_SRC_ARITH_STEPWISEDIVIDE_H

#include "LumoBase.h"
#include "arith/ArithResult.h"
#include "arith/LongDivision.h"

namespace lumo {
namespace detail {

inline bool IsShortDivisionOperand(long long value) {
    return value > -100000000LL && value < 100000000LL;
}

// The record of a quotient of `digits` at `place` (worked out in 64 bits): trimmed, in the
// overflow form when its integer part needs more than 18 digits, or scaled to place 0.
inline void StoreQuotient(long long value, long long place, CLumoNumber& result) {
    if (place >= 0) {
        result.m_llValue = value;
        result.m_nPlace = ClampPlace(place);
        TrimResult(result);
    } else if (_KetaCount(value) - place > 18) {
        // The integer part needs more than 18 digits.
        result.m_llValue = value;
        result.m_nPlace = ClampPlace(place);
        SetOverflowExact(result);
    } else {
        // The last digit lies above the units: at most 17 places, and it fits 18 digits.
        result.m_llValue = value * LumoBpPow10(static_cast<int>(-place));
        result.m_nPlace = 0;
    }
}

inline CLumoNumber DivideStepwise(const CLumoNumber& a, const CLumoNumber& b) {
    CLumoNumber result;
    CarryOperandFlags(result, a, b);
    // Division by zero gives the zero record with no flag of its own; a zero dividend gives
    // 0 at place 0 whatever the place counts.
    if (b.m_llValue == 0 || a.m_llValue == 0) {
        return result;
    }
    const LongQuotient quotient =
        IsShortDivisionOperand(a.m_llValue) && IsShortDivisionOperand(b.m_llValue)
            ? LongDivide32(static_cast<unsigned>(Magnitude(a.m_llValue)),
                           static_cast<unsigned>(Magnitude(b.m_llValue)))
            : LongDivide64(Magnitude(a.m_llValue), Magnitude(b.m_llValue));
    const bool negative = (a.m_llValue < 0) != (b.m_llValue < 0);
    const long long value = WithSign(negative, quotient.digits);
    StoreQuotient(value, static_cast<long long>(a.m_nPlace) - b.m_nPlace + quotient.fractionDigits,
                  result);
    return result;
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_ARITH_STEPWISEDIVIDE_H
