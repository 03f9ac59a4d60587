// Rendering of one value with the options of the command line.
#include "Render.h"

namespace lumo {
namespace cli {

NumberFormatter ShiftJisFormatter(const FormatOptions& options) {
    // Works on a copy: the caller's options keep the output encoding, which is still needed to
    // convert text that the formatter did not make.
    FormatOptions shiftJis = options;
    shiftJis.encoding = TextEncoding::kShiftJis;
    return NumberFormatter(shiftJis);
}

const char kOverflowWarning[] =
    "warning: the result reached the 18-digit limit and carries the overflow flag; any digits "
    "beyond its 18 leading ones are cut";

std::string DigitsCutWarning(short integerWidth) {
    return "warning: --int-digits " + std::to_string(integerWidth) +
           " cuts leading integer digits off the value";
}

// position counts from 0 and the message from 1, so position 4 is shown as byte 5. cut.exact is
// read only when exactFits says that it holds the result.
std::string AlignmentCutWarning(const AlignmentCut& cut) {
    std::string warning = std::string("warning: the '") + cut.op + "' at byte " +
                          std::to_string(cut.position + 1) +
                          " cut digits off an operand to align the two within 18 digits; its "
                          "exact result ";
    warning += cut.exactFits ? "is " + cut.exact.GetString(0) : "needs more than 18 digits";
    return warning;
}

}  // namespace cli
}  // namespace lumo
