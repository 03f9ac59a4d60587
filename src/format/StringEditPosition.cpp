// Alignment of the text in a field of spaces.
//
// Exported editing step, not on GetString's path: the step-by-step definition of one rule of
// the rendering, kept for callers that link the class's private members, and the reference
// against which the live renderers (DirectRender.cpp, OnePassRender.cpp) are tested.
#include <cstddef>
#include <string>

#include "core/LumoInternal.h"

void CLumoNumber::_StringEditPosition(short flags, short fieldWidth, std::string& text) const {
    const int width = (flags & NUM_ZENKAKU) != 0 ? 2 * fieldWidth : fieldWidth;
    if (width < 0 || width >= lumo::detail::kWidestField) {
        return;
    }
    const std::size_t field = static_cast<std::size_t>(width);
    if (text.size() >= field) {
        return;
    }
    const std::size_t surplus = field - text.size();
    if ((flags & NUM_LEFT) != 0) {
        text.append(surplus, ' ');
    } else if ((flags & NUM_RIGHT) != 0) {
        text.insert(0, surplus, ' ');
    } else if ((flags & NUM_CENTER) != 0) {
        // An odd surplus puts the extra space after the text.
        const std::size_t before = surplus / 2;
        text.insert(0, before, ' ');
        text.append(surplus - before, ' ');
    }
}
