// Test oracles: the operations in their plainest form, built on the routes that define the
// results (the wide sum, long division (ReferenceDivide.h), the stepwise remainder, threshold
// rounding, the text route of the floating-point constructors), for the differential tests to hold
// the fast paths against. The multiplication oracle is ReferenceMultiply.h.
#ifndef LUMONUMBER_TESTS_REFERENCE_ORACLES_H
#define LUMONUMBER_TESTS_REFERENCE_ORACLES_H

#include <cmath>

#include "arith/StepwiseRemainder.h"
#include "arith/WideAddSub.h"
#include "core/FloatViaText.h"
#include "reference/ReferenceDivide.h"
#include "round/ThresholdRound.h"

namespace lumo {
namespace reference {

// Trailing-zero trimming one division per zero, as first written.
inline void TrimTrailingZerosOneByOne(CLumoNumber& number) {
    if (number.m_llValue == 0 && number.m_nPlace > 0) {
        number.m_nPlace = 0;  // zero at any positive count ends at 0, without a long loop
        return;
    }
    while (number.m_nPlace > 0 && number.m_llValue % 10 == 0) {
        number.m_llValue /= 10;
        --number.m_nPlace;
    }
}

inline CLumoNumber AddOrSubtract(const CLumoNumber& a, const CLumoNumber& b, bool subtract) {
    return detail::AddSubtractWide(a, b, subtract);
}

inline CLumoNumber Add(const CLumoNumber& a, const CLumoNumber& b) {
    return AddOrSubtract(a, b, false);
}

inline CLumoNumber Subtract(const CLumoNumber& a, const CLumoNumber& b) {
    return AddOrSubtract(a, b, true);
}

// The six comparisons, each from the sign of one difference.
inline int Equal(const CLumoNumber& a, const CLumoNumber& b) {
    return Subtract(a, b).m_llValue == 0 ? 1 : 0;
}
inline int NotEqual(const CLumoNumber& a, const CLumoNumber& b) {
    return Subtract(a, b).m_llValue != 0 ? 1 : 0;
}
inline int Less(const CLumoNumber& a, const CLumoNumber& b) {
    return Subtract(a, b).m_llValue < 0 ? 1 : 0;
}
inline int LessEqual(const CLumoNumber& a, const CLumoNumber& b) {
    return Subtract(b, a).m_llValue >= 0 ? 1 : 0;
}
inline int Greater(const CLumoNumber& a, const CLumoNumber& b) {
    return Subtract(b, a).m_llValue < 0 ? 1 : 0;
}
inline int GreaterEqual(const CLumoNumber& a, const CLumoNumber& b) {
    return Subtract(a, b).m_llValue >= 0 ? 1 : 0;
}

inline CLumoNumber Remainder(const CLumoNumber& a, const CLumoNumber& b) {
    return detail::RemainderStepwise(a, b);
}

inline void RoundAtPosition(CLumoNumber& number, short flags, int decimalPosition,
                            int integerPosition) {
    detail::thresholds::RoundAtPosition(number, flags, decimalPosition, integerPosition);
}

inline CLumoNumber FromDouble(double value) {
    if (!std::isfinite(value)) {
        return detail::float_text::NotANumberForm();
    }
    const int places = detail::float_text::CountFractionDigits(value, 15);
    const double product = static_cast<double>(LumoBpPow10(places)) * value;
    if (!detail::float_text::FitsLongLong(product)) {
        return detail::float_text::OverflowForm(value);
    }
    CLumoNumber number;
    number.m_llValue = static_cast<long long>(product);
    number.m_nPlace = places;
    return number;
}

inline CLumoNumber FromFloat(float value) {
    if (!std::isfinite(value)) {
        return detail::float_text::NotANumberForm();
    }
    const int places = detail::float_text::CountFractionDigits(static_cast<double>(value), 6);
    // Stored through a volatile so that no excess precision survives into the truncation.
    const volatile float product =
        static_cast<float>(static_cast<double>(LumoBpPow10(places))) * value;
    const float stored = product;
    if (!detail::float_text::FitsLongLong(static_cast<double>(stored))) {
        return detail::float_text::OverflowForm(static_cast<double>(value));
    }
    CLumoNumber number;
    number.m_llValue = static_cast<long long>(stored);
    number.m_nPlace = places;
    return number;
}

}  // namespace reference
}  // namespace lumo

#endif  // LUMONUMBER_TESTS_REFERENCE_ORACLES_H
