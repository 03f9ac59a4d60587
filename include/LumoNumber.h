// LumoNumber: a signed decimal fixed-point number for business calculation.
//
// A CLumoNumber holds a number as a signed 64-bit integer of at most 18 significant decimal
// digits (m_llValue), a count of decimal places (m_nPlace) and an overflow flag (m_nOverflow):
//
//     number = m_llValue / 10^m_nPlace          12345 at place 2 is 123.45
//                                               5 at place -2 is 500
//
// Arithmetic is exact while a result fits 18 significant digits. Beyond that the leading 18
// digits are kept, truncated toward zero (never rounded), and the overflow flag is raised when
// the integer part no longer fits. + and - (and the comparisons) align their operands first and
// are exact only when the operands also fit 18 digits at the finer place count; otherwise the
// alignment cuts digits unflagged (see operator+ below and LumoNumberExact.h, whose
// AddChecked and SubtractChecked say when).
// Rounding happens only when asked for (Round, GetString).
// The library returns no error codes and logs nothing: the only signal of trouble is the
// flag, read with IsOverflow(). Every result of + - * / % carries the flag of a flagged
// operand; comparisons and rendering ignore it. Nothing throws but the allocation of a
// returned std::string (std::bad_alloc when memory runs out); GetString into a buffer
// allocates nothing.
//
// Rendering (GetString) produces text for Japanese business screens and forms as Shift_JIS
// bytes: widths and fills, comma grouping, minus sign or triangle for negatives, plus sign, yen
// mark, full-width characters and alignment in a fixed field.
//
// Records are plain values (16 bytes, trivially copyable). Every function works only on its
// arguments, so calls from several threads at once are safe as long as no thread writes a
// record that another one reads; GetString never writes the record it renders.
#ifndef LUMONUMBER_LUMONUMBER_H
#define LUMONUMBER_LUMONUMBER_H

#include <cstddef>
#include <string>
#include <type_traits>

#include "LumoNumberExport.h"

static_assert(sizeof(long long) == 8, "LumoNumber needs a 64-bit long long");

// ---------------------------------------------------------------------------------------------
// Edit flags
//
// A 16-bit word of options for Round and GetString; combine them with |, e.g.
// `NUM_COMMA | NUM_YEN`. Bits 0x1000 and 0x8000 have no meaning and are ignored.
// ---------------------------------------------------------------------------------------------

// Render the magnitude: a negative value is negated before rounding and no sign mark ('-',
// triangle or '+') is shown.          -1234, NUM_ABS | NUM_COMMA -> "1,234"
constexpr short NUM_ABS = 0x0001;
// Leading zeros up to the integer width (no effect without one).
//                                      12345, NUM_ZEROFILL, integer width 8 -> "00012345"
constexpr short NUM_ZEROFILL = 0x0002;
// Trailing zeros up to the decimal width, adding a point where the text has none (no effect
// with a decimal width of -1 or 0).   1234, NUM_DECFILL, decimal width 2 -> "1234.00"
constexpr short NUM_DECFILL = 0x0004;
// Text at the left of the field; wins over NUM_RIGHT and NUM_CENTER.
//                                      12.3, NUM_LEFT, field 10 -> "12.3      "
constexpr short NUM_LEFT = 0x0008;
// Text at the right of the field; wins over NUM_CENTER.
//                                      12.3, NUM_RIGHT, field 10 -> "      12.3"
constexpr short NUM_RIGHT = 0x0010;
// Text in the middle of the field, an odd extra space after it.
//                                      12.3, NUM_CENTER, field 9 -> "  12.3   "
constexpr short NUM_CENTER = 0x0020;
// Integer digits grouped by three with ','.
//                                      1234567.891, NUM_COMMA -> "1,234,567.891"
constexpr short NUM_COMMA = 0x0040;
// The yen byte 0x5C after the sign mark, before the digits.
//                                      -1234, NUM_COMMA | NUM_YEN -> "-\x5C" "1,234"
constexpr short NUM_YEN = 0x0080;
// Truncate toward zero at the decimal position when neither rounding bit below is set.
//                                      1.29, NUM_FLOOR at 1 decimal -> 1.2; -1.99 at 0 -> -1
constexpr short NUM_FLOOR = 0x0100;
// Round away from zero when anything non-zero lies below the position; wins over
// NUM_ROUNDHALF and NUM_FLOOR.        1234.5641, NUM_ROUNDUP, decimal width 2 -> "1234.57"
constexpr short NUM_ROUNDUP = 0x0200;
// Round half away from zero; wins over NUM_FLOOR.
//                                      1234.5678, NUM_ROUNDHALF, decimal width 2 -> "1234.57"
//                                      -0.005, NUM_ROUNDHALF at 2 decimals -> -0.01
constexpr short NUM_ROUNDHALF = 0x0400;
// '+' before a non-negative value whose shown text has a digit 1 to 9.
//                                      1000, NUM_PLUS | NUM_COMMA -> "+1,000"; 0.00 -> "0.00"
constexpr short NUM_PLUS = 0x0800;
// Convert the text to full-width (double-byte) characters; the field width then counts
// full-width characters.               -1234, NUM_ZENKAKU -> "\x81\x7C\x82\x50\x82\x51..."
// Every printable ASCII byte has its JIS X 0208 form: digits 0x824F.., 'A' 0x8260..,
// 'a' 0x8281.., '.' 0x8144, ',' 0x8143, '-' 0x817C, '+' 0x817B, space 0x8140, and 0x5C the
// yen 0x818F; '"' and '\'' take the closing quotes 0x8168 and 0x8166, '~' the overline
// 0x8150. Double-byte characters (the triangle) and bytes without a form stay as they are.
constexpr short NUM_ZENKAKU = 0x2000;
// Mark a negative value with the triangle, bytes 0x81 0xA2, instead of '-'.
//                                      -1234, NUM_TRIANGLE | NUM_COMMA -> "\x81\xA2" "1,234"
constexpr short NUM_TRIANGLE = 0x4000;

