// The rules that GetString's renderers (Renderers.h) share, written once: the dropping of
// fractional zeros, the decimal width and fill, the sign and yen marks, the field padding and
// its limit, the full-width conversion; and the digit-pair and comma-group tables. The
// exported editing steps (StringEdit*.cpp) define the same rules step by step.
#ifndef LUMONUMBER_SRC_FORMAT_RENDERPIECES_H
#define LUMONUMBER_SRC_FORMAT_RENDERPIECES_H

#include <cassert>
#include <cstring>

#include "LumoNumber.h"
#include "core/LumoInternal.h"
#include "core/PowersOfTen.h"
#include "format/FullWidth.h"
#include "text/ShiftJisBytes.h"

namespace lumo {
namespace detail {

// Two digits per table entry: integer division is slow, so halve the number of them.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// ",000" to ",999": a comma and three digits for each group of the integer part.
struct GroupTable {
    char text[1000][4];
};

constexpr GroupTable MakeGroupTable() {
    GroupTable table{};
    for (int i = 0; i < 1000; ++i) {
        table.text[i][0] = ',';
        table.text[i][1] = static_cast<char>('0' + i / 100);
        table.text[i][2] = static_cast<char>('0' + i / 10 % 10);
        table.text[i][3] = static_cast<char>('0' + i % 10);
    }
    return table;
}

inline constexpr GroupTable kGroups = MakeGroupTable();

// _ConvertChar drops the fractional zeros of the magnitude: min(zeros, place) of them, and a
// zero magnitude keeps no places.
inline void DropFractionalZeros(unsigned long long& magnitude, long long& place) {
    if (magnitude == 0 && place > 0) {
        place = 0;
    }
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

// _StringEditSupplement's decimal width on a fraction of `fractionLength` digits (none
// without a point): 0 drops the point and the fraction, a width below the fraction cuts it,
// and NUM_DECFILL fills a shorter one with zeros, adding a point where there is none.
struct FractionShown {
    bool hasPoint;
    long long shown;  // fraction digits kept
    long long fill;   // zeros after them
};

inline FractionShown ShowFraction(short flags, short decimalWidth, bool hasPoint,
                                  long long fractionLength) {
    FractionShown fraction{hasPoint, hasPoint ? fractionLength : 0, 0};
    if (decimalWidth == 0) {
        fraction.hasPoint = false;
        fraction.shown = 0;
    } else if (decimalWidth > 0) {
        if (fraction.shown > decimalWidth) {
            fraction.shown = decimalWidth;
        } else if ((flags & NUM_DECFILL) != 0) {
            fraction.hasPoint = true;
            fraction.fill = decimalWidth - fraction.shown;
        }
    }
    return fraction;
}

// _StringEditAddSign's marks in front of the digits for one sign: none with NUM_ABS, else
// the triangle (NUM_TRIANGLE) or '-' for a negative value, '+' when `plus` (NUM_PLUS with a
// digit 1 to 9 shown); then the yen mark (NUM_YEN). Right-aligned in `bytes`.
struct Marks {
    char bytes[4];
    int length;
    bool triangle;
};

inline Marks MarksFor(short flags, bool negative, bool plus) {
    // Built from the right, the yen mark first, so that no loop moves the bytes into place.
    Marks result{{0, 0, 0, 0}, 0, false};
    if ((flags & NUM_YEN) != 0) {
        result.bytes[3] = kYenByte;
        result.length = 1;
    }
    char* const end = result.bytes + 4 - result.length;
    if ((flags & NUM_ABS) == 0) {
        if (negative && (flags & NUM_TRIANGLE) != 0) {
            end[-2] = kWhiteTriangle.lead;
            end[-1] = kWhiteTriangle.trail;
            result.length += 2;
            result.triangle = true;
        } else if (negative) {
            end[-1] = '-';
            result.length += 1;
        } else if (plus) {
            end[-1] = '+';
            result.length += 1;
        }
    }
    return result;
}

// _StringEditPosition's spaces before and after a text of textLength bytes: a field below 64
// bytes (twice the width for full-width text) that the text does not fill, aligned left,
// right or centred by the flags; none otherwise.
struct FieldPadding {
    int before;
    int after;
};

inline FieldPadding PadToField(short flags, short fieldWidth, bool fullWidth,
                               long long textLength) {
    FieldPadding padding{0, 0};
    const int width = fullWidth ? 2 * fieldWidth : fieldWidth;
    if (fieldWidth != -1 && width >= 0 && width < kWidestField && textLength < width) {
        const int surplus = width - static_cast<int>(textLength);
        if ((flags & NUM_LEFT) != 0) {
            padding.after = surplus;
        } else if ((flags & NUM_RIGHT) != 0) {
            padding.before = surplus;
        } else if ((flags & NUM_CENTER) != 0) {
            padding.before = surplus / 2;
            padding.after = surplus - padding.before;
        }
    }
    return padding;
}

// The full-width forms of kFullWidthForms as the two bytes they are written as, lead byte
// first, so that widening a byte is one load and one two-byte store.
struct FullWidthBytes {
    char pair[0x7F - 0x20][2];
};

constexpr FullWidthBytes MakeFullWidthBytes() {
    FullWidthBytes table{};
    for (int i = 0; i < 0x7F - 0x20; ++i) {
        table.pair[i][0] = static_cast<char>(static_cast<unsigned char>(kFullWidthForms[i] >> 8));
        table.pair[i][1] =
            static_cast<char>(static_cast<unsigned char>(kFullWidthForms[i] & 0xFFu));
    }
    return table;
}

inline constexpr FullWidthBytes kFullWidthBytes = MakeFullWidthBytes();

// The full-width form of `length` printable ASCII bytes from `narrow`, written so that it ends
// at `end` (2 * length bytes before it). Working from the end, the output may overlap the
// input as long as it ends at or after the input's end.
inline void WidenBefore(char* end, const char* narrow, long long length) {
    const char* read = narrow + length;
    char* write = end;
    while (read != narrow) {
        // Every byte the renderers write is printable ASCII: the table is read without its
        // range test.
        const unsigned char byte = static_cast<unsigned char>(*--read);
        assert(byte >= 0x20 && byte <= 0x7E);
        write -= 2;
        std::memcpy(write, kFullWidthBytes.pair[byte - 0x20], 2);
    }
}

// _StringEditHanToZen in place: the narrow text at `text` becomes `wideLength` bytes there.
// Working from the end, no byte is overwritten before it is read. The only double-byte
// character the renderers write is the triangle, and only in front: it stays as it is.
inline void WidenInPlace(char* text, long long narrowLength, long long wideLength, bool triangle) {
    const long long skipped = triangle ? 2 : 0;
    WidenBefore(text + wideLength, text + skipped, narrowLength - skipped);
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_FORMAT_RENDERPIECES_H
