// Division as first written: long division of the unscaled values, one quotient digit per
// step, 18 significant digits, truncated. Its results define operator/, which finds the same
// digits with one wide division; the differential tests hold the two against each other. A
// quotient whose exact place count leaves the int range is fitted to the record as
// operator/ fits it (StoreAtExactPlace).
#ifndef LUMONUMBER_TESTS_REFERENCE_REFERENCEDIVIDE_H
#define LUMONUMBER_TESTS_REFERENCE_REFERENCEDIVIDE_H

#include "LumoBase.h"
#include "arith/ArithResult.h"
#include "reference/LongDivision.h"

namespace lumo {
namespace reference {

inline bool IsShortDivisionOperand(long long value) {
    return value > -100000000LL && value < 100000000LL;
}

// The record of a quotient of `digits` at `place` (worked out in 64 bits): trimmed, in the
// overflow form when its integer part needs more than 18 digits, or scaled to place 0.
inline void StoreQuotient(long long value, long long place, CLumoNumber& result) {
    if (place > 2147483647LL || place < -2147483648LL) {
        result = detail::StoreAtExactPlace(value, place, result.m_nOverflow);
    } else if (place >= 0) {
        result.m_llValue = value;
        result.m_nPlace = detail::ClampPlace(place);
        detail::TrimTrailingZeros(result);
    } else if (detail::_KetaCount(value) - place > 18) {
        // The integer part needs more than 18 digits.
        result.m_llValue = value;
        result.m_nPlace = detail::ClampPlace(place);
        detail::SetOverflowExact(result);
    } else {
        // The last digit lies above the units: at most 17 places, and it fits 18 digits.
        result.m_llValue = value * LumoBpPow10(static_cast<int>(-place));
        result.m_nPlace = 0;
    }
}

inline CLumoNumber Divide(const CLumoNumber& a, const CLumoNumber& b) {
    CLumoNumber result;
    detail::CarryOperandFlags(result, a, b);
    // Division by zero gives the zero record with no flag of its own; a zero dividend gives
    // 0 at place 0 whatever the place counts.
    if (b.m_llValue == 0 || a.m_llValue == 0) {
        return result;
    }
    const detail::LongQuotient quotient =
        IsShortDivisionOperand(a.m_llValue) && IsShortDivisionOperand(b.m_llValue)
            ? detail::LongDivide32(static_cast<unsigned>(detail::Magnitude(a.m_llValue)),
                                   static_cast<unsigned>(detail::Magnitude(b.m_llValue)))
            : detail::LongDivide64(detail::Magnitude(a.m_llValue), detail::Magnitude(b.m_llValue));
    const bool negative = (a.m_llValue < 0) != (b.m_llValue < 0);
    const long long value = detail::WithSign(negative, quotient.digits);
    StoreQuotient(value, static_cast<long long>(a.m_nPlace) - b.m_nPlace + quotient.fractionDigits,
                  result);
    return result;
}

}  // namespace reference
}  // namespace lumo

#endif  // LUMONUMBER_TESTS_REFERENCE_REFERENCEDIVIDE_H
