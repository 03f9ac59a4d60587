// Byte classes of Shift_JIS, shared by the renderer, the C interface and the text services.
#ifndef LUMONUMBER_SRC_TEXT_SHIFTJISBYTES_H
#define LUMONUMBER_SRC_TEXT_SHIFTJISBYTES_H

namespace lumo {
namespace detail {

// True for the first byte of a Shift_JIS double-byte character (0x81..0x9F, 0xE0..0xFC).
inline bool IsShiftJisLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// True for a byte that may follow a Shift_JIS lead byte (0x40..0x7E, 0x80..0xFC).
inline bool IsShiftJisTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_TEXT_SHIFTJISBYTES_H
