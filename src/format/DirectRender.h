// GetString's most common texts: the direct renderer (fixed blocks, no loop over the digits)
// and the short renderer of the commonest flags, inline in GetString.
#ifndef LUMONUMBER_SRC_FORMAT_DIRECTRENDER_H
#define LUMONUMBER_SRC_FORMAT_DIRECTRENDER_H

#include <cstring>

#include "LumoNumber.h"
#include "core/LumoInternal.h"
#include "core/PowersOfTen.h"
#include "format/RenderPieces.h"

namespace lumo {
namespace detail {

// A rendered text: `length` bytes from bytes + begin.
struct DirectText {
    char bytes[288];
    int begin;
    int length;
};

// RenderText for the cases it takes, with the same bytes: a record of 0 to 19 places (after
// its fractional zeros are dropped), no integer width that cuts or fills, a decimal fill of
// at most 20 zeros, and no NUM_PLUS on a cut fraction. Writes the text to `text` and returns
// true for those; returns false for every other case.
bool RenderDirect(const CLumoNumber& number, short flags, short fieldWidth, short integerWidth,
                  short decimalWidth, DirectText& text);

// The commonest texts, written backward two digits (or one comma group) at a time: a
// record of 0 to 19 places and below 2^63 in magnitude, flags among NUM_COMMA and NUM_YEN
// (the rounding bits having done their work before), no field or integer width, and a
// decimal width (-1: none) that cuts no digit of the fraction once its zeros are dropped.
// The text is the one RenderText gives, written so that it ends at text.bytes + kShortEnd.
// Returns false, writing nothing, for every other case.
struct ShortText {
    char bytes[48];
    int begin;
    int length;
};
constexpr int kShortEnd = 48;
constexpr int kShortMostPlaces = 19;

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
        *--p = '\x5C';
    }
    if (number.m_llValue < 0) {
        *--p = '-';
    }
    text.begin = static_cast<int>(p - text.bytes);
    text.length = static_cast<int>(text.bytes + kShortEnd - p);
    return true;
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_FORMAT_DIRECTRENDER_H
