// Rounding in integer arithmetic of a record within the 18-digit limit with 0 to 17 places:
// its magnitude split at the position by one multiplication with the power's reciprocal, the
// kept part moved one unit away from zero when the flags ask for it. That is what the
// subtraction, addition and comparisons of the threshold texts give on such a record,
// exactly; every other record, and integer positions above 17, take the threshold rounding
// of ThresholdRound.h. Inline, for Round and for GetString's rounding step.
#ifndef LUMONUMBER_SRC_ROUND_PLAINROUND_H
#define LUMONUMBER_SRC_ROUND_PLAINROUND_H

#include "LumoNumber.h"
#include "core/LumoInternal.h"
#include "core/PowersOfTen.h"

namespace lumo {
namespace detail {

// The threshold rounding of ThresholdRound.h, out of line (Round.cpp).
void RoundByTexts(CLumoNumber& number, short flags, int decimalPosition, int integerPosition);

inline constexpr short kPlainRoundingBits = NUM_ROUNDUP | NUM_ROUNDHALF;

inline bool IsPlainRecord(const CLumoNumber& number) {
    return Magnitude(number.m_llValue) < kOverflowBound && number.m_nPlace >= 0 &&
           number.m_nPlace <= 17 && (number.m_nOverflow == 0 || number.m_nOverflow == 1);
}

// 1 when the value moves away from zero: NUM_ROUNDUP for any non-zero rest, NUM_ROUNDHALF
// from half a unit. Computed, not branched on: whether a rest reaches half a unit is as
// unpredictable as the digits.
inline unsigned long long MovesAwayFromZero(short flags, unsigned long long rest,
                                            unsigned long long unit) {
    const unsigned long long up = (flags & NUM_ROUNDUP) != 0 ? 1 : 0;
    const unsigned long long half = (flags & NUM_ROUNDHALF) != 0 ? 1 : 0;
    const unsigned long long reaches = rest >= unit / 2 ? 1 : 0;
    const unsigned long long nonZero = rest != 0 ? 1 : 0;
    return nonZero & (up | (half & reaches));
}

// A decimal position keeps `position` places; only digits below it change anything. With
// NUM_FLOOR alone the value is cut there; with a rounding bit it is cut and moved, unless
// nothing non-zero lies below.
inline void RoundPlainAtDecimal(CLumoNumber& number, short flags, int position) {
    const int below = number.m_nPlace - position;
    if (below <= 0) {
        return;
    }
    const unsigned long long unit = kPowersOfTen[below];
    const unsigned long long magnitude = Magnitude(number.m_llValue);
    const unsigned long long quotient = DivideByPowerOfTen(magnitude, below);
    const unsigned long long rest = magnitude - quotient * unit;
    const bool rounding = (flags & kPlainRoundingBits) != 0;
    if (rounding && rest == 0) {
        return;
    }
    const unsigned long long kept =
        quotient + (rounding ? MovesAwayFromZero(flags, rest, unit) : 0);
    number.m_llValue = WithSign(number.m_llValue < 0, kept);
    number.m_nPlace = position;
}

// An integer position keeps multiples of 10^position and always cuts. The value's digits
// below it are the place count plus the position; a moved result can reach 10^18, which
// normalization turns into the overflow form.
inline void RoundPlainAtInteger(CLumoNumber& number, short flags, int position) {
    const int below = number.m_nPlace + position;
    const unsigned long long magnitude = Magnitude(number.m_llValue);
    unsigned long long kept = 0;
    unsigned long long rest = magnitude;
    unsigned long long moves = 0;
    if (below <= 18) {
        const unsigned long long unit = kPowersOfTen[below];
        kept = DivideByPowerOfTen(magnitude, below);
        rest = magnitude - kept * unit;
        moves = MovesAwayFromZero(flags, rest, unit);
    } else {
        // Every magnitude lies below 10^18, so below half a unit of 10^19 or more.
        moves = rest != 0 && (flags & NUM_ROUNDUP) != 0 ? 1 : 0;
    }
    long long value = WithSign(number.m_llValue < 0, (kept + moves) * kPowersOfTen[position]);
    int place = 0;
    int flag = number.m_nOverflow;
    if (Magnitude(value) >= kOverflowBound) {
        int corrected = 0;
        _ValueCorrect(value, place, corrected);
        flag |= corrected;
    }
    number.m_llValue = value;
    number.m_nPlace = place;
    number.m_nOverflow = flag;
}

// What _RoundCalc does to the record (decimalPosition < 0 and integerPosition <= 0 mean
// none), without its final trimming of trailing fractional zeros, which is left to the caller
// (the renderers drop them themselves, with the same result); false, with the whole work done
// (trimming included), for a record that takes the threshold rounding.
inline bool RoundLeavingZeros(CLumoNumber& number, short flags, int decimalPosition,
                              int integerPosition) {
    if (!IsPlainRecord(number) || integerPosition > 17) {
        RoundByTexts(number, flags, decimalPosition, integerPosition);
        return false;
    }
    if (integerPosition > 0) {
        RoundPlainAtInteger(number, flags, integerPosition);
    } else if (decimalPosition >= 0 && (flags & (kPlainRoundingBits | NUM_FLOOR)) != 0) {
        RoundPlainAtDecimal(number, flags, decimalPosition);
    }
    return true;
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_ROUND_PLAINROUND_H
