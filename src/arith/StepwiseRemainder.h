// The remainder with the scaled remainder walked one place per step (by powers of ten for far
// place counts). It defines the remainders: operator% needs one or two wide divisions instead,
// and the threshold rounding of ThresholdRound.h combines this one; the differential tests
// hold the two against each other. Header-inline, so that tests reach it in the shared build.
#ifndef LUMONUMBER_SRC_ARITH_STEPWISEREMAINDER_H
#define LUMONUMBER_SRC_ARITH_STEPWISEREMAINDER_H

#include "LumoBase.h"
#include "arith/ArithResult.h"
#include "arith/ScaledRemainder.h"
#include "core/TrimZeros.h"

namespace lumo {
namespace detail {

inline bool IsShortRemainderOperand(long long value) {
    return value != 0 && value > -100000000LL && value < 100000000LL;
}

// |a| rem (|b| * 10^difference) for a dividend with 1 to 18 more places, without forming
// |b| * 10^difference: every term stays within |a|.
inline unsigned long long RemainderScaledDownStepwise(unsigned long long a, unsigned long long b,
                                                      long long difference) {
    const unsigned long long power =
        static_cast<unsigned long long>(LumoBpPow10(static_cast<int>(difference)));
    return (a / b) % power * b + a % b;
}

inline unsigned long long RemainderScaledUpStepwise(long long aValue, long long bValue,
                                                    long long k) {
    const unsigned long long a = Magnitude(aValue);
    const unsigned long long b = Magnitude(bValue);
    if (k > kScaledRemainderSteps) {
        return RemainderScaledUpByPowers(a, b, k);
    }
    if (IsShortRemainderOperand(aValue) && IsShortRemainderOperand(bValue)) {
        return RemainderScaledUp32(static_cast<unsigned>(a), static_cast<unsigned>(b), k);
    }
    return RemainderScaledUp64(a, b, k);
}

inline CLumoNumber RemainderStepwise(const CLumoNumber& a, const CLumoNumber& b) {
    CLumoNumber result;
    CarryOperandFlags(result, a, b);
    if (b.m_llValue == 0) {
        result.m_llValue = a.m_llValue;
        result.m_nPlace = a.m_nPlace;
        return result;
    }
    const long long difference = static_cast<long long>(a.m_nPlace) - b.m_nPlace;
    const unsigned long long aMagnitude = Magnitude(a.m_llValue);
    const unsigned long long bMagnitude = Magnitude(b.m_llValue);
    unsigned long long magnitude = 0;
    if (difference >= 19) {
        // The divisor at the dividend's scale is at least 10^19 |b|, beyond every dividend.
        magnitude = aMagnitude;
        result.m_nPlace = a.m_nPlace;
    } else if (difference >= 1) {
        magnitude = RemainderScaledDownStepwise(aMagnitude, bMagnitude, difference);
        result.m_nPlace = a.m_nPlace;
    } else if (difference == 0) {
        magnitude = aMagnitude % bMagnitude;
        result.m_nPlace = a.m_nPlace;
    } else {
        magnitude = RemainderScaledUpStepwise(a.m_llValue, b.m_llValue, -difference);
        result.m_nPlace = b.m_nPlace;
    }
    result.m_llValue = WithSign(a.m_llValue < 0 && magnitude != 0, magnitude);
    TrimTrailingZeros(result);
    return result;
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_ARITH_STEPWISEREMAINDER_H
