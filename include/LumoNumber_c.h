// LumoNumber C interface: the operations of CLumoNumber for callers that cannot use a C++ class.
//
// A library that exports a C++ class serves only callers built with the same compiler. This
// header declares plain C functions over the same record, so that C programs, other C++
// compilers and foreign-function interfaces (C#, scripting languages) can use the library. It
// compiles as C99, C11 and C++, and the functions are exported from the same library as the
// class, with the C calling convention (__cdecl on Windows).
//
// The value type is a plain 16-byte struct with the three fields of the C++ record:
//
//     value / 10^place            {12345, 2, 0} is 123.45;  {5, -2, 0} is 500
//
// Every function takes and returns records by value, keeps no pointer beyond the call and
// behaves exactly as the C++ operation named in its comment (see LumoNumber.h for the full
// rules): results of 18 significant digits at most, truncation beyond, the overflow flag as
// the only signal of trouble. Nothing is thrown or logged and nothing is allocated that the
// caller must free. Calls from several threads at once are safe.
//
//     LumoNumberC line = LumoNumberC_Mul(LumoNumberC_FromText("1234.5"), LumoNumberC_FromInt(3));
//     char text[32];
//     LumoNumberC_GetString(line, LUMO_NUM_COMMA | LUMO_NUM_ROUNDHALF | LUMO_NUM_YEN,
//                           -1, -1, 0, 0, text, sizeof text);   // "\x5C" "3,704"
#ifndef LUMONUMBER_LUMONUMBER_C_H
#define LUMONUMBER_LUMONUMBER_C_H

#include <stddef.h>

#include "LumoNumberExport.h"

// The calling convention, spelled out so that callers compiled with another default (/Gz)
// still call correctly.
#if defined(_WIN32) || defined(__CYGWIN__)
#define LUMONUMBER_CALL __cdecl
#else
#define LUMONUMBER_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

// ---------------------------------------------------------------------------------------------
// The record
// ---------------------------------------------------------------------------------------------

// The fields of CLumoNumber, in its order and with its invariants:
//  - |value| <= 999'999'999'999'999'998 after normalization (the floating-point and text
//    constructors may leave up to 19 digits, unflagged);
//  - place is not confined to 0..18: flagged records may carry a negative count (trailing
//    integer zeros), products and quotients counts above 18;
//  - overflow is 0 or 1.
// Make records with the functions below; {0, 0, 0} is zero. The fields may be read freely.
typedef struct LumoNumberC {
    long long value;  // unscaled value, with the sign
    int place;        // number of decimal places; negative: trailing integer zeros
    int overflow;     // 0 or 1
} LumoNumberC;

#if defined(__cplusplus) && __cplusplus >= 201103L
static_assert(sizeof(LumoNumberC) == 16, "LumoNumberC is a 16-byte record");
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
_Static_assert(sizeof(LumoNumberC) == 16, "LumoNumberC is a 16-byte record");
#else
typedef char LumoNumberC_IsSixteenBytes[sizeof(LumoNumberC) == 16 ? 1 : -1];
#endif

// ---------------------------------------------------------------------------------------------
// Edit flags
//
// The NUM_* flags of LumoNumber.h with the prefix LUMO_, same values and meaning; combine them
// with |. Functions take them as short, like the C++ API.
// ---------------------------------------------------------------------------------------------

#define LUMO_NUM_ABS 0x0001        // render the magnitude, no sign mark
#define LUMO_NUM_ZEROFILL 0x0002   // leading zeros up to the integer width
#define LUMO_NUM_DECFILL 0x0004    // trailing zeros up to the decimal width
#define LUMO_NUM_LEFT 0x0008       // text at the left of the field
#define LUMO_NUM_RIGHT 0x0010      // text at the right of the field
#define LUMO_NUM_CENTER 0x0020     // text in the middle of the field
#define LUMO_NUM_COMMA 0x0040      // integer digits grouped by three with ','
#define LUMO_NUM_YEN 0x0080        // yen byte 0x5C before the digits
#define LUMO_NUM_FLOOR 0x0100      // truncate toward zero at the position
#define LUMO_NUM_ROUNDUP 0x0200    // round away from zero
#define LUMO_NUM_ROUNDHALF 0x0400  // round half away from zero
#define LUMO_NUM_PLUS 0x0800       // '+' before a non-negative value
#define LUMO_NUM_ZENKAKU 0x2000    // full-width (double-byte) characters
#define LUMO_NUM_TRIANGLE 0x4000   // triangle 0x81 0xA2 instead of '-'

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------

