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

void Output::WriteRendered(std::string_view sjis) {
    if (failed_) {
        return;
    }
    bool ascii = true;
    for (const char c : sjis) {
        // Printable ASCII but the yen mark 0x5C reads the same in both encodings.
        ascii = ascii && c >= 0x20 && c < 0x7F && c != 0x5C;
    }
    if (encoding_ == Encoding::kUtf8 && !ascii) {
        AppendShiftJisAsUtf8(sjis, buffer_);
    } else {
        buffer_.append(sjis.data(), sjis.size());
    }
}

void Output::EndLine(std::string_view end) {
    if (failed_) {
        return;
    }
    buffer_.append(end.data(), end.size());
    if (flushEachLine_ || buffer_.size() >= kBlockSize) {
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