class CLumoNumber;
struct LumoNumberTestAccess;

// ---------------------------------------------------------------------------------------------
// CLumoNumber
// ---------------------------------------------------------------------------------------------
class LUMONUMBER_API CLumoNumber {
public:
    // The record. Invariants and ranges:
    //  - |m_llValue| <= 999'999'999'999'999'998 for every value that passed normalization.
    //    The floating-point constructors may leave 19 digits (up to 2^63 - 1, down to -2^63)
    //    and the text constructor up to 999'999'999'999'999'999, both unflagged.
    //  - m_nPlace is not confined to 0..18: a flagged record may carry a negative count (the
    //    integer's trailing zeros), products and quotients counts above 18.
    //  - m_nOverflow is 0 or 1.
    long long m_llValue;  // unscaled value, with the sign
    int m_nPlace;         // number of decimal places; negative: trailing integer zeros
    int m_nOverflow;      // 0 or 1

    // -- Construction and assignment ----------------------------------------------------------
    // Every constructor and assignment sets all three fields; none trims trailing zeros.

    // 0 at place 0, flag 0.
    CLumoNumber();
    // The integer at place 0, flag 0. Where long has 64 bits, the long overloads behave as
    // operator=(long long): a magnitude of 999'999'999'999'999'999 or more is normalized.
    CLumoNumber(int value);
    CLumoNumber(long value);
    CLumoNumber(short value);
    // From the decimal text of the value with 6 fraction digits (the value first rounded to 17
    // significant digits): the place count is the number of those digits left after trailing
    // zeros, and the value is 10^place * value computed in float and truncated toward zero.
    //   0.1f -> 1 at 1;  1.15f -> 115 at 2;  123.456f -> 123456000 at 6;  1e-7f -> 0 at 0
    // Flag 0, no normalization. A magnitude whose product leaves the 64-bit range gives its
    // exact leading 18 digits, truncated, at a negative place count with the flag set; NaN
    // and the infinities give 0 at place 0 with the flag set.
    CLumoNumber(float value);
    // As the float constructor, with 15 fraction digits and the product in double:
    //   0.1 -> 1 at 1;  1.15 -> 114 at 2 (the product is truncated);  100.1 ->
    //   10010000000000000 at 14;  2.0/3 -> 666666666666666 at 15;  1e-16 -> 0 at 0
    // Values from 10^18 up to below 2^63 (and down to -2^63) keep 19 digits, unflagged:
    //   1e18 -> 1000000000000000000 at 0, flag 0
    // Beyond: 1e25 -> 100000000000000009 at -8 with the flag set; NaN, +-inf -> 0, flag set.
    CLumoNumber(double value);
    // (value, places), normalized as SetLONGLONG does.
    //   (12345, 2) -> 123.45;  (123456789, 20) -> 123456 at 17;  (5, -2) -> 500
    CLumoNumber(long long value, int place);
    // Reads decimal text; see operator=(const char*).
    CLumoNumber(const char* text);
    CLumoNumber(const CLumoNumber&) = default;
    ~CLumoNumber() = default;

