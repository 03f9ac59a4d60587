// Rounding and truncation at a digit position, built from the library's own remainder,
// subtraction, addition and comparisons.
#include "core/LumoInternal.h"
#include "round/RoundInternal.h"

namespace lumo {
namespace detail {

namespace {

constexpr short kRoundingBits = NUM_ROUNDUP | NUM_ROUNDHALF;

// The half carries the sign of the value, so for a negative value "at least half a unit in
// magnitude" reads remainder <= half. An exact half moves away from zero.
bool ReachesHalf(const CLumoNumber& remainder, const CLumoNumber& half, bool negative) {
    return negative ? (remainder <= half) != 0 : (remainder >= half) != 0;
}

// Moves the value one unit away from zero when the flags ask for it; the remainder is known
// to be non-zero.
void MoveAwayFromZero(CLumoNumber& number, short flags, const RoundThresholds& thresholds,
                      const CLumoNumber& remainder, bool negative) {
    const bool moves =
        (flags & NUM_ROUNDUP) != 0 ||
        ((flags & NUM_ROUNDHALF) != 0 && ReachesHalf(remainder, thresholds.half, negative));
    if (moves) {
        number = negative ? number - thresholds.unit : number + thresholds.unit;
    }
}

}  // namespace

void FloorAtDecimal(CLumoNumber& number, int position) {
    if (position < 0) {
        return;
    }
    // Only the unit is needed here, and its text does not depend on the sign.
    const CLumoNumber remainder = FitsThresholdTexts(RoundPositionKind::kDecimal, position, false)
                                      ? number % UnitFromText(RoundPositionKind::kDecimal, position)
                                      : DecimalRemainderBeyondTexts(number, position);
    // Runs for a zero remainder too: the subtraction normalizes the value and sets its flag.
    number = number - remainder;
}

void RoundAtDecimal(CLumoNumber& number, short flags, int position) {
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
    const CLumoNumber remainder = number % thresholds.unit;
    // The remainder's own value decides: compared with a zero record, a remainder 18 or more
    // places below the units would count as zero and the value would not move.
    if (remainder.m_llValue == 0) {
        return;
    }
    FloorAtDecimal(number, position);
    MoveAwayFromZero(number, flags, thresholds, remainder, negative);
}

void RoundAtInteger(CLumoNumber& number, short flags, int position) {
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
    const CLumoNumber remainder = number % thresholds.unit;
    // An integer position truncates whatever the flags.
    number = number - remainder;
    if (remainder.m_llValue == 0) {
        return;
    }
    MoveAwayFromZero(number, flags, thresholds, remainder, negative);
}

void RoundAtPosition(CLumoNumber& number, short flags, int decimalPosition, int integerPosition) {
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

}  // namespace detail
}  // namespace lumo

CLumoNumber& CLumoNumber::Round(short flags, short position) {
    // -position as an int: Round(flags, -32768) keeps 32768 decimal places.
    const int decimalPosition = position > 0 ? -1 : -static_cast<int>(position);
    const int integerPosition = position > 0 ? position : 0;
    lumo::detail::RoundAtPosition(*this, flags, decimalPosition, integerPosition);
    return *this;
}

void CLumoNumber::_RoundCalc(short flags, short, short, short decimalPos, short integerPos) {
    lumo::detail::RoundAtPosition(*this, flags, decimalPos, integerPos);
}

void CLumoNumber::_RoundDecimalCalc(short flags, short decimalPos) {
    lumo::detail::RoundAtDecimal(*this, flags, decimalPos);
}

void CLumoNumber::_RoundIntegerCalc(short flags, short integerPos) {
    lumo::detail::RoundAtInteger(*this, flags, integerPos);
}

void CLumoNumber::_Floor(short decimalPos) {
    lumo::detail::FloorAtDecimal(*this, decimalPos);
}
