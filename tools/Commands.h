// The commands of lumonum; each returns the exit status.
#ifndef LUMONUMBER_TOOLS_COMMANDS_H
#define LUMONUMBER_TOOLS_COMMANDS_H

#include <cstdio>

#include "Options.h"

namespace lumo {
namespace cli {

int RunCalc(const CommandLine& line);
int RunFormat(const CommandLine& line);
// lumonum sum: exact totals of the chosen fields of standard input.
int RunSum(const CommandLine& line);
// lumonum calc --expr: an expression over the fields of each line of standard input.
int RunRows(const CommandLine& line);
void PrintHelp(std::FILE* file);
void PrintVersion(std::FILE* file);

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_COMMANDS_H
