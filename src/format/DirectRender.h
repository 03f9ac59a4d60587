// GetString's fast renderers: the short renderer of the commonest texts (inline, GetString's
// first step), the same short text laid out (triangle, full width, field), and the direct
// renderer (fixed blocks, no loop over the digits) for every flag. Each comes with the test of
// the inputs it is built for; Renderers.h gives the order GetString tries them in.
#ifndef LUMONUMBER_SRC_FORMAT_DIRECTRENDER_H
#define LUMONUMBER_SRC_FORMAT_DIRECTRENDER_H

#include <cstring>

#include "LumoNumber.h"
#include "core/LumoInternal.h"
#include "core/PowersOfTen.h"
#include "format/RenderPieces.h"
#include "text/ShiftJisBytes.h"

namespace lumo {
namespace detail {

// The short renderer's text: `length` bytes from bytes + begin, ending at bytes + kShortEnd.
struct ShortText {
    char bytes[48];
    int begin;
    int length;
};
constexpr int kShortEnd = 48;
constexpr int kShortMostPlaces = 19;

constexpr short kRoundingBits = NUM_ROUNDUP | NUM_ROUNDHALF | NUM_FLOOR;

// The requests the short renderer is built for: flags among NUM_COMMA, NUM_YEN and the
// rounding bits, no field width, no integer width and no integer position (widths below 0
// and positions up to 0 mean none). False for every other request, which RenderShort must not
// be given: it would leave the other flags and widths out of the text.
inline bool TakesShort(short flags, short fieldWidth, short integerWidth, short integerPos) {
    constexpr short kShortFlags = NUM_COMMA | NUM_YEN | kRoundingBits;
    return (flags & ~kShortFlags) == 0 && fieldWidth < 0 && integerWidth < 0 && integerPos <= 0;
}

// The commonest texts, written backward two digits (or one comma group) at a time, for a
// request TakesShort accepts, on the record as rounded (the rounding bits are not looked at):
// a record of 0 to 19 places and below 2^63 in magnitude, and a decimal width (-1: none) that
// cuts no digit of the fraction once its zeros are dropped. The text is the one RenderText
// gives, written so that it ends at text.bytes + kShortEnd. Returns false, writing nothing,
// for every other record or decimal width.
//
// Written backward into a block, the layout is never worked out: the text starts where the
// writing stops. Working out the length first to write in place measured slower: the digit
// count stands in front of every store.
inline bool RenderShort(const CLumoNumber& number, short flags, short decimalWidth,
                        ShortText& text) {
    unsigned long long magnitude = Magnitude(number.m_llValue);
    int place = number.m_nPlace;
    if (static_cast<unsigned>(place) > static_cast<unsigned>(kShortMostPlaces) ||
        magnitude >= 0x8000000000000000ULL) {
        return false;
    }
    // _ConvertChar's dropping of fractional zeros, without a branch on the digits.
    unsigned long long tenth;
    if (place > 0 && IsMultipleOfPowerOfTen<1>(magnitude, tenth)) {
        place = magnitude == 0 ? 0 : place - DropTrailingZeros(magnitude, place);
    }
    // A decimal width below the fraction's length cuts it (0 drops the point): not here.
    if (decimalWidth >= 0 && place > decimalWidth) {
        return false;
    }
    char* p = text.bytes + kShortEnd;
    unsigned long long integerPart = magnitude;
    if (place > 0) {
        integerPart = DivideByPowerOfTen(magnitude, place);
        unsigned long long fraction = magnitude - integerPart * kPowersOfTen[place];
        int left = place;
        for (; left >= 2; left -= 2) {
            const unsigned long long pairs = fraction / 100;
            p -= 2;
            std::memcpy(p, kDigitPairs + 2 * (fraction - pairs * 100), 2);
            fraction = pairs;
        }
        if (left != 0) {
            *--p = static_cast<char>('0' + fraction);
        }
        *--p = '.';
    }
    if ((flags & NUM_COMMA) != 0) {
        while (integerPart >= 1000) {
            const unsigned long long thousands = integerPart / 1000;
            p -= 4;
            std::memcpy(p, kGroups.text[integerPart - thousands * 1000], 4);
            integerPart = thousands;
        }
    } else {
        while (integerPart >= 100) {
            const unsigned long long hundreds = integerPart / 100;
            p -= 2;
            std::memcpy(p, kDigitPairs + 2 * (integerPart - hundreds * 100), 2);
            integerPart = hundreds;
        }
    }
    // 0 to 999 left: its digits without leading zeros (one digit for 0).
    if (integerPart >= 100) {
        p -= 3;
        std::memcpy(p, kGroups.text[integerPart] + 1, 3);
    } else if (integerPart >= 10) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * integerPart, 2);
    } else {
        *--p = static_cast<char>('0' + integerPart);
    }
    if ((flags & NUM_YEN) != 0) {
        *--p = kYenByte;
    }
    if (number.m_llValue < 0) {
        *--p = '-';
    }
    text.begin = static_cast<int>(p - text.bytes);
    text.length = static_cast<int>(text.bytes + kShortEnd - p);
    return true;
}

// A laid-out or direct text: `length` bytes from bytes + begin.
struct DirectText {
    char bytes[288];
    int begin;
    int length;
};

// The requests the laid-out short renderer is built for: those of TakesShort with any field
// width and with NUM_TRIANGLE, NUM_ZENKAKU, NUM_LEFT, NUM_RIGHT and NUM_CENTER besides. False
// for every other request, which RenderLaidOutShort must not be given.
inline bool TakesLaidOutShort(short flags, short integerWidth, short integerPos) {
    constexpr short kLaidOutFlags = NUM_COMMA | NUM_YEN | kRoundingBits | NUM_ZENKAKU |
                                    NUM_TRIANGLE | NUM_LEFT | NUM_RIGHT | NUM_CENTER;
    return (flags & ~kLaidOutFlags) == 0 && integerWidth < 0 && integerPos <= 0;
}

// The short text laid out as RenderText lays it out, for a request TakesLaidOutShort accepts,
// on the record as rounded: the triangle for a negative value (NUM_TRIANGLE) where the minus
// sign was, widened (NUM_ZENKAKU), padded in its field (NUM_LEFT, NUM_RIGHT, NUM_CENTER; a
// field width of -1 or more, -1 for none). Returns false, writing nothing, for a record or
// decimal width that RenderShort declines.
bool RenderLaidOutShort(const CLumoNumber& number, short flags, short fieldWidth,
                        short decimalWidth, DirectText& out);

// The records the direct renderer handles at all: no negative place count and a magnitude
// below 2^63 (that of -2^63 is beyond its division by reciprocals). It takes every request.
inline bool TakesDirect(const CLumoNumber& number) {
    return number.m_nPlace >= 0 && Magnitude(number.m_llValue) < 0x8000000000000000ULL;
}

// RenderText's bytes, for a record TakesDirect accepts and any flags, on the record as
// rounded, with widths of -1 or more (-1: none): a record of 0 to 19 places once its
// fractional zeros are dropped, no integer width that cuts or fills, a decimal fill of at
// most 20 zeros, and no NUM_PLUS on a cut fraction. Writes the text to `text` and returns
// true for those; returns false for every other case (a record TakesDirect rejects
// included).
bool RenderDirect(const CLumoNumber& number, short flags, short fieldWidth, short integerWidth,
                  short decimalWidth, DirectText& text);

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_FORMAT_DIRECTRENDER_H
