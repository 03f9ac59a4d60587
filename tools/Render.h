// Rendering of one value with the options of the command line: the library's formatter, in
// Shift_JIS, which Output converts to the output encoding; and the warnings of its notes.
#ifndef LUMONUMBER_TOOLS_RENDER_H
#define LUMONUMBER_TOOLS_RENDER_H

#include <string>

#include "Expression.h"
#include "LumoNumberFormat.h"

namespace lumo {
namespace cli {

// The formatter of the options, writing the library's Shift_JIS bytes whatever the output
// encoding: lumonum looks for delimiters in them and converts whole blocks of output at once.
NumberFormatter ShiftJisFormatter(const FormatOptions& options);

// The warnings for the two notes, after "warning: ".
extern const char kOverflowWarning[];
std::string DigitsCutWarning(short integerWidth);
// The warning for a sum or difference whose alignment cut digits, with its exact result.
std::string AlignmentCutWarning(const AlignmentCut& cut);

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_RENDER_H
