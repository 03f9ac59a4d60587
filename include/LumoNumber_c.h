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

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // LUMONUMBER_LUMONUMBER_C_H
