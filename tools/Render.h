// Rendering of one result with the options of the command line.
#ifndef LUMONUMBER_TOOLS_RENDER_H
#define LUMONUMBER_TOOLS_RENDER_H

#include <string>

#include "LumoNumber.h"
#include "Options.h"

namespace lumo {
namespace cli {

// GetString with the options' flags and widths: Shift_JIS bytes.
std::string Render(const CLumoNumber& value, const RenderOptions& options);

// True when the value shown carries the overflow flag: the value itself, or the value as the
// rounding of the options leaves it (rounding 999999999999999999.5 up needs 19 digits).
bool ShownValueOverflows(const CLumoNumber& value, const RenderOptions& options);

// The warning for such a value.
extern const char kOverflowWarning[];

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_RENDER_H
