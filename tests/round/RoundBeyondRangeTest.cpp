// Positions whose threshold texts do not fit: decimal positions above 15 (16 for a negative
// value) and integer positions above 17, down to the extremes of Round's short position.
#include <climits>

#include "support/RoundTestSupport.h"

namespace {

constexpr long long kE17 = 100000000000000000LL;

struct BeyondCase {
    Record in;
    short flags;
    short position;  // Round's
    Record out;
};

void ExpectRounds(const BeyondCase& c) {
    CLumoNumber n = MakeRecord(c.in.value, c.in.place, c.in.flag);
    n.Round(c.flags, c.position);
    EXPECT_TRUE(HoldsRecord(n, c.out))
        << c.in.value << " at " << c.in.place << " flag " << c.in.flag << ", flags " << std::hex
        << c.flags << std::dec << " at " << c.position;
}

TEST(RoundBeyondTexts, DecimalPositions) {
    const BeyondCase cases[] = {
        // Decimal 16 of a negative value: "-0.00000000000000005" does not fit its field.
        {{-5, 17, 0}, kHalf, -16, {-1, 16, 0}},
        {{-4, 17, 0}, kHalf, -16, {0, 0, 0}},
        {{-1, 18, 0}, kUp, -16, {-1, 16, 0}},
        {{15, 18, 0}, kHalf, -17, {2, 17, 0}},
        {{11, 18, 0}, kUp, -17, {2, 17, 0}},
        {{11, 18, 0}, kHalf, -17, {1, 17, 0}},
        {{11, 18, 0}, kFloor, -17, {1, 17, 0}},
        {{123456789012345678, 30, 0}, kHalf, -20, {12345679, 20, 0}},
        {{123456789012345678, 30, 1}, kFloor, -20, {12345678, 20, 1}},
        {{-123456789012345678, 30, 0}, kUp, -20, {-12345679, 20, 0}},
        // Round(flags, -32768) keeps 32768 places, one more than a short holds.
        {{1, 32769, 0}, kUp, -32768, {1, 32768, 0}},
        {{1, 32769, 0}, kHalf, -32768, {0, 0, 0}},
        {{-5, 32769, 1}, kHalf, -32768, {-1, 32768, 1}},
        {{6, 32768, 0}, kUp, -32768, {6, 32768, 0}},
        {{15, 32768, 0}, kHalf, -32767, {2, 32767, 0}},
        // Nothing below the position: untouched, or the subtraction of a zero for a floor.
        {{15, 1, 0}, kUp, -20, {15, 1, 0}},
        {{15, 1, 0}, kFloor, -20, {15, 1, 0}},
        {{999999999999999999, 0, 0}, kUp, -20, {999999999999999999, 0, 0}},
        {{999999999999999999, 0, 0}, kFloor, -20, {999999999999999999, 0, 1}},
        {{LLONG_MAX, 0, 0}, kUp, -20, {LLONG_MAX, 0, 0}},
        {{LLONG_MAX, 0, 0}, kFloor, -20, {922337203685477580, -1, 1}},
        {{123456789012345678, -5, 1}, kHalf, -20, {123456789012345678, -5, 1}},
    };
    for (const BeyondCase& c : cases) {
        ExpectRounds(c);
    }
}

TEST(RoundBeyondTexts, IntegerPositionsTakeTheOverflowForm) {
    const BeyondCase cases[] = {
        // 10^18 and its multiples need 19 integer digits: 18 leading digits, flagged.
        {{999999999999999999, 0, 0}, kHalf, 18, {kE17, -1, 1}},
        {{999999999999999999, 0, 0}, kFloor, 18, {0, 0, 0}},
        {{999999999999999999, 0, 0}, 0, 18, {0, 0, 0}},
        {{1, 0, 0}, kUp, 18, {kE17, -1, 1}},
        {{-1, 0, 0}, kUp, 18, {-kE17, -1, 1}},
        {{499999999999999999, 0, 0}, kHalf, 18, {0, 0, 0}},
        {{500000000000000000, 0, 0}, kHalf, 18, {kE17, -1, 1}},
        {{-500000000000000000, 0, 0}, kHalf, 18, {-kE17, -1, 1}},
        {{1, 0, 0}, kUp, 20, {kE17, -3, 1}},
        {{-5, 0, 0}, kHalf, 32767, {0, 0, 0}},
        {{-5, 0, 0}, kUp, 32767, {-kE17, -32750, 1}},
        // A value in the overflow form: 12345678901234567800000.
        {{123456789012345678, -5, 1}, kFloor, 18, {123450000000000000, -5, 1}},
        {{123456789012345678, -5, 1}, kHalf, 18, {123460000000000000, -5, 1}},
        {{123456789012345678, -5, 1}, kHalf, 23, {0, 0, 1}},
        {{123456789012345678, -5, 1}, kUp, 23, {kE17, -6, 1}},
        {{123456789012345678, -5, 1}, kHalf, 25, {0, 0, 1}},
        {{123456789012345678, -5, 1}, kUp, 25, {kE17, -8, 1}},
        // 19 digits, as the floating-point constructors leave them.
        {{LLONG_MIN, 0, 0}, kFloor, 18, {-900000000000000000, -1, 1}},
        {{LLONG_MIN, 0, 0}, kUp, 18, {-kE17, -2, 1}},
        {{LLONG_MAX, 0, 0}, kHalf, 18, {900000000000000000, -1, 1}},
        {{LLONG_MIN, -20, 1}, kFloor, 18, {-922337203685477580, -21, 1}},
        // A zero keeps its flag; an extreme place count saturates instead of wrapping.
        {{0, 5, 1}, kUp, 18, {0, 0, 1}},
        {{7, INT_MIN, 1}, kFloor, 18, {700000000000000000, INT_MIN + 17, 1}},
        {{7, INT_MAX, 0}, kUp, 32767, {kE17, -32750, 1}},
    };
    for (const BeyondCase& c : cases) {
        ExpectRounds(c);
    }
}

}  // namespace