    // Each does what the constructor of the same parameter type does.
    CLumoNumber& operator=(int value);
    CLumoNumber& operator=(long value);
    CLumoNumber& operator=(short value);
    CLumoNumber& operator=(float value);
    CLumoNumber& operator=(double value);
    // The value at place 0 passes through _ValueCorrect with a fresh flag:
    //   999'999'999'999'999'998 -> unchanged, flag 0
    //   999'999'999'999'999'999 -> unchanged, flag 1
    //   10^18 -> 100'000'000'000'000'000 at -1, flag 1
    CLumoNumber& operator=(long long value);
    // Reads an optional sign, digits and at most one point, after leading spaces (only 0x20).
    // Lenient: reading stops at the first character that does not belong to the number.
    //   "  12.50" -> 1250 at 2;  "-.5" -> -5 at 1;  "5." -> 5 at 0;  "1.2.3" -> 12 at 1;
    //   "12abc" -> 12;  "1e5" -> 1;  "- 5", "abc", "\t1", "", nullptr -> 0 at 0
    // At most 18 digits are kept, leading zeros counted; further fraction digits are dropped
    // without rounding ("1.23456789012345678901" -> 123456789012345678 at 17). Text with more
    // than 18 integer digits first drops its leading zeros; if more than 18 remain, the first
    // 18 are kept at a negative place count with the flag set ("1234567890123456789012" ->
    // 123456789012345678 at -4, flag 1). Otherwise the flag is 0 and nothing is normalized or
    // trimmed ("1.500" -> 1500 at 3; "999999999999999999" -> that value, flag 0).
    CLumoNumber& operator=(const char* text);
    CLumoNumber& operator=(const CLumoNumber&) = default;

    // -- Raw access and the flag --------------------------------------------------------------

    // Writes m_llValue and m_nPlace, as they are; the flag is not consulted.
    void GetLONGLONG(long long& value, int& place) const;
    // Gives the record (value, place): copies pass through _ValueKetaCorrect with a fresh flag.
    //   (123456789, 20) -> 123456 at 17, flag 0;  (10^18, 17) -> 10^17 at 16, flag 0;
    //   (10^18, 0) -> 10^17 at -1, flag 1
    void SetLONGLONG(long long value, int place);
    // Returns m_nOverflow (0 or 1).
    int IsOverflow() const;

    // -- Additive operators (see the free operator+ and operator-) ----------------------------

    // A copy with the value negated; place and flag unchanged, no trimming (1.50 -> -1.50).
    // -2^63 has no 64-bit negation: it gives its 18 leading digits one place lower, flagged
    // when that place falls below 0 (-2^63 at 0 -> 922337203685477580 at -1, flag 1).
    CLumoNumber operator-() const;
    // a + b (subtract false) or a - b (subtract true), every case: what operator+ and
    // operator- give. Those two handle the plain cases inline and call this for the rest;
    // callers use them rather than this.
    static CLumoNumber _AddSubtract(const CLumoNumber& a, const CLumoNumber& b, bool subtract);
    // The record becomes record + 1 (or - 1); the prefix forms return the record, the postfix
    // forms a copy of the old record. The flag of the result is copied too.
    CLumoNumber& operator++();
    CLumoNumber operator++(int);
    CLumoNumber& operator--();
    CLumoNumber operator--(int);
    // The record becomes record op argument, all three fields; the argument may be *this.
    CLumoNumber& operator+=(const CLumoNumber& other);
    CLumoNumber& operator-=(const CLumoNumber& other);
    CLumoNumber& operator*=(const CLumoNumber& other);
    CLumoNumber& operator/=(const CLumoNumber& other);
    CLumoNumber& operator%=(const CLumoNumber& other);

    // -- Rounding -----------------------------------------------------------------------------

