// LumoNumberText: text services beyond the core API of CLumoNumber.
//
//  - ParseStrict reads decimal text exactly as it is written, or says what is wrong with it
//    and where. The text constructor of CLumoNumber is lenient: it stops at the first
//    character that does not belong to a number ("12abc" -> 12) and keeps only 18 digits,
//    leading zeros included. ParseStrict accepts only text whose whole content is one number
//    that a record holds exactly.
//  - ShiftJisToUtf8 turns Shift_JIS text (Windows code page 932), such as GetString renders,
//    into UTF-8, and Utf8ToShiftJis turns UTF-8 back into Shift_JIS or says where it cannot.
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
// Shift_JIS and UTF-8
//
// Shift_JIS here is Windows code page 932, the code page of Japanese Windows: JIS X 0208 with
// NEC row 13, the NEC-selected IBM extensions and the IBM extensions, and the user-defined area.
// A Shift_JIS text reads as:
//   0x00..0x7F          -> ASCII, but for the byte 0x5C (see ShiftJisReading); 0x7E is '~'
//   0xA1..0xDF          -> half-width katakana U+FF61..U+FF9F, e.g. 0xB1 -> U+FF71 ｱ
//   a lead byte 0x81..0x9F or 0xE0..0xFC and a trail byte 0x40..0x7E or 0x80..0xFC
//                       -> the character of the code page, e.g. 0x889F -> U+4E9C 亜,
//                          0x82A0 -> U+3042 あ, 0x8754 -> U+2160 Ⅰ, 0xFA40 -> U+2170 ⅰ
//   0xF040..0xF9FC      -> the user-defined area as U+E000..U+E757 (private use)
// as the code page has them, so 0x817C -> U+FF0D FULLWIDTH HYPHEN-MINUS (two columns wide like
// the full-width digits beside it, where U+2212 is one column in most terminals), 0x8160 ->
// U+FF5E, 0x8161 -> U+2225, 0x8191 -> U+FFE0, 0x8192 -> U+FFE1, 0x81CA -> U+FFE2.
// Anything else becomes U+FFFD REPLACEMENT CHARACTER, one for each character: a lead byte with
// a valid trail byte that the code page leaves empty (0x8540, 0x81AD) is one character of two
// bytes; a lead byte without a valid trail byte, and the bytes 0x80, 0xA0, 0xFD..0xFF, are one
// character of one byte, and the next byte is read anew.
//
// The way back, from UTF-8, writes each character's code in the code page; where the code page
// has two codes for one character it writes the one Windows writes: the JIS X 0208 code
// (U+2235 ∵ -> 0x81E6, not 0x879A or 0xFA5B), then NEC row 13 (U+2160 Ⅰ -> 0x8754, not
// 0xFA4A), then the IBM extensions over the NEC-selected ones (U+2170 ⅰ -> 0xFA40, not
// 0xEEEF). A few characters without a code of their own take their look-alike's, as iconv's
// CP932 converter writes them:
//   U+00A5 ¥ -> 0x5C, the yen mark of NUM_YEN (and U+005C, the code page's own, -> 0x5C)
//   U+2212 − -> 0x817C, as U+FF0D      U+203E ‾ -> 0x7E        U+2014 — -> 0x815C
//   U+301C 〜 -> 0x8160                 U+2016 ‖ -> 0x8161      U+00A2 ¢ -> 0x8191
//   U+00A3 £ -> 0x8192                 U+00AC ¬ -> 0x81CA
// so every text that ShiftJisToUtf8 writes, in either reading, converts back to the bytes it
// came from, but for the second codes of a character (0xEEEF comes back as 0xFA40) and the
// replaced characters.
// ---------------------------------------------------------------------------------------------

// How a Shift_JIS text reads the byte 0x5C, the one byte where the two readings differ.
enum class ShiftJisReading {
    // 0x5C is U+00A5 YEN SIGN, the yen mark that GetString writes for NUM_YEN. The default.
    kRenderedAmount,
    // 0x5C is U+005C REVERSE SOLIDUS, as the code page reads it: for Shift_JIS text that is
    // not a rendered amount, such as file names or free text.
    kCodePage,
};

