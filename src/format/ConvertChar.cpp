// Digit rendering: the record as plain decimal text.
//
// Exported editing step, not on GetString's path: the step-by-step definition of one rule of
// the rendering, kept for callers that link the class's private members, and the reference
// against which the live renderers (DirectRender.cpp, OnePassRender.cpp) are tested.
#include <cstddef>
#include <string>

#include "core/LumoInternal.h"

void CLumoNumber::_ConvertChar(std::string& text) const {
    // The unsigned magnitude renders every 64-bit value exactly, -2^63 included.
    unsigned long long magnitude = lumo::detail::Magnitude(m_llValue);
    long long place = m_nPlace;
    // Fractional zeros are never shown. Zero is cut short so that a huge place count costs
    // nothing; otherwise at most 19 digits can go.
    if (magnitude == 0) {
        place = place > 0 ? 0 : place;
    }
    while (place > 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --place;
    }

    char digits[20];
    std::size_t count = 0;
    do {
        digits[sizeof digits - 1 - count] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++count;
    } while (magnitude != 0);
    const char* const first = digits + sizeof digits - count;

    text.clear();
    if (m_llValue < 0) {
        text += '-';
    }
    if (place <= 0) {
        text.append(first, count);
        text.append(static_cast<std::size_t>(-place), '0');
        return;
    }
    const std::size_t fraction = static_cast<std::size_t>(place);
    if (count <= fraction) {
        text += "0.";
        text.append(fraction - count, '0');
        text.append(first, count);
    } else {
        text.append(first, count - fraction);
        text += '.';
        text.append(first + (count - fraction), fraction);
    }
}
