// Texts written one after the other into one growing block, for the batch calls.
#ifndef LUMONUMBER_PYTHON_TEXT_ARENA_H
#define LUMONUMBER_PYTHON_TEXT_ARENA_H

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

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

    void Clear() { used_ = 0; }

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

}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_TEXT_ARENA_H
