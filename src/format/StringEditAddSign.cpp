// Sign mark and yen mark in front of the digits.
//
// Exported editing step, not on GetString's path: the step-by-step definition of one rule of
// the rendering, kept for callers that link the class's private members, and the reference
// against which the live renderers (DirectRender.cpp, OnePassRender.cpp) are tested.
#include <cstddef>
#include <string>

#include "core/LumoInternal.h"
#include "text/ShiftJisBytes.h"

namespace {

bool ShowsNonZeroDigit(const std::string& text) {
    for (const char c : text) {
        if (c >= '1' && c <= '9') {
            return true;
        }
    }
    return false;
}

}  // namespace

void CLumoNumber::_StringEditAddSign(short flags, std::string& text) const {
    const bool negative = !text.empty() && text[0] == '-';

    // NUM_ABS shows no mark at all; a '-' still in the text goes too.
    char marks[3] = {};
    std::size_t length = 0;
    if ((flags & NUM_ABS) == 0) {
        if (negative && (flags & NUM_TRIANGLE) != 0) {
            marks[length++] = lumo::detail::kWhiteTriangle.lead;
            marks[length++] = lumo::detail::kWhiteTriangle.trail;
        } else if (negative) {
            marks[length++] = '-';
        } else if ((flags & NUM_PLUS) != 0 && ShowsNonZeroDigit(text)) {
            marks[length++] = '+';
        }
    }
    if ((flags & NUM_YEN) != 0) {
        marks[length++] = lumo::detail::kYenByte;
    }

    text.replace(0, negative ? 1 : 0, marks, length);
}
