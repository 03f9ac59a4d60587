// Shared helpers of the rendering tests.
#ifndef LUMONUMBER_TESTS_SUPPORT_FORMATTESTSUPPORT_H
#define LUMONUMBER_TESTS_SUPPORT_FORMATTESTSUPPORT_H

#include <cstddef>
#include <string>

#include "LumoNumber.h"
#include "support/TestAccess.h"
#include "text/ShiftJisBytes.h"

namespace lumo_test {

// A record with exactly these fields, bypassing every normalization.
inline CLumoNumber Record(long long value, int place, int flag = 0) {
    CLumoNumber n;
    n.m_llValue = value;
    n.m_nPlace = place;
    n.m_nOverflow = flag;
    return n;
}

inline std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// The longest prefix of whole Shift_JIS characters of text within limit bytes.
inline std::string WholePrefix(const std::string& text, std::size_t limit) {
    std::size_t length = 0;
    while (length < text.size()) {
        const unsigned char byte = static_cast<unsigned char>(text[length]);
        const std::size_t next = length + (lumo::detail::IsShiftJisLeadByte(byte) ? 2 : 1);
        if (next > limit) {
            break;
        }
        length = next;
    }
    return text.substr(0, length);
}

}  // namespace lumo_test

#endif  // LUMONUMBER_TESTS_SUPPORT_FORMATTESTSUPPORT_H
