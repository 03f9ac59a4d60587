// Byte classes of Shift_JIS, shared by the renderer, the C interface and the text services.
#ifndef LUMONUMBER_SRC_TEXT_SHIFTJISBYTES_H
#define LUMONUMBER_SRC_TEXT_SHIFTJISBYTES_H

#include <cstddef>

namespace lumo {
namespace detail {

// True for the first byte of a Shift_JIS double-byte character (0x81..0x9F, 0xE0..0xFC).
inline bool IsShiftJisLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// True for a byte that may follow a Shift_JIS lead byte (0x40..0x7E, 0x80..0xFC).
inline bool IsShiftJisTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// Length of the longest prefix of text[0..length) of at most limit bytes that ends at a
// character boundary, so that a cut text never ends in half a double-byte character. A
// stray lead byte at the end counts as one character.
inline std::size_t WholeCharacterPrefix(const char* text, std::size_t length, std::size_t limit) {
    if (length <= limit) {
        return length;  // the whole text fits: nothing to cut
    }
    std::size_t prefix = 0;
    while (prefix < length) {
        std::size_t next =
            prefix + (IsShiftJisLeadByte(static_cast<unsigned char>(text[prefix])) ? 2 : 1);
        if (next > length) {
            next = length;
        }
        if (next > limit) {
            break;
        }
        prefix = next;
    }
    return prefix;
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_TEXT_SHIFTJISBYTES_H