    // Rounds *this in place at a digit position and returns *this. position > 0 is an
    // integer position, keeping multiples of 10^position; position <= 0 a decimal position,
    // keeping -position decimal places. With m the magnitude, u the unit of the position and
    // r = m mod u, the sign kept:
    //   NUM_ROUNDUP, over the two others      m - r + u if r > 0, else m
    //   NUM_ROUNDHALF, over NUM_FLOOR         m - r + u if r >= u / 2, else m - r
    //   NUM_FLOOR alone                       m - r, toward zero
    //   none of the three                     m at a decimal position, m - r at an integer one
    //   1.25, NUM_ROUNDHALF, -1 -> 1.3;   -2.5, NUM_ROUNDHALF, 0 -> -3
    //   1.21, NUM_ROUNDUP, -1 -> 1.3;     -1.99, NUM_FLOOR, 0 -> -1
    //   1234.5641, 0 (no bit), 2 -> 1200; 1234.5641, NUM_ROUNDUP, 2 -> 1300
    //   123.45, NUM_ROUNDHALF, -5 -> 123.45 (nothing below the position)
    //   0.000000000000000009, NUM_ROUNDUP, 6 -> 1000000 (any non-zero r counts, however small)
    // The other edit bits are ignored; the result is trimmed of trailing fractional zeros.
    // The flag: the rounded value is what the library's - and + give, with their flag, so a
    // flagged value stays flagged and a magnitude of 10^18 - 1 or more at place 0 or below
    // is flagged (999999999999999999, NUM_ROUNDUP, 1 -> 100000000000000000 at -1, flag 1).
    // Where nothing is subtracted or added (a decimal position with no bit, or with
    // NUM_ROUNDUP / NUM_ROUNDHALF and r = 0) the record stays as it was, but for trimming.
    // Every position from -32768 to 32767 follows these rules, and every record, 19-digit
    // values and extreme place counts included. A result whose integer part needs more than
    // 18 digits takes the overflow form, flagged: its 18 leading digits, truncated, at a
    // negative place count.
    //   1, NUM_ROUNDUP, 20 -> 100000000000000000 at -3, flag 1 (10^20)
    //   -0.00000000000000005, NUM_ROUNDHALF, -16 -> -0.0000000000000001
    CLumoNumber& Round(short flags, short position);

    // -- Rendering ----------------------------------------------------------------------------

