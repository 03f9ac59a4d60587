// Rendering of one result with the options of the command line.
#include "Render.h"

namespace lumo {
namespace cli {

const char kOverflowWarning[] =
    "warning: the result overflows 18 digits; only its leading 18 digits are kept";

std::string Render(const CLumoNumber& value, const RenderOptions& options) {
    return value.GetString(options.flags, options.fieldWidth, options.integerWidth,
                           options.decimalWidth, options.integerPosition);
}

bool ShownValueOverflows(const CLumoNumber& value, const RenderOptions& options) {
    if (value.IsOverflow()) {
        return true;
    }
    // GetString rounds a copy and does not tell; Round on a copy of our own does, at the same
    // position: the integer position first, else the decimal width with a rounding bit.
    const int roundingBits = NUM_FLOOR | NUM_ROUNDUP | NUM_ROUNDHALF;
    CLumoNumber rounded = value;
    if (options.integerPosition > 0) {
        rounded.Round(options.flags, options.integerPosition);
    } else if (options.decimalWidth >= 0 && (options.flags & roundingBits) != 0) {
        rounded.Round(options.flags, static_cast<short>(-options.decimalWidth));
    } else {
        return false;
    }
    return rounded.IsOverflow() != 0;
}

}  // namespace cli
}  // namespace lumo
