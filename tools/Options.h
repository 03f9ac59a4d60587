// The command line of lumonum: a command, render and input options, and operands.
#ifndef LUMONUMBER_TOOLS_OPTIONS_H
#define LUMONUMBER_TOOLS_OPTIONS_H

#include <string>
#include <vector>

#include "Fields.h"
#include "LumoNumberText.h"

namespace lumo {
namespace cli {

enum class Encoding { kUtf8, kShiftJis };

// The arguments of CLumoNumber::GetString and what lumonum adds around them.
struct RenderOptions {
    short flags = 0;
    short fieldWidth = -1;
    short integerWidth = -1;
    short decimalWidth = -1;
    short integerPosition = 0;
    Encoding encoding = Encoding::kUtf8;
    // format shows each number with the decimals it was written with (19.90 stays 19.90) unless
    // --decimals, --int-position, --round or --trim say otherwise; calc shows the result's own.
    bool writtenDecimals = false;
    // --unit: the value is shown in units of 10^unitExponent (3, 4 or 6), 0 for none.
    int unitExponent = 0;
    // --kanji: kanji numerals (lumo::ToKanji) instead of GetString.
    bool kanji = false;
    KanjiStyle kanjiStyle = KanjiStyle::kPlain;
    // --triangle-style black: ▲ in place of the △ of NUM_TRIANGLE.
    bool blackTriangle = false;
};

// How format reads standard input.
struct InputOptions {
    bool formatted = false;  // --input formatted: lumo::ParseFormatted instead of ParseStrict
    TextEncoding encoding = TextEncoding::kUtf8;  // --input-encoding, for formatted input
    FieldSelection fields;                        // --field; empty: the whole line is a number
    char delimiter = '\t';                        // --delimiter, or ',' with --csv
    bool csv = false;                             // --csv: RFC 4180 records
    unsigned long long headerLines = 0;           // --header N
};

enum class Command { kNone, kCalc, kFormat, kHelp, kVersion };

struct CommandLine {
    Command command = Command::kNone;
    RenderOptions render;
    InputOptions input;
    std::vector<std::string> operands;
};

// Reads argv. Options may stand anywhere before "--"; an argument that starts with '-' is an
// option only when a letter or a second '-' follows, so "-5" and "-(1+2)" are operands. Options
// that do nothing where they stand (--zero-fill without --int-digits, --comma with --kanji,
// --field with calc, ...) are usage errors. Returns false with a message for a usage error;
// bytes of the command line that are not printable ASCII are escaped in it (\x1B).
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& line, std::string& error);

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_OPTIONS_H
