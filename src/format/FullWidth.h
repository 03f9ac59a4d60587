// The half-width to full-width table of the renderer (Shift_JIS codes of JIS X 0208).
#ifndef LUMONUMBER_SRC_FORMAT_FULLWIDTH_H
#define LUMONUMBER_SRC_FORMAT_FULLWIDTH_H

namespace lumo {
namespace detail {

// Full-width forms of the printable ASCII bytes 0x20..0x7E, as JIS X 0208 characters in
// Shift_JIS. 0x5C is the yen sign and 0x7E the overline, as JIS X 0201 reads them. JIS X 0208
// has no straight quotes, so '"' and '\'' take the closing quotation marks (U+201D, U+2019).
// clang-format off
inline constexpr unsigned short kFullWidthForms[0x7F - 0x20] = {
    // 0x20:  space   !       "       #       $       %       &       '
    0x8140, 0x8149, 0x8168, 0x8194, 0x8190, 0x8193, 0x8195, 0x8166,
    // 0x28:  (       )       *       +       ,       -       .       /
    0x8169, 0x816A, 0x8196, 0x817B, 0x8143, 0x817C, 0x8144, 0x815E,
    // 0x30:  0 .. 9
    0x824F, 0x8250, 0x8251, 0x8252, 0x8253, 0x8254, 0x8255, 0x8256, 0x8257, 0x8258,
    // 0x3A:  :       ;       <       =       >       ?       @
    0x8146, 0x8147, 0x8183, 0x8181, 0x8184, 0x8148, 0x8197,
    // 0x41:  A .. Z
    0x8260, 0x8261, 0x8262, 0x8263, 0x8264, 0x8265, 0x8266, 0x8267, 0x8268, 0x8269, 0x826A,
    0x826B, 0x826C, 0x826D, 0x826E, 0x826F, 0x8270, 0x8271, 0x8272, 0x8273, 0x8274, 0x8275,
    0x8276, 0x8277, 0x8278, 0x8279,
    // 0x5B:  [       yen     ]       ^       _       `
    0x816D, 0x818F, 0x816E, 0x814F, 0x8151, 0x814D,
    // 0x61:  a .. z
    0x8281, 0x8282, 0x8283, 0x8284, 0x8285, 0x8286, 0x8287, 0x8288, 0x8289, 0x828A, 0x828B,
    0x828C, 0x828D, 0x828E, 0x828F, 0x8290, 0x8291, 0x8292, 0x8293, 0x8294, 0x8295, 0x8296,
    0x8297, 0x8298, 0x8299, 0x829A,
    // 0x7B:  {       |       }       overline
    0x816F, 0x8162, 0x8170, 0x8150,
};
// clang-format on

// The double-byte Shift_JIS code (lead byte in bits 8..15) of the full-width form of a
// printable ASCII byte 0x20..0x7E, with 0x5C read as the yen sign; 0 for any other byte.
// Inline, so that the renderer's loop over a text reads the table directly.
inline unsigned FullWidthForm(unsigned char byte) {
    if (byte < 0x20 || byte > 0x7E) {
        return 0;
    }
    return kFullWidthForms[byte - 0x20];
}

// True for the first byte of a Shift_JIS double-byte character (0x81..0x9F, 0xE0..0xFC).
inline bool IsShiftJisLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_FORMAT_FULLWIDTH_H
