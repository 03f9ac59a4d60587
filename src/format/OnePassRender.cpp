// The rendering pipeline in one pass: the layout of the text (digits, fills, grouping, marks,
// full-width conversion, field) is decided from lengths alone, then every byte is written
// once, at its final place, into the string that is returned. GetString uses it for the
// texts that the direct renderer (DirectRender.cpp) hands over; it takes every text.
#include "format/OnePassRender.h"

#include "core/LumoInternal.h"
#include "core/PowersOfTen.h"
#include "format/RenderPieces.h"

namespace lumo {
namespace detail {

namespace {

// Writes the decimal digits of magnitude so that they end at end; returns their start.
char* WriteDigitsBackward(unsigned long long magnitude, char* end) {
    char* p = end;
    while (magnitude >= 100) {
        const unsigned pair = static_cast<unsigned>(magnitude % 100) * 2;
        magnitude /= 100;
        *--p = kDigitPairs[pair + 1];
        *--p = kDigitPairs[pair];
    }
    if (magnitude >= 10) {
        const unsigned pair = static_cast<unsigned>(magnitude) * 2;
        *--p = kDigitPairs[pair + 1];
        *--p = kDigitPairs[pair];
    } else {
        *--p = static_cast<char>('0' + magnitude);
    }
    return p;
}

// The digits of the text as _ConvertChar lays them out: the integer part is `integerDigits`
// taken from the magnitude's digits followed by `tailZeros` zeros ("0" alone is one tail
// zero); the fraction is `leadZeros` zeros followed by the remaining digits.
struct Layout {
    const char* digits;
    long long count;
    long long integerDigits;
    long long tailZeros;
    long long leadZeros;
    bool hasPoint;
    long long integerLength() const { return integerDigits + tailZeros; }
    long long fractionLength() const { return leadZeros + count - integerDigits; }
};

Layout LayOut(const char* digits, long long count, long long place) {
    if (place <= 0) {
        return {digits, count, count, -place, 0, false};
    }
    if (count <= place) {
        return {digits, count, 0, 1, place - count, true};
    }
    return {digits, count, count - place, 0, 0, true};
}

// A digit 1 to 9 among those shown: the magnitude's digits that the integer cut and the
// fraction cut leave (fills and padding zeros are zeros).
bool ShowsNonZeroDigit(const Layout& layout, long long integerSkip, long long fractionShown) {
    const long long first = integerSkip < layout.integerDigits ? integerSkip : layout.integerDigits;
    const long long fractionDigits =
        fractionShown > layout.leadZeros ? fractionShown - layout.leadZeros : 0;
    const long long last = layout.integerDigits + fractionDigits;
    for (long long i = first; i < last; ++i) {
        if (layout.digits[i] != '0') {
            return true;
        }
    }
    return false;
}

// Texts are short, so every part is written byte by byte, backward from its end: no call
// to memcpy or memset for a handful of bytes.
char* FillBackward(char* p, long long count) {
    for (; count > 0; --count) {
        *--p = '0';
    }
    return p;
}

// The first `shown` characters of the fraction, then `fill` zeros, ending at p.
char* WriteFractionBackward(char* p, const Layout& layout, long long shown, long long fill) {
    p = FillBackward(p, fill);
    const long long fromDigits = shown > layout.leadZeros ? shown - layout.leadZeros : 0;
    const char* digit = layout.digits + layout.integerDigits + fromDigits;
    for (long long i = 0; i < fromDigits; ++i) {
        *--p = *--digit;
    }
    return FillBackward(p, shown - fromDigits);
}

// The integer part from position `skip` on, after `fill` zeros of integer-width filling,
// grouped by three with ',' when asked, ending at p.
char* WriteIntegerBackward(char* p, const Layout& layout, long long skip, long long fill,
                           bool group) {
    const long long shown = layout.integerLength() - skip;
    const long long zeros = shown < layout.tailZeros ? shown : layout.tailZeros;
    const long long fromDigits = shown - zeros;
    const char* digit = layout.digits + layout.integerDigits;
    if (!group) {
        p = FillBackward(p, zeros);
        for (long long i = 0; i < fromDigits; ++i) {
            *--p = *--digit;
        }
        return FillBackward(p, fill);
    }
    int inGroup = 0;
    const long long region = shown + fill;
    for (long long i = 0; i < region; ++i) {
        if (inGroup == 3) {
            *--p = ',';
            inGroup = 0;
        }
        *--p = i < zeros ? '0' : i < shown ? *--digit : '0';
        ++inGroup;
    }
    return p;
}

}  // namespace

std::string RenderText(const CLumoNumber& number, short flags, short fieldWidth, short integerWidth,
                       short decimalWidth) {
    // _ConvertChar: the magnitude without its fractional zeros.
    unsigned long long magnitude = Magnitude(number.m_llValue);
    long long place = number.m_nPlace;
    DropFractionalZeros(magnitude, place);
    char digitBuffer[24];
    char* const digitsEnd = digitBuffer + sizeof digitBuffer;
    Layout layout = LayOut(digitsEnd, DigitCount(magnitude), place);

    // _StringEditSupplement: what is kept of each part and what is filled.
    long long integerSkip = 0;
    long long integerFill = 0;
    const FractionShown fraction =
        ShowFraction(flags, decimalWidth, layout.hasPoint, layout.fractionLength());
    layout.hasPoint = fraction.hasPoint;
    const long long fractionShown = fraction.shown;
    const long long fractionFill = fraction.fill;
    if (integerWidth >= 0) {
        if (layout.integerLength() > integerWidth) {
            integerSkip = layout.integerLength() - integerWidth;
        } else if ((flags & NUM_ZEROFILL) != 0) {
            integerFill = integerWidth - layout.integerLength();
        }
    }
    const long long region = integerFill + layout.integerLength() - integerSkip;
    const bool group = (flags & NUM_COMMA) != 0;
    const long long commas = group && region > 3 ? (region - 1) / 3 : 0;
    const long long body =
        region + commas + (layout.hasPoint ? 1 : 0) + fractionShown + fractionFill;

    layout.digits = WriteDigitsBackward(magnitude, digitsEnd);

    // _StringEditAddSign: NUM_ABS shows no mark (and drops the '-' of -2^63). NUM_PLUS needs
    // a digit 1 to 9 among those shown.
    const bool negative = number.m_llValue < 0;
    const bool plus = !negative && (flags & (NUM_ABS | NUM_PLUS)) == NUM_PLUS &&
                      ShowsNonZeroDigit(layout, integerSkip, fractionShown);
    const Marks marks = MarksFor(flags, negative, plus);
    const int markLength = marks.length;
    const bool triangle = marks.triangle;
    const long long narrowLength = markLength + body;

    // _StringEditHanToZen doubles every byte but the triangle's two; _StringEditPosition
    // then pads with spaces.
    const bool fullWidth = (flags & NUM_ZENKAKU) != 0;
    const long long textLength = fullWidth ? 2 * narrowLength - (triangle ? 2 : 0) : narrowLength;
    const FieldPadding padding = PadToField(flags, fieldWidth, fullWidth, textLength);
    const long long before = padding.before;
    const long long after = padding.after;
    const long long total = before + textLength + after;
    // One string of the final length, spaces already in place: its only allocation, and
    // none for a text that fits the small-string buffer.
    std::string text(static_cast<std::size_t>(total), ' ');
    char* const start = &text[0] + before;
    char* p = start + narrowLength;
    if (layout.hasPoint) {
        p = WriteFractionBackward(p, layout, fractionShown, fractionFill);
        *--p = '.';
    }
    p = WriteIntegerBackward(p, layout, integerSkip, integerFill, group);
    for (int i = 0; i < markLength; ++i) {
        *--p = marks.bytes[3 - i];
    }
    if (fullWidth) {
        WidenInPlace(start, narrowLength, textLength, triangle);
    }
    return text;
}

}  // namespace detail
}  // namespace lumo
