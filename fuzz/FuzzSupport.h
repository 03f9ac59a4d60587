// What every fuzz target shares: a reader that turns the fuzzer's bytes into arguments, and
// the check that stops the run with a message when an invariant fails.
#ifndef LUMONUMBER_FUZZ_FUZZSUPPORT_H
#define LUMONUMBER_FUZZ_FUZZSUPPORT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// A failed check prints where and why, then aborts, which libFuzzer and the replay runner both
// report as a finding. The message is built only on failure.
#define LUMO_FUZZ_CHECK(condition, message)                                         \
    do {                                                                            \
        if (!(condition))                                                           \
            ::lumo::detail::FuzzFailure(__FILE__, __LINE__, #condition, (message)); \
    } while (false)

namespace lumo {
namespace detail {

[[noreturn]] inline void FuzzFailure(const char* file, int line, const char* condition,
                                     const std::string& message) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n  %s\n", file, line, condition, message.c_str());
    std::fflush(stderr);
    std::abort();
}

// Reads the input front to back; past the end every value reads as zero, so that any input,
// however short, is a complete program.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return position_ >= size_; }

    std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }

    // The next `bytes` bytes, little-endian, as an unsigned number.
    unsigned long long Bits(int bytes) {
        unsigned long long bits = 0;
        for (int i = 0; i < bytes; ++i)
            bits |= static_cast<unsigned long long>(Byte()) << (8 * i);
        return bits;
    }

    short Short() { return static_cast<short>(static_cast<std::int16_t>(Bits(2))); }
    int Int() { return static_cast<int>(static_cast<std::int32_t>(Bits(4))); }
    long long LongLong() { return static_cast<long long>(static_cast<std::int64_t>(Bits(8))); }

    double Double() {
        const unsigned long long bits = Bits(8);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    float Float() {
        const auto bits = static_cast<std::uint32_t>(Bits(4));
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // Up to `limit` bytes, their count first.
    std::string Text(std::size_t limit) {
        std::size_t length = Byte();
        if (length > limit)
            length = limit;
        std::string text;
        while (length-- > 0 && !Empty())
            text += static_cast<char>(Byte());
        return text;
    }

    // A small width or position: mostly near the useful range, now and then any short.
    short Width() {
        const std::uint8_t kind = Byte();
        if (kind < 0xF0)
            return static_cast<short>(static_cast<int>(kind % 72) - 2);
        return Short();
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_FUZZ_FUZZSUPPORT_H
