// Rounding and truncation at a digit position.
//
// Plain records round inline (PlainRound.h); the rest through the threshold texts of
// ThresholdRound.h. _RoundDecimalCalc, _RoundIntegerCalc and _Floor are exported steps that
// Round does not call: each runs one threshold step on its own, as callers of the class may
// link them.
#include "core/PowersOfTen.h"
#include "core/TrimZeros.h"
#include "round/PlainRound.h"
#include "round/ThresholdRound.h"

void lumo::detail::RoundByTexts(CLumoNumber& number, short flags, int decimalPosition,
                                int integerPosition) {
    lumo::detail::thresholds::RoundAtPosition(number, flags, decimalPosition, integerPosition);
}

namespace {

using lumo::detail::RoundLeavingZeros;

void RoundAtPosition(CLumoNumber& number, short flags, int decimalPosition, int integerPosition) {
    if (RoundLeavingZeros(number, flags, decimalPosition, integerPosition)) {
        lumo::detail::TrimTrailingZeros(number);
    }
}

}  // namespace

CLumoNumber& CLumoNumber::Round(short flags, short position) {
    // -position as an int: Round(flags, -32768) keeps 32768 decimal places.
    const int decimalPosition = position > 0 ? -1 : -static_cast<int>(position);
    const int integerPosition = position > 0 ? position : 0;
    RoundAtPosition(*this, flags, decimalPosition, integerPosition);
    return *this;
}

void CLumoNumber::_RoundCalc(short flags, short, short, short decimalPos, short integerPos) {
    RoundAtPosition(*this, flags, decimalPos, integerPos);
}

void CLumoNumber::_RoundDecimalCalc(short flags, short decimalPos) {
    lumo::detail::thresholds::RoundAtDecimal(*this, flags, decimalPos);
}

void CLumoNumber::_RoundIntegerCalc(short flags, short integerPos) {
    lumo::detail::thresholds::RoundAtInteger(*this, flags, integerPos);
}

void CLumoNumber::_Floor(short decimalPos) {
    lumo::detail::thresholds::FloorAtDecimal(*this, decimalPos);
}
