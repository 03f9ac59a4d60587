// The unit and half-unit of a rounding position, written as decimal text and read back by the
// text constructor.
#include "round/RoundInternal.h"

namespace lumo {
namespace detail {

namespace {

constexpr int kTextDigits = 18;  // what the text constructor keeps, leading zeros counted

// Appends count copies of c at text[length], advancing length.
void AppendRun(char* text, int& length, char c, int count) {
    for (int i = 0; i < count; ++i) {
        text[length++] = c;
    }
}

}  // namespace

bool FitsThresholdTexts(RoundPositionKind kind, int position, bool negative) {
    if (kind == RoundPositionKind::kInteger) {
        // The unit, '1' and position zeros, is the longest text: position + 1 digits.
        return position >= 1 && position <= kTextDigits - 1;
    }
    // The half, "0." with position zeros and '5', is the longest: position + 2 digits and
    // position + 3 characters, one more with the sign, in a field that also holds the zero.
    const int longestHalf = kThresholdTextSize - 4 - (negative ? 1 : 0);
    return position >= 0 && position <= kTextDigits - 2 && position <= longestHalf;
}

void WriteUnitText(RoundPositionKind kind, int position, char (&text)[kThresholdTextSize]) {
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

void WriteHalfText(RoundPositionKind kind, int position, bool negative,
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

CLumoNumber UnitFromText(RoundPositionKind kind, int position) {
    char text[kThresholdTextSize];
    WriteUnitText(kind, position, text);
    return CLumoNumber(text);
}

RoundThresholds ThresholdsFromTexts(RoundPositionKind kind, int position, bool negative) {
    char halfText[kThresholdTextSize];
    WriteHalfText(kind, position, negative, halfText);
    return {UnitFromText(kind, position), CLumoNumber(halfText)};
}

}  // namespace detail
}  // namespace lumo
