// Buffered standard output of lumonum, in the chosen encoding.
#ifndef LUMONUMBER_TOOLS_OUTPUT_H
#define LUMONUMBER_TOOLS_OUTPUT_H

#include <cstdio>
#include <cstring>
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
    Output(std::FILE* file, TextEncoding encoding);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Rendered Shift_JIS text, converted to the output encoding.
    void WriteRendered(std::string_view sjis) {
        if (encoding_ == TextEncoding::kUtf8 && !ReadsTheSameInUtf8(sjis)) {
            AppendAsUtf8(sjis);
        } else {
            WriteRaw(sjis);
        }
    }
    // Bytes passed through as they are, such as the other fields of a line.
    void WriteRaw(std::string_view bytes) {
        if (bytes.empty()) {
            return;  // its data may be null, which memcpy must not be given even for 0 bytes
        }
        if (bytes.size() > buffer_.size() - used_) {
            MakeRoom(bytes.size());
        }
        // The copy is inline, so that the many short pieces of a line cost no call.
        std::memcpy(&buffer_[used_], bytes.data(), bytes.size());
        used_ += bytes.size();
    }
    // Ends a line: "\n", or the given line end of a line passed through.
    void EndLine(std::string_view end = "\n") {
        WriteRaw(end);
        if (flushEachLine_ || used_ >= kBlockBytes) {
            Flush();
        }
    }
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
    static constexpr std::size_t kBlockBytes = 1 << 18;

    // Printable ASCII but 0x5C, the yen mark of Shift_JIS and a backslash in UTF-8.
    static bool ReadsTheSameInUtf8(std::string_view sjis) {
        unsigned other = 0;
        for (const char c : sjis) {
            const unsigned byte = static_cast<unsigned char>(c);
            other |=
                static_cast<unsigned>(byte - 0x20U > 0x5EU) | static_cast<unsigned>(byte == 0x5CU);
        }
        return other == 0;
    }
    void AppendAsUtf8(std::string_view sjis);
    void MakeRoom(std::size_t bytes);

    std::FILE* file_;
    TextEncoding encoding_;
    std::string buffer_;  // its whole size is room; the first used_ bytes are output
    std::size_t used_ = 0;
    std::string converted_;
    bool flushEachLine_ = false;
    bool failed_ = false;
};

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_OUTPUT_H
