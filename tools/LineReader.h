// Lines of a stream, read in large blocks: a file of any size, one line in memory at a time.
#ifndef LUMONUMBER_TOOLS_LINEREADER_H
#define LUMONUMBER_TOOLS_LINEREADER_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {
namespace cli {

class LineReader {
public:
    // Lines longer than this are not kept; Next reports them as too long.
    static constexpr std::size_t kMaxLineBytes = 1 << 20;

    explicit LineReader(std::FILE* file);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line, without its '\n' and a '\r' before it; a last line without '\n' counts.
    // The view lasts until the next call. tooLong is set for a line beyond kMaxLineBytes,
    // whose text is then not given. False at the end of the input or after a read error.
    bool Next(std::string_view& line, bool& tooLong);
    // True when reading failed (not at the mere end of the input).
    bool failed() const { return failed_; }

private:
    void Carry(const char* data, std::size_t size, bool& tooLong);

    std::FILE* file_;
    std::vector<char> block_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::string carry_;  // the start of a line that runs past the end of a block
    bool atEnd_ = false;
    bool failed_ = false;
};

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_LINEREADER_H