// CLumoNumber(int): the integer at place 0, flag 0.          -42 -> {-42, 0, 0}
LUMONUMBER_API LumoNumberC LUMONUMBER_CALL LumoNumberC_FromInt(int value);
// CLumoNumber(long long, int): (value, places), normalized.
//   (12345, 2) -> {12345, 2, 0};  (123456789, 20) -> {123456, 17, 0}
//   (10^18, 0) -> {10^17, -1, 1}  (more than 18 digits at place 0: flagged)
LUMONUMBER_API LumoNumberC LUMONUMBER_CALL LumoNumberC_FromLongLong(long long value, int place);
// CLumoNumber(double): from its text with 15 fraction digits, the scaled product truncated.
//   1.15 -> {114, 2, 0};  1e25 -> {100000000000000009, -8, 1};  NaN, +-inf -> {0, 0, 1}
LUMONUMBER_API LumoNumberC LUMONUMBER_CALL LumoNumberC_FromDouble(double value);
// CLumoNumber(float): as FromDouble with 6 fraction digits.      0.1f -> {1, 1, 0}
LUMONUMBER_API LumoNumberC LUMONUMBER_CALL LumoNumberC_FromFloat(float value);
// CLumoNumber(const char*): optional sign, digits, one point, after leading spaces; reading
// stops at the first other character; at most 18 digits are kept.
//   "  12.50" -> {1250, 2, 0};  "-.5" -> {-5, 1, 0};  "12abc" -> {12, 0, 0};  NULL -> {0, 0, 0}
LUMONUMBER_API LumoNumberC LUMONUMBER_CALL LumoNumberC_FromText(const char* text);

// ---------------------------------------------------------------------------------------------
// Arithmetic
//
// a op b as the free C++ operators compute it; a result is flagged when an operand is flagged
// or the operation overflows. Increment, decrement and the compound assignments of the C++
// API are these with the result stored back.
// ---------------------------------------------------------------------------------------------

// a + b, a - b: places aligned, trimmed, normalized.     1.25 + 1 -> {225, 2, 0}
LUMONUMBER_API LumoNumberC LUMONUMBER_CALL LumoNumberC_Add(LumoNumberC a, LumoNumberC b);
LUMONUMBER_API LumoNumberC LUMONUMBER_CALL LumoNumberC_Sub(LumoNumberC a, LumoNumberC b);

// A sum or difference with what the alignment of its operands cut. The operands are aligned to
// one place count first; where the two would need more than 18 digits, the lower digits of the
// operand with more places are cut, unflagged: 1000000000000000 - 999999999999999.999 gives
// 0.01 (exact: 0.001). A zero counts as one digit there: 7 + {0, -20, 0} gives {0, -3, 0}.
typedef struct LumoNumberC_CheckedSum {
    LumoNumberC result;  // what LumoNumberC_Add (LumoNumberC_Sub) gives, bit for bit
    int digitsCut;       // 1 when the alignment cut non-zero digits of an operand, else 0
    int exactFits;       // 1 when exact holds the exact sum (at most 18 significant digits)
    LumoNumberC exact;   // the exact sum, trimmed, flag 0; {0, 0, 0} when exactFits is 0
} LumoNumberC_CheckedSum;
//   LumoNumberC_SubChecked({1000000000000000, 0, 0}, {999999999999999999, 3, 0})
//     -> result {1, 2, 0}, digitsCut 1, exactFits 1, exact {1, 3, 0}
LUMONUMBER_API LumoNumberC_CheckedSum LUMONUMBER_CALL LumoNumberC_AddChecked(LumoNumberC a,
                                                                             LumoNumberC b);
LUMONUMBER_API LumoNumberC_CheckedSum LUMONUMBER_CALL LumoNumberC_SubChecked(LumoNumberC a,
                                                                             LumoNumberC b);
