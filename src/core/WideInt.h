// 128-bit unsigned steps for arithmetic that leaves 64 bits: the product of two 64-bit
// magnitudes, and the division of such a product by a 64-bit divisor.
//
// unsigned __int128 exists only on 64-bit GCC and Clang targets. The portable forms, built
// from 32-bit halves, are compiled everywhere so that tests can hold them against the native
// ones; MultiplyWide and DivideWide pick the native form where there is one. Defining
// LUMONUMBER_PORTABLE_WIDE makes them pick the portable forms on every target.
#ifndef LUMONUMBER_SRC_CORE_WIDEINT_H
#define LUMONUMBER_SRC_CORE_WIDEINT_H

#include <cassert>

#if defined(__SIZEOF_INT128__)
#define LUMONUMBER_HAS_NATIVE_WIDE 1
#endif

namespace lumo {
namespace detail {

struct UInt128 {
    unsigned long long high;
    unsigned long long low;
};

inline UInt128 MultiplyWidePortable(unsigned long long a, unsigned long long b) {
    constexpr unsigned long long kHalf = 0xFFFFFFFFULL;
    const unsigned long long aLow = a & kHalf;
    const unsigned long long aHigh = a >> 32;
    const unsigned long long bLow = b & kHalf;
    const unsigned long long bHigh = b >> 32;
    const unsigned long long lowLow = aLow * bLow;
    const unsigned long long lowHigh = aLow * bHigh;
    const unsigned long long highLow = aHigh * bLow;
    // Three terms below 2^32 each: the middle column cannot wrap.
    const unsigned long long middle = (lowLow >> 32) + (lowHigh & kHalf) + (highLow & kHalf);
    UInt128 product;
    product.low = (middle << 32) | (lowLow & kHalf);
    product.high = aHigh * bHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
    return product;
}

// Requires numerator.high < divisor, so that the quotient fits 64 bits.
inline unsigned long long DivideWidePortable(UInt128 numerator, unsigned long long divisor,
                                             unsigned long long& remainder) {
    assert(divisor != 0 && numerator.high < divisor);
    unsigned long long rest = numerator.high;
    unsigned long long quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        // rest < divisor here, so 2 * rest + 1 < 2 * divisor: one subtraction brings it back,
        // and when the doubling carries out of 64 bits the wrapped difference is still exact.
        const bool carry = (rest >> 63) != 0;
        rest = (rest << 1) | ((numerator.low >> bit) & 1ULL);
        quotient <<= 1;
        if (carry || rest >= divisor) {
            rest -= divisor;
            quotient |= 1ULL;
        }
    }
    remainder = rest;
    return quotient;
}

#if defined(LUMONUMBER_HAS_NATIVE_WIDE)
__extension__ typedef unsigned __int128 NativeUInt128;

inline UInt128 MultiplyWideNative(unsigned long long a, unsigned long long b) {
    const NativeUInt128 product = static_cast<NativeUInt128>(a) * b;
    UInt128 result;
    result.high = static_cast<unsigned long long>(product >> 64);
    result.low = static_cast<unsigned long long>(product);
    return result;
}

// Requires numerator.high < divisor, so that the quotient fits 64 bits.
inline unsigned long long DivideWideNative(UInt128 numerator, unsigned long long divisor,
                                           unsigned long long& remainder) {
    assert(divisor != 0 && numerator.high < divisor);
#if defined(__x86_64__)
    // The compiler calls a library routine for 128-bit division, and another one for the
    // remainder; the precondition is exactly what one divq instruction needs.
    unsigned long long quotient = 0;
    unsigned long long rest = 0;
    __asm__("divq %[divisor]"
            : "=a"(quotient), "=d"(rest)
            : [divisor] "rm"(divisor), "a"(numerator.low), "d"(numerator.high));
    remainder = rest;
    return quotient;
#else
    const NativeUInt128 value = (static_cast<NativeUInt128>(numerator.high) << 64) | numerator.low;
    remainder = static_cast<unsigned long long>(value % divisor);
    return static_cast<unsigned long long>(value / divisor);
#endif
}
#endif

inline UInt128 MultiplyWide(unsigned long long a, unsigned long long b) {
#if defined(LUMONUMBER_HAS_NATIVE_WIDE) && !defined(LUMONUMBER_PORTABLE_WIDE)
    return MultiplyWideNative(a, b);
#else
    return MultiplyWidePortable(a, b);
#endif
}

// numerator / divisor with its remainder; requires numerator.high < divisor.
inline unsigned long long DivideWide(UInt128 numerator, unsigned long long divisor,
                                     unsigned long long& remainder) {
#if defined(LUMONUMBER_HAS_NATIVE_WIDE) && !defined(LUMONUMBER_PORTABLE_WIDE)
    return DivideWideNative(numerator, divisor, remainder);
#else
    return DivideWidePortable(numerator, divisor, remainder);
#endif
}

// One step of long division: (10 * rest) / divisor and its remainder, for rest < divisor.
// Ten times the rest leaves 64 bits only for divisors above 2^64 / 10 (19-digit values).
inline unsigned long long TimesTenDivide(unsigned long long rest, unsigned long long divisor,
                                         unsigned long long& remainder) {
    assert(rest < divisor);
    constexpr unsigned long long kTenthOfRange = 0xFFFFFFFFFFFFFFFFULL / 10;
    if (rest <= kTenthOfRange) {
        const unsigned long long tenfold = rest * 10;
        remainder = tenfold % divisor;
        return tenfold / divisor;
    }
    return DivideWide(MultiplyWide(rest, 10), divisor, remainder);
}

// (a * b) mod modulus, for a and b below modulus.
inline unsigned long long MultiplyModulo(unsigned long long a, unsigned long long b,
                                         unsigned long long modulus) {
    assert(a < modulus && b < modulus);
    unsigned long long remainder = 0;
    DivideWide(MultiplyWide(a, b), modulus, remainder);
    return remainder;
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_CORE_WIDEINT_H
