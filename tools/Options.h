// The command line of lumonum: a command, render options and operands.
#ifndef LUMONUMBER_TOOLS_OPTIONS_H
#define LUMONUMBER_TOOLS_OPTIONS_H

#include <string>
#include <vector>

namespace lumo {
namespace cli {

enum class Encoding { kUtf8, kShiftJis };

// The arguments of CLumoNumber::GetString, and the encoding of the output.
struct RenderOptions {
    short flags = 0;
    short fieldWidth = -1;
    short integerWidth = -1;
    short decimalWidth = -1;
    short integerPosition = 0;
    Encoding encoding = Encoding::kUtf8;
};

enum class Command { kNone, kCalc, kFormat, kHelp, kVersion };

struct CommandLine {
    Command command = Command::kNone;
    RenderOptions render;
    std::vector<std::string> operands;
};

// Reads argv. Options may stand anywhere before "--"; an argument that starts with '-' is an
// option only when a letter or a second '-' follows, so "-5" and "-(1+2)" are operands.
// Returns false with a message for a usage error.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& line, std::string& error);

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_OPTIONS_H
