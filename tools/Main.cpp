// lumonum: the LumoNumber library on the command line.
#include <cstdio>
#include <string>

#include "Commands.h"
#include "Diagnostics.h"
#include "ExitStatus.h"
#include "Options.h"

namespace {

// True when everything written to file has reached it.
bool WroteAll(std::FILE* file) {
    // The flush comes first, so that bytes still in the buffer can fail here; ferror then also
    // tells of a write that failed earlier.
    return std::fflush(file) == 0 && std::ferror(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace lumo::cli;
    CommandLine line;
    std::string error;
    // On failure error holds one message without a line end of its own, and nothing has been run
    // yet.
    if (!ParseCommandLine(argc, argv, line, error)) {
        Report(error);
        std::fputs("Try 'lumonum --help' for more information.\n", stderr);
        return kExitUsage;
    }
    switch (line.command) {
        case Command::kCalc:
            return RunCalc(line);
        case Command::kFormat:
            return RunFormat(line);
        case Command::kSum:
            return RunSum(line);
        case Command::kHelp:
            PrintHelp(stdout);
            // Help sent to a full disk or a closed pipe must not end in success, so the status
            // depends on the flush.
            return WroteAll(stdout) ? kExitSuccess : kExitIoError;
        case Command::kVersion:
            PrintVersion(stdout);
            return WroteAll(stdout) ? kExitSuccess : kExitIoError;
        case Command::kNone:
            break;
    }
    // Reached when the arguments were parsed without fault but none of them named a command.
    Report("no command given: use calc, format or sum");
    std::fputs("Try 'lumonum --help' for more information.\n", stderr);
    return kExitUsage;
}
