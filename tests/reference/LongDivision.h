// Long division of two magnitudes, one quotient digit per step, up to 18 significant digits.
// Its results define the quotients of operator/; the native 32-bit and the 64-bit forms
// give the same digits, and a faster computation can be held against both.
#ifndef LUMONUMBER_TESTS_REFERENCE_LONGDIVISION_H
#define LUMONUMBER_TESTS_REFERENCE_LONGDIVISION_H

#include <cassert>

#include "core/LumoInternal.h"
#include "core/WideInt.h"

namespace lumo {
namespace detail {

// The digits of a quotient and where its last digit lies: the number stands for
// digits / 10^fractionDigits. fractionDigits is -1 when a 19-digit integer quotient gave up
// its last digit.
struct LongQuotient {
    unsigned long long digits;  // below 10^18
    long long fractionDigits;
};

// Both operands from 1 to 99'999'999: every remainder stays below 10^8, ten times it below
// 10^9, so each step is one native 32-bit division.
inline LongQuotient LongDivide32(unsigned dividend, unsigned divisor) {
    assert(dividend > 0 && dividend < 100000000U && divisor > 0 && divisor < 100000000U);
    unsigned long long quotient = dividend / divisor;
    unsigned rest = dividend % divisor;
    long long fractionDigits = 0;
    while (quotient == 0) {
        ++fractionDigits;
        quotient = (10 * rest) / divisor;
        rest = (10 * rest) % divisor;
    }
    const int leadingDigits = _KetaCount(static_cast<long long>(quotient));
    int count = leadingDigits;
    do {
        quotient = quotient * 10 + (10 * rest) / divisor;
        rest = (10 * rest) % divisor;
        ++count;
    } while (rest != 0 && count < 18);
    fractionDigits += count - leadingDigits;
    return LongQuotient{quotient, fractionDigits};
}

// Any non-zero magnitudes. A non-zero dividend meets its first digit within 19 leading-zero
// steps (18 for divisors within the 18-digit limit). Ten times a remainder leaves 64 bits
// for divisors above 2^64 / 10; TimesTenDivide widens that step.
inline LongQuotient LongDivide64(unsigned long long dividend, unsigned long long divisor) {
    assert(dividend > 0 && divisor > 0);
    unsigned long long quotient = dividend / divisor;
    unsigned long long rest = dividend % divisor;
    if (quotient >= 1000000000000000000ULL) {
        // Only a 19-digit dividend gets here: its 19th quotient digit is cut, not kept.
        return LongQuotient{quotient / 10, -1};
    }
    long long fractionDigits = 0;
    while (quotient == 0) {
        ++fractionDigits;
        quotient = TimesTenDivide(rest, divisor, rest);
    }
    const int leadingDigits = _KetaCount(static_cast<long long>(quotient));
    int count = leadingDigits;
    if (leadingDigits < 18) {
        do {
            quotient = quotient * 10 + TimesTenDivide(rest, divisor, rest);
            ++count;
        } while (rest != 0 && count < 18);
    }
    fractionDigits += count - leadingDigits;
    return LongQuotient{quotient, fractionDigits};
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_TESTS_REFERENCE_LONGDIVISION_H
