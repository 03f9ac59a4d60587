// Trailing-zero trimming, the step that ends every result: in a few wide steps instead of one
// division per zero.
#ifndef LUMONUMBER_SRC_CORE_TRIMZEROS_H
#define LUMONUMBER_SRC_CORE_TRIMZEROS_H

#include "core/LumoInternal.h"
#include "core/PowersOfTen.h"

namespace lumo {
namespace detail {

// Removes trailing fractional zeros: while the place count is above 0 and the value is a
// multiple of 10, divides by 10 and lowers the place count (1500 at 3 -> 15 at 1; 0 at 4 ->
// 0 at 0). Never lowers it below 0; leaves the flag alone. The min(trailing zeros, place
// count) zeros that go are found as a sum of 16, 8, 4, 2 and 1. A 64-bit value has at most 18
// trailing zeros, so an allowance of 31 places is as good as any larger one. Most values have no
// zero to lose: that case costs one test, without a branch on the place count alone.
inline void TrimTrailingZeros(long long& value, int& place) {
    if (!((place > 0) & (value % 10 == 0))) {
        return;
    }
    if (value == 0) {
        place = 0;
        return;
    }
    const int allowance = place < 31 ? place : 31;
    int removed = 0;
    for (int step = 16; step >= 1; step /= 2) {
        const long long power = static_cast<long long>(kPowersOfTen[step]);
        if (step <= allowance - removed && value % power == 0) {
            value /= power;
            removed += step;
        }
    }
    place -= removed;
}

inline void TrimTrailingZeros(CLumoNumber& number) {
    TrimTrailingZeros(number.m_llValue, number.m_nPlace);
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_CORE_TRIMZEROS_H
