// Windows code page 932 (Shift_JIS with the NEC and IBM extensions) as lookup tables, for the
// conversions between Shift_JIS and UTF-8 and for the readers of Shift_JIS text.
//
// The tables are data made by scripts/gen_cp932_table.py from iconv's CP932 converter and
// committed as src/text/Cp932Table.cpp. The single bytes are left to the code: 0x00..0x7F are
// ASCII, 0xA1..0xDF the half-width katakana U+FF61..U+FF9F, and 0x80, 0xA0, 0xFD..0xFF are no
// character.
#ifndef LUMONUMBER_SRC_TEXT_SHIFTJISTABLE_H
#define LUMONUMBER_SRC_TEXT_SHIFTJISTABLE_H

#include "text/ShiftJisBytes.h"

namespace lumo {
namespace detail {

// The tables, in src/text/Cp932Table.cpp.
//
// kCp932DoubleByteRows[kCp932LeadRow[lead]][trail - 0x40] is the code point of a lead byte and
// a trail byte (0x40..0xFC, as IsShiftJisTrailByte), 0 for none. Row 0 is empty: it serves
// every byte that is no lead byte, and the lead bytes without characters.
constexpr int kCp932TrailCount = 0xFC - 0x40 + 1;
constexpr int kCp932RowCount = 56;
extern const unsigned char kCp932LeadRow[256];
extern const char16_t kCp932DoubleByteRows[kCp932RowCount][kCp932TrailCount];

// kUnicodeToCp932Pages[kUnicodePage[c >> 8]][c & 0xFF] is the code of a code point c from
// U+0080 to U+FFFF, as UnicodeToShiftJis gives it; it holds 0 below U+0080, where ASCII is its
// own code. Page 0 is empty: it serves the 256-code-point pages without characters.
constexpr int kUnicodePageCount = 107;
extern const unsigned char kUnicodePage[256];
extern const unsigned short kUnicodeToCp932Pages[kUnicodePageCount][256];

// The same codes as kUnicodeToCp932Pages, for a code point from U+0080 to U+FFFF, from a table
// that the first call works out from kCp932DoubleByteRows (in src/text/Cp932Encoder.cpp):
// the lowest code by the order above, the single bytes 0xA1..0xDF, and the look-alikes listed
// below. Builds that define LUMONUMBER_CP932_ENCODER_AT_RUNTIME (the WebAssembly package, whose
// download the compiled-in table would make a third larger) use it instead of that table; the
// first call takes some tens of microseconds and 54 KB of static memory, and is thread-safe.
unsigned UnicodeToShiftJisWorkedOut(char32_t codePoint);

// The code point of the double-byte character lead, trail of code page 932: JIS X 0208, NEC
// row 13, the NEC-selected and the IBM extensions, and the user-defined area 0xF040..0xF9FC as
// the private-use code points U+E000..U+E757. 0 for a pair that is no character, whatever the
// two bytes are. 0x817C is U+FF0D and 0x815F U+FF3C, as the code page has them.
//   0x88, 0x9F -> U+4E9C     0x87, 0x40 -> U+2460     0xF0, 0x40 -> U+E000
//   0x85, 0x40 -> 0          0x81, 0x7F -> 0          0x41, 0x42 -> 0
inline char32_t ShiftJisDoubleByteToUnicode(unsigned char lead, unsigned char trail) {
    if (!IsShiftJisTrailByte(trail)) {
        return 0;
    }
    return kCp932DoubleByteRows[kCp932LeadRow[lead]][trail - 0x40];
}

// The code page 932 code of codePoint: a single byte (0x01..0x7F, 0xA1..0xDF) or lead << 8 |
// trail; 0 when the code page has none (and for U+0000, whose code is the byte 0).
//  - Where one character has several codes, the one Windows writes: the JIS X 0208 code, then
//    NEC row 13, then the IBM extensions over the NEC-selected IBM extensions.
//  - A few characters without a code of their own take the code of their look-alike, as
//    iconv's CP932 writes them: U+00A5 -> 0x5C, U+203E -> 0x7E, U+2212 -> 0x817C,
//    U+301C -> 0x8160, U+2016 -> 0x8161, U+2014 -> 0x815C, U+00A2 -> 0x8191,
//    U+00A3 -> 0x8192, U+00AC -> 0x81CA.
//   U+4E9C -> 0x889F     U+2160 -> 0x8754 (not 0xFA4A)     U+2170 -> 0xFA40 (not 0xEEEF)
//   U+005C -> 0x5C       U+FF71 -> 0xB1                    U+00E9 -> 0, U+1F600 -> 0
inline unsigned UnicodeToShiftJis(char32_t codePoint) {
    if (codePoint < 0x80) {
        return static_cast<unsigned>(codePoint);
    }
    if (codePoint > 0xFFFF) {
        return 0;
    }
#if defined(LUMONUMBER_CP932_ENCODER_AT_RUNTIME)
    return UnicodeToShiftJisWorkedOut(codePoint);
#else
    return kUnicodeToCp932Pages[kUnicodePage[codePoint >> 8]][codePoint & 0xFF];
#endif
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_TEXT_SHIFTJISTABLE_H
