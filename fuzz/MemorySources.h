// Memory read as lumonum reads standard input, for the fuzz targets of its readers: whole, or
// in pieces of random sizes as a pipe hands them out; and bytes shown for a message.
#ifndef LUMONUMBER_FUZZ_MEMORYSOURCES_H
#define LUMONUMBER_FUZZ_MEMORYSOURCES_H

#include <cstddef>
#include <string>
#include <string_view>

#include "LineReader.h"

namespace lumo {
namespace detail {

// Bytes for a message: printable ASCII as it is, anything else as \xHH.
inline std::string Escape(std::string_view bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string shown = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\' && byte != '"') {
            shown += c;
        } else {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0x0F];
        }
    }
    return shown + "\"";
}

// Memory handed out in reads of random sizes, as a pipe does.
class PieceSource final : public lumo::cli::ByteSource {
public:
    PieceSource(std::string_view text, unsigned seed) : text_(text), state_(seed | 1U) {}

    std::size_t Read(char* data, std::size_t size) override {
        const std::size_t left = text_.size() - position_;
        std::size_t count = 1 + static_cast<std::size_t>(Random() % 23U);
        count = count < size ? count : size;
        count = count < left ? count : left;
        text_.copy(data, count, position_);
        position_ += count;
        return count;
    }
    bool Failed() const override { return false; }

private:
    unsigned Random() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

    std::string_view text_;
    std::size_t position_ = 0;
    unsigned state_;
};

class WholeSource final : public lumo::cli::ByteSource {
public:
    explicit WholeSource(std::string_view text) : text_(text) {}

    std::size_t Read(char* data, std::size_t size) override {
        const std::size_t count = text_.size() - position_ < size ? text_.size() - position_ : size;
        text_.copy(data, count, position_);
        position_ += count;
        return count;
    }
    bool Failed() const override { return false; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_FUZZ_MEMORYSOURCES_H
