// LumoNumberText: text services beyond the core API of CLumoNumber.
//
//  - ParseStrict reads decimal text exactly as it is written, or says what is wrong with it
//    and where. The text constructor of CLumoNumber is lenient: it stops at the first
//    character that does not belong to a number ("12abc" -> 12) and keeps only 18 digits,
//    leading zeros included. ParseStrict accepts only text whose whole content is one number
//    that a record holds exactly.
//  - ShiftJisToUtf8 turns Shift_JIS text (Windows code page 932), such as GetString renders,
//    into UTF-8, and Utf8ToShiftJis turns UTF-8 back into Shift_JIS or says where it cannot.
//  - ParseFormatted reads amounts back as they are rendered, typed and exported (yen marks,
//    triangles, brackets, full-width digits, kanji numerals), in Shift_JIS or UTF-8.
//  - ToKanji writes kanji numerals in four styles; KanjiErrorText says why it could not.
//
// The format options that front ends share, and the rendering with them, are in
// LumoNumberFormat.h. Everything here lives in namespace lumo, works only on its arguments and
// is safe to call from several threads at once.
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
    // Only ParseFormatted reports the kinds below.
    kBadGrouping,            // commas not between groups of three integer digits: "1,23"
    kSecondSign,             // a second sign mark, or a sign and brackets: "--5", "-(5)"
    kSignAfterNumber,        // a sign mark after the number where none may stand: "5円-", "5△"
    kMixedWidth,             // half-width and full-width digits in one number
    kBadKanji,               // a kanji numeral out of order: "二三百", "百千", "万"
    kUnbalancedParenthesis,  // a bracket without its partner: "(5", "5)"
    kBadUnits,               // kanji units after Arabic digits out of order: "3万5億", "12345万"
    kTextAfterAmount,        // text after a whole amount: "1,234円(税込)", "1 2"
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
// and are not counted, nor are trailing zeros. The record holds the digits from the first
// non-zero one, at most the 18 leading ones; the place count gives up the zeros beyond them,
// trailing fractional zeros first, then trailing integer zeros, which make it negative (the
// form in which the text constructor and the arithmetic hold an integer part of more than 18
// digits; here it is exact, and the flag is 0).
//   "0.333333333333333333"    -> 333333333333333333 at 18
//   "0.00000000000000012345"  -> 12345 at 20
//   "1.000000000000000000000" -> 100000000000000000 at 17
//   "00000000000000000000012" -> 12 at 0
//   "100000000000000000000"   -> 100000000000000000 at -3 (10^20)
//   "-1234567890123456780000" -> -123456789012345678 at -4
// Only more than 18 significant digits, from the first non-zero digit to the last one, are
// refused. A place count beyond the int range (more than 2^31 - 1 fraction digits, or as many
// trailing integer zeros beyond 18 digits) is refused as kTooManyDigits too, at the first digit
// beyond it.
// Errors, with their position:
//   ""  "   "           -> kEmpty at 0, at 3
//   "12abc"  "1e5"      -> kUnexpectedCharacter at 2, at 1
//   "1 2"  "- 5"  "1,5" -> kUnexpectedCharacter at 1
//   "1.2.3"             -> kSecondPoint at 3
//   "-"  "."  "+."      -> kNoDigits at 0
//   "1234567890123456789", "0.1234567890123456789", "10000000000000000001"
//                       -> kTooManyDigits at 18, at 20, at 18 (the 19th significant digit)
// Any length of text is read in one pass, with no memory beyond a few counters.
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
//
// Texts of 80 bytes or more take a faster path on x86 (SSE2), which gives the same result; the
// first such text in each direction makes its lookup table once (64 KiB from Shift_JIS, 128 KiB
// to Shift_JIS), safely when several threads start at once.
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

// ---------------------------------------------------------------------------------------------
// Formatted amounts
//
// ParseFormatted reads back what GetString and ToKanji write, and what people type and
// spreadsheets export. The texts of the examples are shown as characters: in Shift_JIS, ¥ is
// the byte 0x5C and each full-width character or kanji two bytes. Positions count bytes.
// ---------------------------------------------------------------------------------------------

