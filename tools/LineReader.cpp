// Lines of a stream, read in large blocks.
#include "LineReader.h"

#include <cstring>

namespace {

constexpr std::size_t kBlockSize = 1 << 18;

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace

namespace lumo {
namespace cli {

LineReader::LineReader(std::FILE* file) : file_(file), block_(kBlockSize) {}

void LineReader::Carry(const char* data, std::size_t size, bool& tooLong) {
    if (tooLong || carry_.size() + size > kMaxLineBytes) {
        // The rest of an overlong line is skipped up to its end, never stored.
        tooLong = true;
        carry_.clear();
        return;
    }
    carry_.append(data, size);
}

bool LineReader::Next(std::string_view& line, bool& tooLong) {
    tooLong = false;
    carry_.clear();
    bool carrying = false;
    for (;;) {
        if (begin_ < end_) {
            const char* start = block_.data() + begin_;
            const std::size_t available = end_ - begin_;
            const void* newline = std::memchr(start, '\n', available);
            if (newline != nullptr) {
                const std::size_t length =
                    static_cast<std::size_t>(static_cast<const char*>(newline) - start);
                begin_ += length + 1;
                if (!carrying) {
                    // The common case: the line lies whole in the block, no copy.
                    tooLong = length > kMaxLineBytes;
                    line = tooLong ? std::string_view() : std::string_view(start, length);
                } else {
                    Carry(start, length, tooLong);
                    line = WithoutCarriageReturn(carry_);
                }
                line = WithoutCarriageReturn(line);
                return true;
            }
            Carry(start, available, tooLong);
            carrying = true;
            begin_ = end_;
        }
        if (atEnd_) {
            if (carrying) {
                line = WithoutCarriageReturn(carry_);
                return true;
            }
            return false;
        }
        begin_ = 0;
        end_ = std::fread(block_.data(), 1, block_.size(), file_);
        if (end_ == 0) {
            atEnd_ = true;
            failed_ = std::ferror(file_) != 0;
        }
    }
}

}  // namespace cli
}  // namespace lumo
