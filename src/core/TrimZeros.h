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
// 0 at 0). Never lowers it below 0; leaves the flag alone. Most values have no zero to lose:
// that case costs one multiplication and one comparison; the others take the zeros off as a
// sum of 16, 8, 4, 2 and 1 with conditional moves (DropTrailingZeros), no branch on the digits.
inline void TrimTrailingZeros(long long& value, int& place) {
    if (place <= 0) {
        return;
    }
    unsigned long long m = Magnitude(value);
    unsigned long long tenth;
    if (!IsMultipleOfPowerOfTen<1>(m, tenth)) {
        return;
    }
    if (m == 0) {
        place = 0;
        return;
    }
    place -= DropTrailingZeros(m, place < 31 ? place : 31);
    value = WithSign(value < 0, m);
}

inline void TrimTrailingZeros(CLumoNumber& number) {
    TrimTrailingZeros(number.m_llValue, number.m_nPlace);
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_CORE_TRIMZEROS_H