// The encoding of a text handed to ParseFormatted.
enum class TextEncoding {
    kShiftJis,  // code page 932, as GetString writes it; the single byte 0x5C is the yen mark
    kUtf8,      // UTF-8; there 0x5C is a backslash, no part of an amount
};

// Reads one amount, in this order, every part but the number optional:
//   mark     in UTF-8, a byte order mark (U+FEFF) as the first bytes of the text
//   spaces   ' ' or the ideographic space U+3000, any number of them, at both ends only
//   金       first, as on receipts
//   marks    at most one yen mark (¥: 0x5C in Shift_JIS, U+00A5 in UTF-8; ￥ U+FFE5) and at
//            most one sign, in either order: '+' ＋; '-' － U+2212 △ ▲ or マイナス for a
//            negative value; or an opening bracket ( （ that a closing one after the number
//            matches (accounting brackets, negative); one space may follow 金, the yen mark or
//            the sign (not the bracket), once: "¥ 1,234", "- ¥1,234"
//   number   Arabic digits, all half-width or all full-width, with an optional point . ．
//            and commas , ， between groups of three integer digits (the first group 1 to 3),
//            with or without kanji units (below), or a kanji numeral (below)
//   behind   right after Arabic digits, a minus - － U+2212 for a negative value, as
//            accounting exports write it ("1,234-"); right after their point, the "no
//            fraction" ending of prices, which leaves the value as it is ("¥1,234.-")
//   after    one space and 円, or 円; and the closing bracket ) ） in either order, then 也
// Arabic digits with kanji units: parts of digits, each followed by a unit 十拾 百 千阡 or a
// group mark 万萬 億 兆 京, the last part digits alone for the ones (3万, 3万円, 12億3456万,
// 1億2000万円, 2千, 3千万). Group marks fall, and units within a group; the digits before a
// unit fill the places up to the unit before it (one before 千; up to four before a group
// mark or alone at the end); places not written are zeros (1万5 is 10005, as 一万五). Only the
// last part may have a point, its fraction going on below its unit (1.5万 is 15000, 1.23456万
// is 12345.6). The faults of that order, and digits that overrun their places (12345万, 12千),
// are kBadUnits; a kanji digit among them too (1万二千). docs/formatted-amounts.md has a table.
// A kanji numeral has the digits 〇零 一壱 二弐 三参 四 五伍 六 七 八 九, the units 十拾 百 千阡
// after their digit (a one when it is left out: 千 and 一千 are 1000, 拾 and 壱拾 are 10) and
// the group marks 万萬 億 兆 京, mixed freely; units fall within a group, marks fall, and no
// zero digit stands among units. Or it has digits only, one kanji per digit (二〇二六). A
// fraction follows ・ or 点, one digit kanji per digit, with at least one digit on each side.
// A point with no digit after it is the fault (kBadKanji at the point) where the numeral could
// end there: at the end of the text, or before 円, a closing bracket, 也 or a space (三点 and
// 三点円 read as "three items"); before any other character, that character is the fault, as
// it is after any numeral (三・*八 is kUnexpectedCharacter at the *, 三・- kSignAfterNumber
// at the -): it is the first place where the text stops being an amount. The integer part is
// read first (二三百・ is kBadKanji at 三). Arabic digits and kanji digits do not mix in one
// number (1二 is refused).
//
// The number then reads as ParseStrict reads its plain digits: the record holds the digits as
// written (trailing fractional zeros stay in the place count), at most 18 significant digits,
// trailing integer zeros beyond 18 digits at a negative place count, flag 0. Kanji numerals of
// up to 20 integer digits, all that ToKanji writes, read so: 百京 (10^18) is 100000000000000000
// at -1. Errors and positions are ParseStrict's, as byte offsets into text, with the kinds that
// only formatted text has; the first fault in the text is the one reported. The text is read
// where it stands, each character decoded as it is reached: no copy of it is made, and the
// memory used is a few counters whatever its length.
//   "\x5C" "1,234"  "１，２３４"  " ￥1,234円　"  "金1,234円也"      -> 1234 at 0
//   "-\x5C" "1,234.50"  "\x5C-1,234.50"  "△1,234.50"  "▲1,234.50"  "(1,234.50)"
//   "－￥１，２３４．５０"  "（１，２３４．５０）"                   -> -123450 at 2
//   "00,012,345"  "+12345"  "   12345"  "一万二千三百四十五"          -> 12345 at 0
//   "二千二十六"  "弐千弐拾六"  "二〇二六"  "金弐千弐拾六円也"        -> 2026 at 0
//   "千二百三十四・〇五"  "壱阡弐百参拾四点〇伍"                       -> 123405 at 2
//   "マイナス一万二千三百四十五"  "△一万二千三百四十五"              -> -12345 at 0
//   "1,234.50", kUtf8  "1,234.50", kShiftJis                         -> 123450 at 2
// Errors, with their positions in UTF-8 (in Shift_JIS those of the kanji are 2 bytes each):
//   ""  "   "                        -> kEmpty at 0, at 3
//   "1,23"  "1,2345"  "1234,567"     -> kBadGrouping at 4, at 5, at 4
//   "--5"  "-(5)"  "(-5)"            -> kSecondSign at 1
//   "5円-"  "1,234△"                 -> kSignAfterNumber at 4, at 5
//   "-5-"  "(5-)"                    -> kSecondSign at 2
//   "3万5億"  "12345万"               -> kBadUnits at 5, at 0
//   "1,234円(税込)"  "1 2"            -> kTextAfterAmount at 8, at 1 (where the amount ends)
//   "1２"  "１2"                      -> kMixedWidth at 1, at 3
//   "(5"  "5)"                       -> kUnbalancedParenthesis at 0, at 1
//   "二三百"  "百千"  "千〇六"        -> kBadKanji at 3;   "万" -> kBadKanji at 0
//   "¥"  "-"  "金円也"               -> kNoDigits at 0
//   "1二"  "1x";  "¥¥1"  "¥  1"       -> kUnexpectedCharacter at 1; at 2, at 3
//   "\x5C" "1", kUtf8                 -> kUnexpectedCharacter at 0 (a backslash)
//   "1.2.3"                          -> kSecondPoint at 3
//   "1234567890123456789"            -> kTooManyDigits at 18; 千京一 at 9 (its tens digit,
//                                       not written, at the end of the numeral)
//   "三点"  "三点円"                  -> kBadKanji at 3;   "三・*八" -> kUnexpectedCharacter at 6
// Bytes that are no character of the encoding (a Shift_JIS lead byte without its trail byte,
// malformed UTF-8) are unexpected characters.
LUMONUMBER_API ParseResult ParseFormatted(std::string_view text,
                                          TextEncoding encoding = TextEncoding::kShiftJis);
