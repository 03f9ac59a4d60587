// The direct renderer: the text's layout is worked out from lengths, then each part is
// written as a block of fixed size that ends where the part ends: the fraction, the point,
// the integer part, the marks, from right to left, each block's leading bytes overwritten by
// the part written next. Digits come eight at a time from a few multiplications in a 64-bit
// word and commas with groups of three from a table, so no loop runs over the digits; the
// only branches on them choose a shorter block for the short integer parts and fractions
// that most amounts have. Beside it, the short renderer's text laid out in the same buffer.
#include "format/DirectRender.h"

#include <cstdint>
#include <cstring>

#include "core/LumoInternal.h"
#include "core/PowersOfTen.h"
#include "format/RenderPieces.h"
#include "text/ShiftJisBytes.h"

namespace lumo {
namespace detail {

namespace {

constexpr int kMostFractionDigits = 19;
constexpr int kMostFillZeros = 20;

// The eight decimal digits of value (below 10^8), leading zeros included, as the bytes of a
// 64-bit word in memory order: split into lanes of four, then two, then one digit, each
// division by a multiplication and a shift done on every lane at once.
std::uint64_t EightDigits(std::uint32_t value) {
    std::uint64_t lanes = (value / 10000) | (static_cast<std::uint64_t>(value % 10000) << 32);
    std::uint64_t high = ((lanes * 10486) >> 20) & 0x0000007F0000007FULL;  // lane / 100
    lanes = high | ((lanes - high * 100) << 16);
    high = ((lanes * 103) >> 10) & 0x000F000F000F000FULL;  // lane / 10
    lanes = high | ((lanes - high * 10) << 8);
    lanes |= 0x3030303030303030ULL;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    lanes = __builtin_bswap64(lanes);
#endif
    return lanes;
}

// The four digits of value (below 10^4) in the 4 bytes that end at end: two table pairs,
// for the short fractions of most amounts.
void StoreFourBefore(char* end, std::uint32_t value) {
    const std::uint32_t high = value / 100;
    std::memcpy(end - 4, kDigitPairs + 2 * high, 2);
    std::memcpy(end - 2, kDigitPairs + 2 * (value - high * 100), 2);
}

void StoreEightBefore(char* end, std::uint32_t value) {
    const std::uint64_t digits = EightDigits(value);
    std::memcpy(end - 8, &digits, 8);
}

// The digits of value, right-aligned in the 24 bytes that end at end (leading zeros).
void StoreTwentyFourBefore(char* end, unsigned long long value) {
    constexpr unsigned long long kTenPow8 = 100000000ULL;
    constexpr unsigned long long kTenPow16 = 10000000000000000ULL;
    const unsigned long long low16 = value % kTenPow16;
    StoreEightBefore(end, static_cast<std::uint32_t>(low16 % kTenPow8));
    StoreEightBefore(end - 8, static_cast<std::uint32_t>(low16 / kTenPow8));
    StoreEightBefore(end - 16, static_cast<std::uint32_t>(value / kTenPow16));
}

// The last three groups of value (below 10^9), in the 12 bytes that end at end.
void StoreThreeGroupsBefore(char* end, std::uint32_t value) {
    const std::uint32_t thousands = value / 1000;
    std::memcpy(end - 4, kGroups.text[value - thousands * 1000], 4);
    std::memcpy(end - 8, kGroups.text[thousands % 1000], 4);
    std::memcpy(end - 12, kGroups.text[thousands / 1000], 4);
}

// The integer part grouped by three as ",ddd" up to seven times, in the 28 bytes that end at
// end: its last `length` bytes are the grouped text of every value up to 20 digits (the
// bytes before the groups it needs are left as they are).
void StoreGroupedBefore(char* end, unsigned long long value) {
    constexpr unsigned long long kTenPow9 = 1000000000ULL;
    // Most amounts have at most nine integer digits: three groups from one 32-bit value.
    if (value < kTenPow9) {
        StoreThreeGroupsBefore(end, static_cast<std::uint32_t>(value));
        return;
    }
    const unsigned long long high = value / kTenPow9;
    StoreThreeGroupsBefore(end, static_cast<std::uint32_t>(value - high * kTenPow9));
    StoreThreeGroupsBefore(end - 12, static_cast<std::uint32_t>(high % kTenPow9));
    std::memcpy(end - 28, kGroups.text[high / kTenPow9], 4);
}

// The renderer for any flags (kPlain false) or for those of kPlainFlags only (kPlain true:
// no decimal fill, plus sign, triangle, full width or alignment, so that none of their tests
// is made and the marks are the minus sign and the yen mark alone).
template <bool kPlain>
bool RenderDirectWith(const CLumoNumber& number, short flags, short fieldWidth, short integerWidth,
                      short decimalWidth, DirectText& text) {
    if (!TakesDirect(number)) {
        return false;
    }
    // _ConvertChar: the magnitude without its fractional zeros.
    unsigned long long magnitude = Magnitude(number.m_llValue);
    long long place = number.m_nPlace;
    DropFractionalZeros(magnitude, place);
    if (place > kMostFractionDigits) {
        return false;
    }
    const int places = static_cast<int>(place);
    const int count = DigitCount(magnitude);
    // "0" before the point when every digit is a fraction digit.
    const int integerLength = count > places ? count - places : 1;

    // _StringEditSupplement: an integer width that cuts or fills is left to RenderText.
    if (integerWidth >= 0 && (integerLength > integerWidth ||
                              ((flags & NUM_ZEROFILL) != 0 && integerWidth > integerLength))) {
        return false;
    }
    const FractionShown fraction = ShowFraction(flags, decimalWidth, places > 0, places);
    if (fraction.fill > kMostFillZeros) {
        return false;
    }
    const bool hasPoint = fraction.hasPoint;
    const int fractionShown = static_cast<int>(fraction.shown);
    const int fractionFill = static_cast<int>(fraction.fill);
    const bool group = (flags & NUM_COMMA) != 0;
    const int commas = group && integerLength > 3 ? (integerLength - 1) / 3 : 0;
    const int groupedLength = integerLength + commas;
    const int body = groupedLength + (hasPoint ? 1 : 0) + fractionShown + fractionFill;

    // _StringEditAddSign. NUM_PLUS needs a digit 1 to 9 among those shown: any digit when
    // the fraction is shown whole; a cut fraction is left to RenderText.
    Marks marks{{0, 0, 0, 0}, 0, false};
    if constexpr (kPlain) {
        // MarksFor for the plain flags, which leave only the minus sign and the yen mark:
        // chosen without a branch on the sign, the minus byte of a positive value landing
        // outside the text.
        const int yen = (flags & NUM_YEN) != 0 ? 1 : 0;
        marks.bytes[3] = kYenByte;
        marks.bytes[3 - yen] = number.m_llValue < 0 ? '-' : '\0';
        marks.length = yen + (number.m_llValue < 0 ? 1 : 0);
    } else {
        const bool plus = (flags & (NUM_ABS | NUM_PLUS)) == NUM_PLUS;
        if (plus && fractionShown < places) {
            return false;
        }
        marks = number.m_llValue < 0 ? MarksFor(flags, true, false)
                                     : MarksFor(flags, false, plus && magnitude != 0);
    }
    const int markLength = marks.length;
    const bool triangle = marks.triangle;
    const int narrowLength = markLength + body;

    // _StringEditHanToZen and _StringEditPosition, as RenderText lays them out.
    const bool fullWidth = !kPlain && (flags & NUM_ZENKAKU) != 0;
    const int textLength = fullWidth ? 2 * narrowLength - (triangle ? 2 : 0) : narrowLength;
    FieldPadding padding{0, 0};
    if constexpr (!kPlain) {
        padding = PadToField(flags, fieldWidth, fullWidth, textLength);
    }
    const int before = padding.before;
    const int after = padding.after;

    // Right to left. The text starts kWidestField bytes into the buffer, so that the blocks
    // reaching left of it stay inside; the padding in front is written last.
    const unsigned long long integerPart = DivideByPowerOfTen(magnitude, places);
    char* const start = text.bytes + kWidestField;
    char* const integerEnd = start + markLength + groupedLength;
    // The fraction is written even without a point (then past the text's end, where the
    // padding overwrites it or nothing reads it): whether there is one is as unpredictable as
    // the place count.
    char* const shownEnd = integerEnd + 1 + fractionShown;
    if (!kPlain && fractionFill > 0) {
        std::memset(shownEnd, '0', kMostFillZeros);
    }
    unsigned long long fractionDigits = magnitude - integerPart * kPowersOfTen[places];
    if (fractionShown < places) {
        fractionDigits = DivideByPowerOfTen(fractionDigits, places - fractionShown);
    }
    if (fractionShown <= 4) {
        StoreFourBefore(shownEnd, static_cast<std::uint32_t>(fractionDigits));
    } else if (fractionShown <= 8) {
        StoreEightBefore(shownEnd, static_cast<std::uint32_t>(fractionDigits));
    } else {
        StoreTwentyFourBefore(shownEnd, fractionDigits);
    }
    *integerEnd = '.';
    if (group) {
        StoreGroupedBefore(integerEnd, integerPart);
    } else if (integerPart < 100000000) {  // most amounts: one word of eight digits
        StoreEightBefore(integerEnd, static_cast<std::uint32_t>(integerPart));
    } else {
        StoreTwentyFourBefore(integerEnd, integerPart);
    }
    std::memcpy(start + markLength - 4, marks.bytes, 4);
    if constexpr (!kPlain) {
        if (fullWidth) {
            WidenInPlace(start, narrowLength, textLength, triangle);
        }
        // Only the padding is written around the text: the bytes beyond it are never read.
        if (before > 0) {
            std::memset(text.bytes, ' ', kWidestField);
        }
        if (after > 0) {
            std::memset(start + textLength, ' ', kWidestField);
        }
    }
    text.begin = kWidestField - before;
    text.length = before + textLength + after;
    return true;
}

}  // namespace

bool RenderLaidOutShort(const CLumoNumber& number, short flags, short fieldWidth,
                        short decimalWidth, DirectText& out) {
    ShortText narrow;
    if (!RenderShort(number, flags, decimalWidth, narrow)) {
        return false;
    }
    const char* text = narrow.bytes + narrow.begin;
    int length = narrow.length;
    // The triangle stands where the minus sign was, in front of the yen mark.
    const bool triangle = (flags & NUM_TRIANGLE) != 0 && number.m_llValue < 0;
    if (triangle) {
        ++text;
        --length;
    }
    const bool fullWidth = (flags & NUM_ZENKAKU) != 0;
    const int textLength = (fullWidth ? 2 * length : length) + (triangle ? 2 : 0);
    const FieldPadding padding = PadToField(flags, fieldWidth, fullWidth, textLength);
    char* const start = out.bytes + kWidestField;
    char* write = start + textLength;
    if (fullWidth) {
        WidenBefore(write, text, length);
        write -= 2 * length;
    } else {
        write -= length;
        std::memcpy(write, text, static_cast<std::size_t>(length));
    }
    if (triangle) {
        write[-2] = kWhiteTriangle.lead;
        write[-1] = kWhiteTriangle.trail;
    }
    if (padding.before > 0) {
        std::memset(start - padding.before, ' ', static_cast<std::size_t>(padding.before));
    }
    if (padding.after > 0) {
        std::memset(start + textLength, ' ', static_cast<std::size_t>(padding.after));
    }
    out.begin = kWidestField - padding.before;
    out.length = padding.before + textLength + padding.after;
    return true;
}

bool RenderDirect(const CLumoNumber& number, short flags, short fieldWidth, short integerWidth,
                  short decimalWidth, DirectText& text) {
    // Most texts ask for commas, the yen mark and rounding at most.
    constexpr short kNotPlain = NUM_ABS | NUM_DECFILL | NUM_LEFT | NUM_RIGHT | NUM_CENTER |
                                NUM_PLUS | NUM_ZENKAKU | NUM_TRIANGLE;
    if ((flags & kNotPlain) == 0) {
        return RenderDirectWith<true>(number, flags, fieldWidth, integerWidth, decimalWidth, text);
    }
    return RenderDirectWith<false>(number, flags, fieldWidth, integerWidth, decimalWidth, text);
}

}  // namespace detail
}  // namespace lumo
