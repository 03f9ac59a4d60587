// Inputs of the benchmarks: fixed, seeded sets of (unscaled value, place count) pairs, made
// before any timing and shared by the library, the baselines and the peers, so that every
// row of a family works on the same numbers.
#ifndef LUMONUMBER_BENCH_BENCHDATA_H
#define LUMONUMBER_BENCH_BENCHDATA_H

#include <cstddef>
#include <string>
#include <vector>

#include "LumoNumber.h"

namespace lumobench {

// Values per set; a power of two, so that the benchmarks cycle through them with a mask.
constexpr std::size_t kSetSize = 4096;
constexpr std::size_t kSetMask = kSetSize - 1;

struct Raw {
    long long value;
    int place;
};

struct RawPair {
    Raw a;
    Raw b;
};

enum class PairSet {
    kAddEqualPlaces,          // up to 12 digits, both operands at one place count (0..4)
    kAddMixedPlaces,          // up to 12 digits, place counts 0..6 that differ
    kMultiplySmall,           // both below 10^8
    kMultiply64,              // digit counts summing to at most 18, one operand of 9 or more
    kMultiply18x18,           // two 18-digit operands
    kDivideSmall,             // both below 10^8
    kDivideLarge,             // dividend of 12 to 18 digits, divisor of 9 to 18
    kDivideRepeating,         // small dividend over a small prime: an 18-digit quotient (1/3)
    kModuloSamePlaces,        // 9 to 18 digits, equal place counts
    kModuloDividendMore,      // the dividend has 1 to 4 more places
    kModuloDivisorMore,       // the divisor has 1 to 4 more places, both below 10^8
    kModuloDivisorMoreLarge,  // the divisor has 1 to 4 more places, 10 to 18 digits
    kModuloFarPlaces,         // the divisor has 100 more places
    kModuloBeyond,            // the dividend has 19 or more places more
};

enum class ValueSet {
    kRender,        // up to 12 digits, places 0..4, a third negative
    kRoundDecimal,  // 4 places, to be rounded at 2 decimals
    kRoundInteger,  // 2 places, to be rounded at the thousands
};

const std::vector<RawPair>& Pairs(PairSet set);
const std::vector<Raw>& Values(ValueSet set);

// Texts of the render set, "-1234.5678" style, and the doubles and floats of such values.
const std::vector<std::string>& Texts();
const std::vector<double>& Doubles();
const std::vector<float>& Floats();

// 10^0 .. 10^19: the table of the library's public header.
using lumo::detail::kPowersOfTen;

// 10^n for 0 <= n <= 18.
inline long long Pow10(int n) {
    return static_cast<long long>(kPowersOfTen[n]);
}

// Decimal digits of magnitude (1 for 0): from the bit length, log10(2) ~ 1233 / 4096, then
// one comparison; no branch.
inline int DigitCount(unsigned long long magnitude) {
    const int bits = 64 - __builtin_clzll(magnitude | 1);
    const int guess = (bits * 1233) >> 12;
    return guess + ((magnitude | 1) >= kPowersOfTen[guess] ? 1 : 0);
}

}  // namespace lumobench

#endif  // LUMONUMBER_BENCH_BENCHDATA_H
