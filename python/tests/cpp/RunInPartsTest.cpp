// RunInParts, the thread runner of the batch calls: the parts cover the input, every part runs
// once on its range, a part's exception comes back after every part has ended, and a thread
// that cannot be started (no memory for it) leaves its part to the calling thread instead of
// ending the process. The global operator new is replaced so that allocations can be refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "Parallel.h"

namespace {

// While armed, the failFrom-th request and every later one are refused.
std::atomic<bool> armed{false};
std::atomic<long> failFrom{0};
std::atomic<long> requests{0};
std::atomic<long> refused{0};

void* Allocate(std::size_t size) {
    if (armed.load() && requests.fetch_add(1) >= failFrom.load()) {
        refused.fetch_add(1);
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

using lumo::python::PartBegin;
using lumo::python::PartCount;
using lumo::python::RunInParts;

TEST(RunInParts, PartsCoverTheInputInNearlyEqualRanges) {
    const std::size_t counts[] = {0, 1, 7, 8191, 8192, 16384, 100000};
    const unsigned threadCounts[] = {1, 2, 3, 16};
    const std::size_t leasts[] = {1, 8192};
    for (std::size_t count : counts) {
        for (unsigned threads : threadCounts) {
            for (std::size_t least : leasts) {
                const std::size_t parts = PartCount(count, threads, least);
                ASSERT_GE(parts, 1u);
                ASSERT_LE(parts,
                          std::max<std::size_t>(1, std::min<std::size_t>(threads, count / least)));
                ASSERT_EQ(PartBegin(0, parts, count), 0u);
                ASSERT_EQ(PartBegin(parts, parts, count), count);
                for (std::size_t part = 0; part < parts; ++part) {
                    const std::size_t size =
                        PartBegin(part + 1, parts, count) - PartBegin(part, parts, count);
                    ASSERT_LE(count / parts, size);
                    ASSERT_LE(size, count / parts + 1);
                    if (parts > 1) {
                        ASSERT_GE(size, least) << count << " " << threads << " " << least;
                    }
                }
            }
        }
    }
}

TEST(RunInParts, EveryPartRunsOnceOnItsRangeTheFirstOnTheCallingThread) {
    std::mutex guard;
    std::vector<std::pair<std::size_t, std::size_t>> ranges(5, {0, 0});
    std::vector<int> runs(5, 0);
    std::thread::id firstPartThread;
    RunInParts(1003, 5, [&](std::size_t part, std::size_t begin, std::size_t end) {
        const std::lock_guard<std::mutex> lock(guard);
        ranges[part] = {begin, end};
        ++runs[part];
        if (part == 0) {
            firstPartThread = std::this_thread::get_id();
        }
    });
    EXPECT_EQ(runs, std::vector<int>(5, 1));
    EXPECT_EQ(firstPartThread, std::this_thread::get_id());
    for (std::size_t part = 0; part < 5; ++part) {
        EXPECT_EQ(ranges[part].first, PartBegin(part, 5, 1003));
        EXPECT_EQ(ranges[part].second, PartBegin(part + 1, 5, 1003));
    }
}

TEST(RunInParts, APartsExceptionComesBackOnceEveryPartHasEnded) {
    std::atomic<int> ended{0};
    EXPECT_THROW(RunInParts(400, 4,
                            [&](std::size_t part, std::size_t, std::size_t) {
                                if (part == 2) {
                                    throw std::runtime_error("part 2");
                                }
                                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                ended.fetch_add(1);
                            }),
                 std::runtime_error);
    EXPECT_EQ(ended.load(), 3);
}

TEST(RunInParts, AThreadThatCannotStartLeavesItsPartToTheCallingThread) {
    // Refuse the n-th allocation of the call and every later one, for n = 0, 1, 2, ... until
    // the call needs no more than n: it either refuses at once (before any part runs) or runs
    // every part exactly once; it never ends the process.
    bool completedWithRefusals = false;
    for (long n = 0;; ++n) {
        std::atomic<int> runs[4] = {};
        requests = 0;
        refused = 0;
        failFrom = n;
        bool threw = false;
        armed = true;
        try {
            RunInParts(400, 4, [&](std::size_t part, std::size_t, std::size_t) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                runs[part].fetch_add(1);
            });
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        armed = false;
        for (const std::atomic<int>& run : runs) {
            EXPECT_EQ(run.load(), threw ? 0 : 1) << "refused from allocation " << n;
        }
        completedWithRefusals = completedWithRefusals || (!threw && refused.load() > 0);
        if (refused.load() == 0) {
            break;
        }
    }
    EXPECT_TRUE(completedWithRefusals);
}

}  // namespace
