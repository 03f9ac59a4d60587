// The option lists of lumonum's manual page, made from the option tables as --help is.
#ifndef LUMONUMBER_TOOLS_MANUAL_H
#define LUMONUMBER_TOOLS_MANUAL_H

#include <string>

namespace lumo {
namespace cli {

// The format options as man(7) paragraphs: ".TP", the option in bold with its value in
// italics, then its help, with '-' as "\-" and characters beyond ASCII as \[uXXXX].
std::string FormatOptionsManual();

// The marks around the generated list in docs/lumonum.1; scripts/update_manual.sh writes what
// lies between them.
extern const char kManualBegin[];
extern const char kManualEnd[];

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_MANUAL_H
