// What the commands share when they read standard input line by line.
#ifndef LUMONUMBER_TOOLS_BATCH_H
#define LUMONUMBER_TOOLS_BATCH_H

#include <cstdio>

#include "ExitStatus.h"

namespace lumo {
namespace cli {

// What went wrong so far; the exit status follows from it.
struct Outcome {
    bool badInput = false;
    bool warned = false;  // a result reached the 18-digit limit, or --int-digits cut digits

    int Status() const {
        if (badInput) {
            return kExitBadInput;
        }
        return warned ? kExitOverflow : kExitSuccess;
    }
};

// True when file is a terminal (a person typing, or reading).
bool IsTerminal(std::FILE* file);

// On Windows, reads standard input as bytes, not as text, so that a "\r\n" or a byte 0x1A
// reaches the line reader as it is, and with rawOutput writes standard output as bytes too, so
// that lines passed through keep their own line ends. Nothing elsewhere; a terminal is left
// as it is.
void UseBinaryStreams(bool rawOutput);

// When standard input is a terminal, says on standard error what the command waits for, so
// that it does not wait silently: "lumonum: format: reading numbers from standard input...".
// Returns whether it is a terminal.
bool HintAtTerminal(const char* command, const char* items);

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_BATCH_H