// a * b: the 18 leading digits, truncated.              1234.5 * 3 -> {37035, 1, 0}
LUMONUMBER_API LumoNumberC LUMONUMBER_CALL LumoNumberC_Mul(LumoNumberC a, LumoNumberC b);
// a / b: 18 significant digits, truncated.   1 / 3 -> {333333333333333333, 18, 0}
// Division by zero gives {0, 0, 0} (flagged only when an operand is).
LUMONUMBER_API LumoNumberC LUMONUMBER_CALL LumoNumberC_Div(LumoNumberC a, LumoNumberC b);
// a % b with the sign of a.                  -7 % 3 -> {-1, 0, 0};  5.5 % 2 -> {15, 1, 0}
// Remainder by zero gives a back untouched:  7.00 % 0 -> {700, 2, 0}
LUMONUMBER_API LumoNumberC LUMONUMBER_CALL LumoNumberC_Mod(LumoNumberC a, LumoNumberC b);
// -a: value negated, place and flag unchanged.           {150, 2, 0} -> {-150, 2, 0}
LUMONUMBER_API LumoNumberC LUMONUMBER_CALL LumoNumberC_Neg(LumoNumberC a);

// ---------------------------------------------------------------------------------------------
// Comparison
//
// By number, as the C++ comparison operators (1.50 equals 1.5; flags play no part).
// ---------------------------------------------------------------------------------------------

// -1 when a < b, 0 when a == b, 1 when a > b.   (1.5, 1.50) -> 0;  (-2, 1) -> -1
LUMONUMBER_API int LUMONUMBER_CALL LumoNumberC_Compare(LumoNumberC a, LumoNumberC b);
// 1 when a == b, else 0 (the same as LumoNumberC_Compare(a, b) == 0).
LUMONUMBER_API int LUMONUMBER_CALL LumoNumberC_Equal(LumoNumberC a, LumoNumberC b);

// ---------------------------------------------------------------------------------------------
// Rounding
// ---------------------------------------------------------------------------------------------

// CLumoNumber::Round on a copy: position > 0 keeps multiples of 10^position, position <= 0
// keeps -position decimal places; LUMO_NUM_ROUNDUP over LUMO_NUM_ROUNDHALF over
// LUMO_NUM_FLOOR; the result is trimmed.
//   1.25, LUMO_NUM_ROUNDHALF, -1 -> {13, 1, 0};   -1.99, LUMO_NUM_FLOOR, 0 -> {-1, 0, 0}
//   1234.5641, 0 (no bit), 2 -> {1200, 0, 0}
LUMONUMBER_API LumoNumberC LUMONUMBER_CALL LumoNumberC_Round(LumoNumberC value, short flags,
                                                             short position);

// ---------------------------------------------------------------------------------------------
// Rendering
// ---------------------------------------------------------------------------------------------

// CLumoNumber::GetString(flags, fieldWidth, integerWidth, decimalWidth, integerPos) written
// to buffer as Shift_JIS bytes and a terminating zero byte (-1 for a width and 0 for the
// integer position mean none, as there).
// The widths and the position are ints, so that what a caller passes is never narrowed
// silently: a width below -1 or above 32767, and an integer position outside 0..32767, mean
// none (INT_MIN or 65538 as an integer width show every integer digit).
// Returns the length of the whole text in bytes, without the zero byte, whatever bufferSize
// is, so that a caller can size a buffer (pass NULL and 0 to ask only for the length):
//   - bufferSize > length: the whole text and the zero byte;
//   - otherwise the longest prefix of whole characters that leaves room for the zero byte (a
//     double-byte character is never split), then the zero byte;
//   - bufferSize 0 or a NULL buffer: nothing is written.
// Nothing is ever written at buffer[bufferSize] or beyond. The text may be empty (an integer
// width of 0 drops the integer part: 5 with integer width 0 -> "", returns 0). The call
// never allocates: its time and memory depend on bufferSize, not on the record (a record
// with a place count of INT_MIN renders "7" and 2^31 zeros; into a buffer of 32 that costs
// what 31 bytes cost). A length beyond what size_t holds (32-bit platforms, place counts
// near the int range) is returned as (size_t)-1.
//   1234567.891, LUMO_NUM_COMMA, buffer of 32 -> "1,234,567.891", returns 13
//   1234567.891, LUMO_NUM_COMMA, buffer of 6  -> "1,234", returns 13
//   -1234, LUMO_NUM_ZENKAKU, buffer of 4      -> "\x81\x7C", returns 10
LUMONUMBER_API size_t LUMONUMBER_CALL LumoNumberC_GetString(LumoNumberC value, short flags,
                                                            int fieldWidth, int integerWidth,
                                                            int decimalWidth, int integerPos,
                                                            char* buffer, size_t bufferSize);

