// Texts written one after the other into one growing block, for the batch calls.
#ifndef LUMONUMBER_PYTHON_TEXT_ARENA_H
#define LUMONUMBER_PYTHON_TEXT_ARENA_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace lumo {
namespace python {

// Bytes appended at the end, with room that a writer may fill before committing it, so that a
// renderer writes straight into the block instead of into a string that is then copied. The
// block grows by doubling and is never filled before use (fresh memory is not written twice);
// data() may move when Room() or Reserve() grows it. Pure C++: safe without the GIL.
class TextArena {
public:
    const char* data() const { return bytes_.get(); }
    std::size_t size() const { return used_; }
    // The bytes that may be written at the end before they must be committed.
    std::size_t room() const { return capacity_ - used_; }

    // Room for `bytes` more, ahead of the writes. Throws std::bad_alloc (or std::length_error)
    // when memory runs out.
    void Reserve(std::size_t bytes) {
        if (room() < bytes) {
            Grow(bytes);
        }
    }

    // The end of the texts, with room for at least `bytes` more; throws as Reserve.
    char* Room(std::size_t bytes) {
        Reserve(bytes);
        return bytes_.get() + used_;
    }

    // Takes `bytes` written at the end into the texts; at most room().
    void Commit(std::size_t bytes) { used_ += bytes; }

    void Append(const char* text, std::size_t length) {
        if (length != 0) {
            std::memcpy(Room(length), text, length);
            used_ += length;
        }
    }

    // Counted texts: each text after its length, one byte for lengths below 255, else the byte
    // 255 and the length in the next 8 bytes, so that a run of texts takes a byte a text for
    // their ends instead of a table of offsets. Read them back with CountedTexts.
    void AppendCounted(const char* text, std::size_t length) {
        const std::size_t mark = BeginCounted();
        Append(text, length);
        EndCounted(mark);
    }

    // A counted text written in two steps: BeginCounted before its bytes are appended (or
    // written into Room() and committed), EndCounted(mark) after them.
    std::size_t BeginCounted() {
        *Room(1) = 0;
        return used_++;
    }

    void EndCounted(std::size_t mark) {
        const std::size_t length = used_ - mark - 1;
        if (length < kLongCount) {
            bytes_[mark] = static_cast<char>(length);
            return;
        }
        Reserve(sizeof(std::uint64_t));  // rare: the text moves up for the 8-byte length
        char* text = bytes_.get() + mark + 1;
        std::memmove(text + sizeof(std::uint64_t), text, length);
        bytes_[mark] = static_cast<char>(kLongCount);
        const std::uint64_t count = length;
        std::memcpy(text, &count, sizeof count);
        used_ += sizeof count;
    }

    static constexpr std::size_t kLongCount = 255;

private:
    void Grow(std::size_t bytes) {
        if (bytes > std::numeric_limits<std::size_t>::max() / 2 - used_) {
            throw std::length_error("text arena");
        }
        const std::size_t capacity = std::max({used_ + bytes, capacity_ * 2, kFirstBlock});
        std::unique_ptr<char[]> grown(new char[capacity]);
        if (used_ != 0) {
            std::memcpy(grown.get(), bytes_.get(), used_);
        }
        bytes_ = std::move(grown);
        capacity_ = capacity;
    }

    static constexpr std::size_t kFirstBlock = 4096;
    std::unique_ptr<char[]> bytes_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
};

// Reads back, in order, the counted texts of a TextArena from its data().
class CountedTexts {
public:
    explicit CountedTexts(const char* data) : next_(data) {}

    std::string_view Next() {
        std::size_t length = static_cast<unsigned char>(*next_++);
        if (length == TextArena::kLongCount) {
            std::uint64_t count = 0;
            std::memcpy(&count, next_, sizeof count);
            next_ += sizeof count;
            length = static_cast<std::size_t>(count);
        }
        const std::string_view text(next_, length);
        next_ += length;
        return text;
    }

    // Where the next text would start: the end of those read.
    const char* rest() const { return next_; }

private:
    const char* next_;
};

}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_TEXT_ARENA_H
