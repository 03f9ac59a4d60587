// Exit statuses of lumonum, as --help documents them.
#ifndef LUMONUMBER_TOOLS_EXITSTATUS_H
#define LUMONUMBER_TOOLS_EXITSTATUS_H

namespace lumo {
namespace cli {

constexpr int kExitSuccess = 0;
// An expression, a number argument or a line of standard input could not be read.
constexpr int kExitBadInput = 1;
// The command line itself is wrong: unknown command or option, a bad option value.
constexpr int kExitUsage = 2;
// Every input was read, but a result carries the overflow flag (it is printed all the same).
constexpr int kExitOverflow = 3;
// Standard input could not be read or standard output could not be written.
constexpr int kExitIoError = 4;

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_EXITSTATUS_H
