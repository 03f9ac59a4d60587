// Reading numbers in Arabic digits for ParseFormatted: plain numbers with commas between groups
// of three, and numbers with kanji units (3万, 12億3456万, 1.5万, 2千). The digits go to
// PlainDigits, each with the byte of the text it stands for; the text is read where it stands,
// in constant memory.
#ifndef LUMONUMBER_SRC_TEXT_ARABICREAD_H
#define LUMONUMBER_SRC_TEXT_ARABICREAD_H

#include <cstddef>

#include "LumoNumberText.h"
#include "text/DecodedText.h"
#include "text/PlainDigits.h"

namespace lumo {
namespace detail {

// True for a character of a number in Arabic digits: 0..9, ０..９, the points . ． and the
// commas , ，.
inline bool IsArabicNumberChar(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0xFF10 && c <= 0xFF19) || c == U',' || c == 0xFF0C ||
           c == U'.' || c == 0xFF0E;
}

// Whether the digits read so far are half-width or full-width: one number never mixes them.
enum class DigitWidth { kUnknown, kHalf, kFull };

// What the reading of an Arabic number found.
struct ArabicReading {
    ParseError error = ParseError::kNone;
    std::size_t errorOffset = 0;
    std::size_t end = 0;       // the byte just past the number
    bool endsInPoint = false;  // the last character is the point: "1,234."
    bool withUnits = false;    // a kanji unit follows the digits: read by ReadArabicWithUnits
};

// Reads the plain number at offset begin, an IsArabicNumberChar, into out: digits of one width,
// at most one point, commas only between integer groups of three (the first of 1 to 3 digits).
// It stops at the first character that is no part of the number. The faults: kMixedWidth at
// the first digit of the other width, kSecondPoint, kBadGrouping at the comma, point or digit
// where the grouping breaks, or where the number ends for a short last group. When a kanji unit
// or group mark follows (withUnits), out holds the digits before it only: the caller reads the
// number again with ReadArabicWithUnits.
//   "1,234.5" -> "1234.5";  "1,23" -> kBadGrouping at 4;  "1２" -> kMixedWidth at 1
ArabicReading ReadArabicNumber(const DecodedText& text, std::size_t begin, PlainDigits& out);

// Reads the number in Arabic digits with kanji units at offset begin into out. It is a row of
// parts, each digits (read as a plain number) followed by a unit 十拾 百 千阡 or a group mark
// 万萬 億 兆 京, with a last part of digits alone for the ones; a group mark may also follow a
// unit directly (3千万). Within a group of four the units fall, and the digits before a unit
// fill the places from it up to the unit before (one digit before 千, up to three after it);
// before a group mark, or alone at the end, up to four. The group marks fall. Only the last
// part may have a point: its fraction digits go on below its unit (1.5万 is 15000, 1.25千 is
// 1250, 1.23456万 is 12345.6). Places not written are zeros: 1万5 is 10005, as 一万五.
// The faults, with kMixedWidth, kSecondPoint and kBadGrouping as in a plain number: kBadUnits
// at a unit or mark out of order (3万5億, 1千2千), at a unit or mark that follows no digits
// where it needs them (1万千, 1億万), at the first digit of digits that overrun their places
// (12345万, 12千, 1万23456), at anything after the last part's unit when that part has a
// point (1.5万3千), and at a part with no digit (1万.).
//   "12億3456万" -> "1234560000";  "1億2000万" -> "120000000";  "3千万" -> "30000000"
ArabicReading ReadArabicWithUnits(const DecodedText& text, std::size_t begin, PlainDigits& out);

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_TEXT_ARABICREAD_H
