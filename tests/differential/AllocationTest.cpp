// Heap use of the hot operations, counted by replacing the global operator new of this test
// binary: arithmetic, comparison, rounding and construction allocate nothing, and GetString
// allocates only the string it returns (nothing when that fits the small-string buffer).
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "LumoNumber.h"
#include "support/CountingAllocator.h"
#include "support/RecordSource.h"

namespace {

using counting_allocator::AllocationsDuring;

TEST(Allocation, TheCounterSeesAHeapString) {
    std::string text;
    EXPECT_EQ(AllocationsDuring([&] { text.assign(100, 'x'); }), 1);
}

TEST(Allocation, ArithmeticComparisonAndRoundingAllocateNothing) {
    differential_test::RecordSource source(41);
    // Every path, the reference ones for 19-digit values and far place counts included.
    for (int i = 0; i < 5000; ++i) {
        const CLumoNumber a = i % 2 == 0 ? source.Record() : source.Ordinary();
        const CLumoNumber b = source.Partner(a);
        const short flags = static_cast<short>(source.Bits() & 0x0700);
        const short position = static_cast<short>(static_cast<int>(source.Below(41)) - 20);
        // Unsigned, so that summing the results cannot overflow.
        unsigned long long sink = 0;
        const auto take = [&sink](const CLumoNumber& n) {
            sink += static_cast<unsigned long long>(n.m_llValue);
        };
        const long long count = AllocationsDuring([&] {
            take(a + b);
            take(a - b);
            take(a * b);
            take(a / b);
            take(a % b);
            sink += static_cast<unsigned long long>((a == b) + (a != b) + (a < b) + (a <= b) +
                                                    (a > b) + (a >= b));
            CLumoNumber rounded = a;
            take(rounded.Round(flags, position));
            CLumoNumber incremented = a;
            take(++incremented);
            take(-a);
        });
        ASSERT_EQ(count, 0) << a.m_llValue << " at " << a.m_nPlace << ", " << b.m_llValue << " at "
                            << b.m_nPlace << " (" << sink << ")";
    }
}

TEST(Allocation, ConstructionAllocatesNothing) {
    static const char* const kTexts[] = {"1234.5678", "-0.001", "  99999999999999999999999", ""};
    static const double kDoubles[] = {1234.56, -0.1, 1e25, 1e-20, 2.0 / 3};
    unsigned long long sink = 0;
    const long long count = AllocationsDuring([&] {
        for (const char* text : kTexts) {
            sink += static_cast<unsigned long long>(CLumoNumber(text).m_llValue);
        }
        for (const double d : kDoubles) {
            sink += static_cast<unsigned long long>(CLumoNumber(d).m_llValue) +
                    static_cast<unsigned long long>(CLumoNumber(static_cast<float>(d)).m_llValue);
        }
    });
    EXPECT_EQ(count, 0) << sink;
}

TEST(Allocation, GetStringAllocatesOnlyItsResult) {
    differential_test::RecordSource source(42);
    std::string text;
    int shortTexts = 0;
    int longTexts = 0;
    for (int i = 0; i < 20000; ++i) {
        CLumoNumber n = i % 3 == 0 ? source.Record() : source.Ordinary();
        if (n.m_nPlace > 100 || n.m_nPlace < -100) {
            n.m_nPlace %= 100;
        }
        const short flags = static_cast<short>(source.Bits());
        const short field = static_cast<short>(source.Below(30)) - 1;
        const short decimals = static_cast<short>(source.Below(8)) - 1;
        const short integers = i % 4 == 0 ? static_cast<short>(source.Below(40)) : -1;
        const long long count =
            AllocationsDuring([&] { text = n.GetString(flags, field, integers, decimals, 0); });
        // The move assignment hands the buffer over; the old one is freed, not allocated.
        if (text.size() <= 15) {
            ++shortTexts;
            ASSERT_EQ(count, 0) << '"' << text << '"';
        } else {
            ++longTexts;
            ASSERT_LE(count, 1) << '"' << text << '"';
        }
    }
    // Both kinds were met.
    EXPECT_GT(shortTexts, 1000);
    EXPECT_GT(longTexts, 1000);
}

}  // namespace
