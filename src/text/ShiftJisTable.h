// The Shift_JIS double-byte characters that the UTF-8 conversion knows.
#ifndef LUMONUMBER_SRC_TEXT_SHIFTJISTABLE_H
#define LUMONUMBER_SRC_TEXT_SHIFTJISTABLE_H

namespace lumo {
namespace detail {

// True for a byte that may follow a Shift_JIS lead byte (0x40..0x7E, 0x80..0xFC).
inline bool IsShiftJisTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// The Unicode code point of the double-byte character lead, trail: JIS X 0208 row 1, the
// triangle 0x81A2, and the full-width digits and letters of row 3. 0 for any other pair.
char32_t ShiftJisDoubleByteToUnicode(unsigned char lead, unsigned char trail);

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_TEXT_SHIFTJISTABLE_H
