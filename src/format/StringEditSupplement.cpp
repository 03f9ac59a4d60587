// Integer-width and decimal-width editing of the plain text.
//
// Exported editing step, not on GetString's path: the step-by-step definition of one rule of
// the rendering, kept for callers that link the class's private members, and the reference
// against which the live renderers (DirectRender.cpp, OnePassRender.cpp) are tested.
#include <cstddef>
#include <string>

#include "core/LumoInternal.h"

void CLumoNumber::_StringEditSupplement(short flags, short integerWidth, short decimalWidth,
                                        std::string& text) const {
    const std::size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    const std::size_t point = text.find('.', start);
    const bool hasPoint = point != std::string::npos;
    const std::size_t integerEnd = hasPoint ? point : text.size();

    // The fraction first, so that the integer edits below do not move what it looks at.
    if (decimalWidth == 0) {
        text.erase(integerEnd);
    } else if (decimalWidth > 0) {
        const std::size_t wanted = static_cast<std::size_t>(decimalWidth);
        const std::size_t fraction = hasPoint ? text.size() - point - 1 : 0;
        if (fraction > wanted) {
            text.erase(point + 1 + wanted);
        } else if ((flags & NUM_DECFILL) != 0) {
            if (!hasPoint) {
                text += '.';
            }
            text.append(wanted - fraction, '0');
        }
    }

    // Widths below -1 mean none, as -1 does.
    if (integerWidth >= 0) {
        const std::size_t wanted = static_cast<std::size_t>(integerWidth);
        const std::size_t digits = integerEnd - start;
        if (digits > wanted) {
            text.erase(start, digits - wanted);
        } else if ((flags & NUM_ZEROFILL) != 0) {
            text.insert(start, wanted - digits, '0');
        }
    }
}
