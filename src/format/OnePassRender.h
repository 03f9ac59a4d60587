// GetString's rendering steps in one pass.
#ifndef LUMONUMBER_SRC_FORMAT_ONEPASSRENDER_H
#define LUMONUMBER_SRC_FORMAT_ONEPASSRENDER_H

#include <string>

#include "LumoNumber.h"

namespace lumo {
namespace detail {

// What _ConvertChar, _StringEditSupplement, _StringEditComma, _StringEditAddSign,
// _StringEditHanToZen and _StringEditPosition make of the (already rounded) record, in that
// order. The lengths of every part are worked out first, then the bytes are written once
// into a string of the final length: the one allocation, none for texts of up to 15 bytes.
// The widths are those of GetString after its own clamping (-1 or more).
std::string RenderText(const CLumoNumber& number, short flags, short fieldWidth, short integerWidth,
                       short decimalWidth);

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_FORMAT_ONEPASSRENDER_H
