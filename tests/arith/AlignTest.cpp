// Decimal-place alignment: which operand is scaled, how far, and what the other one loses.
#include <climits>

#include "support/ArithTestSupport.h"

namespace arith_test {
namespace {

struct AlignCase {
    long long firstValue;
    int firstPlace;
    long long secondValue;
    int secondPlace;
    LumoNumber_Place which;
    int difference;
    int alignedPlace;
    long long firstAligned;
    long long secondAligned;
};

const AlignCase kAlignCases[] = {
    // 1.25 with 1: the second grows.
    {125, 2, 1, 0, PLACE_FIRST, 2, 2, 125, 100},
    // A tie scales nothing.
    {7, 3, -8, 3, PLACE_SECOND, 0, 3, 7, -8},
    // 18 digits have no room: the other is cut, truncated toward zero.
    {123456789012345678, 0, 5, 1, PLACE_SECOND, 1, 0, 123456789012345678, 0},
    {123456789012345678, 1, 5, 2, PLACE_SECOND, 1, 1, 123456789012345678, 0},
    {123456789012345678, 0, -9, 1, PLACE_SECOND, 1, 0, 123456789012345678, 0},
    {1234567890123456, 0, 123, 3, PLACE_SECOND, 3, 2, 123456789012345600, 12},
    // A zero counts as one digit.
    {0, 0, 1, 18, PLACE_SECOND, 18, 17, 0, 0},
    {1, 27, 1, 0, PLACE_FIRST, 27, 17, 0, 100000000000000000},
    // Negative place counts of flagged records.
    {5, -1, 3, 2, PLACE_SECOND, 3, 2, 5000, 3},
    {100000000000000000, -1, 5, 0, PLACE_SECOND, 1, -1, 100000000000000000, 0},
    // Cuts of 18, 19 and more: LumoBpPow10 stops at 10^18, yet 19 digits cut leave 0.
    {1, 0, kInt64Max, 35, PLACE_SECOND, 35, 17, kE17, 9},
    {1, 0, kInt64Max, 36, PLACE_SECOND, 36, 17, kE17, 0},
    {-1, 0, kInt64Min, 36, PLACE_SECOND, 36, 17, -kE17, 0},
    {kBound, 40, 3, 0, PLACE_FIRST, 40, 17, 0, 300000000000000000},
    // A 19-digit value cannot grow: it stays, the other is cut to its place count.
    {kE18, 0, 5, 1, PLACE_SECOND, 1, 0, kE18, 0},
    {1234567890123456789, 0, 987, 2, PLACE_SECOND, 2, 0, 1234567890123456789, 9},
    {-555, 3, kInt64Min, 1, PLACE_FIRST, 2, 1, -5, kInt64Min},
};

TEST(Alignment, TableOfCutsAndScales) {
    for (const AlignCase& c : kAlignCases) {
        SCOPED_TRACE(::testing::Message() << c.firstValue << " at " << c.firstPlace << " with "
                                          << c.secondValue << " at " << c.secondPlace);
        int larger = -99;
        int difference = -99;
        EXPECT_EQ(_DiffDecPlace(c.firstPlace, c.secondPlace, larger, difference), c.which);
        EXPECT_EQ(difference, c.difference);
        EXPECT_EQ(larger, c.firstPlace > c.secondPlace ? c.firstPlace : c.secondPlace);

        long long first = c.firstValue;
        long long second = c.secondValue;
        int aligned = larger;
        _SetSamePlace(c.which, difference, aligned, first, second);
        EXPECT_EQ(aligned, c.alignedPlace);
        EXPECT_EQ(first, c.firstAligned);
        EXPECT_EQ(second, c.secondAligned);

        // _PreCalc writes only the place count of the result.
        CLumoNumber result = Make(4242, 99, 1);
        first = c.firstValue;
        second = c.secondValue;
        EXPECT_EQ(_PreCalc(c.firstPlace, c.secondPlace, result, first, second), 1);
        EXPECT_TRUE(Holds(result, {4242, c.alignedPlace, 1}));
        EXPECT_EQ(first, c.firstAligned);
        EXPECT_EQ(second, c.secondAligned);
    }
}

TEST(Alignment, PlaceCountsAtTheEndsOfTheIntRange) {
    // The difference does not fit an int: _DiffDecPlace saturates it, _PreCalc aligns with
    // the exact one.
    int larger = 0;
    int difference = 0;
    EXPECT_EQ(_DiffDecPlace(INT_MAX, INT_MIN, larger, difference), PLACE_FIRST);
    EXPECT_EQ(larger, INT_MAX);
    EXPECT_EQ(difference, INT_MAX);
    EXPECT_EQ(_DiffDecPlace(INT_MIN, INT_MAX, larger, difference), PLACE_SECOND);
    EXPECT_EQ(larger, INT_MAX);
    EXPECT_EQ(difference, INT_MAX);

    CLumoNumber result;
    long long first = 5;
    long long second = 7;
    _PreCalc(INT_MAX, INT_MIN, result, first, second);
    EXPECT_EQ(result.m_nPlace, INT_MIN + 17);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 7 * kE17);
}

TEST(Alignment, NegativeDifferenceChangesNothing) {
    long long first = 12;
    long long second = -34;
    int aligned = 5;
    _SetSamePlace(PLACE_SECOND, -3, aligned, first, second);
    EXPECT_EQ(aligned, 5);
    EXPECT_EQ(first, 12);
    EXPECT_EQ(second, -34);
}

}  // namespace
}  // namespace arith_test
