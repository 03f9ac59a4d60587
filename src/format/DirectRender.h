// GetString's most common texts, written without a loop over the digits.
#ifndef LUMONUMBER_SRC_FORMAT_DIRECTRENDER_H
#define LUMONUMBER_SRC_FORMAT_DIRECTRENDER_H

#include "LumoNumber.h"

namespace lumo {
namespace detail {

// A rendered text: `length` bytes from bytes + begin.
struct DirectText {
    char bytes[288];
    int begin;
    int length;
};

// RenderText for the cases it takes, with the same bytes: a record of 0 to 19 places (after
// its fractional zeros are dropped), no integer width that cuts or fills, a decimal fill of
// at most 20 zeros, and no NUM_PLUS on a cut fraction. Writes the text to `text` and returns
// true for those; returns false for every other case.
bool RenderDirect(const CLumoNumber& number, short flags, short fieldWidth, short integerWidth,
                  short decimalWidth, DirectText& text);

// The commonest texts, written backward two digits (or one comma group) at a time: a
// record of 0 to 19 places and below 2^63 in magnitude, flags among NUM_COMMA and NUM_YEN
// (the rounding bits having done their work before), no field or integer width, and a
// decimal width (-1: none) that cuts no digit of the fraction once its zeros are dropped.
// The text is the one RenderText gives, written so that it ends at text.bytes + kShortEnd.
// Returns false, writing nothing, for every other case.
struct ShortText {
    char bytes[48];
    int begin;
    int length;
};
constexpr int kShortEnd = 48;

bool RenderShort(const CLumoNumber& number, short flags, short decimalWidth, ShortText& text);

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_FORMAT_DIRECTRENDER_H
