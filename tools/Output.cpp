// Buffered standard output of lumonum, in the chosen encoding.
#include "Output.h"

#include "LumoNumberText.h"

namespace lumo {
namespace cli {

Output::Output(std::FILE* file, TextEncoding encoding)
    : file_(file), encoding_(encoding), buffer_(kBlockBytes + 4096, '\0') {}

void Output::AppendAsUtf8(std::string_view sjis) {
    converted_.clear();
    AppendShiftJisAsUtf8(sjis, converted_);
    WriteRaw(converted_);
}

// A piece longer than the room left: what is buffered goes out first, and a piece longer than
// the whole buffer (a field of 32767 full-width columns) makes it grow.
void Output::MakeRoom(std::size_t bytes) {
    Flush();
    if (bytes > buffer_.size()) {
        buffer_.resize(bytes);
    }
}

bool Output::Flush() {
    if (!failed_ && used_ > 0 && std::fwrite(buffer_.data(), 1, used_, file_) != used_) {
        failed_ = true;
    }
    used_ = 0;
    if (!failed_ && std::fflush(file_) != 0) {
        failed_ = true;
    }
    return !failed_;
}

}  // namespace cli
}  // namespace lumo
