// Reference results for the fuzz targets, computed on exact decimals (SlowDecimal) and plain
// strings, independently of the library's own arithmetic and text buffers.
#ifndef LUMONUMBER_FUZZ_REFERENCE_H
#define LUMONUMBER_FUZZ_REFERENCE_H

#include <string>

#include "LumoNumber.h"
#include "RunText.h"
#include "SlowDecimal.h"

namespace lumo {
namespace detail {

// The number a record stands for.
inline SlowDecimal NumberOf(const CLumoNumber& number) {
    return SlowDecimal::FromRecord(number.m_llValue, number.m_nPlace);
}

// Whether the record's value lies within the 18-digit limit, where the exact rules hold.
inline bool WithinLimit(const CLumoNumber& number) {
    return number.m_llValue <= 999999999999999998LL && number.m_llValue >= -999999999999999998LL;
}

// Rounding by the rule table, with m the magnitude, u the unit and r = m mod u:
// NUM_ROUNDUP m - r + u when r > 0; NUM_ROUNDHALF m - r + u when r >= u / 2, else m - r;
// NUM_FLOOR m - r; no bit: m - r at an integer position, m at a decimal one. An integer
// position above 0 wins; a decimal position below 0 is none. The sign is kept.
SlowDecimal RoundReference(const SlowDecimal& value, short flags, int decimalPosition,
                           int integerPosition);

// Round(flags, position) of CLumoNumber: position > 0 is an integer position, otherwise the
// decimal position -position.
inline SlowDecimal RoundPositionReference(const SlowDecimal& value, short flags, short position) {
    return position > 0 ? RoundReference(value, flags, -1, position)
                        : RoundReference(value, flags, -static_cast<int>(position), 0);
}

struct RenderArguments {
    short flags = 0;
    short fieldWidth = -1;
    short integerWidth = -1;
    short decimalWidth = -1;
    short integerPos = 0;
};

// Whether GetString would round or truncate the value before rendering it.
bool RenderRounds(const RenderArguments& args);

// The text GetString gives for the record, step by step on strings: the magnitude for
// NUM_ABS, rounding, plain digits, widths and fills, grouping, sign and yen marks, full-width
// conversion, alignment. The digits depend on the number alone, except that a zero at a
// negative place count is written with its zeros ("000" for 0 at -2); where rounding would
// leave such a zero at a place count that only the arithmetic decides, there is no reference
// and the function returns false.
bool RenderReference(const CLumoNumber& number, const RenderArguments& args, std::string& text);

// The same text as runs, for every place count: where RenderReference would write the whole
// text, this keeps a long run of zeros (or of grouped zeros, or of their full-width forms) as
// one piece and a count, so that a record at a place count near the int range has its length
// and any prefix. False where RenderReference has no reference.
bool RenderRunReference(const CLumoNumber& number, const RenderArguments& args, RunText& text);

// The bytes that a buffer of `size` bytes receives from a text of `length` bytes with
// snprintf's contract: the longest prefix of whole Shift_JIS characters (a lead byte
// 0x81..0x9F, 0xE0..0xFC takes its trail byte along; a lead byte at the very end stands
// alone) that leaves room for the zero byte; "" for a size of 0. `head` holds the text's first
// bytes, at least min(size - 1, length) of them.
std::string WholeCharacterPrefix(const std::string& head, unsigned long long length,
                                 std::size_t size);
// The same for UTF-8 text: the cut never falls before a continuation byte (0x80..0xBF).
std::string WholeUtf8Prefix(const std::string& head, unsigned long long length, std::size_t size);

// Printable form of a byte string for failure messages: bytes outside ASCII as \xHH.
std::string Escape(const std::string& bytes);
std::string Describe(const CLumoNumber& number);

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_FUZZ_REFERENCE_H
