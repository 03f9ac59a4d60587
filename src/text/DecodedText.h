// A text in Shift_JIS or UTF-8 read one character at a time at any byte offset, decoded where
// it is read: the readers of formatted amounts keep no decoded copy of a text, so that they
// run in constant memory whatever its length.
#ifndef LUMONUMBER_SRC_TEXT_DECODEDTEXT_H
#define LUMONUMBER_SRC_TEXT_DECODEDTEXT_H

#include <cstddef>
#include <string_view>

#include "LumoNumberText.h"
#include "text/ShiftJisBytes.h"
#include "text/ShiftJisTable.h"
#include "text/Utf8.h"

namespace lumo {
namespace detail {

// A byte that is no character of the encoding, and the end of the text.
constexpr char32_t kInvalidChar = 0xFFFFFFFFu;
constexpr char32_t kEndOfText = 0xFFFFFFFEu;

// One character: its code point and its bytes (0 for the end of the text).
struct DecodedChar {
    char32_t code;
    std::size_t length;
};

class DecodedText {
public:
    DecodedText(std::string_view text, TextEncoding encoding) : text_(text), encoding_(encoding) {}

    std::size_t size() const { return text_.size(); }

    // The character at byte offset, which is the start of a character or the end:
    //  - Shift_JIS: the single byte 0x5C is the yen mark U+00A5, other bytes below 0x80 are
    //    ASCII; a lead byte with its trail byte is the code page's character, or an invalid
    //    character of two bytes where the code page has none; any other byte is an invalid
    //    character of one byte;
    //  - UTF-8: a well-formed character in its shortest form; every byte that starts none
    //    is an invalid character of one byte;
    //  - at or past the end: kEndOfText, length 0.
    DecodedChar At(std::size_t offset) const {
        if (offset >= text_.size()) {
            return {kEndOfText, 0};
        }
        const unsigned char byte = static_cast<unsigned char>(text_[offset]);
        if (byte < 0x80) {
            const bool yen = encoding_ == TextEncoding::kShiftJis && byte == kYenByte;
            return {yen ? U'\u00A5' : static_cast<char32_t>(byte), 1};
        }
        if (encoding_ == TextEncoding::kUtf8) {
            const Utf8Char decoded = DecodeUtf8(text_, offset);
            return decoded.length == 0 ? DecodedChar{kInvalidChar, 1}
                                       : DecodedChar{decoded.code, decoded.length};
        }
        if (IsShiftJisLeadByte(byte) && offset + 1 < text_.size()) {
            const unsigned char trail = static_cast<unsigned char>(text_[offset + 1]);
            if (IsShiftJisTrailByte(trail)) {
                const char32_t code = ShiftJisDoubleByteToUnicode(byte, trail);
                return {code == 0 ? kInvalidChar : code, 2};
            }
        }
        return {kInvalidChar, 1};
    }

    // The byte offset just past the character at offset (offset itself at the end).
    std::size_t Next(std::size_t offset) const { return offset + At(offset).length; }

private:
    std::string_view text_;
    TextEncoding encoding_;
};

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_TEXT_DECODEDTEXT_H
