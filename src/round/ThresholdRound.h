// Rounding and truncation at a digit position through threshold texts: the unit and half-unit
// of the position written as decimal text and read back by the text constructor, then
// combined by remainder (StepwiseRemainder.h), subtraction, addition and comparison (the wide
// sum of WideAddSub.h, which every sum and difference agrees with). Positions whose texts do
// not fit are computed on the digits, with the same results.
//
// It defines Round and _RoundCalc, which compute records of up to 18 digits in integer
// arithmetic (PlainRound.h) and take this route for every other record and position; the
// differential tests hold the two against each other. Header-inline, so that tests reach it
// in the shared build.
#ifndef LUMONUMBER_SRC_ROUND_THRESHOLDROUND_H
#define LUMONUMBER_SRC_ROUND_THRESHOLDROUND_H

#include "LumoBase.h"
#include "arith/StepwiseRemainder.h"
#include "arith/WideAddSub.h"
#include "core/LumoInternal.h"
#include "core/PowersOfTen.h"
#include "core/RecordOf.h"
#include "core/TrimZeros.h"

namespace lumo {
namespace detail {
namespace thresholds {

using detail::AddPlace;
using detail::Magnitude;
using detail::TrimTrailingZeros;

// A decimal position n keeps n decimal places (unit 10^-n); an integer position n keeps
// multiples of 10^n.
enum class RoundPositionKind { kDecimal, kInteger };

// Size of the field in which a threshold text is built, the terminating zero included.
constexpr int kThresholdTextSize = 20;

// The unit of a position and half of it, with the sign of the value rounded.
struct RoundThresholds {
    CLumoNumber unit;
    CLumoNumber half;
};

constexpr int kTextDigits = 18;  // what the text constructor keeps, leading zeros counted

// Appends count copies of c at text[length], advancing length.
inline void AppendRun(char* text, int& length, char c, int count) {
    for (int i = 0; i < count; ++i) {
        text[length++] = c;
    }
}

// True when the unit and half texts of the position fit their fields and hold no more than
// the 18 digits that the text constructor keeps: decimal 0..15, 16 for a non-negative value;
// integer 1..17.
inline bool FitsThresholdTexts(RoundPositionKind kind, int position, bool negative) {
    if (kind == RoundPositionKind::kInteger) {
        // The unit, '1' and position zeros, is the longest text: position + 1 digits.
        return position >= 1 && position <= kTextDigits - 1;
    }
    // The half, "0." with position zeros and '5', is the longest: position + 2 digits and
    // position + 3 characters, one more with the sign, in a field that also holds the zero.
    const int longestHalf = kThresholdTextSize - 4 - (negative ? 1 : 0);
    return position >= 0 && position <= kTextDigits - 2 && position <= longestHalf;
}

// "1", "0.01" (decimal 2), "100" (integer 2). Only for a position that fits.
inline void WriteUnitText(RoundPositionKind kind, int position, char (&text)[kThresholdTextSize]) {
    int length = 0;
    if (kind == RoundPositionKind::kInteger) {
        text[length++] = '1';
        AppendRun(text, length, '0', position);
    } else if (position == 0) {
        text[length++] = '1';
    } else {
        AppendRun(text, length, '0', 1);
        text[length++] = '.';
        AppendRun(text, length, '0', position - 1);
        text[length++] = '1';
    }
    text[length] = '\0';
}

// "0.5", "0.005" (decimal 2), "50" (integer 2), with a leading '-' for a negative value.
inline void WriteHalfText(RoundPositionKind kind, int position, bool negative,
                          char (&text)[kThresholdTextSize]) {
    int length = 0;
    if (negative) {
        text[length++] = '-';
    }
    if (kind == RoundPositionKind::kInteger) {
        text[length++] = '5';
        AppendRun(text, length, '0', position - 1);
    } else {
        text[length++] = '0';
        text[length++] = '.';
        AppendRun(text, length, '0', position);
        text[length++] = '5';
    }
    text[length] = '\0';
}

// The unit alone, or the unit and the half, of a position that fits, read from their texts
// by the text constructor.
inline CLumoNumber UnitFromText(RoundPositionKind kind, int position) {
    char text[kThresholdTextSize];
    WriteUnitText(kind, position, text);
    return CLumoNumber(text);
}

inline RoundThresholds ThresholdsFromTexts(RoundPositionKind kind, int position, bool negative) {
    char halfText[kThresholdTextSize];
    WriteHalfText(kind, position, negative, halfText);
    return {UnitFromText(kind, position), CLumoNumber(halfText)};
}

constexpr int kLeadingDigits = 18;

// number = +-magnitude * 10^exponent, whose integer part has more than 18 digits: its 18
// leading digits (truncated) at the matching negative place count, flagged.
inline void SetOverflowForm(CLumoNumber& number, bool negative, unsigned long long magnitude,
                            long long exponent) {
    const int digits = DigitCount(magnitude);
    if (digits > kLeadingDigits) {
        magnitude /= 10;  // a magnitude here has at most 19 digits
    } else {
        magnitude *= static_cast<unsigned long long>(LumoBpPow10(kLeadingDigits - digits));
    }
    const long long leading = static_cast<long long>(magnitude);
    number.m_llValue = negative ? -leading : leading;
    number.m_nPlace = AddPlace(kLeadingDigits - digits, -exponent);
    number.m_nOverflow = 1;
}

// A magnitude cut at a digit position, `below` (at least 1) of its digits lying below it.
struct MagnitudeSplit {
    unsigned long long kept;       // the digits above the position
    unsigned long long remainder;  // the digits below it
    bool reachesHalf;              // remainder >= half a unit
};

inline MagnitudeSplit SplitMagnitude(unsigned long long magnitude, long long below) {
    if (below <= 18) {
        const unsigned long long unit =
            static_cast<unsigned long long>(LumoBpPow10(static_cast<int>(below)));
        const unsigned long long remainder = magnitude % unit;
        return {magnitude / unit, remainder, remainder >= unit / 2};
    }
    // Every 64-bit magnitude lies below 10^19: all of it lies below the position.
    return {0, magnitude, below == 19 && magnitude >= 5000000000000000000ULL};
}

inline bool MovesAwayFromZero(short flags, const MagnitudeSplit& split) {
    return split.remainder != 0 &&
           ((flags & NUM_ROUNDUP) != 0 || ((flags & NUM_ROUNDHALF) != 0 && split.reachesHalf));
}

// The part of number below a decimal position, exact at any place count: with the number's
// sign and place count, carrying its flag as operator% would.
inline CLumoNumber DecimalRemainderBeyondTexts(const CLumoNumber& number, int position) {
    // The remainder keeps the value's place count, so that the subtraction of the rounding
    // steps needs no alignment: aligned with a 0 at place 0, a value 18 or more places below
    // the units would lose a digit.
    const long long below = static_cast<long long>(number.m_nPlace) - position;
    long long value = 0;
    if (below >= 19) {
        value = number.m_llValue;  // every 64-bit magnitude lies below 10^19
    } else if (below > 0) {
        value = number.m_llValue % LumoBpPow10(static_cast<int>(below));
    }
    return RecordOf(number, value, number.m_nPlace, number.m_nOverflow);
}

// _RoundDecimalCalc's steps at a decimal position beyond the texts, computed on the digits.
// Through + and -, the unit 10^-position of a position above 17 would be lost when added to
// a zero at place 0.
inline void RoundAtDecimalBeyondTexts(CLumoNumber& number, short flags, int position) {
    const long long below = static_cast<long long>(number.m_nPlace) - position;
    if (below <= 0) {
        return;  // nothing below the position
    }
    const MagnitudeSplit split = SplitMagnitude(Magnitude(number.m_llValue), below);
    if (split.remainder == 0) {
        return;
    }
    // A result has at most 18 digits at `position` places, as the value had at most 19 with
    // at least one of them below; at a positive place count nothing overflows, so the flag
    // stays.
    const unsigned long long kept = split.kept + (MovesAwayFromZero(flags, split) ? 1 : 0);
    const long long value = static_cast<long long>(kept);
    number.m_llValue = number.m_llValue < 0 ? -value : value;
    number.m_nPlace = kept == 0 ? 0 : position;
    TrimTrailingZeros(number);
}

// Rounding at an integer position above 17, computed on the digits: every non-zero result
// needs more than 18 integer digits and takes the overflow form.
inline void RoundAtIntegerBeyondTexts(CLumoNumber& number, short flags, int position) {
    const bool negative = number.m_llValue < 0;
    const unsigned long long magnitude = Magnitude(number.m_llValue);
    // The value is magnitude * 10^lastDigit; the result is kept * 10^keptExponent.
    const long long lastDigit = -static_cast<long long>(number.m_nPlace);
    unsigned long long kept = magnitude;
    long long keptExponent = lastDigit;
    if (lastDigit < position) {
        const MagnitudeSplit split = SplitMagnitude(magnitude, position - lastDigit);
        kept = split.kept + (MovesAwayFromZero(flags, split) ? 1 : 0);
        keptExponent = position;
    }
    if (kept == 0) {
        // Truncated to zero: the subtraction that the other positions run keeps the flag.
        number.m_llValue = 0;
        number.m_nPlace = 0;
        return;
    }
    SetOverflowForm(number, negative, kept, keptExponent);
}

constexpr short kRoundingBits = NUM_ROUNDUP | NUM_ROUNDHALF;

// The half carries the sign of the value, so for a negative value "at least half a unit in
// magnitude" reads remainder <= half. An exact half moves away from zero.
inline bool ReachesHalf(const CLumoNumber& remainder, const CLumoNumber& half, bool negative) {
    return negative ? AddSubtractWide(half, remainder, true).m_llValue >= 0
                    : AddSubtractWide(remainder, half, true).m_llValue >= 0;
}

// Moves the value one unit away from zero when the flags ask for it; the remainder is known
// to be non-zero.
inline void MoveAwayFromZero(CLumoNumber& number, short flags, const RoundThresholds& thresholds,
                             const CLumoNumber& remainder, bool negative) {
    const bool moves =
        (flags & NUM_ROUNDUP) != 0 ||
        ((flags & NUM_ROUNDHALF) != 0 && ReachesHalf(remainder, thresholds.half, negative));
    if (moves) {
        number = AddSubtractWide(number, thresholds.unit, negative);
    }
}

// _Floor, _RoundDecimalCalc, _RoundIntegerCalc and _RoundCalc, at int positions so that
// Round also serves the decimal position 32768 that Round(flags, -32768) names.
inline void FloorAtDecimal(CLumoNumber& number, int position) {
    if (position < 0) {
        return;
    }
    // Only the unit is needed here, and its text does not depend on the sign.
    const CLumoNumber remainder =
        FitsThresholdTexts(RoundPositionKind::kDecimal, position, false)
            ? RemainderStepwise(number, UnitFromText(RoundPositionKind::kDecimal, position))
            : DecimalRemainderBeyondTexts(number, position);
    // Runs for a zero remainder too: the subtraction normalizes the value and sets its flag.
    number = AddSubtractWide(number, remainder, true);
}

inline void RoundAtDecimal(CLumoNumber& number, short flags, int position) {
    if (position < 0) {
        return;
    }
    const bool negative = number.m_llValue < 0;
    if (!FitsThresholdTexts(RoundPositionKind::kDecimal, position, negative)) {
        RoundAtDecimalBeyondTexts(number, flags, position);
        return;
    }
    const RoundThresholds thresholds =
        ThresholdsFromTexts(RoundPositionKind::kDecimal, position, negative);
    const CLumoNumber remainder = RemainderStepwise(number, thresholds.unit);
    // The remainder's own value decides: compared with a zero record, a remainder 18 or more
    // places below the units would count as zero and the value would not move.
    if (remainder.m_llValue == 0) {
        return;
    }
    FloorAtDecimal(number, position);
    MoveAwayFromZero(number, flags, thresholds, remainder, negative);
}

inline void RoundAtInteger(CLumoNumber& number, short flags, int position) {
    if (position <= 0) {
        return;
    }
    const bool negative = number.m_llValue < 0;
    if (!FitsThresholdTexts(RoundPositionKind::kInteger, position, negative)) {
        RoundAtIntegerBeyondTexts(number, flags, position);
        return;
    }
    const RoundThresholds thresholds =
        ThresholdsFromTexts(RoundPositionKind::kInteger, position, negative);
    const CLumoNumber remainder = RemainderStepwise(number, thresholds.unit);
    // An integer position truncates whatever the flags.
    number = AddSubtractWide(number, remainder, true);
    if (remainder.m_llValue == 0) {
        return;
    }
    MoveAwayFromZero(number, flags, thresholds, remainder, negative);
}

inline void RoundAtPosition(CLumoNumber& number, short flags, int decimalPosition,
                            int integerPosition) {
    if (integerPosition > 0) {
        RoundAtInteger(number, flags, integerPosition);
    } else if (decimalPosition >= 0) {
        if ((flags & kRoundingBits) != 0) {
            RoundAtDecimal(number, flags, decimalPosition);
        } else if ((flags & NUM_FLOOR) != 0) {
            FloorAtDecimal(number, decimalPosition);
        }
    }
    // A zero ends at place 0 at once, however large its place count.
    if (number.m_llValue == 0 && number.m_nPlace > 0) {
        number.m_nPlace = 0;
    }
    TrimTrailingZeros(number);
}

}  // namespace thresholds
}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_ROUND_THRESHOLDROUND_H
