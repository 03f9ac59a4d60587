// What the commands share when they read standard input line by line.
#include "Batch.h"

#include <string>

#include "Diagnostics.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace lumo {
namespace cli {

// Finds out whether a standard stream is attached to a terminal, and uses the answer to switch
// redirected streams to binary mode on Windows and to prompt a person who is typing.
bool IsTerminal(std::FILE* file) {
#ifdef _WIN32
    return _isatty(_fileno(file)) != 0;
#else
    return isatty(fileno(file)) != 0;
#endif
}

void UseBinaryStreams(bool rawOutput) {
#ifdef _WIN32
    if (!IsTerminal(stdin)) {
        _setmode(_fileno(stdin), _O_BINARY);
    }
    // Without rawOutput the stream keeps its mode; in the C runtime's default text mode each "\n"
    // written becomes "\r\n".
    if (rawOutput && !IsTerminal(stdout)) {
        _setmode(_fileno(stdout), _O_BINARY);
    }
#else
    (void)rawOutput;
#endif
}

bool HintAtTerminal(const char* command, const char* items) {
    if (!IsTerminal(stdin)) {
        return false;
    }
#ifdef _WIN32
    const char* endKey = "Ctrl-Z and Enter";
#else
    const char* endKey = "Ctrl-D";
#endif
    Report(std::string(command) + ": reading " + items +
           " from standard input, one a line; end with " + endKey + " (lumonum --help for more)");
    return true;
}

}  // namespace cli
}  // namespace lumo
