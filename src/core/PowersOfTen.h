// Powers of ten for the hot paths, as 64-bit and 128-bit unsigned integers.
//
// LumoBpPow10 stays the library's source of the powers that its definitions name; it is a
// call into the base library, which the compiler can neither inline nor fold, so the fast
// paths read the same values from these tables.
#ifndef LUMONUMBER_SRC_CORE_POWERSOFTEN_H
#define LUMONUMBER_SRC_CORE_POWERSOFTEN_H

#include <cassert>

#include "LumoNumber.h"
#include "core/WideInt.h"

namespace lumo {
namespace detail {

// kPowersOfTen (10^0 .. 10^19) comes with the public header, whose inline operators read it.

inline unsigned long long PowerOfTen(int n) {
    assert(n >= 0 && n <= 19);
    return kPowersOfTen[n];
}

// Decimal digits of a magnitude, 1 for 0 and up to 20: what _KetaCount gives for the
// magnitude of a 64-bit value. With a bit scan it is the bit length times log10(2) (1233 /
// 4096, exact over this range) and one comparison, without the branches of a decision tree.
inline int DigitCount(unsigned long long magnitude) {
#if defined(__GNUC__) || defined(__clang__)
    // magnitude | 1 makes 0 count one digit and changes nothing else: the powers it is
    // compared with are even, bar 10^0.
    const unsigned long long odd = magnitude | 1;
    const int bits = 64 - __builtin_clzll(odd);
    const int guess = (bits * 1233) >> 12;
    return guess + (odd >= kPowersOfTen[guess] ? 1 : 0);
#else
    int digits = 1;
    while (digits < 20 && magnitude >= kPowersOfTen[digits]) {
        ++digits;
    }
    return digits;
#endif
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
