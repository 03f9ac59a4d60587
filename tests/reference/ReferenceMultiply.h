// Multiplication as first written: a fast path for two small operands, a 64-bit path while
// the digit counts allow, and decimal long multiplication on digit arrays for the rest. Its
// results define operator*, which computes the wide products in 128 bits instead; the
// differential tests hold the two against each other. Header-inline, so that tests reach it
// in the shared build.
#ifndef LUMONUMBER_TESTS_REFERENCE_REFERENCEMULTIPLY_H
#define LUMONUMBER_TESTS_REFERENCE_REFERENCEMULTIPLY_H

#include "arith/ArithResult.h"
#include "reference/DigitArrayMultiply.h"

namespace lumo {
namespace reference {

inline bool IsFastFactor(long long value) {
    return (value > 0 && value < 100000000LL) || (value < 0 && value > -100000000LL);
}

// Two operands of at most 18 digits together: the product fits 64 bits exactly.
inline void Multiply64(const CLumoNumber& a, const CLumoNumber& b, long long placeSum,
                       CLumoNumber& result) {
    result.m_llValue = a.m_llValue * b.m_llValue;
    result.m_nPlace = detail::ClampPlace(placeSum);
    // A zero product has no integer digits to overflow, whatever its place count.
    if (result.m_llValue != 0 && detail::_KetaCount(result.m_llValue) - placeSum >= 19) {
        detail::SetOverflowExact(result);
    }
}

// The product's 18 leading digits, truncated, at the place count that keeps its scale.
inline void MultiplyDigitArrays(const CLumoNumber& a, int ka, const CLumoNumber& b, int kb,
                                CLumoNumber& result, long long& exactPlace) {
    detail::DigitCells product;
    detail::MultiplyDigitCells(detail::Magnitude(a.m_llValue), ka, detail::Magnitude(b.m_llValue),
                               kb, product);
    // Integer digits of the product, taking it as ka + kb - 1 digits long until its first
    // cell says otherwise.
    long long integerDigits =
        (static_cast<long long>(ka) - a.m_nPlace) + (static_cast<long long>(kb) - b.m_nPlace) - 1;
    if (product[0] != 0) {
        detail::ShiftDigitCells(product);
        ++integerDigits;
    }
    const unsigned long long leading = detail::ReadLeadingDigitCells(product);
    const bool negative = (a.m_llValue < 0) != (b.m_llValue < 0);
    result.m_llValue = detail::WithSign(negative && leading != 0, leading);
    exactPlace = 18 - integerDigits;
    result.m_nPlace = detail::ClampPlace(exactPlace);
    if (integerDigits > 18 && leading != 0) {
        result.m_nOverflow = 1;
    }
}

inline CLumoNumber Multiply(const CLumoNumber& a, const CLumoNumber& b) {
    CLumoNumber result;
    const long long placeSum = static_cast<long long>(a.m_nPlace) + b.m_nPlace;
    // The product's digits and their exact place count, for the fit to the int range below.
    long long digits = 0;
    long long exactPlace = placeSum;
    const bool fastFactors = IsFastFactor(a.m_llValue) && IsFastFactor(b.m_llValue);
    if (fastFactors) {
        // Below 10^16 in magnitude: always exact, and no overflow test on this path.
        result.m_llValue = a.m_llValue * b.m_llValue;
        result.m_nPlace = detail::ClampPlace(placeSum);
        digits = result.m_llValue;
    } else {
        const int ka = detail::_KetaCount(a.m_llValue);
        const int kb = detail::_KetaCount(b.m_llValue);
        if (ka + kb <= 18) {
            digits = a.m_llValue * b.m_llValue;
            Multiply64(a, b, placeSum, result);
        } else {
            MultiplyDigitArrays(a, ka, b, kb, result, exactPlace);
            digits = result.m_llValue;
        }
    }
    if (digits != 0 && (exactPlace > 2147483647LL || exactPlace < -2147483648LL)) {
        // A place count beyond the int range: fitted as operator* fits it.
        result = detail::StoreAtExactPlace(digits, exactPlace, 0, !fastFactors);
    }
    detail::TrimTrailingZeros(result);
    detail::CarryOperandFlags(result, a, b);
    return result;
}

}  // namespace reference
}  // namespace lumo

#endif  // LUMONUMBER_TESTS_REFERENCE_REFERENCEMULTIPLY_H
