// Helpers of the rounding subsystem; not exported, not part of the public API.
#ifndef LUMONUMBER_SRC_ROUND_ROUNDINTERNAL_H
#define LUMONUMBER_SRC_ROUND_ROUNDINTERNAL_H

#include "LumoNumber.h"

namespace lumo {
namespace detail {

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

// True when the unit and half texts of the position fit their fields and hold no more than
// the 18 digits that the text constructor keeps: decimal 0..15, 16 for a non-negative value;
// integer 1..17.
bool FitsThresholdTexts(RoundPositionKind kind, int position, bool negative);

// "1", "0.01" (decimal 2), "100" (integer 2). Only for a position that fits.
void WriteUnitText(RoundPositionKind kind, int position, char (&text)[kThresholdTextSize]);
// "0.5", "0.005" (decimal 2), "50" (integer 2), with a leading '-' for a negative value.
void WriteHalfText(RoundPositionKind kind, int position, bool negative,
                   char (&text)[kThresholdTextSize]);

// The unit alone, or the unit and the half, of a position that fits, read from their texts
// by the text constructor.
CLumoNumber UnitFromText(RoundPositionKind kind, int position);
RoundThresholds ThresholdsFromTexts(RoundPositionKind kind, int position, bool negative);

// The part of number below a decimal position, exact at any place count: with the number's
// sign and place count, carrying its flag as operator% would.
CLumoNumber DecimalRemainderBeyondTexts(const CLumoNumber& number, int position);
// _RoundDecimalCalc's steps at a decimal position beyond the texts, computed on the digits.
// Through the library's + and -, the unit 10^-position of a position above 17 would be lost
// when added to a zero at place 0.
void RoundAtDecimalBeyondTexts(CLumoNumber& number, short flags, int position);
// Rounding at an integer position above 17, computed on the digits: every non-zero result
// needs more than 18 integer digits and takes the overflow form.
void RoundAtIntegerBeyondTexts(CLumoNumber& number, short flags, int position);

// The rounding steps at int positions, so that Round also serves the decimal position
// 32768 that Round(flags, -32768) names.
void FloorAtDecimal(CLumoNumber& number, int position);
void RoundAtDecimal(CLumoNumber& number, short flags, int position);
void RoundAtInteger(CLumoNumber& number, short flags, int position);
void RoundAtPosition(CLumoNumber& number, short flags, int decimalPosition, int integerPosition);

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_ROUND_ROUNDINTERNAL_H
