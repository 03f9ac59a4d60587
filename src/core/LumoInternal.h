// Helpers shared by the subsystems of the library; not exported, not part of the public API.
#ifndef LUMONUMBER_SRC_CORE_LUMOINTERNAL_H
#define LUMONUMBER_SRC_CORE_LUMOINTERNAL_H

#include <cassert>

#include "LumoNumber.h"

namespace lumo {
namespace detail {

// 10^18 - 1: a magnitude of this or more is an overflow value (the bound itself counts).
inline constexpr unsigned long long kOverflowBound = 999999999999999999ULL;
// Rendering fields this wide (in bytes) or wider leave the text as it is.
inline constexpr int kWidestField = 64;

// The magnitude of value as unsigned, defined for the most negative value too. By a mask:
// signs come in any order, and a branch on them would be mispredicted half the time.
inline unsigned long long Magnitude(long long value) {
    const unsigned long long bits = static_cast<unsigned long long>(value);
    const unsigned long long sign = 0ULL - (bits >> 63);
    return (bits ^ sign) - sign;
}

// The signed value of a magnitude that fits: up to 2^63 - 1, or 2^63 when negative (which
// comes back as -2^63). By a mask, as Magnitude.
inline long long WithSign(bool negative, unsigned long long magnitude) {
    assert(magnitude < 0x8000000000000000ULL || (negative && magnitude == 0x8000000000000000ULL));
    const unsigned long long sign = 0ULL - static_cast<unsigned long long>(negative);
    return static_cast<long long>((magnitude ^ sign) - sign);
}

}  // namespace detail
}  // namespace lumo

// Number of decimal digits of |value|, zero counting as one: 1 to 19. The most negative
// 64-bit value has 19 digits. Inline, so that tests reach it without an export.
inline int _KetaCount(long long value) {
    const unsigned long long m = lumo::detail::Magnitude(value);
    // A decision tree on powers of ten: at most five comparisons, no division.
    if (m < 100000000ULL) {  // < 10^8
        if (m < 10000ULL) {  // < 10^4
            if (m < 100ULL)
                return m < 10ULL ? 1 : 2;
            return m < 1000ULL ? 3 : 4;
        }
        if (m < 1000000ULL)
            return m < 100000ULL ? 5 : 6;
        return m < 10000000ULL ? 7 : 8;
    }
    if (m < 10000000000000ULL) {  // < 10^13
        if (m < 10000000000ULL)
            return m < 1000000000ULL ? 9 : 10;
        if (m < 100000000000ULL)
            return 11;
        return m < 1000000000000ULL ? 12 : 13;
    }
    if (m < 10000000000000000ULL) {  // < 10^16
        if (m < 100000000000000ULL)
            return 14;
        return m < 1000000000000000ULL ? 15 : 16;
    }
    if (m < 100000000000000000ULL)
        return 17;
    return m < 1000000000000000000ULL ? 18 : 19;
}

namespace lumo {
namespace detail {

// place + delta, held within the int range: place counts that would leave it saturate (they
// only arise from records built with extreme counts on purpose).
inline int AddPlace(int place, long long delta) {
    const long long sum = static_cast<long long>(place) + delta;
    if (sum > 2147483647LL)
        return 2147483647;
    if (sum < -2147483647LL - 1)
        return -2147483647 - 1;
    return static_cast<int>(sum);
}

// Removes trailing fractional zeros: while the place count is above 0 and the value is a
// multiple of 10, divides by 10 and lowers the place count. Never lowers it below 0; leaves
// the flag alone. 1500 at 3 -> 15 at 1; 0 at 4 -> 0 at 0.
inline void TrimTrailingZeros(CLumoNumber& number) {
    if (number.m_llValue == 0 && number.m_nPlace > 0) {
        number.m_nPlace = 0;  // zero at any positive count ends at 0, without a long loop
        return;
    }
    while (number.m_nPlace > 0 && number.m_llValue % 10 == 0) {
        number.m_llValue /= 10;
        --number.m_nPlace;
    }
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_CORE_LUMOINTERNAL_H
