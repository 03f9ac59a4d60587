// The rendering pipeline in one pass: the layout of the text (digits, fills, grouping, marks,
// full-width conversion, field) is decided from lengths alone, then every byte is written
// once, at its final place, into the string that is returned.
#include "format/OnePassRender.h"

#include <cassert>
#include <cstring>

#include "core/LumoInternal.h"
#include "core/PowersOfTen.h"
#include "format/FullWidth.h"

namespace lumo {
namespace detail {

namespace {

constexpr int kWidestField = 64;  // fields this wide or wider leave the text as it is

// Two digits per table entry: integer division is slow, so halve the number of them.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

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

// _ConvertChar drops the fractional zeros of the magnitude: min(zeros, place) of them.
void DropFractionalZeros(unsigned long long& magnitude, long long& place) {
    if (place <= 0 || magnitude % 10 != 0) {
        return;
    }
    const long long allowance = place < 31 ? place : 31;
    long long removed = 0;
    for (int step = 16; step >= 1; step /= 2) {
        if (step <= allowance - removed && magnitude % kPowersOfTen[step] == 0) {
            magnitude /= kPowersOfTen[step];
            removed += step;
        }
    }
    place -= removed;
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

// _StringEditHanToZen in place: the narrow text at `text` becomes `wideLength` bytes there.
// Working from the end, no byte is overwritten before it is read. The only double-byte
// character the renderer writes is the triangle, and only in front: it stays as it is.
void WidenInPlace(char* text, long long narrowLength, long long wideLength, bool triangle) {
    const char* read = text + narrowLength;
    char* write = text + wideLength;
    const char* const stop = text + (triangle ? 2 : 0);
    while (read != stop) {
        // Every other byte written is printable ASCII: the table is read without its range
        // test.
        const unsigned char byte = static_cast<unsigned char>(*--read);
        assert(byte >= 0x20 && byte <= 0x7E);
        const unsigned code = kFullWidthForms[byte - 0x20];
        *--write = static_cast<char>(static_cast<unsigned char>(code & 0xFFu));
        *--write = static_cast<char>(static_cast<unsigned char>(code >> 8));
    }
}

// The direct path, for texts of up to kShortText bytes whose integer part is neither cut nor
// filled and has no trailing zeros of a negative place count: the integer and fraction parts
// are split with one division and written straight into a stack buffer, the integer part by
// groups of three; the buffer is then copied once into the string.
constexpr long long kShortText = 160;

// The digits that the direct path shows: the magnitude without the fraction digits that a
// decimal width cuts (the only division by a power of ten that is not a constant, and only
// when there is a cut), and how many of its digits fall in the fraction.
struct ShownDigits {
    unsigned long long value;
    long long fractionDigits;
};

ShownDigits ShowDigits(unsigned long long magnitude, long long fractionDigits, long long leadZeros,
                       long long fractionShown) {
    const long long shown = fractionShown > leadZeros ? fractionShown - leadZeros : 0;
    const long long hidden = fractionDigits - shown;
    return {hidden > 0 ? magnitude / kPowersOfTen[hidden] : magnitude, shown};
}

// The last `count` digits of value (zero-padded), ending at p; value keeps the rest.
char* PutDigitsBackward(char* p, unsigned long long& value, long long count) {
    for (; count >= 2; count -= 2) {
        const unsigned pair = static_cast<unsigned>(value % 100) * 2;
        value /= 100;
        *--p = kDigitPairs[pair + 1];
        *--p = kDigitPairs[pair];
    }
    if (count == 1) {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return p;
}

// The integer digits, grouped by three with ',' when asked, ending at p.
char* PutIntegerBackward(char* p, unsigned long long value, long long digits, bool group) {
    if (!group) {
        return PutDigitsBackward(p, value, digits);
    }
    for (; digits > 3; digits -= 3) {
        p = PutDigitsBackward(p, value, 3);
        *--p = ',';
    }
    return PutDigitsBackward(p, value, digits);
}

}  // namespace

std::string RenderText(const CLumoNumber& number, short flags, short fieldWidth, short integerWidth,
                       short decimalWidth) {
    // _ConvertChar: the magnitude without its fractional zeros.
    unsigned long long magnitude = Magnitude(number.m_llValue);
    long long place = number.m_nPlace;
    if (magnitude == 0 && place > 0) {
        place = 0;
    }
    DropFractionalZeros(magnitude, place);
    char digitBuffer[24];
    char* const digitsEnd = digitBuffer + sizeof digitBuffer;
    Layout layout = LayOut(digitsEnd, DigitCount(magnitude), place);

    // _StringEditSupplement: what is kept of each part and what is filled.
    long long integerSkip = 0;
    long long integerFill = 0;
    long long fractionShown = layout.hasPoint ? layout.fractionLength() : 0;
    long long fractionFill = 0;
    if (decimalWidth == 0) {
        layout.hasPoint = false;
        fractionShown = 0;
    } else if (decimalWidth > 0) {
        if (fractionShown > decimalWidth) {
            fractionShown = decimalWidth;
        } else if ((flags & NUM_DECFILL) != 0) {
            layout.hasPoint = true;
            fractionFill = decimalWidth - fractionShown;
        }
    }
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

    // The direct path: the integer part neither cut nor filled, and no trailing zeros of a
    // negative place count. Its parts come from one division; the others take the digits.
    const bool shortPath = integerSkip == 0 && integerFill == 0 && place >= 0;
    ShownDigits shown{0, 0};
    if (shortPath) {
        shown = ShowDigits(magnitude, layout.count - layout.integerDigits, layout.leadZeros,
                           fractionShown);
    } else {
        layout.digits = WriteDigitsBackward(magnitude, digitsEnd);
    }

    // _StringEditAddSign: NUM_ABS shows no mark (and drops the '-' of -2^63). NUM_PLUS needs
    // a digit 1 to 9 among those shown.
    const bool negative = number.m_llValue < 0;
    char marks[3];
    int markLength = 0;
    bool triangle = false;
    if ((flags & NUM_ABS) == 0) {
        if (negative && (flags & NUM_TRIANGLE) != 0) {
            marks[markLength++] = '\x81';
            marks[markLength++] = '\xA2';
            triangle = true;
        } else if (negative) {
            marks[markLength++] = '-';
        } else if ((flags & NUM_PLUS) != 0 &&
                   (shortPath ? shown.value != 0
                              : ShowsNonZeroDigit(layout, integerSkip, fractionShown))) {
            marks[markLength++] = '+';
        }
    }
    if ((flags & NUM_YEN) != 0) {
        marks[markLength++] = '\x5C';
    }
    const long long narrowLength = markLength + body;

    // _StringEditHanToZen doubles every byte but the triangle's two; _StringEditPosition
    // then pads with spaces.
    const bool fullWidth = (flags & NUM_ZENKAKU) != 0;
    const long long textLength = fullWidth ? 2 * narrowLength - (triangle ? 2 : 0) : narrowLength;
    long long before = 0;
    long long after = 0;
    const int width = fullWidth ? 2 * fieldWidth : fieldWidth;
    if (fieldWidth != -1 && width >= 0 && width < kWidestField && textLength < width) {
        const long long surplus = width - textLength;
        if ((flags & NUM_LEFT) != 0) {
            after = surplus;
        } else if ((flags & NUM_RIGHT) != 0) {
            before = surplus;
        } else if ((flags & NUM_CENTER) != 0) {
            before = surplus / 2;
            after = surplus - before;
        }
    }
    const long long total = before + textLength + after;
    if (shortPath && total <= kShortText) {
        char buffer[kShortText + 2 * kWidestField];
        std::memset(buffer, ' ', kWidestField);
        char* const start = buffer + before;
        char* p = start + narrowLength;
        if (layout.hasPoint) {
            for (long long i = 0; i < fractionFill; ++i) {
                *--p = '0';
            }
            unsigned long long value = shown.value;
            p = PutDigitsBackward(p, value, shown.fractionDigits);
            for (long long i = shown.fractionDigits; i < fractionShown; ++i) {
                *--p = '0';
            }
            *--p = '.';
            shown.value = value;
        }
        p = PutIntegerBackward(p, shown.value, layout.integerLength(), group);
        for (int i = markLength; i > 0; --i) {
            *--p = marks[i - 1];
        }
        if (fullWidth) {
            WidenInPlace(start, narrowLength, textLength, triangle);
        }
        // Fixed sizes: the padding is shorter than the widest field.
        std::memset(start + textLength, ' ', kWidestField);
        return std::string(buffer, static_cast<std::size_t>(total));
    }
    if (shortPath) {
        layout.digits = WriteDigitsBackward(magnitude, digitsEnd);  // too long after all
    }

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
    for (int i = markLength; i > 0; --i) {
        *--p = marks[i - 1];
    }
    if (fullWidth) {
        WidenInPlace(start, narrowLength, textLength, triangle);
    }
    return text;
}

}  // namespace detail
}  // namespace lumo
