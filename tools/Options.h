// The command line of lumonum: a command, format and input options, and operands.
#ifndef LUMONUMBER_TOOLS_OPTIONS_H
#define LUMONUMBER_TOOLS_OPTIONS_H

#include <string>
#include <vector>

#include "Fields.h"
#include "LumoNumberFormat.h"
#include "LumoNumberText.h"

namespace lumo {
namespace cli {

// What an empty field or line (no text, or spaces only) stands for.
enum class EmptyCells {
    kKeep,   // passed through unchanged, no error (the default)
    kError,  // a fault, as any text that is no number
    kZero,   // the number 0
};

// How format, sum and calc --expr read standard input.
struct InputOptions {
    bool formatted = false;  // --input formatted: lumo::ParseFormatted instead of ParseStrict
    TextEncoding encoding = TextEncoding::kUtf8;  // --input-encoding, for formatted input
    FieldSelection fields;                        // --field; empty: the whole line is a number
    char delimiter = '\t';                        // --delimiter, or ',' with --csv
    bool csv = false;                             // --csv: RFC 4180 records
    unsigned long long headerLines = 0;           // --header [N]
    EmptyCells empty = EmptyCells::kKeep;         // --empty
    FieldSelection groupBy;                       // sum --group-by FIELD: one field
    std::string expression;                       // calc --expr: an expression over fields
    std::string appendName;                       // calc --append NAME: the new field's header
};

enum class Command { kNone, kCalc, kFormat, kSum, kHelp, kVersion };

struct CommandLine {
    Command command = Command::kNone;
    // The library's format options, read through its table; calc shows its results trimmed.
    FormatOptions format;
    InputOptions input;
    std::vector<std::string> operands;
};

// Reads argv. Options may stand anywhere before "--"; an argument that starts with '-' is an
// option only when a letter or a second '-' follows, so "-5" and "-(1+2)" are operands. Options
// that do nothing where they stand (--zero-fill without --int-digits, --comma with --kanji,
// --field with calc, ...) are usage errors. Returns false with a message for a usage error;
// bytes of the command line that are not printable ASCII are escaped in it (\x1B).
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& line, std::string& error);

// The help lines of every option, format options first, as --help shows them: the option
// with its value, then its help from column 25.
std::string FormatOptionsHelp();
// The one-letter name of a format option (-w for --width), or 0.
char ShortNameOf(FormatOptionId id);
std::string InputOptionsHelp();
std::string OtherOptionsHelp();

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_OPTIONS_H
