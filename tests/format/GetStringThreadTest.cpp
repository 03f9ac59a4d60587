// GetString from many threads at once, on distinct records and on one shared record.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "support/FormatTestSupport.h"

namespace {

using lumo_test::Record;

// Twelve threads call GetString at the same time, on one shared record and on a record of their
// own, and compare each text with one rendered beforehand on the main thread. State shared between
// calls, such as a static buffer, could mix the texts and show up as mismatches. While the threads
// run, the records and expected texts are only read, and each thread writes only its own counter,
// which is read after the join.
struct Call {
    short flags;
    short fieldWidth;
    short integerWidth;
    short decimalWidth;
    short integerPos;
};

// The expected texts are stored by position in this table, and the checks at the end of the test
// name rows 1 and 3, so a new row belongs at the end.
const Call kCalls[] = {
    {0, -1, -1, -1, 0},
    {NUM_COMMA | NUM_YEN | NUM_TRIANGLE, -1, -1, -1, 0},
    {NUM_ROUNDHALF | NUM_DECFILL, -1, -1, 2, 0},
    {NUM_ABS | NUM_ROUNDUP | NUM_COMMA, -1, -1, -1, 3},
    {NUM_ZEROFILL | NUM_ZENKAKU | NUM_RIGHT, 30, 12, 1, 0},
    {NUM_CENTER | NUM_PLUS, 40, -1, 4, 0},
};

constexpr std::size_t kThreads = 12;
constexpr int kRounds = 300;

TEST(GetStringThreads, ManyThreadsRenderTheSameTexts) {
    const CLumoNumber shared = Record(-123456789012345678, 7, 1);
    std::vector<CLumoNumber> own;
    for (std::size_t t = 0; t < kThreads; ++t) {
        // Signs alternate and places run through 0..4, so no two threads own the same number: t =
        // 2 holds 3000009 at 2, which is 30000.09.
        const long long sign = t % 2 == 0 ? 1 : -1;
        own.push_back(
            Record(1000003LL * static_cast<long long>(t + 1) * sign, static_cast<int>(t % 5)));
    }
    // The expected texts, rendered before any thread starts.
    std::vector<std::vector<std::string>> expectedOwn(kThreads);
    std::vector<std::string> expectedShared;
    for (const Call& c : kCalls) {
        expectedShared.push_back(
            shared.GetString(c.flags, c.fieldWidth, c.integerWidth, c.decimalWidth, c.integerPos));
        for (std::size_t t = 0; t < kThreads; ++t) {
            expectedOwn[t].push_back(own[t].GetString(c.flags, c.fieldWidth, c.integerWidth,
                                                      c.decimalWidth, c.integerPos));
        }
    }

    std::atomic<std::size_t> ready{0};
    // Plain ints are enough, because each thread touches a different element. A vector<bool> would
    // pack several threads' flags into one word and race.
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it; the objects captured by
        // reference outlive the threads, which are joined below.
        threads.emplace_back([&, t] {
            // Start together, so that the calls really overlap.
            ready.fetch_add(1);
            while (ready.load() < kThreads) {
                std::this_thread::yield();
            }
            for (int round = 0; round < kRounds; ++round) {
                for (std::size_t i = 0; i < sizeof kCalls / sizeof kCalls[0]; ++i) {
                    const Call& c = kCalls[i];
                    if (shared.GetString(c.flags, c.fieldWidth, c.integerWidth, c.decimalWidth,
                                         c.integerPos) != expectedShared[i]) {
                        ++mismatches[t];
                    }
                    if (own[t].GetString(c.flags, c.fieldWidth, c.integerWidth, c.decimalWidth,
                                         c.integerPos) != expectedOwn[t][i]) {
                        ++mismatches[t];
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    for (std::size_t t = 0; t < kThreads; ++t) {
        EXPECT_EQ(mismatches[t], 0) << "thread " << t;
    }
    EXPECT_EQ(shared.m_llValue, -123456789012345678);
    EXPECT_EQ(shared.m_nPlace, 7);
    EXPECT_EQ(shared.m_nOverflow, 1);
    // The expectations themselves are the texts these options define.
    EXPECT_EQ(expectedShared[1],
              "\x81\xA2\x5C"
              "12,345,678,901.2345678");
    // 12345678901.2345678 is rounded up at integer position 3: the rest 901.2345678 is not zero,
    // so 678 thousand becomes 679 thousand.
    EXPECT_EQ(expectedShared[3], "12,345,679,000");
}

}  // namespace