// Appends the UTF-8 form of text to out; returns how many characters became U+FFFD (0 for
// everything that GetString renders). out keeps what it held before.
//   "\x81\xA2\x5C" "1,234"  -> "△¥1,234"               "\x81\x7C\x82\x50" -> "－１"
//   "\x8B\xE0\x8A\x7A"      -> "金額"                   "\xB6\xDD"         -> "ｶﾝ"
//   "C:\x5C" "tmp", kCodePage -> "C:\tmp"              "C:\x5C" "tmp"     -> "C:¥tmp"
//   "\x85\x40" "1"          -> "\uFFFD" "1", returns 1  "1\x81"            -> "1\uFFFD", 1
LUMONUMBER_API std::size_t AppendShiftJisAsUtf8(std::string_view text, std::string& out);
LUMONUMBER_API std::size_t AppendShiftJisAsUtf8(std::string_view text, std::string& out,
                                                ShiftJisReading reading);
// The UTF-8 form of text, as AppendShiftJisAsUtf8 writes it.
LUMONUMBER_API std::string ShiftJisToUtf8(std::string_view text);
LUMONUMBER_API std::string ShiftJisToUtf8(std::string_view text, ShiftJisReading reading);

// What Utf8ToShiftJis found wrong with a text.
enum class EncodeError {
    kNone = 0,       // every character converted
    kInvalidUtf8,    // a byte sequence that is not UTF-8 in its shortest form
    kNotInCodePage,  // a well-formed character that Shift_JIS lacks, e.g. é, 😀 or U+0080
};

struct EncodeResult {
    // The Shift_JIS text; empty when error is not kNone.
    std::string text;
    EncodeError error = EncodeError::kNone;
    // Byte offset in the UTF-8 text (0-based) of the first byte of the first faulty sequence or
    // character; 0 when error is kNone.
    std::size_t position = 0;

    bool ok() const { return error == EncodeError::kNone; }
};

// The Shift_JIS (code page 932) form of a UTF-8 text, or the first fault in it. Nothing is
// replaced or dropped: one character that the code page lacks, or one malformed sequence, fails
// the whole text. Malformed are a byte 0x80..0xBF without a lead byte, 0xC0, 0xC1 and
// 0xF5..0xFF, a sequence cut short by the end of the text or by a byte that does not continue
// it, an overlong form, a surrogate (U+D800..U+DFFF) and anything above U+10FFFF.
//   "¥3,704"       -> "\x5C" "3,704"         "△¥1,234" -> "\x81\xA2\x5C" "1,234"
//   "－１"          -> "\x81\x7C\x82\x50"      "−１"     -> "\x81\x7C\x82\x50" (U+2212)
//   "金額 ｶﾝ"       -> "\x8B\xE0\x8A\x7A ""\xB6\xDD"
//   "ab\xC3\xA9"   -> kNotInCodePage at 2 (é)
//   "1\xE3\x81"    -> kInvalidUtf8 at 1 (cut short)
//   "\xC0\xAF"     -> kInvalidUtf8 at 0 (overlong '/')
//   "\xED\xA0\x80" -> kInvalidUtf8 at 0 (a surrogate)
LUMONUMBER_API EncodeResult Utf8ToShiftJis(std::string_view text);
// Appends the Shift_JIS form of text to out and returns std::string::npos; on a fault, leaves
// out as it was and returns the position that Utf8ToShiftJis reports.
//   "12円", out "x"   -> out "x12\x89\x7E", npos
//   "12€", out "x"   -> out "x", returns 2
LUMONUMBER_API std::size_t AppendUtf8AsShiftJis(std::string_view text, std::string& out);

// A short English description of an error, e.g. "invalid UTF-8"; "" for kNone.
LUMONUMBER_API const char* EncodeErrorText(EncodeError error);

}  // namespace lumo

#endif  // LUMONUMBER_LUMONUMBERTEXT_H
