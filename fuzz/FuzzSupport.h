// What every fuzz target shares: a reader that turns the fuzzer's bytes into arguments, and
// the check that stops the run with a message when an invariant fails.
#ifndef LUMONUMBER_FUZZ_FUZZSUPPORT_H
#define LUMONUMBER_FUZZ_FUZZSUPPORT_H

#include <climits>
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

    // 64-bit values: mostly the ones near the limits, where the rules change.
    long long Value() {
        static const long long kSpecial[] = {0,
                                             1,
                                             -1,
                                             5,
                                             99999999,
                                             100000000,
                                             999999999,
                                             1000000000,
                                             123456789012345678LL,
                                             99999999999999999LL,
                                             100000000000000000LL,
                                             999999999999999998LL,
                                             999999999999999999LL,
                                             1000000000000000000LL,
                                             -999999999999999998LL,
                                             -999999999999999999LL,
                                             -1000000000000000000LL,
                                             9223372036854775807LL,
                                             -9223372036854775807LL - 1};
        const std::uint8_t kind = Byte();
        if (kind < 64)
            return kSpecial[kind % (sizeof kSpecial / sizeof kSpecial[0])];
        if (kind < 128)
            return Int();
        if (kind < 160)
            return static_cast<signed char>(Byte());
        return LongLong();
    }

    // Place counts: mostly -12..35, else any short, a count near either end of the int range,
    // or any int.
    int Place() {
        const std::uint8_t kind = Byte();
        if (kind < 0xC0)
            return static_cast<int>(kind % 48) - 12;
        if (kind < 0xD8)
            return Short();
        if (kind < 0xE8)
            return INT_MAX - Byte();
        if (kind < 0xF8)
            return INT_MIN + Byte();
        return Int();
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
