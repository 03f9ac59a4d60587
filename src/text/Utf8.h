// UTF-8 one code point at a time, for the converters, the readers of UTF-8 text, the C
// interface, the tools and the tests: one definition of well-formed UTF-8, so that no two
// places accept different texts. Inline only (no library symbol), so that code outside the
// library can include it.
#ifndef LUMONUMBER_SRC_TEXT_UTF8_H
#define LUMONUMBER_SRC_TEXT_UTF8_H

#include <cstddef>
#include <string>
#include <string_view>

namespace lumo {
namespace detail {

// True for a byte that continues a UTF-8 sequence (0x80..0xBF).
constexpr bool IsUtf8Continuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

// One character read from UTF-8 text.
struct Utf8Char {
    char32_t code;       // the code point; 0 when length is 0
    std::size_t length;  // its bytes, 1 to 4; 0 when no well-formed character starts there
};

// Reads the character of more than one byte that starts at at[0], of the left bytes
// at[0..left), left at least 1: for the loops that have already copied the ASCII before it
// and know that a byte is there. Only the shortest form of a code point from U+0080 to
// U+10FFFF is a character: length 0 for an ASCII byte, a continuation byte, 0xC0, 0xC1 and
// 0xF5..0xFF, for an overlong form (E0 80..9F, F0 80..8F), a surrogate (ED A0..BF), a code
// point above U+10FFFF (F4 90..BF), and a sequence cut by the end of the text or by a byte
// that does not continue it. A caller that skips a fault goes on at the next byte.
//   "\xC2\xA5" -> U+00A5, 2    "\xE2\x96\xB3" -> U+25B3, 3    "\xF0\x9F\x98\x80" -> U+1F600, 4
//   "A", "\xC0\x80", "\xED\xA0\x80", "\xE3\x81" -> 0, 0
inline Utf8Char DecodeUtf8Sequence(const unsigned char* at, std::size_t left) {
    const unsigned char lead = at[0];
    if (lead >= 0xC2 && lead <= 0xDF) {
        if (left < 2 || !IsUtf8Continuation(at[1])) {
            return Utf8Char{0, 0};
        }
        return Utf8Char{(lead & 0x1Fu) << 6 | (at[1] & 0x3Fu), 2};
    }
    // The range of the second byte rules out the overlong forms, the surrogates and what lies
    // beyond U+10FFFF, with no test of the code point afterwards.
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        if (left < 3 || at[1] < low || at[1] > high || !IsUtf8Continuation(at[2])) {
            return Utf8Char{0, 0};
        }
        return Utf8Char{(lead & 0x0Fu) << 12 | (at[1] & 0x3Fu) << 6 | (at[2] & 0x3Fu), 3};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        if (left < 4 || at[1] < low || at[1] > high || !IsUtf8Continuation(at[2]) ||
            !IsUtf8Continuation(at[3])) {
            return Utf8Char{0, 0};
        }
        return Utf8Char{
            (lead & 0x07u) << 18 | (at[1] & 0x3Fu) << 12 | (at[2] & 0x3Fu) << 6 | (at[3] & 0x3Fu),
            4};
    }
    return Utf8Char{0, 0};
}

// Reads the character that starts at at[0], of the left bytes at[0..left): an ASCII byte is
// one character of one byte, anything else as DecodeUtf8Sequence reads it; length 0 for left 0.
//   "A" -> U+0041, 1    "\xC2\xA5" -> U+00A5, 2    "\x80", "\xC0\x80", "\xE3\x81" -> 0, 0
inline Utf8Char DecodeUtf8(const unsigned char* at, std::size_t left) {
    if (left == 0) {
        return Utf8Char{0, 0};
    }
    if (at[0] < 0x80) {
        return Utf8Char{at[0], 1};
    }
    return DecodeUtf8Sequence(at, left);
}

// The same for the character at byte position of text; length 0 at or past the end.
inline Utf8Char DecodeUtf8(std::string_view text, std::size_t position) {
    if (position >= text.size()) {
        return Utf8Char{0, 0};
    }
    return DecodeUtf8(reinterpret_cast<const unsigned char*>(text.data()) + position,
                      text.size() - position);
}

// The most bytes WriteUtf8 writes for one code point.
constexpr std::size_t kMaxUtf8Length = 4;

// Writes code as UTF-8 at out, which has room for kMaxUtf8Length bytes, and returns the end of
// what it wrote: 1 byte below U+0080, 2 below U+0800, 3 below U+10000, 4 up to U+10FFFF. A
// surrogate is written in its three-byte form (which DecodeUtf8 refuses, as it should); a value
// above U+10FFFF, which has no form, is written as U+FFFD. Usable in constant expressions.
constexpr char* WriteUtf8(char32_t code, char* out) {
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return out + 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return out + 2;
    }
    if (code >= 0x10000) {
        if (code <= 0x10FFFF) {
            out[0] = static_cast<char>(0xF0 | (code >> 18));
            out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out[3] = static_cast<char>(0x80 | (code & 0x3F));
            return out + 4;
        }
        code = 0xFFFD;
    }
    out[0] = static_cast<char>(0xE0 | (code >> 12));
    out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (code & 0x3F));
    return out + 3;
}

// Appends code as UTF-8 to out, as WriteUtf8 writes it.
inline void AppendUtf8(char32_t code, std::string& out) {
    char bytes[kMaxUtf8Length] = {};
    out.append(bytes, static_cast<std::size_t>(WriteUtf8(code, bytes) - bytes));
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_TEXT_UTF8_H