// The same for a zero-terminated text; a null pointer is an empty text.
LUMONUMBER_API ParseResult ParseFormatted(const char* text,
                                          TextEncoding encoding = TextEncoding::kShiftJis);

// ---------------------------------------------------------------------------------------------
// Kanji numerals
//
// ToKanji writes a record as kanji numerals, in Shift_JIS; ShiftJisToUtf8 gives the UTF-8 form
// and ParseFormatted reads every style back, in either encoding, as the number written, for
// every record of at most 18 significant digits ToKanji writes (integer parts up to 10^20 - 1
// included). The examples show the text as characters.
// ---------------------------------------------------------------------------------------------

enum class KanjiStyle {
    // 〇一二三四五六七八九, the units 十 百 千 within a group of four digits, the group marks
    // 万 億 兆 京; 一 is left out before 十, 百 and 千 but written before a group mark.
    kPlain,
    // Daiji, for receipts and contracts, hard to alter: 零壱弐参四伍六七八九, 拾 百 千, 萬 億 兆
    // 京; 壱 is written before 百, 千 and a group mark, not before 拾.
    kFinancial,
    // One kanji digit per digit, for vertical writing.
    kDigits,
    // kFinancial between 金 and 円也, for whole amounts of zero or more only.
    kReceipt,
};