    // Renders the value as Shift_JIS text. The record is not changed (its flag is ignored).
    //   flags         edit flags (NUM_*)
    //   fieldWidth    -1: none; otherwise the field in bytes (full-width characters with
    //                 NUM_ZENKAKU) in which NUM_LEFT/NUM_RIGHT/NUM_CENTER place the text
    //   integerWidth  -1: none; otherwise the number of integer digits shown (the last ones)
    //   decimalWidth  -1: none; otherwise the fraction digits shown, and the decimal position
    //                 at which the rounding bits act
    //   integerPos    0: none; otherwise rounding (truncation without a rounding bit) at
    //                 10^integerPos, and the decimal width then only cuts or fills
    // Steps, in order: NUM_ABS, rounding, digits, widths, grouping, sign and yen marks,
    // full-width conversion, alignment.
    //   1234567.891, NUM_COMMA                               -> "1,234,567.891"
    //   1234.5678, NUM_ROUNDHALF, decimalWidth 2             -> "1234.57"
    //   1234.5678, no flag, decimalWidth 2                   -> "1234.56"
    //   12345, NUM_ZEROFILL | NUM_COMMA, integerWidth 8      -> "00,012,345"
    //   -1234, NUM_COMMA | NUM_YEN                           -> "-\x5C" "1,234"
    //   12.3, NUM_CENTER, fieldWidth 10                      -> "   12.3   "
    //   1234567, NUM_COMMA | NUM_ROUNDHALF, integerPos 3     -> "1,235,000"
    // Widths below -1 and integer positions below 0 mean none. The text is never cut: where
    // fills, full-width conversion or extreme place counts make it longer than 63 bytes, the
    // whole text is returned (a field of 64 bytes or more leaves the text as it is).
    //   12345, NUM_ZEROFILL, integerWidth 60                 -> 55 zeros, then "12345"
    //   7 at place -100                                      -> "7", then 100 zeros
    // Every 64-bit value renders exactly, 19 digits included; -2^63 with NUM_ABS shows its
    // magnitude "9223372036854775808". The work is done on a copy of the record, so calls
    // from many threads at once are safe, on one record as on distinct ones.
    // Cost: the string holds the whole text, whose length follows the place count and the
    // fills: up to |m_nPlace| + 21 digits, plus commas (a third more), marks, the integer and
    // decimal widths (up to 32767 each), all doubled by NUM_ZENKAKU; a record built with a
    // place count near the int range renders to some 2 to 6 GB. This form allocates the
    // string (none for texts of up to 15 bytes) and, as any std::string, throws
    // std::bad_alloc when memory runs out (std::length_error where the text is longer than a
    // string can be, with a 32-bit size_t). To bound time and memory for any record, render
    // into a buffer with the overload below.
    std::string GetString(short flags = 0, short fieldWidth = -1, short integerWidth = -1,
                          short decimalWidth = -1, short integerPos = 0) const;
    // The same text written into buffer, with snprintf's contract: at most `size` bytes are
    // written, the terminating zero included, and the longest prefix of whole characters that
    // leaves room for it (a double-byte character is never split). Returns the length of the
    // whole text in bytes, without the zero, whatever `size` is, so that a caller can size a
    // buffer: a return value of `size` or more means the text was cut. A null buffer or a
    // size of 0 writes nothing (the length is still returned). Never allocates and never
    // throws; time and memory depend on `size`, not on the place count (long runs of zeros and
    // fills are counted, not written). A length beyond SIZE_MAX (a 32-bit size_t and a place
    // count near the int range) is returned as SIZE_MAX.
    //   1234567.891, NUM_COMMA, buffer of 32 -> "1,234,567.891", returns 13
    //   1234567.891, NUM_COMMA, buffer of 6  -> "1,234", returns 13
    //   -1234, NUM_ZENKAKU, buffer of 4      -> "\x81\x7C", returns 10
    //   7 at place INT_MIN, buffer of 8     -> "7000000", returns 2147483649
    std::size_t GetString(short flags, short fieldWidth, short integerWidth, short decimalWidth,
                          short integerPos, char* buffer, std::size_t size) const;

private:
    friend struct LumoNumberTestAccess;

    // Sets all three fields to 0.
    void _ZeroClear();
    // 1 when m_llValue >= 0 (zero counts as positive), else 0.
    int _sign() const;

    // Sets the record from text that starts at its first non-blank character: optional sign,
    // up to 18 digits and one point; see operator=(const char*).
    void _ConvertDecimal(const char* text);
    // Reads an optionally signed integer into *out and returns the characters consumed (sign
    // included): "+12x" -> 12, returns 3; "-" -> 0, returns 1; "x1" -> 0, returns 0. Values
    // beyond the int range saturate at INT_MAX / INT_MIN. A null text or out reads nothing.
    int _ChangeValue(const char* text, int* out) const;

    // Rounding entry of Round and GetString: the integer position first (0 or below: none),
    // else the decimal position (below 0: none) through _RoundDecimalCalc with NUM_ROUNDUP or
    // NUM_ROUNDHALF, through _Floor with NUM_FLOOR alone; then trims trailing zeros. The
    // second and third arguments are ignored. The results are those of the unit and half of
    // the position written as decimal text, read back by the text constructor and combined
    // with the library's own %, -, + and comparisons (decimal positions 0 to 15, 16 for a
    // non-negative value, integer positions 1 to 17), and of the same rules on the digits at
    // other positions (see Round); records of up to 18 digits are rounded in integer
    // arithmetic with exactly those results.
    void _RoundCalc(short flags, short ignored1, short ignored2, short decimalPos,
                    short integerPos);
    // The three steps below are exported for callers that link them; Round and GetString do
    // not call them. Each runs one step of the threshold rounding on its own.
    // At a decimal position (below 0: none): when anything non-zero lies below it,
    // truncation, then NUM_ROUNDUP / NUM_ROUNDHALF; otherwise the record is untouched.
    void _RoundDecimalCalc(short flags, short decimalPos);
    // At an integer position (0 or below: none): truncation whatever the flags, then
    // NUM_ROUNDUP / NUM_ROUNDHALF when anything non-zero lay below it.
    void _RoundIntegerCalc(short flags, short integerPos);
    // Truncation toward zero at a decimal position (below 0: none); the subtraction runs,
    // and normalizes the record, even when nothing lies below.
    void _Floor(short decimalPos);

