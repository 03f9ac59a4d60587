// Place counts at the two ends of the int range: a result whose exact place count leaves it is
// flagged and kept as close as the record allows; no result stands for another number
// unflagged.
#include <gtest/gtest.h>

#include <climits>

#include "support/RecordTestSupport.h"

namespace {

constexpr long long kTenPow17 = 100000000000000000LL;

struct Case {
    const char* what;
    CLumoNumber result;
    Record want;
};

TEST(PlaceLimits, OperatorsFlagWhatTheRecordCannotHold) {
    const Case cases[] = {
        // 10^-(INT_MAX + 17): nothing is left at INT_MAX places.
        {"1e-INT_MAX * 1e-17", MakeRecord(1, INT_MAX, 0) * MakeRecord(1, 17, 0), {0, 0, 1}},
        {"3e-(INT_MAX-1) * 3e-5", MakeRecord(3, INT_MAX - 1, 0) * MakeRecord(3, 5, 0), {0, 0, 1}},
        {"3e-INT_MAX * 3e-INT_MAX",
         MakeRecord(3, INT_MAX, 0) * MakeRecord(3, INT_MAX, 0),
         {0, 0, 1}},
        // The digits above place INT_MAX stay, truncated.
        {"123456789e-INT_MAX * 0.01",
         MakeRecord(123456789, INT_MAX, 0) * MakeRecord(1, 2, 0),
         {1234567, INT_MAX, 1}},
        // 36 digits at INT_MAX + 25 places: the leading 18 would need INT_MAX + 7.
        {"wide product beyond INT_MAX",
         MakeRecord(123456789012345678, INT_MAX - 10, 0) * MakeRecord(987654321098765432, 35, 0),
         {12193263113, INT_MAX, 1}},
        // 36 digits at INT_MAX + 5 places: the leading 18 fit at INT_MAX - 13.
        {"wide product within the range",
         MakeRecord(123456789012345678, INT_MAX - 30, 0) * MakeRecord(987654321098765432, 35, 0),
         {121932631137021794, INT_MAX - 13, 0}},
        // Exact place counts within the range need no flag, even where a sum passes it.
        {"123456789e-INT_MAX * 1.0",
         MakeRecord(123456789, INT_MAX, 0) * MakeRecord(10, 1, 0),
         {123456789, INT_MAX, 0}},
        {"123456789e-(INT_MAX-2) * 0.1",
         MakeRecord(123456789, INT_MAX - 2, 0) * MakeRecord(1, 1, 0),
         {123456789, INT_MAX - 1, 0}},
        {"1e-INT_MAX / 1", MakeRecord(1, INT_MAX, 0) / MakeRecord(1, 0, 0), {1, INT_MAX, 0}},
        {"1e-INT_MAX / 1e5", MakeRecord(1, INT_MAX, 0) / MakeRecord(1, -5, 0), {0, 0, 1}},
        {"2e-INT_MAX / 3", MakeRecord(2, INT_MAX, 0) / MakeRecord(3, 0, 0), {0, 0, 1}},
        {"2e-(INT_MAX-5) / 3",
         MakeRecord(2, INT_MAX - 5, 0) / MakeRecord(3, 0, 0),
         {66666, INT_MAX, 1}},
        // The other end: more integer digits than any place count holds.
        // Exactly 15 at INT_MIN - 1: held in the overflow form, its 18 digits at INT_MIN + 15.
        {"5e(-INT_MIN) * 30",
         MakeRecord(5, INT_MIN, 0) * MakeRecord(3, -1, 0),
         {150000000000000000, INT_MIN + 15, 1}},
        // 10^(2^31 + 25): more integer digits than any place count holds.
        {"1e(-INT_MIN) * 1e25",
         MakeRecord(1, INT_MIN, 0) * MakeRecord(1, -25, 0),
         {100000000000000000, INT_MIN, 1}},
        {"123456789012e(-INT_MIN) * 10^6",
         MakeRecord(123456789012, INT_MIN, 0) * MakeRecord(1000000, 0, 0),
         {123456789012000000, INT_MIN, 1}},
        {"1e(-INT_MIN) / 1e-20",
         MakeRecord(1, INT_MIN, 0) / MakeRecord(1, 20, 0),
         {kTenPow17, INT_MIN, 1}},
        // Sums, differences, remainders and negation keep an operand's place count.
        {"1e-INT_MAX + 1e-INT_MAX",
         MakeRecord(1, INT_MAX, 0) + MakeRecord(1, INT_MAX, 0),
         {2, INT_MAX, 0}},
        {"5e(-INT_MIN) + 5e(-INT_MIN)",
         MakeRecord(5, INT_MIN, 0) + MakeRecord(5, INT_MIN, 0),
         {10, INT_MIN, 0}},
        {"7e-INT_MAX % 2e(-INT_MIN)",
         MakeRecord(7, INT_MAX, 0) % MakeRecord(2, INT_MIN, 0),
         {7, INT_MAX, 0}},
        {"-(-2^63 at INT_MIN)",
         -MakeRecord(LLONG_MIN, INT_MIN, 0),
         {922337203685477580, INT_MIN, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(HoldsRecord(c.result, c.want)) << c.what;
    }
}

// Repeated scaling reaches the end of the range and from there on is flagged, never a
// multiplication that changes nothing.
TEST(PlaceLimits, RepeatedScalingEndsFlagged) {
    CLumoNumber x = MakeRecord(1, INT_MAX - 10, 0);
    const CLumoNumber e = MakeRecord(1, 17, 0);
    x = x * e;
    EXPECT_TRUE(HoldsRecord(x, {0, 0, 1}));
    CLumoNumber y = MakeRecord(12345, INT_MAX - 20, 0);
    y *= MakeRecord(1, 1, 0);
    EXPECT_TRUE(HoldsRecord(y, {12345, INT_MAX - 19, 0}));
}

TEST(PlaceLimits, RoundingAtBothEnds) {
    const Case cases[] = {
        {"tiny, rounded up", MakeRecord(15, INT_MAX, 0).Round(NUM_ROUNDUP, 0), {1, 0, 0}},
        {"tiny, truncated", MakeRecord(15, INT_MAX, 0).Round(NUM_FLOOR, -3), {0, 0, 0}},
        {"tiny, half", MakeRecord(15, INT_MAX, 0).Round(NUM_ROUNDHALF, 0), {0, 0, 0}},
        // The same number, normalized by the subtraction of a zero remainder.
        {"huge, integer position",
         MakeRecord(15, INT_MIN, 0).Round(NUM_ROUNDHALF, 5),
         {150000000000000000, INT_MIN + 16, 0}},
        {"huge, integer position beyond 17",
         MakeRecord(15, INT_MIN, 0).Round(NUM_ROUNDUP, 30),
         {150000000000000000, INT_MIN + 16, 1}},
        {"huge, decimal position",
         MakeRecord(-15, INT_MIN, 0).Round(NUM_ROUNDHALF, -2),
         {-15, INT_MIN, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(HoldsRecord(c.result, c.want)) << c.what;
    }
}

}  // namespace
