// A text held as runs, each a short piece repeated a number of times, so that the reference
// text of a record at a place count near the int range ("7" and 2^31 zeros) has a length and
// a prefix without being written out.
#ifndef LUMONUMBER_FUZZ_RUNTEXT_H
#define LUMONUMBER_FUZZ_RUNTEXT_H

#include <cstddef>
#include <string>
#include <vector>

namespace lumo {
namespace detail {

class RunText {
public:
    struct Run {
        std::string piece;
        unsigned long long count;
    };

    RunText() = default;
    explicit RunText(std::string text) { Append(std::move(text)); }

    void Append(std::string text) { Repeat(std::move(text), 1); }
    void Append(const RunText& other) {
        for (const Run& run : other.runs_)
            Repeat(run.piece, run.count);
    }
    void Repeat(std::string piece, unsigned long long count) {
        if (piece.empty() || count == 0)
            return;
        if (!runs_.empty() && runs_.back().piece == piece)
            runs_.back().count += count;
        else
            runs_.push_back(Run{std::move(piece), count});
    }

    bool Empty() const { return runs_.empty(); }
    unsigned long long Length() const {
        unsigned long long length = 0;
        for (const Run& run : runs_)
            length += run.piece.size() * run.count;
        return length;
    }
    const std::vector<Run>& Runs() const { return runs_; }

    // The first min(n, Length()) bytes.
    std::string Prefix(unsigned long long n) const {
        std::string text;
        for (const Run& run : runs_) {
            for (unsigned long long k = 0; k < run.count; ++k) {
                if (text.size() >= n)
                    return text.substr(0, static_cast<std::size_t>(n));
                text += run.piece;
            }
        }
        return text.size() > n ? text.substr(0, static_cast<std::size_t>(n)) : text;
    }
    // The last min(n, Length()) bytes.
    std::string Suffix(unsigned long long n) const {
        std::string reversed;
        for (auto run = runs_.rbegin(); run != runs_.rend(); ++run) {
            for (unsigned long long k = 0; k < run->count; ++k) {
                if (reversed.size() >= n)
                    break;
                reversed.append(run->piece.rbegin(), run->piece.rend());
            }
        }
        std::string text(reversed.rbegin(), reversed.rend());
        return text.size() > n ? text.substr(text.size() - static_cast<std::size_t>(n)) : text;
    }

    // Whether any byte of the text satisfies the predicate.
    template <typename Predicate>
    bool Any(Predicate predicate) const {
        for (const Run& run : runs_) {
            for (const char c : run.piece) {
                if (predicate(c))
                    return true;
            }
        }
        return false;
    }

    // Each piece rewritten by a function of the piece, counts kept.
    template <typename Function>
    RunText Mapped(Function function) const {
        RunText mapped;
        for (const Run& run : runs_)
            mapped.Repeat(function(run.piece), run.count);
        return mapped;
    }

private:
    std::vector<Run> runs_;
};

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_FUZZ_RUNTEXT_H