// ---------------------------------------------------------------------------------------------
// Text services (LumoNumberText.h)
//
// Texts come with their length in bytes (pass strlen(text) for a zero-terminated one); a NULL
// text of length 0 is the empty text. The functions that write text follow the buffer rules of
// LumoNumberC_GetString: they return the length of the whole result without the zero byte
// whatever bufferSize is, write the longest prefix of whole characters that leaves room for
// the zero byte, and write nothing for a NULL buffer or a bufferSize of 0. No exception and no
// allocation failure crosses into the caller: where memory runs out, an empty text is written
// and LUMO_NO_MEMORY is returned or reported.
// ---------------------------------------------------------------------------------------------

// The result of a function that could not get the memory it needed.
#define LUMO_NO_MEMORY ((size_t)-1)

// The error kinds of the parsers, with the values of lumo::ParseError.
#define LUMO_PARSE_OK 0
#define LUMO_PARSE_EMPTY 1                    // nothing but spaces
#define LUMO_PARSE_UNEXPECTED_CHARACTER 2     // a byte that is no part of a number
#define LUMO_PARSE_SECOND_POINT 3             // a second decimal point
#define LUMO_PARSE_NO_DIGITS 4                // a sign or a point without any digit
#define LUMO_PARSE_TOO_MANY_DIGITS 5          // more than 18 significant digits
#define LUMO_PARSE_BAD_GROUPING 6             // commas not between groups of three: "1,23"
#define LUMO_PARSE_SECOND_SIGN 7              // two sign marks, or a sign and brackets
#define LUMO_PARSE_SIGN_AFTER_NUMBER 8        // "5円-"
#define LUMO_PARSE_MIXED_WIDTH 9              // half-width and full-width digits in one number
#define LUMO_PARSE_BAD_KANJI 10               // a kanji numeral out of order: "二三百"
#define LUMO_PARSE_UNBALANCED_PARENTHESIS 11  // "(5", "5)"
#define LUMO_PARSE_BAD_UNITS 12               // kanji units out of order: "3万5億"
#define LUMO_PARSE_TEXT_AFTER_AMOUNT 13       // text after the amount: "1,234円(税込)"
#define LUMO_PARSE_NO_MEMORY (-1)             // memory ran out

typedef struct LumoNumberC_ParseResult {
    LumoNumberC value;  // the number read; {0, 0, 0} when error is not LUMO_PARSE_OK
    int error;          // LUMO_PARSE_*
    size_t position;    // byte offset of the fault (see lumo::ParseResult); 0 without one
} LumoNumberC_ParseResult;

// lumo::ParseStrict: the whole text is one number, held exactly, or an error and its place.
//   "1234.5" -> {12345, 1, 0}, OK;  "12abc" -> UNEXPECTED_CHARACTER at 2;  "" -> EMPTY at 0
LUMONUMBER_API LumoNumberC_ParseResult LUMONUMBER_CALL LumoNumberC_ParseStrict(const char* text,
                                                                               size_t length);

// The encodings of the text services.
#define LUMO_ENCODING_SHIFT_JIS 0  // code page 932; 0x5C is the yen mark
#define LUMO_ENCODING_UTF8 1

// lumo::ParseFormatted: an amount as GetString and LumoNumberC_ToKanji write it, or as people
// type and spreadsheets export it (yen marks, triangles, brackets, full-width digits, kanji
// numerals), in Shift_JIS or UTF-8. Any other encoding value reads as Shift_JIS.
//   "\x81\xA2\x5C" "1,234", SHIFT_JIS -> {-1234, 0, 0};  "1,23" -> BAD_GROUPING
LUMONUMBER_API LumoNumberC_ParseResult LUMONUMBER_CALL LumoNumberC_ParseFormatted(const char* text,
                                                                                  size_t length,
                                                                                  int encoding);

