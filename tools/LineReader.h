// Lines of a stream, read in large blocks: a file of any size, one line in memory at a time.
#ifndef LUMONUMBER_TOOLS_LINEREADER_H
#define LUMONUMBER_TOOLS_LINEREADER_H

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {
namespace cli {

// Where LineReader gets its bytes: a file, or, in tests and the fuzzer, memory in pieces.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to size (at least 1) bytes into data; returns how many, 0 only at the end of the
    // input or on an error. Fewer than size bytes do not mean the end.
    virtual std::size_t Read(char* data, std::size_t size) = 0;
    // True when reading ended in an error rather than at the end of the input.
    virtual bool Failed() const = 0;
};

// A stdio stream read in whole blocks (fread), or, with lineAtATime, up to each '\n' so that a
// line typed at a terminal is answered at once.
class FileSource final : public ByteSource {
public:
    explicit FileSource(std::FILE* file, bool lineAtATime = false)
        : file_(file), lineAtATime_(lineAtATime) {}
    std::size_t Read(char* data, std::size_t size) override;
    bool Failed() const override { return std::ferror(file_) != 0; }

private:
    std::FILE* file_;
    bool lineAtATime_;
};

// One line as Next gives it.
struct Line {
    // The bytes of the line without its line end; empty for a line that is too long.
    std::string_view text;
    // The line end that followed it: "\n", "\r\n", or for a last line without '\n', "" or "\r".
    // For a line that is too long, "\n" or "" (a '\r' before the '\n' went to the spill).
    std::string_view end;
    bool tooLong = false;
};

class LineReader {
public:
    // Lines longer than this (without their line end) are not kept; Next reports them.
    static constexpr std::size_t kMaxLineBytes = 1 << 20;
    static constexpr std::size_t kBlockBytes = 1 << 18;

    // Receives every byte of a line that is too long, in order, as it is read, so that a caller
    // can pass such a line on without holding it.
    using Spill = std::function<void(std::string_view bytes)>;

    // blockBytes and maxLineBytes (both at least 1) are for tests and the fuzzer.
    explicit LineReader(ByteSource& source, std::size_t blockBytes = kBlockBytes,
                        std::size_t maxLineBytes = kMaxLineBytes);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Lines that are too long go to spill from now on; without one they are skipped.
    void SetSpill(Spill spill) { spill_ = std::move(spill); }

    // The next line; its views last until the next call. A last line without '\n' counts; an
    // input that ends with '\n' has no empty line after it. False at the end of the input or
    // after a read error.
    //   "1\r\n2\n" -> "1" "\r\n", "2" "\n";   "1\n\n" -> "1", "";   "5\r\r\n" -> "5\r" "\r\n"
    bool Next(Line& line);
    // The bytes read ahead of the next line: they start where the next Next would start and
    // end anywhere, inside a line too. Empty when the block is used up. For readers that take
    // whole lines from the block themselves (see Skip); the view lasts until the next call of
    // Next.
    std::string_view Buffered() const {
        return std::string_view(block_.data() + begin_, end_ - begin_);
    }
    // Marks the first bytes of Buffered() as read: whole lines, each with its '\n', which
    // Next then does not give. A size beyond Buffered() is taken as all of it.
    void Skip(std::size_t bytes) { begin_ += bytes < end_ - begin_ ? bytes : end_ - begin_; }
    // True when reading failed (not at the mere end of the input).
    bool failed() const { return failed_; }
    std::size_t maxLineBytes() const { return maxLineBytes_; }

private:
    void Keep(const char* data, std::size_t size);
    void Finish(std::string_view raw, bool newline, Line& line);

    ByteSource& source_;
    std::size_t maxLineBytes_;
    Spill spill_;
    std::vector<char> block_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::string carry_;  // the start of a line that runs past the end of a block
    bool tooLong_ = false;
    bool atEnd_ = false;
    bool failed_ = false;
};

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_LINEREADER_H
