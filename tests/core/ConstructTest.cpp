// Construction and assignment from native types.
#include <climits>
#include <cmath>
#include <limits>

#include "support/CoreTestSupport.h"

namespace {

// Pins the exact record that CLumoNumber holds after it is built or assigned from native types:
// the digits, the decimal place and the overflow flag, where a record stands for value / 10^place
// and a negative place means that whole digits were given up. Wide integers go through the
// 18-digit limit, while double and float take their place count from a printed text and their
// digits from a truncated product. Assignment tests mostly start from a flagged record with other
// contents, so that a field the operator forgets to overwrite shows up.
constexpr long long kBound = 999999999999999999LL;
constexpr long long kE18 = 1000000000000000000LL;

TEST(ConstructInteger, IntegersAtPlaceZeroUnflagged) {
    EXPECT_TRUE(HoldsRecord(CLumoNumber(), {0, 0, 0}));
    EXPECT_TRUE(HoldsRecord(CLumoNumber(static_cast<short>(-32768)), {-32768, 0, 0}));
    EXPECT_TRUE(HoldsRecord(CLumoNumber(INT_MIN), {INT_MIN, 0, 0}));
    EXPECT_TRUE(HoldsRecord(CLumoNumber(2147483647L), {2147483647, 0, 0}));
    EXPECT_TRUE(HoldsRecord(CLumoNumber(-7L), {-7, 0, 0}));

    // The old place and flag must go too: if only the value were written, 42 at place -3 would
    // stand for 42000 and still be flagged.
    CLumoNumber n = MakeRecord(5, -3, 1);
    n = 42;
    EXPECT_TRUE(HoldsRecord(n, {42, 0, 0}));
    n = MakeRecord(5, -3, 1);
    n = static_cast<short>(-1);
    EXPECT_TRUE(HoldsRecord(n, {-1, 0, 0}));
    n = MakeRecord(5, -3, 1);
    n = 9L;
    EXPECT_TRUE(HoldsRecord(n, {9, 0, 0}));
}

TEST(ConstructInteger, WideLongIsNormalized) {
    // A 32-bit long cannot hold 10^18, so the cast below would lose the value and the limit could
    // never be reached.
    if (sizeof(long) != 8)
        GTEST_SKIP() << "long has 32 bits here";
    const long big = static_cast<long>(kE18);
    EXPECT_TRUE(HoldsRecord(CLumoNumber(big), {kE18 / 10, -1, 1}));
    CLumoNumber n;
    n = static_cast<long>(kBound - 1);
    EXPECT_TRUE(HoldsRecord(n, {kBound - 1, 0, 0}));
}

// The bound itself counts as over: 10^18 - 1 keeps its 18 digits at place 0 but is flagged. With
// 19 digits the last one is cut toward zero, so LLONG_MIN loses its final 8 and moves to place -1.
TEST(AssignLongLong, NormalizesAtPlaceZero) {
    const struct {
        long long value;
        Record out;
    } cases[] = {
        {kBound - 1, {kBound - 1, 0, 0}},
        {kBound, {kBound, 0, 1}},
        {kE18, {kE18 / 10, -1, 1}},
        {-kE18, {-kE18 / 10, -1, 1}},
        {LLONG_MIN, {-922337203685477580LL, -1, 1}},
        {0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        CLumoNumber n = MakeRecord(1, 9, 1);
        n = c.value;
        EXPECT_TRUE(HoldsRecord(n, c.out)) << c.value;
    }
}

// Copying must not normalize: 123 is far below the limit, so recomputing the flag would clear it
// and lose the record of an earlier overflow.
TEST(CopyAndAssign, CopyAllThreeFields) {
    const CLumoNumber flagged = MakeRecord(123, -4, 1);
    CLumoNumber copy(flagged);
    EXPECT_TRUE(HoldsRecord(copy, {123, -4, 1}));
    CLumoNumber assigned;
    assigned = flagged;
    EXPECT_TRUE(HoldsRecord(assigned, {123, -4, 1}));
}

struct DoubleCase {
    double value;
    Record out;
};

// The number of places comes from the text with 15 fraction digits, less its trailing zeros; the
// value is then multiplied by that power of ten and truncated, not rounded. So 1.15 is written
// 1.150000000000000, which gives 2 places, but the binary product is 114.99999999999999 and 114 is
// stored. For 5e-16 the text rounds up to 15 places while the product 0.5 truncates to 0, which
// leaves a zero with its place still at 15.
TEST(ConstructDouble, PlacesFromTheRuntimeTextAndTruncatedProduct) {
    const DoubleCase cases[] = {
        {0.1, {1, 1, 0}},
        {-2.5, {-25, 1, 0}},
        {123.456, {123456, 3, 0}},
        {100.1, {10010000000000000LL, 14, 0}},  // written 100.099999999999990
        {1.0 / 3, {333333333333333LL, 15, 0}},
        {2.0 / 3, {666666666666666LL, 15, 0}},  // written ...667, product truncated
        {0.0, {0, 0, 0}},
        {-0.0, {0, 0, 0}},
        {1e-16, {0, 0, 0}},
        {5e-16, {0, 15, 0}},  // written 0.000000000000001
        {1.15, {114, 2, 0}},
        {1.005, {1004, 3, 0}},
        {4.35, {434, 2, 0}},
        {19.99, {19990000000000000LL, 15, 0}},
        // Written 1.000000000000000, so no places; the product 0.99... truncates to 0.
        {0.9999999999999999, {0, 0, 0}},
        {12345.5, {123455, 1, 0}},
        {-1234567.25, {-123456725, 2, 0}},
        {1e17, {100000000000000000LL, 0, 0}},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_TRUE(HoldsRecord(CLumoNumber(c.value), c.out)) << c.value;
        CLumoNumber n = MakeRecord(1, -1, 1);
        n = c.value;
        EXPECT_TRUE(HoldsRecord(n, c.out)) << c.value;
    }
}

// Doubles below 2^63 skip the 18-digit limit that long long assignment applies: 1e18 stays whole
// here, while the integer 10^18 becomes 10^17 at place -1 with the flag set. Infinities and NaN
// have no digits to keep, so only the flag tells them from a true zero.
TEST(ConstructDouble, BeyondTheLimits) {
    const double two63 = 9223372036854775808.0;
    const DoubleCase cases[] = {
        // 19 digits below 2^63 (and down to -2^63) stay as they are, unflagged.
        {1e18, {kE18, 0, 0}},
        {9.2e18, {9200000000000000000LL, 0, 0}},
        {-two63, {LLONG_MIN, 0, 0}},
        {-1e18, {-kE18, 0, 0}},
        // From 2^63 on: the leading 18 digits of the exact value, flagged.
        {two63, {922337203685477580LL, -1, 1}},
        {1e25, {100000000000000009LL, -8, 1}},  // exactly 10000000000000000905969664
        {-1e19, {-100000000000000000LL, -2, 1}},
        {-3e20, {-300000000000000000LL, -3, 1}},
        {std::numeric_limits<double>::infinity(), {0, 0, 1}},
        {-std::numeric_limits<double>::infinity(), {0, 0, 1}},
        {std::numeric_limits<double>::quiet_NaN(), {0, 0, 1}},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_TRUE(HoldsRecord(CLumoNumber(c.value), c.out)) << c.value;
    }
    // The largest double has 309 whole digits; keeping 18 of them puts the place at 18 - 309 =
    // -291.
    const CLumoNumber largest(std::numeric_limits<double>::max());
    EXPECT_EQ(largest.m_nOverflow, 1);
    EXPECT_EQ(largest.m_nPlace, 18 - 309);
    EXPECT_EQ(largest.m_llValue, 179769313486231570LL);
    const CLumoNumber tiny(std::numeric_limits<double>::denorm_min());
    EXPECT_TRUE(HoldsRecord(tiny, {0, 0, 0}));
}

struct FloatCase {
    float value;
    Record out;
};

// The product is rounded to single precision before truncation, so 1.15f gives 115 where the
// double 1.15 gives 114. The same rounding turns 123456001 into 123456000, because floats of that
// size are 8 apart. 16777217 is already 16777216 as a float, before any conversion starts.
TEST(ConstructFloat, SixFractionDigitsAndSinglePrecisionProduct) {
    const FloatCase cases[] = {
        {0.1f, {1, 1, 0}},
        {16777217.0f, {16777216, 0, 0}},
        {1e-7f, {0, 0, 0}},
        {1.15f, {115, 2, 0}},
        {4.35f, {435, 2, 0}},
        {123.456f, {123456000, 6, 0}},  // written 123.456001
        {-0.5f, {-5, 1, 0}},
        {0.0f, {0, 0, 0}},
        {1e20f, {100000002004087734LL, -3, 1}},  // exactly 100000002004087734272
        {std::numeric_limits<float>::infinity(), {0, 0, 1}},
        {std::numeric_limits<float>::quiet_NaN(), {0, 0, 1}},
    };
    for (const FloatCase& c : cases) {
        EXPECT_TRUE(HoldsRecord(CLumoNumber(c.value), c.out)) << c.value;
        CLumoNumber n = MakeRecord(1, -1, 1);
        n = c.value;
        EXPECT_TRUE(HoldsRecord(n, c.out)) << c.value;
    }
    // 2^62 still fits; -2^63 is the last negative value that does.
    EXPECT_TRUE(HoldsRecord(CLumoNumber(4611686018427387904.0f), {4611686018427387904LL, 0, 0}));
    EXPECT_TRUE(HoldsRecord(CLumoNumber(-9223372036854775808.0f), {LLONG_MIN, 0, 0}));
    EXPECT_TRUE(HoldsRecord(CLumoNumber(9223372036854775808.0f), {922337203685477580LL, -1, 1}));
}

}  // namespace
