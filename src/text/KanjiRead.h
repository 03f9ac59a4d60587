// Reading kanji numerals back: the numeral as the plain digits that the strict reader takes,
// each digit tied to the byte of the original text it comes from. The numeral is read where it
// stands in the text, in constant memory.
#ifndef LUMONUMBER_SRC_TEXT_KANJIREAD_H
#define LUMONUMBER_SRC_TEXT_KANJIREAD_H

#include <cstddef>

#include "LumoNumberText.h"
#include "text/DecodedText.h"
#include "text/PlainDigits.h"

namespace lumo {
namespace detail {

// True for a character of a kanji numeral: a digit, a unit, a group mark or a point (・ 点).
bool IsKanjiNumeralChar(char32_t code);

// The power of ten of a unit or group mark: 十拾 1, 百 2, 千阡 3, 万萬 4, 億 8, 兆 12, 京 16;
// 0 for any other character.
int KanjiPlaceOf(char32_t code);

struct KanjiReading {
    ParseError error = ParseError::kNone;
    std::size_t errorOffset = 0;
    // A point that ends the numeral, no fraction digit after it: whether it is the fault
    // depends on what follows the numeral, which the caller reads.
    bool fractionMissing = false;
    std::size_t point = 0;
};

// Gives the digits of the kanji numeral at text[begin, end) (every character of it
// IsKanjiNumeralChar, end just past it) to out, the point before the fraction digits. The
// error is kNone, or the fault with its offset: a second point (kSecondPoint, looked for first
// in the whole numeral), a point at the start (kBadKanji), then the first character that
// breaks the order of the integer part or is no digit in the fraction (kBadKanji). A point at
// the end is no error here: fractionMissing says so.
//   二千二十六 -> "2026";  千二百三十四・〇五 -> "1234.05";  二〇二六 -> "2026"
//   二三百, 百千, 万, 千〇六 -> kBadKanji at the character that breaks the order
//   三・ -> "3.", fractionMissing, point at the ・
KanjiReading ReadKanjiNumeral(const DecodedText& text, std::size_t begin, std::size_t end,
                              PlainDigits& out);

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_TEXT_KANJIREAD_H
