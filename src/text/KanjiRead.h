// Reading kanji numerals back: the numeral as the plain digits that ParseStrict reads, each
// digit tied to the byte of the original text it comes from.
#ifndef LUMONUMBER_SRC_TEXT_KANJIREAD_H
#define LUMONUMBER_SRC_TEXT_KANJIREAD_H

#include <cstddef>
#include <string>
#include <vector>

#include "LumoNumberText.h"

namespace lumo {
namespace detail {

// One character of a decoded text: its code point and the offset of its first byte.
struct DecodedChar {
    char32_t code;
    std::size_t offset;
};

// Plain text of a number ("-1234.5") with, for each of its bytes, the offset in the original
// text that the byte stands for.
struct DigitText {
    std::string text;
    std::vector<std::size_t> offsets;

    void Add(char c, std::size_t offset) {
        text += c;
        offsets.push_back(offset);
    }
};

// True for a character of a kanji numeral: a digit, a unit, a group mark or a point (・ 点).
bool IsKanjiNumeralChar(char32_t code);

// Appends the digits of the kanji numeral chars[0, count) (every one IsKanjiNumeralChar) to
// out, a point before the fraction digits; end is the offset just past the numeral. Returns
// kNone, or the fault (kBadKanji, kSecondPoint) with its offset in errorOffset.
//   二千二十六 -> "2026";  千二百三十四・〇五 -> "1234.05";  二〇二六 -> "2026"
//   二三百, 百千, 万, 千〇六 -> kBadKanji at the character that breaks the order
ParseError ReadKanjiNumeral(const DecodedChar* chars, std::size_t count, std::size_t end,
                            DigitText& out, std::size_t& errorOffset);

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_TEXT_KANJIREAD_H
