// Lines of a stream, read in large blocks.
#include "LineReader.h"

#include <cstring>
#include <utility>

namespace lumo {
namespace cli {

std::size_t FileSource::Read(char* data, std::size_t size) {
    if (!lineAtATime_) {
        return std::fread(data, 1, size, file_);
    }
    std::size_t count = 0;
    while (count < size) {
        const int c = std::getc(file_);
        if (c == EOF) {
            break;
        }
        data[count++] = static_cast<char>(c);
        if (c == '\n') {
            break;
        }
    }
    return count;
}

LineReader::LineReader(ByteSource& source, std::size_t blockBytes, std::size_t maxLineBytes)
    : source_(source),
      maxLineBytes_(maxLineBytes == 0 ? 1 : maxLineBytes),
      block_(blockBytes == 0 ? 1 : blockBytes) {}

// Holds the bytes of a line that runs past a block, or spills them once the line is known to be
// too long. One byte beyond the limit is held, as it may be the '\r' of the line end.
void LineReader::Keep(const char* data, std::size_t size) {
    if (!tooLong_ && carry_.size() + size > maxLineBytes_ + 1) {
        tooLong_ = true;
        if (spill_) {
            spill_(carry_);
        }
        carry_.clear();
    }
    if (tooLong_) {
        if (spill_ && size > 0) {
            spill_(std::string_view(data, size));
        }
        return;
    }
    carry_.append(data, size);
}

void LineReader::Finish(std::string_view raw, bool newline, Line& line) {
    if (!tooLong_) {
        const bool carriageReturn = !raw.empty() && raw.back() == '\r';
        const std::size_t length = raw.size() - (carriageReturn ? 1 : 0);
        if (length <= maxLineBytes_) {
            line.text = raw.substr(0, length);
            line.end = carriageReturn ? (newline ? "\r\n" : "\r") : (newline ? "\n" : "");
            return;
        }
        tooLong_ = true;
        if (spill_) {
            spill_(raw);
        }
    }
    line.tooLong = true;
    line.end = newline ? "\n" : "";
}

bool LineReader::Next(Line& line) {
    line = Line();
    carry_.clear();
    tooLong_ = false;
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
                    Finish(std::string_view(start, length), true, line);
                } else {
                    Keep(start, length);
                    Finish(carry_, true, line);
                }
                return true;
            }
            Keep(start, available);
            carrying = true;
            begin_ = end_;
        }
        if (atEnd_) {
            if (carrying) {
                Finish(carry_, false, line);
                return true;
            }
            return false;
        }
        begin_ = 0;
        end_ = source_.Read(block_.data(), block_.size());
        if (end_ == 0) {
            atEnd_ = true;
            failed_ = source_.Failed();
        }
    }
}

}  // namespace cli
}  // namespace lumo
