// Byte classes of Shift_JIS and the bytes of the marks the renderers write, shared by the
// renderers, the C interface, the text services, the tools and the tests. Inline only (no
// library symbol), so that code outside the library can include it.
#ifndef LUMONUMBER_SRC_TEXT_SHIFTJISBYTES_H
#define LUMONUMBER_SRC_TEXT_SHIFTJISBYTES_H

#include <cstddef>

namespace lumo {
namespace detail {

// True for the first byte of a Shift_JIS double-byte character (0x81..0x9F, 0xE0..0xFC).
constexpr bool IsShiftJisLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// True for a byte that may follow a Shift_JIS lead byte (0x40..0x7E, 0x80..0xFC).
constexpr bool IsShiftJisTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// A double-byte character of Shift_JIS as its two bytes, in the order they are written. The
// bytes are char, to be written into and compared with the bytes of a std::string; where char
// is signed, 0x81 as unsigned char does not compare equal to them.
struct ShiftJisPair {
    char lead;
    char trail;
    // The code as one number, the lead byte in bits 8..15: 0x81A2 for the white triangle.
    constexpr unsigned code() const {
        return static_cast<unsigned>(static_cast<unsigned char>(lead)) << 8 |
               static_cast<unsigned char>(trail);
    }
};

// The white triangle, the mark of a negative value with NUM_TRIANGLE: 0x81 0xA2.
constexpr ShiftJisPair kWhiteTriangle{'\x81', '\xA2'};
// The black triangle, the other mark of a negative value that screens show: 0x81 0xA3.
constexpr ShiftJisPair kBlackTriangle{'\x81', '\xA3'};
// The yen mark as NUM_YEN writes it: the single byte 0x5C, which code page 932 reads as a
// backslash and Japanese screens show as the yen sign.
constexpr char kYenByte = '\x5C';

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