    // Rendering steps, exported for callers that link them; GetString does not call them.
    // Each is the step-by-step definition of one editing step of GetString (the order is given
    // there), the reference against which its one-pass renderers are tested. Each edits `text`
    // in place; texts are not limited to 63 bytes.
    // Replaces text with the plain digits: optional '-', digits, '.' where the place count
    // puts one, no trailing fractional zero; a negative place count appends zeros
    // (123 at -3 -> "123000"; 5 at 3 -> "0.005"). The flag is not read.
    void _ConvertChar(std::string& text) const;
    // Integer width (last digits kept, NUM_ZEROFILL fills) and decimal width (cut without
    // rounding, NUM_DECFILL fills); -1 means none.
    void _StringEditSupplement(short flags, short integerWidth, short decimalWidth,
                               std::string& text) const;
    // Commas between groups of three integer digits; the flags are not read.
    void _StringEditComma(short flags, std::string& text) const;
    // Sign mark ('-', triangle 0x81 0xA2 or '+') and the yen byte 0x5C in front.
    void _StringEditAddSign(short flags, std::string& text) const;
    // Half-width to full-width (Shift_JIS double-byte, see NUM_ZENKAKU); the triangle and
    // other double-byte characters stay as they are.
    void _StringEditHanToZen(std::string& text) const;
    // Places the text in a field of fieldWidth bytes (doubled with NUM_ZENKAKU) filled with
    // spaces; a field of 64 bytes or more, or one not longer than the text, changes nothing.
    void _StringEditPosition(short flags, short fieldWidth, std::string& text) const;
};

static_assert(sizeof(CLumoNumber) == 16, "CLumoNumber is a 16-byte record");
static_assert(std::is_trivially_copyable<CLumoNumber>::value,
              "CLumoNumber is copied field by field");

// ---------------------------------------------------------------------------------------------
// Normalization helpers
//
// Each works on (value, place count, flag) references, in that order. The 18-digit limit: a
// value is an overflow value when value >= 999'999'999'999'999'999 or value <=
// -999'999'999'999'999'999 (the bound itself counts).
// ---------------------------------------------------------------------------------------------

// 1 when value is an overflow value, else 0.
LUMONUMBER_API int _IsOverflowValue(const long long& value);
// Tests value; when it is an overflow value applies _SetOverflow and returns 1, otherwise
// clears the flag and returns 0.
LUMONUMBER_API int _IsOverflowValue(long long& value, int& place, int& flag);
// Marks as overflow: keeps the leading 18 digits of a 19-digit value (truncated) and lowers
// place by the digits cut; a value of 18 digits or fewer keeps its value and place rises by
// 18 minus its digit count. The flag becomes 1.
//   -1234567890123456789 at 0 -> -123456789012345678 at -1, flag 1
LUMONUMBER_API void _SetOverflow(long long& value, int& place, int& flag);
LUMONUMBER_API void _SetOverflow(CLumoNumber& number);
// Normalization. A value within the limit only clears the flag. An overflow value at place
// <= 0 is marked as overflow; at place > 0 a 19-digit value gives up its last digit
// (truncated) and one place, flag 0, and an 18-digit one stays, flag 0.
//   999'999'999'999'999'999 at 0 -> unchanged, flag 1;  at 3 -> unchanged, flag 0
//   10^18 at 0 -> 10^17 at -1, flag 1;  10^18 at 2 -> 10^17 at 1, flag 0
LUMONUMBER_API void _ValueCorrect(long long& value, int& place, int& flag);
// While place >= 18, drops the last digit (truncated) and one place, then _ValueCorrect.
//   123456789 at 20 -> 123456 at 17;  -5 at 18 -> 0 at 17
LUMONUMBER_API void _ValueKetaCorrect(long long& value, int& place, int& flag);

// ---------------------------------------------------------------------------------------------
// Decimal-place alignment (used by + and -)
// ---------------------------------------------------------------------------------------------

// Which of two operands carries more decimal places.
enum LumoNumber_Place {
    PLACE_SECOND = 1,  // the second has at least as many (ties too); the first is scaled up
    PLACE_FIRST = 2,   // the first has more; the second is scaled up
};

