// Helpers shared by the subsystems of the library; not exported, not part of the public API.
#ifndef LUMONUMBER_SRC_CORE_LUMOINTERNAL_H
#define LUMONUMBER_SRC_CORE_LUMOINTERNAL_H

#include <cassert>

#include "LumoNumber.h"
#include "core/PowersOfTen.h"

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

// Number of decimal digits of |value|, zero counting as one: 1 to 19. The most negative
// 64-bit value has 19 digits. The one digit count of the library (DigitCount of the
// magnitude), under the name that the arithmetic's description gives it.
inline int _KetaCount(long long value) {
    return DigitCount(Magnitude(value));
}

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

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_CORE_LUMOINTERNAL_H