// A short English description of a LUMO_PARSE_* error ("unexpected character"); "" for
// LUMO_PARSE_OK and for values that are no error kind, "out of memory" for NO_MEMORY.
LUMONUMBER_API const char* LUMONUMBER_CALL LumoNumberC_ParseErrorText(int error);

// lumo::ShiftJisToUtf8: every character of code page 932 to UTF-8, U+FFFD for bytes that are
// none. reading 0: 0x5C is the yen mark U+00A5 (rendered amounts); 1: the backslash, as the
// code page reads it. A UTF-8 character is never split.
//   "\x81\xA2\x5C" "1,234", 0 -> "△¥1,234" (10 bytes), returns 10
LUMONUMBER_API size_t LUMONUMBER_CALL LumoNumberC_ShiftJisToUtf8(const char* text, size_t length,
                                                                 int reading, char* buffer,
                                                                 size_t bufferSize);

// The faults of LumoNumberC_Utf8ToShiftJis, with the values of lumo::EncodeError.
#define LUMO_ENCODE_OK 0
#define LUMO_ENCODE_INVALID_UTF8 1      // not UTF-8 in its shortest form
#define LUMO_ENCODE_NOT_IN_CODE_PAGE 2  // a character that Shift_JIS lacks
#define LUMO_ENCODE_NO_MEMORY (-1)

// lumo::Utf8ToShiftJis: the Shift_JIS form of a UTF-8 text. On a fault nothing is converted:
// an empty text is written, 0 is returned, and *error and *position (either may be NULL) tell
// the fault and the byte offset of its first byte; on success *error is LUMO_ENCODE_OK.
//   "12円" -> "12\x89\x7E", returns 4;   "12€" -> "", returns 0, NOT_IN_CODE_PAGE at 2
LUMONUMBER_API size_t LUMONUMBER_CALL LumoNumberC_Utf8ToShiftJis(const char* text, size_t length,
                                                                 char* buffer, size_t bufferSize,
                                                                 int* error, size_t* position);

// The styles of lumo::ToKanji.
#define LUMO_KANJI_PLAIN 0      // 一万二千三百四十五
#define LUMO_KANJI_FINANCIAL 1  // 壱萬弐千参百四拾伍
#define LUMO_KANJI_DIGITS 2     // 一二三四五
#define LUMO_KANJI_RECEIPT 3    // 金壱萬弐千参百四拾伍円也

// The faults of LumoNumberC_ToKanji, with the values of lumo::KanjiError.
#define LUMO_KANJI_OK 0
#define LUMO_KANJI_TOO_LARGE 1         // an integer part of more than 20 digits
#define LUMO_KANJI_NOT_WHOLE_AMOUNT 2  // RECEIPT of a negative or fractional value
#define LUMO_KANJI_TOO_MANY_PLACES 3   // more than 4096 decimal places (after rounding)
#define LUMO_KANJI_BAD_STYLE 4         // style is none of LUMO_KANJI_*
#define LUMO_KANJI_NO_MEMORY (-1)

// lumo::ToKanji: the kanji numeral of value in Shift_JIS, rounded first as
// LumoNumberC_Round(value, flags, position) rounds (LUMO_NUM_TRIANGLE writes △ for negatives).
// On a fault an empty text is written, 0 is returned and *error (may be NULL) tells it. The
// text of a value with n decimal places has 2n bytes or more; beyond 4096 places the call
// refuses (LUMO_KANJI_TOO_MANY_PLACES), so that no record makes it allocate more than some
// 8 KB.
//   12345, PLAIN -> "一万二千三百四十五" (18 bytes), returns 18
LUMONUMBER_API size_t LUMONUMBER_CALL LumoNumberC_ToKanji(LumoNumberC value, int style, short flags,
                                                          short position, char* buffer,
                                                          size_t bufferSize, int* error);

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // LUMONUMBER_LUMONUMBER_C_H
