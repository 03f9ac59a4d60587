// Rounding at positions whose threshold texts do not fit (decimal positions above 15, or 16
// for a non-negative value; integer positions above 17): the part below the position and the
// rounded value are computed on the digits of the value instead.
#include "LumoBase.h"
#include "core/LumoInternal.h"
#include "round/RoundInternal.h"

namespace lumo {
namespace detail {

namespace {

constexpr int kLeadingDigits = 18;

CLumoNumber MakeRecord(long long value, int place, int flag) {
    CLumoNumber record;
    record.m_llValue = value;
    record.m_nPlace = place;
    record.m_nOverflow = flag;
    return record;
}

int DigitCount(unsigned long long magnitude) {
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

// number = +-magnitude * 10^exponent, whose integer part has more than 18 digits: its 18
// leading digits (truncated) at the matching negative place count, flagged.
void SetOverflowForm(CLumoNumber& number, bool negative, unsigned long long magnitude,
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

MagnitudeSplit SplitMagnitude(unsigned long long magnitude, long long below) {
    if (below <= 18) {
        const unsigned long long unit =
            static_cast<unsigned long long>(LumoBpPow10(static_cast<int>(below)));
        const unsigned long long remainder = magnitude % unit;
        return {magnitude / unit, remainder, remainder >= unit / 2};
    }
    // Every 64-bit magnitude lies below 10^19: all of it lies below the position.
    return {0, magnitude, below == 19 && magnitude >= 5000000000000000000ULL};
}

bool MovesAwayFromZero(short flags, const MagnitudeSplit& split) {
    return split.remainder != 0 &&
           ((flags & NUM_ROUNDUP) != 0 || ((flags & NUM_ROUNDHALF) != 0 && split.reachesHalf));
}

}  // namespace

CLumoNumber DecimalRemainderBeyondTexts(const CLumoNumber& number, int position) {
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
    return MakeRecord(value, number.m_nPlace, number.m_nOverflow);
}

void RoundAtDecimalBeyondTexts(CLumoNumber& number, short flags, int position) {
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

void RoundAtIntegerBeyondTexts(CLumoNumber& number, short flags, int position) {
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

}  // namespace detail
}  // namespace lumo
