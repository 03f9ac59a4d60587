// Buffered standard output of lumonum, in the chosen encoding.
#include "Output.h"

#include "LumoNumberText.h"

namespace {

constexpr std::size_t kBlockSize = 1 << 18;

}  // namespace

namespace lumo {
namespace cli {

Output::Output(std::FILE* file, Encoding encoding) : file_(file), encoding_(encoding) {
    buffer_.reserve(kBlockSize + 4096);
}

void Output::WriteRenderedLine(std::string_view sjis) {
    if (encoding_ == Encoding::kUtf8) {
        AppendShiftJisAsUtf8(sjis, buffer_);
    } else {
        buffer_.append(sjis.data(), sjis.size());
    }
    buffer_ += '\n';
    FlushWhenFull();
}

void Output::WriteEmptyLine() {
    buffer_ += '\n';
    FlushWhenFull();
}

void Output::FlushWhenFull() {
    if (buffer_.size() >= kBlockSize) {
        Flush();
    }
}

bool Output::Flush() {
    if (!failed_ && !buffer_.empty() &&
        std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
        failed_ = true;
    }
    buffer_.clear();
    if (!failed_ && std::fflush(file_) != 0) {
        failed_ = true;
    }
    return !failed_;
}

}  // namespace cli
}  // namespace lumo
