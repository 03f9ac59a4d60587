// Powers of ten for the hot paths, as 64-bit and 128-bit unsigned integers.
//
// LumoBpPow10 stays the library's source of the powers that its definitions name; it is a
// call into the base library, which the compiler can neither inline nor fold, so the fast
// paths read the same values from these tables.
#ifndef LUMONUMBER_SRC_CORE_POWERSOFTEN_H
#define LUMONUMBER_SRC_CORE_POWERSOFTEN_H

#include <cassert>

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

#include "LumoNumber.h"
#include "core/WideInt.h"

namespace lumo {
namespace detail {

// kPowersOfTen (10^0 .. 10^19) comes with the public header, whose inline operators read it.

inline unsigned long long PowerOfTen(int n) {
    assert(n >= 0 && n <= 19);
    return kPowersOfTen[n];
}

// The leading zero bits of a non-zero value.
inline int CountLeadingZeros(unsigned long long value) {
    assert(value != 0);
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_clzll(value);
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_ARM64))
    unsigned long index = 0;
    _BitScanReverse64(&index, value);
    return 63 - static_cast<int>(index);
#else
    int count = 0;
    for (unsigned long long bit = 1ULL << 63; (value & bit) == 0; bit >>= 1) {
        ++count;
    }
    return count;
#endif
}

// floor(bits * log10(2)) for a bit length of 1 to 128: the digit count of a value of that
// bit length, or one less. 1233 / 4096 gives exactly that over the whole range.
inline int DigitsOfBitLength(int bits) {
    return (bits * 1233) >> 12;
}

// Decimal digits of a magnitude, 1 for 0 and up to 20: what _KetaCount gives for the
// magnitude of a 64-bit value, from the bit length and one comparison, without the branches
// of a decision tree. magnitude | 1 makes 0 count one digit and changes nothing else: the
// powers it is compared with are even, bar 10^0.
inline int DigitCount(unsigned long long magnitude) {
    const unsigned long long odd = magnitude | 1;
    const int guess = DigitsOfBitLength(64 - CountLeadingZeros(odd));
    return guess + (odd >= kPowersOfTen[guess] ? 1 : 0);
}

// floor(n / 10^p) by one wide multiplication instead of a division, for n below 2^63 and p
// from 0 to 19. The multiplier of 10^p is ceil(2^(63 + l) / 10^p) with l = ceil(log2(10^p)),
// which is below 2^64 and exact for every dividend below 2^63 (Granlund and Montgomery,
// "Division by invariant integers using multiplication", theorem 4.2); the shift is l - 1.
struct PowerOfTenReciprocal {
    unsigned long long multiplier;
    int shift;
};

// clang-format off
inline constexpr PowerOfTenReciprocal kPowerOfTenReciprocals[20] = {
    {0, 0},
    {0xCCCCCCCCCCCCCCCDULL, 3},  // 10^1
    {0xA3D70A3D70A3D70BULL, 6},  // 10^2
    {0x83126E978D4FDF3CULL, 9},  // 10^3
    {0xD1B71758E219652CULL, 13},  // 10^4
    {0xA7C5AC471B478424ULL, 16},  // 10^5
    {0x8637BD05AF6C69B6ULL, 19},  // 10^6
    {0xD6BF94D5E57A42BDULL, 23},  // 10^7
    {0xABCC77118461CEFDULL, 26},  // 10^8
    {0x89705F4136B4A598ULL, 29},  // 10^9
    {0xDBE6FECEBDEDD5BFULL, 33},  // 10^10
    {0xAFEBFF0BCB24AAFFULL, 36},  // 10^11
    {0x8CBCCC096F5088CCULL, 39},  // 10^12
    {0xE12E13424BB40E14ULL, 43},  // 10^13
    {0xB424DC35095CD810ULL, 46},  // 10^14
    {0x901D7CF73AB0ACDAULL, 49},  // 10^15
    {0xE69594BEC44DE15CULL, 53},  // 10^16
    {0xB877AA3236A4B44AULL, 56},  // 10^17
    {0x9392EE8E921D5D08ULL, 59},  // 10^18
    {0xEC1E4A7DB69561A6ULL, 63},  // 10^19
};
// clang-format on

inline unsigned long long DivideByPowerOfTen(unsigned long long n, int p) {
    assert(n < 0x8000000000000000ULL && p >= 0 && p <= 19);
    if (p == 0) {
        return n;
    }
    const PowerOfTenReciprocal& reciprocal = kPowerOfTenReciprocals[p];
    return MultiplyWide(n, reciprocal.multiplier).high >> reciprocal.shift;
}

struct WidePowersOfTen {
    UInt128 power[39];
};

constexpr WidePowersOfTen MakeWidePowersOfTen() {
    WidePowersOfTen table{};
    table.power[0] = UInt128{0, 1};
    for (int n = 1; n < 39; ++n) {
        // Times ten as 8x + 2x, carrying between the halves.
        const UInt128 x = table.power[n - 1];
        const UInt128 x8{(x.high << 3) | (x.low >> 61), x.low << 3};
        const UInt128 x2{(x.high << 1) | (x.low >> 63), x.low << 1};
        const unsigned long long low = x8.low + x2.low;
        table.power[n] = UInt128{x8.high + x2.high + (low < x8.low ? 1ULL : 0ULL), low};
    }
    return table;
}

// 10^0 .. 10^38 (10^38 is the largest that 128 bits hold).
inline constexpr WidePowersOfTen kWidePowersOfTen = MakeWidePowersOfTen();

inline bool IsAtLeast(UInt128 value, UInt128 bound) {
    return value.high != bound.high ? value.high > bound.high : value.low >= bound.low;
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_CORE_POWERSOFTEN_H
