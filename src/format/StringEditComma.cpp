// Grouping of the integer digits by three with commas.
//
// Exported editing step, not on GetString's path: the step-by-step definition of one rule of
// the rendering, kept for callers that link the class's private members, and the reference
// against which the live renderers (DirectRender.cpp, OnePassRender.cpp) are tested.
#include <cstddef>
#include <string>

#include "core/LumoInternal.h"

void CLumoNumber::_StringEditComma(short /*flags*/, std::string& text) const {
    const std::size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    const std::size_t point = text.find('.', start);
    const std::size_t integerEnd = point == std::string::npos ? text.size() : point;
    const std::size_t digits = integerEnd - start;
    if (digits <= 3) {
        return;
    }
    const std::size_t commas = (digits - 1) / 3;

    // Widen once and move every byte to its final place from the right: long zero fills
    // stay linear in their length.
    const std::size_t oldSize = text.size();
    text.resize(oldSize + commas);
    std::size_t from = oldSize;
    std::size_t to = text.size();
    while (from > integerEnd) {
        text[--to] = text[--from];
    }
    std::size_t inGroup = 0;
    while (from > start) {
        if (inGroup == 3) {
            text[--to] = ',';
            inGroup = 0;
        }
        text[--to] = text[--from];
        ++inGroup;
    }
}
