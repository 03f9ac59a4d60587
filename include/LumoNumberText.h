// LumoNumberText: text services beyond the core API of CLumoNumber.
//
//  - ParseStrict reads decimal text exactly as it is written, or says what is wrong with it
//    and where. The text constructor of CLumoNumber is lenient: it stops at the first
//    character that does not belong to a number ("12abc" -> 12) and keeps only 18 digits,
//    leading zeros included. ParseStrict accepts only text whose whole content is one number
//    that a record holds exactly.
//  - ShiftJisToUtf8 turns the Shift_JIS text that GetString renders into UTF-8.
//
// Both live in namespace lumo, work only on their arguments and are safe to call from several
// threads at once.
#ifndef LUMONUMBER_LUMONUMBERTEXT_H
#define LUMONUMBER_LUMONUMBERTEXT_H

#include <cstddef>
#include <string>
#include <string_view>

#include "LumoNumber.h"

namespace lumo {

// ---------------------------------------------------------------------------------------------
// Strict parsing
// ---------------------------------------------------------------------------------------------

// What ParseStrict found wrong with a text.
enum class ParseError {
    kNone = 0,             // the text is one number, held exactly
    kEmpty,                // nothing but spaces, or no text at all
    kUnexpectedCharacter,  // a byte that is no part of a number
    kSecondPoint,          // a second decimal point
    kNoDigits,             // a sign or a point without any digit: "-", "+.", "."
    kTooManyDigits,        // more significant digits than the 18 a record holds
};

struct ParseResult {
    // The number read; 0 at place 0 when error is not kNone. The flag is always 0.
    CLumoNumber value;
    ParseError error = ParseError::kNone;
    // Byte offset of the fault from the start of the text (0-based): the unexpected byte, the
    // second point, the sign or point without digits, the first significant digit beyond the
    // 18th; for kEmpty the end of the text. 0 when error is kNone.
    std::size_t position = 0;

    bool ok() const { return error == ParseError::kNone; }
};

// Reads text of the form
//
//     [spaces] [+ or -] digits [. [digits]] [spaces]      or
//     [spaces] [+ or -] . digits [spaces]
//
// and nothing else. Spaces are the byte 0x20 only; a tab, a line end or any other byte is an
// unexpected character. The syntax is checked before the digit count, and the first fault
// found is the one reported.
//
// The record is what the text says, digit for digit, and whenever the text has at most 18
// digits it is exactly the record that CLumoNumber(const char*) gives: trailing fractional
// zeros are kept in the place count, the flag is 0 and nothing is normalized.
//   "1234.5"  -> 12345 at 1        "-0.00" -> 0 at 2        "+7"   -> 7 at 0
//   ".5"      -> 5 at 1            "5."    -> 5 at 0        " 12 " -> 12 at 0
//   "999999999999999999" -> that value at 0, flag 0 (as the text constructor reads it)
// Longer texts are read exactly where the lenient reader is not: leading zeros carry no value
// and are not counted, and trailing fractional zeros are dropped (the place count with them)
// as far as the 18-digit limit needs.
//   "0.333333333333333333"    -> 333333333333333333 at 18
//   "0.00000000000000012345"  -> 12345 at 20
//   "1.000000000000000000000" -> 100000000000000000 at 17
//   "00000000000000000000012" -> 12 at 0
// Errors, with their position:
//   ""  "   "           -> kEmpty at 0, at 3
//   "12abc"  "1e5"      -> kUnexpectedCharacter at 2, at 1
//   "1 2"  "- 5"  "1,5" -> kUnexpectedCharacter at 1
//   "1.2.3"             -> kSecondPoint at 3
//   "-"  "."  "+."      -> kNoDigits at 0
//   "1234567890123456789", "0.1234567890123456789"
//                       -> kTooManyDigits at 18, at 20 (the 19th significant digit)
LUMONUMBER_API ParseResult ParseStrict(std::string_view text);
// The same for a zero-terminated text; a null pointer is an empty text.
LUMONUMBER_API ParseResult ParseStrict(const char* text);

// A short English description of an error, e.g. "unexpected character"; "" for kNone.
LUMONUMBER_API const char* ParseErrorText(ParseError error);

// ---------------------------------------------------------------------------------------------
// Shift_JIS to UTF-8
//
// The mapping covers what GetString renders, and the characters around it:
//   0x00..0x7F except 0x5C  -> the same code point (ASCII; 0x7E stays '~')
//   0x5C                    -> U+00A5 YEN SIGN (the yen mark of NUM_YEN)
//   0x8140..0x819E          -> JIS X 0208 row 1: ideographic space U+3000 and the full-width
//                              punctuation and signs, e.g. 0x8143 -> U+FF0C, 0x8144 -> U+FF0E,
//                              0x817B -> U+FF0B, 0x817C -> U+FF0D, 0x818F -> U+FFE5
//   0x81A2                  -> U+25B3 WHITE UP-POINTING TRIANGLE (the mark of NUM_TRIANGLE)
//   0x824F..0x8258          -> U+FF10..U+FF19 (full-width digits)
//   0x8260..0x8279          -> U+FF21..U+FF3A, 0x8281..0x829A -> U+FF41..U+FF5A (letters)
// Row 1 follows the SHIFT_JIS table of glibc's iconv, except that the full-width minus 0x817C
// becomes U+FF0D FULLWIDTH HYPHEN-MINUS rather than U+2212 MINUS SIGN: U+FF0D is two columns
// wide like the full-width digits and signs beside it, so full-width amounts stay aligned. For
// the same reason of plain ASCII, 0x7E stays U+007E where glibc gives U+203E OVERLINE.
//
// Anything else becomes U+FFFD REPLACEMENT CHARACTER, one for each character: a lead byte
// (0x81..0x9F, 0xE0..0xFC) with a valid trail byte (0x40..0x7E, 0x80..0xFC) outside the table
// is one character of two bytes; a lead byte without a valid trail byte, and any other byte
// (0x80, 0xA0..0xDF, 0xFD..0xFF), is one character of one byte and the next byte is read anew.
// ---------------------------------------------------------------------------------------------

// Appends the UTF-8 form of text to out; returns how many characters became U+FFFD (0 for
// everything that GetString renders).
//   "\x81\xA2\x5C" "1,234"  -> "△¥1,234"
//   "\x81\x7C\x82\x50"     -> "－１"
LUMONUMBER_API std::size_t AppendShiftJisAsUtf8(std::string_view text, std::string& out);
// The UTF-8 form of text, as AppendShiftJisAsUtf8 writes it.
LUMONUMBER_API std::string ShiftJisToUtf8(std::string_view text);

}  // namespace lumo

#endif  // LUMONUMBER_LUMONUMBERTEXT_H
