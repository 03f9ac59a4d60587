// Exact sums beyond 64 bits: alignment through _PreCalc, the exact sum of the aligned values
// as a sign and a 128-bit magnitude, trimming, then normalization. It defines every sum and
// difference and is the route of the cases that the plain 64-bit path of AddSub.cpp does not
// take (19-digit operands, place counts too far apart to align without a cut); the
// comparisons fall back on it too. Header-inline, so that tests reach it in the shared build.
#ifndef LUMONUMBER_SRC_ARITH_WIDEADDSUB_H
#define LUMONUMBER_SRC_ARITH_WIDEADDSUB_H

#include "arith/ArithResult.h"
#include "core/TrimZeros.h"
#include "core/WideInt.h"

namespace lumo {
namespace detail {

// first + second (or first - second) exactly, as a sign and a magnitude. Aligned values of
// up to 18 digits always fit 64 bits; 19-digit operands can reach 2^64, which needs 65 bits.
inline UInt128 ExactSum(long long first, long long second, bool subtract, bool& negative) {
    const bool firstNegative = first < 0;
    const bool secondNegative = (second < 0) != subtract && second != 0;
    const unsigned long long firstMagnitude = Magnitude(first);
    const unsigned long long secondMagnitude = Magnitude(second);
    UInt128 sum{0, 0};
    if (firstNegative == secondNegative) {
        negative = firstNegative;
        sum.low = firstMagnitude + secondMagnitude;
        sum.high = sum.low < firstMagnitude ? 1 : 0;
    } else if (firstMagnitude >= secondMagnitude) {
        negative = firstNegative;
        sum.low = firstMagnitude - secondMagnitude;
    } else {
        negative = secondNegative;
        sum.low = secondMagnitude - firstMagnitude;
    }
    return sum;
}

inline bool FitsSigned(UInt128 magnitude, bool negative) {
    constexpr unsigned long long kMostNegativeMagnitude = 0x8000000000000000ULL;
    return magnitude.high == 0 && (magnitude.low < kMostNegativeMagnitude ||
                                   (negative && magnitude.low == kMostNegativeMagnitude));
}

// Trimming, then normalization, of a sum beyond 64 bits: 19 or 20 digits. One trimming
// step brings it back into 64 bits; otherwise it keeps its 18 leading digits, truncated, at
// a place count lowered by the digits cut, and it is flagged when that count falls below 0
// (its integer part then needs more than 18 digits).
inline void StoreWideSum(UInt128 magnitude, bool negative, CLumoNumber& result) {
    unsigned long long units = 0;
    const unsigned long long tens = DivideWide(magnitude, 10, units);
    if (result.m_nPlace > 0 && units == 0) {
        result.m_llValue = WithSign(negative, tens);
        --result.m_nPlace;
        TrimTrailingZeros(result);
        _ValueCorrect(result.m_llValue, result.m_nPlace, result.m_nOverflow);
        return;
    }
    const bool twentyDigits = tens >= 1000000000000000000ULL;
    result.m_llValue = WithSign(negative, twentyDigits ? tens / 10 : tens);
    result.m_nPlace = AddPlace(result.m_nPlace, twentyDigits ? -2 : -1);
    result.m_nOverflow = result.m_nPlace < 0 ? 1 : 0;
}

inline CLumoNumber AddSubtractWide(const CLumoNumber& a, const CLumoNumber& b, bool subtract) {
    CLumoNumber result;
    long long first = a.m_llValue;
    long long second = b.m_llValue;
    if (a.m_nPlace == b.m_nPlace) {
        result.m_nPlace = a.m_nPlace;
    } else {
        _PreCalc(a.m_nPlace, b.m_nPlace, result, first, second);
    }
    bool negative = false;
    const UInt128 sum = ExactSum(first, second, subtract, negative);
    if (FitsSigned(sum, negative)) {
        result.m_llValue = WithSign(negative, sum.low);
        // Trimming comes first, so that a 19-digit sum ending in zeros stays exact.
        TrimTrailingZeros(result);
        _ValueCorrect(result.m_llValue, result.m_nPlace, result.m_nOverflow);
    } else {
        StoreWideSum(sum, negative, result);
    }
    CarryOperandFlags(result, a, b);
    return result;
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_ARITH_WIDEADDSUB_H