// Writes the larger of the two place counts and their (non-negative) difference; a
// difference beyond the int range is written as INT_MAX.
//   (2, 0) -> PLACE_FIRST, larger 2, difference 2;  (3, 3) -> PLACE_SECOND, 3, 0
LUMONUMBER_API LumoNumber_Place _DiffDecPlace(int firstPlace, int secondPlace, int& largerPlace,
                                              int& difference);
// Brings two unscaled values to one place count. The operand with fewer places is scaled up
// by 10^difference, but to 18 digits at most; the other then loses its lowest digits
// (truncated toward zero) and alignedPlace, entering as the larger count, drops by as many.
//   123456789012345678 at 0 with 5 at 1 -> 123456789012345678 and 0 at 0
//   1234567890123456 at 0 with 123 at 3 -> 123456789012345600 and 12 at 2
// A cut of 19 digits or more leaves 0. A 19-digit scaled operand (from the floating-point
// constructors) has no room to grow: it stays, the other loses `difference` digits and
// alignedPlace ends at the smaller count. A negative difference changes nothing.
//   10^18 at 0 with 5 at 1 -> 10^18 and 0 at 0
LUMONUMBER_API void _SetSamePlace(LumoNumber_Place which, int difference, int& alignedPlace,
                                  long long& firstValue, long long& secondValue);
// _DiffDecPlace then _SetSamePlace; stores the aligned place count in result.m_nPlace (its
// value and flag are not touched). Returns 1. It aligns with the exact difference of the
// two counts, so that counts at the two ends of the int range align as well.
LUMONUMBER_API int _PreCalc(int firstPlace, int secondPlace, CLumoNumber& result,
                            long long& firstValue, long long& secondValue);

// ---------------------------------------------------------------------------------------------
// Arithmetic
//
// Each returns a new record; the operands are not changed and may be the same record. A
// result is flagged when an operand is flagged or the operation overflows.
// Place counts are worked out exactly, and a result whose exact place count leaves the int
// range is flagged and kept as close as the record allows: beyond INT_MAX places (a number
// below 10^-INT_MAX) the digits above place INT_MAX, truncated, or 0 at place 0 when none are
// left; below INT_MIN (more integer digits than any count holds) the leading digits at
// INT_MIN. So no result stands for a different number without the flag:
//   1 at INT_MAX * 1 at 17 -> 0 at 0, flag 1;   123456789 at INT_MAX * 0.01 -> 1234567 at
//   INT_MAX, flag 1;   1 at INT_MAX / 1 -> 1 at INT_MAX, flag 0 (exact)
// ---------------------------------------------------------------------------------------------

