// The half-width to full-width table of the renderer (Shift_JIS codes of JIS X 0208).
#ifndef LUMONUMBER_SRC_FORMAT_FULLWIDTH_H
#define LUMONUMBER_SRC_FORMAT_FULLWIDTH_H

namespace lumo {
namespace detail {

// The double-byte Shift_JIS code (lead byte in bits 8..15) of the full-width form of a
// printable ASCII byte 0x20..0x7E, with 0x5C read as the yen sign; 0 for any other byte.
unsigned FullWidthForm(unsigned char byte);

// True for the first byte of a Shift_JIS double-byte character (0x81..0x9F, 0xE0..0xFC).
inline bool IsShiftJisLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_FORMAT_FULLWIDTH_H
