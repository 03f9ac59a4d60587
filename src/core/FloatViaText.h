// Construction from float and double through decimal text.
//
// The place count comes from the decimal text that the original runtime wrote for the value:
// first rounded to 17 significant digits, then to a fixed number of fraction digits (15 for
// double, 6 for float), half up. glibc's printf rounds the exact binary value instead and
// writes other digits, so the text is derived here from the 17 significant digits that
// std::to_chars gives. The unscaled value is then 10^places * value in the argument's own
// precision, truncated toward zero.
//
// It defines the floating-point constructors: FloatConvert.cpp finds the 17 digits in integer
// arithmetic where it can and takes the text route here for the rest, and for the overflow
// and not-a-number forms; the differential tests hold the two against each other.
// Header-inline, so that tests reach it in the shared build.
#ifndef LUMONUMBER_SRC_CORE_FLOATVIATEXT_H
#define LUMONUMBER_SRC_CORE_FLOATVIATEXT_H

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <version>

#include "LumoBase.h"
#include "core/LumoInternal.h"

namespace lumo {
namespace detail {
namespace float_text {

using detail::AddPlace;

constexpr int kSignificantDigits = 17;

// std::to_chars for floating point where the standard library has it; libc++ before 14 (the
// WebAssembly build's) has only the integer forms, and there snprintf writes the same digits,
// for its printf rounds the exact binary value as to_chars does with a precision.
inline char* WriteDouble(char* first, char* last, double value, bool scientific, int precision) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::to_chars(first, last, value,
                         scientific ? std::chars_format::scientific : std::chars_format::fixed,
                         precision)
        .ptr;
#else
    const int length = std::snprintf(first, static_cast<std::size_t>(last - first),
                                     scientific ? "%.*e" : "%.*f", precision, value);
    return first + (length < 0 ? 0 : length);
#endif
}

// Number of fraction digits left, of `fractionDigits`, once the value is written as described
// above and its trailing zeros are dropped.
inline int CountFractionDigits(double value, int fractionDigits) {
    if (value == 0.0) {
        return 0;
    }
    char text[64];
    char* const end =
        WriteDouble(text, text + sizeof text, std::fabs(value), true, kSignificantDigits - 1);
    *end = '\0';
    // text is "d.dddddddddddddddde[+-]XX": 17 digits, then the decimal exponent.
    int digits[kSignificantDigits];
    digits[0] = text[0] - '0';
    for (int i = 1; i < kSignificantDigits; ++i) {
        digits[i] = text[i + 1] - '0';
    }
    const char* exponentText = std::strchr(text, 'e') + 1;
    int exponent = 0;
    std::from_chars(exponentText + (*exponentText == '+' ? 1 : 0), end, exponent);

    // Digit i has the weight 10^(exponent - i); fraction position f has 10^-f.
    int fraction[16] = {};  // positions 1..15
    for (int i = 0; i < kSignificantDigits; ++i) {
        const int position = i - exponent;
        if (position >= 1 && position <= fractionDigits) {
            fraction[position] = digits[i];
        }
    }
    const int roundIndex = exponent + fractionDigits + 1;
    const int roundDigit =
        (roundIndex >= 0 && roundIndex < kSignificantDigits) ? digits[roundIndex] : 0;
    if (roundDigit >= 5) {
        int position = fractionDigits;
        while (position >= 1 && ++fraction[position] == 10) {
            fraction[position] = 0;
            --position;
        }
    }
    int kept = fractionDigits;
    while (kept > 0 && fraction[kept] == 0) {
        --kept;
    }
    return kept;
}

// The overflow form of a finite value whose magnitude reaches 2^63: its exact leading 18
// digits, truncated, at a negative place count, with the flag set. Such a value is an integer.
inline CLumoNumber OverflowForm(double value) {
    char text[400];
    const long long digitCount =
        WriteDouble(text, text + sizeof text, std::fabs(value), false, 0) - text;
    long long leading = 0;
    for (int i = 0; i < 18; ++i) {
        leading = leading * 10 + (text[i] - '0');
    }
    CLumoNumber number;
    number.m_llValue = value < 0 ? -leading : leading;
    number.m_nPlace = AddPlace(18, -digitCount);
    number.m_nOverflow = 1;
    return number;
}

inline CLumoNumber NotANumberForm() {
    CLumoNumber number;
    number.m_nOverflow = 1;
    return number;
}

// True when the product truncates to a value in [-2^63, 2^63).
inline bool FitsLongLong(double product) {
    return product >= -9223372036854775808.0 && product < 9223372036854775808.0;
}

}  // namespace float_text
}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_CORE_FLOATVIATEXT_H
