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

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_FORMAT_DIRECTRENDER_H
