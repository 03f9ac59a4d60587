// Buffered standard output of lumonum, in the chosen encoding.
#ifndef LUMONUMBER_TOOLS_OUTPUT_H
#define LUMONUMBER_TOOLS_OUTPUT_H

#include <cstdio>
#include <string>
#include <string_view>

#include "Options.h"

namespace lumo {
namespace cli {

// Collects lines and writes them in large blocks: one write for many lines, never a flush per
// line, which is what keeps batch mode fast.
class Output {
public:
    Output(std::FILE* file, Encoding encoding);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Rendered Shift_JIS text and a line end, converted to the output encoding.
    void WriteRenderedLine(std::string_view sjis);
    // An empty line, in place of a result that could not be made.
    void WriteEmptyLine();
    // Writes what is buffered; false when a write has failed, now or before.
    bool Flush();

private:
    void FlushWhenFull();

    std::FILE* file_;
    Encoding encoding_;
    std::string buffer_;
    bool failed_ = false;
};

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_OUTPUT_H
