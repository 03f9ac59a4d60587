// Pieces that both renderers share: the digit-pair table, the dropping of fractional zeros
// and the in-place full-width conversion.
#ifndef LUMONUMBER_SRC_FORMAT_RENDERPIECES_H
#define LUMONUMBER_SRC_FORMAT_RENDERPIECES_H

#include <cassert>

#include "LumoNumber.h"
#include "core/PowersOfTen.h"
#include "format/FullWidth.h"

namespace lumo {
namespace detail {

inline constexpr int kWidestField = 64;  // fields this wide or wider leave the text as it is

// Two digits per table entry: integer division is slow, so halve the number of them.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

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

// _StringEditHanToZen in place: the narrow text at `text` becomes `wideLength` bytes there.
// Working from the end, no byte is overwritten before it is read. The only double-byte
// character the renderers write is the triangle, and only in front: it stays as it is.
inline void WidenInPlace(char* text, long long narrowLength, long long wideLength, bool triangle) {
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

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_FORMAT_RENDERPIECES_H
