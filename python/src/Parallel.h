// Batch work split over threads, for the calls that run with the GIL released.
#ifndef LUMONUMBER_PYTHON_PARALLEL_H
#define LUMONUMBER_PYTHON_PARALLEL_H

#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace lumo {
namespace python {

// The threads a batch call uses when not told: the processors this process may run on (its
// affinity mask where the system has one), at least 1.
unsigned DefaultThreadCount();

// The largest thread count a caller may ask for; more are taken as this many.
constexpr unsigned kMostThreads = 256;

// How many contiguous parts `count` items are split into: at most `threads`, each of at least
// `leastPerPart` items, and at least one.
inline std::size_t PartCount(std::size_t count, unsigned threads, std::size_t leastPerPart) {
    const std::size_t byWork = leastPerPart == 0 ? count : count / leastPerPart;
    std::size_t parts = threads < byWork ? threads : byWork;
    return parts == 0 ? 1 : parts;
}

// The first item of part `part` of `parts` over `count` items (PartBegin(parts, ...) is count).
inline std::size_t PartBegin(std::size_t part, std::size_t parts, std::size_t count) {
    return count / parts * part + (part < count % parts ? part : count % parts);
}

// Runs work(part, begin, end) for each of `parts` parts of [0, count), part 0 on the calling
// thread and every other on a thread of its own, and returns when all have ended. The first
// exception that a part throws (by part order) is thrown again here after that; a thread that
// cannot be started leaves its part to the calling thread. work must not touch Python objects.
template <typename Work>
void RunInParts(std::size_t count, std::size_t parts, Work&& work) {
    if (parts <= 1) {
        work(std::size_t{0}, std::size_t{0}, count);
        return;
    }
    std::vector<std::exception_ptr> failures(parts);
    auto runPart = [&](std::size_t part) {
        try {
            work(part, PartBegin(part, parts, count), PartBegin(part + 1, parts, count));
        } catch (...) {
            failures[part] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    std::vector<std::size_t> leftOver;
    threads.reserve(parts - 1);
    leftOver.reserve(parts - 1);
    for (std::size_t part = 1; part < parts; ++part) {
        try {
            threads.emplace_back(runPart, part);
        } catch (...) {
            // No thread (std::system_error) or no memory for its start (std::bad_alloc): the
            // part runs here; the threads started already must be joined before leaving.
            leftOver.push_back(part);
        }
    }
    runPart(0);
    for (std::size_t part : leftOver) {
        runPart(part);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_PARALLEL_H
