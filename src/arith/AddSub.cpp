// Addition and subtraction of two records, and the operators built on them.
#include "arith/ArithResult.h"
#include "core/WideInt.h"

namespace {

using lumo::detail::UInt128;

// first + second (or first - second) exactly, as a sign and a magnitude. Aligned values of
// up to 18 digits always fit 64 bits; 19-digit operands can reach 2^64, which needs 65 bits.
UInt128 ExactSum(long long first, long long second, bool subtract, bool& negative) {
    const bool firstNegative = first < 0;
    const bool secondNegative = (second < 0) != subtract && second != 0;
    const unsigned long long firstMagnitude = lumo::detail::Magnitude(first);
    const unsigned long long secondMagnitude = lumo::detail::Magnitude(second);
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

bool FitsSigned(UInt128 magnitude, bool negative) {
    constexpr unsigned long long kMostNegativeMagnitude = 0x8000000000000000ULL;
    return magnitude.high == 0 && (magnitude.low < kMostNegativeMagnitude ||
                                   (negative && magnitude.low == kMostNegativeMagnitude));
}

// Trimming, then normalization, of a sum beyond 64 bits: 19 or 20 digits. One trimming
// step brings it back into 64 bits; otherwise it keeps its 18 leading digits, truncated, at
// a place count lowered by the digits cut, and it is flagged when that count falls below 0
// (its integer part then needs more than 18 digits).
void StoreWideSum(UInt128 magnitude, bool negative, CLumoNumber& result) {
    unsigned long long units = 0;
    const unsigned long long tens = lumo::detail::DivideWide(magnitude, 10, units);
    if (result.m_nPlace > 0 && units == 0) {
        result.m_llValue = lumo::detail::WithSign(negative, tens);
        --result.m_nPlace;
        lumo::detail::TrimResult(result);
        _ValueCorrect(result.m_llValue, result.m_nPlace, result.m_nOverflow);
        return;
    }
    const bool twentyDigits = tens >= 1000000000000000000ULL;
    result.m_llValue = lumo::detail::WithSign(negative, twentyDigits ? tens / 10 : tens);
    result.m_nPlace = lumo::detail::AddPlace(result.m_nPlace, twentyDigits ? -2 : -1);
    result.m_nOverflow = result.m_nPlace < 0 ? 1 : 0;
}

CLumoNumber AddOrSubtract(const CLumoNumber& a, const CLumoNumber& b, bool subtract) {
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
        result.m_llValue = lumo::detail::WithSign(negative, sum.low);
        // Trimming comes first, so that a 19-digit sum ending in zeros stays exact.
        lumo::detail::TrimResult(result);
        _ValueCorrect(result.m_llValue, result.m_nPlace, result.m_nOverflow);
    } else {
        StoreWideSum(sum, negative, result);
    }
    lumo::detail::CarryOperandFlags(result, a, b);
    return result;
}

}  // namespace

CLumoNumber operator+(const CLumoNumber& a, const CLumoNumber& b) {
    return AddOrSubtract(a, b, false);
}

CLumoNumber operator-(const CLumoNumber& a, const CLumoNumber& b) {
    return AddOrSubtract(a, b, true);
}

CLumoNumber CLumoNumber::operator-() const {
    CLumoNumber negated(*this);
    if (m_llValue == -9223372036854775807LL - 1) {
        // 2^63 has no 64-bit form: it keeps its 18 leading digits, as normalization would.
        negated.m_llValue = 922337203685477580LL;
        negated.m_nPlace = lumo::detail::AddPlace(m_nPlace, -1);
        if (negated.m_nPlace < 0) {
            negated.m_nOverflow = 1;
        }
        return negated;
    }
    negated.m_llValue = -m_llValue;
    return negated;
}

CLumoNumber& CLumoNumber::operator++() {
    *this = *this + CLumoNumber(1);
    return *this;
}

CLumoNumber CLumoNumber::operator++(int) {
    const CLumoNumber old(*this);
    *this = *this + CLumoNumber(1);
    return old;
}

CLumoNumber& CLumoNumber::operator--() {
    *this = *this - CLumoNumber(1);
    return *this;
}

CLumoNumber CLumoNumber::operator--(int) {
    const CLumoNumber old(*this);
    *this = *this - CLumoNumber(1);
    return old;
}

CLumoNumber& CLumoNumber::operator+=(const CLumoNumber& other) {
    *this = *this + other;
    return *this;
}

CLumoNumber& CLumoNumber::operator-=(const CLumoNumber& other) {
    *this = *this - other;
    return *this;
}