// Why ToKanji wrote nothing.
enum class KanjiError {
    kNone = 0,
    kTooLarge,        // the integer part has more than 20 digits (10^20 or more)
    kNotWholeAmount,  // kReceipt of a negative or fractional value (after rounding)
    kTooManyPlaces,   // more than kMaxKanjiFractionDigits decimal places (after rounding)
};

// The longest fraction ToKanji writes, in digits: a record's 18 digits at any place count
// this far below the units, so that no call writes more than some 8 KB (a record built with a
// place count near the int range would otherwise make a text of gigabytes).
inline constexpr int kMaxKanjiFractionDigits = 4096;

struct KanjiResult {
    // The numeral, Shift_JIS; empty when error is not kNone.
    std::string text;
    KanjiError error = KanjiError::kNone;

    bool ok() const { return error == KanjiError::kNone; }
};

// The kanji numeral of number's value. First the record is rounded as number.Round(flags,
// position) rounds it (NUM_FLOOR, NUM_ROUNDUP, NUM_ROUNDHALF at position; position > 0 keeps
// multiples of 10^position, position <= 0 keeps -position places; no rounding bit at a
// position of 0 or below changes nothing); the other bits of flags but NUM_TRIANGLE are
// ignored, and so is the overflow flag. Empty groups of four are skipped; zero is 〇 (零).
// A fraction follows the integer part, its trailing zeros left out: ・ and one digit each in
// kPlain and kDigits, 点 and daiji digits in kFinancial. A negative value has マイナス in
// front, or with NUM_TRIANGLE, △. Integer parts of up to 20 digits are written: every record
// of 18 digits, and flagged records of the overflow form up to 10^20 - 1.
//   10 -> 十;  110 -> 百十;  1001 -> 千一;  10000 -> 一万;  10010 -> 一万十
//   11000000 -> 千百万;  100010001 -> 一億一万一;  2026 -> 二千二十六
//   12345 -> 一万二千三百四十五;  0 -> 〇
//   123456789012345678 -> 十二京三千四百五十六兆七千八百九十億千二百三十四万五千六百七十八
//   3.14 -> 三・一四;  1234.05 -> 千二百三十四・〇五;  0.5 -> 〇・五;  1.50 -> 一・五
//   -12345 -> マイナス一万二千三百四十五;  -12345, NUM_TRIANGLE -> △一万二千三百四十五
//   kFinancial: 10 -> 拾;  11 -> 拾壱;  100 -> 壱百;  110 -> 壱百拾;  1001 -> 壱千壱
//               100000 -> 拾萬;  11000000 -> 壱千壱百萬;  12345 -> 壱萬弐千参百四拾伍
//               3.14 -> 参点壱四;  0.5 -> 零点伍;  0 -> 零
//   kDigits:    2026 -> 二〇二六;  3.14 -> 三・一四;  0 -> 〇
//   kReceipt:   12345 -> 金壱萬弐千参百四拾伍円也
//               1234.5, NUM_ROUNDHALF, 0 -> 金壱千弐百参拾伍円也
//   1234.5678, NUM_ROUNDHALF, -2 -> 千二百三十四・五七
//   1234567, NUM_FLOOR, 3 -> 百二十三万四千
// Failures, with an empty text:
//   10^20 (100000000000000000 at -3) -> kTooLarge
//   kReceipt of -1, of 0.5           -> kNotWholeAmount
//   1 at 5000 places                 -> kTooManyPlaces
// Values of many places write all of them (1 at 40 places -> 〇・ then 39 〇 and 一).
LUMONUMBER_API KanjiResult ToKanji(const CLumoNumber& number, KanjiStyle style = KanjiStyle::kPlain,
                                   short flags = 0, short position = 0);

// A short English description of a kanji error, as ParseErrorText gives one for parsing:
// "kanji numerals are written for at most 20 integer digits", "the receipt style writes whole
// amounts of zero or more only", "kanji numerals are written for at most 4096 decimal places";
// "" for kNone.
LUMONUMBER_API const char* KanjiErrorText(KanjiError error);

}  // namespace lumo

#endif  // LUMONUMBER_LUMONUMBERTEXT_H
