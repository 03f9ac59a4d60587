// Division: long division of the unscaled values, 18 significant digits, truncated.
#include "arith/ArithResult.h"
#include "arith/LongDivision.h"

namespace {

bool IsShortOperand(long long value) {
    return value > -100000000LL && value < 100000000LL;
}

}  // namespace

CLumoNumber operator/(const CLumoNumber& a, const CLumoNumber& b) {
    CLumoNumber result;
    lumo::detail::CarryOperandFlags(result, a, b);
    // Division by zero gives the zero record with no flag of its own; a zero dividend gives
    // 0 at place 0 whatever the place counts.
    if (b.m_llValue == 0 || a.m_llValue == 0) {
        return result;
    }
    const lumo::detail::LongQuotient quotient =
        IsShortOperand(a.m_llValue) && IsShortOperand(b.m_llValue)
            ? lumo::detail::LongDivide32(
                  static_cast<unsigned>(lumo::detail::Magnitude(a.m_llValue)),
                  static_cast<unsigned>(lumo::detail::Magnitude(b.m_llValue)))
            : lumo::detail::LongDivide64(lumo::detail::Magnitude(a.m_llValue),
                                         lumo::detail::Magnitude(b.m_llValue));
    const bool negative = (a.m_llValue < 0) != (b.m_llValue < 0);
    const long long value = lumo::detail::WithSign(negative, quotient.digits);
    const long long place =
        static_cast<long long>(a.m_nPlace) - b.m_nPlace + quotient.fractionDigits;
    if (place >= 0) {
        result.m_llValue = value;
        result.m_nPlace = lumo::detail::ClampPlace(place);
        lumo::detail::TrimResult(result);
    } else if (_KetaCount(value) - place > 18) {
        // The integer part needs more than 18 digits.
        result.m_llValue = value;
        result.m_nPlace = lumo::detail::ClampPlace(place);
        lumo::detail::SetOverflowExact(result);
    } else {
        // The last digit lies above the units: at most 17 places, and it fits 18 digits.
        result.m_llValue = value * LumoBpPow10(static_cast<int>(-place));
        result.m_nPlace = 0;
    }
    return result;
}

CLumoNumber& CLumoNumber::operator/=(const CLumoNumber& other) {
    *this = *this / other;
    return *this;
}
