// The Shift_JIS double-byte characters that the UTF-8 conversion knows.
#ifndef LUMONUMBER_SRC_TEXT_SHIFTJISTABLE_H
#define LUMONUMBER_SRC_TEXT_SHIFTJISTABLE_H

#include "text/ShiftJisBytes.h"

namespace lumo {
namespace detail {

// The Unicode code point of the double-byte character lead, trail: JIS X 0208 row 1, the
// triangle 0x81A2, and the full-width digits and letters of row 3. 0 for any other pair.
char32_t ShiftJisDoubleByteToUnicode(unsigned char lead, unsigned char trail);

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_TEXT_SHIFTJISTABLE_H
