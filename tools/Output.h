// Buffered standard output of lumonum, in the chosen encoding.
#ifndef LUMONUMBER_TOOLS_OUTPUT_H
#define LUMONUMBER_TOOLS_OUTPUT_H

#include <cstdio>
#include <string>
#include <string_view>

#include "Options.h"

namespace lumo {
namespace cli {

// Collects output and writes it in large blocks: one write for many lines, never a flush per
// line (unless asked for), which is what keeps batch mode fast. After a failed write nothing
// more is written and failed() stays true, so that callers stop at once.
class Output {
public:
    Output(std::FILE* file, Encoding encoding);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Rendered Shift_JIS text, converted to the output encoding.
    void WriteRendered(std::string_view sjis);
    // Bytes passed through as they are, such as the other fields of a line.
    void WriteRaw(std::string_view bytes) {
        if (!failed_) {
            buffer_.append(bytes.data(), bytes.size());
        }
    }
    // Ends a line: "\n", or the given line end of a line passed through.
    void EndLine(std::string_view end = "\n");
    // Rendered text and "\n".
    void WriteRenderedLine(std::string_view sjis) {
        WriteRendered(sjis);
        EndLine();
    }
    // An empty line, in place of a result that could not be made.
    void WriteEmptyLine() { EndLine(); }
    // Writes every line as soon as it ends, for a person typing at a terminal.
    void FlushEachLine(bool each) { flushEachLine_ = each; }
    // Writes what is buffered; false when a write has failed, now or before.
    bool Flush();
    bool failed() const { return failed_; }

private:
    std::FILE* file_;
    Encoding encoding_;
    std::string buffer_;
    bool flushEachLine_ = false;
    bool failed_ = false;
};

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_OUTPUT_H
