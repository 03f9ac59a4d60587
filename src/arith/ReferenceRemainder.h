// The remainder as first written: the scaled remainder walked one place per step (by powers
// of ten for far place counts). Its results define operator%, which needs one or two wide
// divisions instead; the differential tests hold the two against each other. Header-inline,
// so that tests reach it in the shared build.
#ifndef LUMONUMBER_SRC_ARITH_REFERENCEREMAINDER_H
#define LUMONUMBER_SRC_ARITH_REFERENCEREMAINDER_H

#include "LumoBase.h"
#include "arith/ArithResult.h"
#include "arith/ScaledRemainder.h"

namespace lumo {
namespace reference {

inline bool IsShortRemainderOperand(long long value) {
    return value != 0 && value > -100000000LL && value < 100000000LL;
}

// |a| rem (|b| * 10^difference) for a dividend with 1 to 18 more places, without forming
// |b| * 10^difference: every term stays within |a|.
inline unsigned long long RemainderScaledDown(unsigned long long a, unsigned long long b,
                                              long long difference) {
    const unsigned long long power =
        static_cast<unsigned long long>(LumoBpPow10(static_cast<int>(difference)));
    return (a / b) % power * b + a % b;
}

inline unsigned long long RemainderScaledUp(long long aValue, long long bValue, long long k) {
    const unsigned long long a = detail::Magnitude(aValue);
    const unsigned long long b = detail::Magnitude(bValue);
    if (k > detail::kScaledRemainderSteps) {
        return detail::RemainderScaledUpByPowers(a, b, k);
    }
    if (IsShortRemainderOperand(aValue) && IsShortRemainderOperand(bValue)) {
        return detail::RemainderScaledUp32(static_cast<unsigned>(a), static_cast<unsigned>(b), k);
    }
    return detail::RemainderScaledUp64(a, b, k);
}

inline CLumoNumber Remainder(const CLumoNumber& a, const CLumoNumber& b) {
    CLumoNumber result;
    detail::CarryOperandFlags(result, a, b);
    if (b.m_llValue == 0) {
        result.m_llValue = a.m_llValue;
        result.m_nPlace = a.m_nPlace;
        return result;
    }
    const long long difference = static_cast<long long>(a.m_nPlace) - b.m_nPlace;
    const unsigned long long aMagnitude = detail::Magnitude(a.m_llValue);
    const unsigned long long bMagnitude = detail::Magnitude(b.m_llValue);
    unsigned long long magnitude = 0;
    if (difference >= 19) {
        // The divisor at the dividend's scale is at least 10^19 |b|, beyond every dividend.
        magnitude = aMagnitude;
        result.m_nPlace = a.m_nPlace;
    } else if (difference >= 1) {
        magnitude = RemainderScaledDown(aMagnitude, bMagnitude, difference);
        result.m_nPlace = a.m_nPlace;
    } else if (difference == 0) {
        magnitude = aMagnitude % bMagnitude;
        result.m_nPlace = a.m_nPlace;
    } else {
        magnitude = RemainderScaledUp(a.m_llValue, b.m_llValue, -difference);
        result.m_nPlace = b.m_nPlace;
    }
    result.m_llValue = detail::WithSign(a.m_llValue < 0 && magnitude != 0, magnitude);
    detail::TrimResult(result);
    return result;
}

}  // namespace reference
}  // namespace lumo

#endif  // LUMONUMBER_SRC_ARITH_REFERENCEREMAINDER_H
