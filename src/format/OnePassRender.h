// GetString's rendering steps in one pass, into a string or into a caller's buffer: the
// renderer that takes every input, last in GetString's route (Renderers.h).
#ifndef LUMONUMBER_SRC_FORMAT_ONEPASSRENDER_H
#define LUMONUMBER_SRC_FORMAT_ONEPASSRENDER_H

#include <cstddef>
#include <string>

#include "LumoNumber.h"

namespace lumo {
namespace detail {

// What _ConvertChar, _StringEditSupplement, _StringEditComma, _StringEditAddSign,
// _StringEditHanToZen and _StringEditPosition make of the (already rounded) record, in that
// order. The lengths of every part are worked out first, then the bytes are written once,
// front to back. The widths are those of GetString after its own clamping (-1 or more).

// The whole text in a string of its final length: the one allocation, none for texts of up
// to 15 bytes.
std::string RenderText(const CLumoNumber& number, short flags, short fieldWidth, short integerWidth,
                       short decimalWidth);

// The longest prefix of whole characters of that text that fits `room` bytes, written to
// `out` (nothing is written at out[room] or beyond; no terminating zero). Returns the length
// of the whole text; `written` receives the bytes written. Time and memory depend on `room`,
// not on the length of the text: long runs of zeros and fills are counted, not written.
unsigned long long RenderTextPrefix(const CLumoNumber& number, short flags, short fieldWidth,
                                    short integerWidth, short decimalWidth, char* out,
                                    std::size_t room, std::size_t& written);

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_FORMAT_ONEPASSRENDER_H