// a + b and a - b: places aligned, trailing fractional zeros trimmed, then normalized
// (_ValueCorrect), so a magnitude of 10^18 - 1 or more at place <= 0 is flagged.
// The alignment raises the operand with fewer places to at most 18 digits (a zero counts as
// one) and cuts the rest of the difference off the other operand, unflagged; so they are exact
// only when the digits of the operand with fewer places, plus the difference of the place
// counts, are at most 18 (and the sum fits 18 digits):
//   1000000000000000 - 999999999999999.999 -> 0.01 (exact: 0.001)
//   7 + (0 at -20) -> 0 at -3;  1.23 + (0 at -16) -> 1.2   (0 * (5 at -20) is 0 at -20)
// lumo::AddChecked and lumo::SubtractChecked (LumoNumberExact.h) give the same records and say
// whether digits were cut.
//   1.25 + 1 -> 2.25;  0.1 + 0.9 -> 1 at 0;  999999999999999998 + 1 -> flagged
//   99999999999999.9998 + 0.0003 -> 100000000000000000 at 3 (the 19th digit truncated)
// With 19-digit operands the exact sum of the aligned values may need 20 digits; it is
// trimmed and cut to 18 digits the same way, and flagged when its place count falls
// below 0:  -2^63 + -2^63 -> -184467440737095516 at -2, flag 1
// Both are inline (LumoNumberInline.h): operands that align without a cut and a result that
// needs no trimming or normalization are added at the call; every other case goes through
// CLumoNumber::_AddSubtract.
inline CLumoNumber operator+(const CLumoNumber& a, const CLumoNumber& b);
inline CLumoNumber operator-(const CLumoNumber& a, const CLumoNumber& b);
// a * b: exact while it fits 18 digits, otherwise the 18 leading digits truncated at a lower
// place count; flagged when the integer part needs more than 18 digits. Trimmed, not
// normalized: the place count may exceed 18 (0.00000001 * 0.00000000000000001 -> 1 at 25).
//   999999999 * 1000000001 -> 999999999999999999 at 0, flag 0
//   123456789012345678 * 10 -> 123456789012345678 at -1, flag 1
// The overflow form holds the exact leading digits, a short product padded to 18 digits:
//   5 at -20 * 100000000 -> 500000000000000000 at -11, flag 1
// Two values below 10^8 in magnitude make no overflow test: 5 at -20 * 3 -> 15 at -20,
// flag 0. A zero product is never flagged by the operation. 19-digit operands, two of them
// included, give the exact leading digits too (-2^63 * -1 -> 922337203685477580 at -1,
// flag 1).
// Inline (LumoNumberInline.h): two non-zero operands of at most 99'999'999 in magnitude, each
// with a place count from -2^29 to 2^29 - 1, are multiplied at the call; every other case goes
// through _Multiply.
inline CLumoNumber operator*(const CLumoNumber& a, const CLumoNumber& b);
// a * b, every case: what operator* gives (it calls this for the cases it does not handle
// inline); callers use operator* rather than this.
LUMONUMBER_API CLumoNumber _Multiply(const CLumoNumber& a, const CLumoNumber& b);
// a / b: the exact quotient truncated after its 18th significant digit, trimmed; a quotient
// below 1 may carry more than 18 places. Division by zero gives 0 at 0 with no flag of its
// own; an integer part beyond 18 digits is flagged.
//   1 / 3 -> 333333333333333333 at 18;  100 / 0.05 -> 2000 at 0;  5 / 0 -> 0, flag 0
// A zero dividend gives 0 at 0, whatever the place counts. The overflow form holds the
// exact leading digits, a short quotient padded to 18 digits:
//   10 / 0.000000000000000003 -> 333333333333333333 at -1, flag 1
//   5 at -24 / 1 -> 500000000000000000 at -7, flag 1
// Exact for every pair of 64-bit values, 19-digit divisors included; a 19-digit integer
// quotient keeps its 18 leading digits (-2^63 / -1 -> 922337203685477580 at -1, flag 1).
LUMONUMBER_API CLumoNumber operator/(const CLumoNumber& a, const CLumoNumber& b);
// a % b = a - t * b with t the quotient truncated toward zero; the sign of a; trimmed.
// Remainder by zero returns a's value and places untouched (not trimmed).
//   -7 % 3 -> -1;  5.5 % 2 -> 1.5;  1.25 % 3 -> 1.25;  7.00 % 0 -> 700 at 2
// Exact for every pair of 64-bit values and any place counts (5 % 3 at 1000 places -> 2 at
// 1000 places). The operation raises no flag of its own.
LUMONUMBER_API CLumoNumber operator%(const CLumoNumber& a, const CLumoNumber& b);

// ---------------------------------------------------------------------------------------------
// Comparison
//
// Each returns 1 or 0 from the sign of a - b (operator-), so values compare by number
// (1.50 == 1.5) and flags play no part. Exact for records of up to 18 digits, except that a
// zero compared with a value whose place count exceeds its own by 18 or more can compare
// equal (0 == 1 at 18). A 19-digit value never compares in the wrong order, but when it
// carries more places than the other operand, alignment may cut the digits in which the
// two differ and they compare equal (1000000000000000005 at 1 == 10^17).
// ---------------------------------------------------------------------------------------------

LUMONUMBER_API int operator==(const CLumoNumber& a, const CLumoNumber& b);
LUMONUMBER_API int operator!=(const CLumoNumber& a, const CLumoNumber& b);
LUMONUMBER_API int operator<(const CLumoNumber& a, const CLumoNumber& b);
LUMONUMBER_API int operator<=(const CLumoNumber& a, const CLumoNumber& b);
LUMONUMBER_API int operator>(const CLumoNumber& a, const CLumoNumber& b);
LUMONUMBER_API int operator>=(const CLumoNumber& a, const CLumoNumber& b);

#include "LumoNumberInline.h"

#endif  // LUMONUMBER_LUMONUMBER_H
