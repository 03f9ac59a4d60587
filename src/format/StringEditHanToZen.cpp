// Half-width to full-width conversion of the rendered text.
//
// Exported editing step, not on GetString's path: the step-by-step definition of one rule of
// the rendering, kept for callers that link the class's private members, and the reference
// against which the live renderers (DirectRender.cpp, OnePassRender.cpp) are tested.
#include <cstddef>
#include <string>

#include "core/LumoInternal.h"
#include "format/FullWidth.h"
#include "text/ShiftJisBytes.h"

void CLumoNumber::_StringEditHanToZen(std::string& text) const {
    std::string wide;
    wide.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        // A double-byte character (the triangle, or anything already full-width) is kept
        // whole: converting its trail byte would make it a different character.
        if (lumo::detail::IsShiftJisLeadByte(byte)) {
            wide += text[i];
            if (i + 1 < text.size()) {
                wide += text[++i];
            }
            continue;
        }
        const unsigned code = lumo::detail::FullWidthForm(byte);
        if (code == 0) {
            // No full-width form (control bytes, half-width katakana): kept as it is.
            wide += text[i];
            continue;
        }
        wide += static_cast<char>(static_cast<unsigned char>(code >> 8));
        wide += static_cast<char>(static_cast<unsigned char>(code & 0xFFu));
    }
    text.swap(wide);
}
