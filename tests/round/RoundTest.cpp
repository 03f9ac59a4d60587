// Round and its private entries at the supported positions: the edge cases, the flag and the
// zero test of the remainder.
#include "support/RoundTestSupport.h"

namespace {

struct RoundCase {
    const char* text;
    short flags;
    short position;  // Round's: > 0 integer, <= 0 decimal places
    Record out;
};

TEST(Round, EdgeCases) {
    const RoundCase cases[] = {
        // Half away from zero at a decimal position.
        {"1.25", kHalf, -1, {13, 1, 0}},
        {"-1.25", kHalf, -1, {-13, 1, 0}},
        {"1.24", kHalf, -1, {12, 1, 0}},
        {"-1.24", kHalf, -1, {-12, 1, 0}},
        {"2.5", kHalf, 0, {3, 0, 0}},
        {"-2.5", kHalf, 0, {-3, 0, 0}},
        {"-2.4", kHalf, 0, {-2, 0, 0}},
        {"0.5", kHalf, 0, {1, 0, 0}},
        {"-0.4", kHalf, 0, {0, 0, 0}},
        {"0.005", kHalf, -2, {1, 2, 0}},
        {"-0.005", kHalf, -2, {-1, 2, 0}},
        {"0.004", kHalf, -2, {0, 0, 0}},
        // Up, away from zero.
        {"1.21", kUp, -1, {13, 1, 0}},
        {"-1.21", kUp, -1, {-13, 1, 0}},
        {"1.01", kUp, 0, {2, 0, 0}},
        {"-0.4", kUp, 0, {-1, 0, 0}},
        {"1.20", kUp, -1, {12, 1, 0}},  // nothing below: left alone, then trimmed
        // Floor is toward zero, not downward.
        {"1.29", kFloor, -1, {12, 1, 0}},
        {"-1.29", kFloor, -1, {-12, 1, 0}},
        {"-1.99", kFloor, 0, {-1, 0, 0}},
        // Precedence: up over half over floor; no bit leaves a decimal position alone.
        {"1234.5641", kHalf, -2, {123456, 2, 0}},
        {"1234.5641", kUp, -2, {123457, 2, 0}},
        {"1234.5641", kUp | kHalf, -2, {123457, 2, 0}},
        {"1234.5641", kFloor | kHalf, -2, {123456, 2, 0}},
        {"1234.5641", kFloor | kUp, -2, {123457, 2, 0}},
        {"1234.5641", 0, -2, {12345641, 4, 0}},
        // An integer position truncates even without a bit.
        {"1234.5641", 0, 2, {1200, 0, 0}},
        {"1234.5641", kUp, 2, {1300, 0, 0}},
        {"-1234.5641", kHalf, 2, {-1200, 0, 0}},
        {"149", kHalf, 2, {100, 0, 0}},
        {"150", kHalf, 2, {200, 0, 0}},
        {"-150", kHalf, 2, {-200, 0, 0}},
        {"-149", kHalf, 2, {-100, 0, 0}},
        {"15", kHalf, 1, {20, 0, 0}},
        {"12.5", kHalf, 1, {10, 0, 0}},
        {"499", kHalf, 3, {0, 0, 0}},
        {"500", kHalf, 3, {1000, 0, 0}},
        {"1", kUp, 3, {1000, 0, 0}},
        {"-1", kUp, 3, {-1000, 0, 0}},
        {"1.5", kFloor, 1, {0, 0, 0}},
        // A position beyond the value's places changes nothing.
        {"123.45", kHalf, -5, {12345, 2, 0}},
        // The last positions the threshold texts serve.
        {"0.0000000000000005", kHalf, -15, {1, 15, 0}},
        {"-0.0000000000000005", kHalf, -15, {-1, 15, 0}},
        {"0.00000000000000005", kHalf, -16, {1, 16, 0}},
        {"0.00000000000000004", kHalf, -16, {0, 0, 0}},
        {"99999999999999999", kUp, 17, {100000000000000000, 0, 0}},
        {"-149999999999999999", kHalf, 17, {-100000000000000000, 0, 0}},
        {"150000000000000000", kHalf, 17, {200000000000000000, 0, 0}},
    };
    for (const RoundCase& c : cases) {
        CLumoNumber n(c.text);
        CLumoNumber& returned = n.Round(c.flags, c.position);
        EXPECT_EQ(&returned, &n);
        EXPECT_TRUE(HoldsRecord(n, c.out))
            << c.text << " flags " << std::hex << c.flags << std::dec << " at " << c.position;
    }
}

TEST(Round, IgnoresTheOtherEditFlags) {
    const short others = static_cast<short>(NUM_ABS | NUM_COMMA | NUM_YEN | NUM_PLUS | NUM_ZENKAKU |
                                            NUM_TRIANGLE | 0x1000);
    CLumoNumber n("-1234.5678");
    n.Round(static_cast<short>(others | kHalf), -2);
    EXPECT_TRUE(HoldsRecord(n, {-123457, 2, 0}));
    n = "-1234.5678";
    n.Round(others, -2);
    EXPECT_TRUE(HoldsRecord(n, {-12345678, 4, 0}));
}

// The remainder is tested on its own value: compared with a zero record, a remainder 18 or
// more places below the units counts as zero and the value would not move.
TEST(Round, RemainderFarBelowTheUnitsStillCounts) {
    // Records, as text keeps only 18 digits, leading zeros counted.
    const struct {
        Record in;
        short flags;
        short position;
        Record out;
    } cases[] = {
        {{9, 18, 0}, kUp, 6, {1000000, 0, 0}},  // 0.000000000000000009
        {{-9, 18, 0}, kUp, 6, {-1000000, 0, 0}},
        {{9, 18, 0}, kHalf, 6, {0, 0, 0}},
        {{113300009, 18, 0}, kUp, -13, {1134, 13, 0}},  // 0.000000000113300009
        {{-113300009, 18, 0}, kUp, -13, {-1134, 13, 0}},
        {{113300009, 18, 0}, kHalf, -13, {1133, 13, 0}},
        {{113300009, 18, 0}, kFloor, -13, {1133, 13, 0}},
        {{3, 25, 0}, kUp, -2, {1, 2, 0}},  // a product's place count
        {{3, 25, 0}, kUp, 4, {10000, 0, 0}},
    };
    for (const auto& c : cases) {
        CLumoNumber n = MakeRecord(c.in.value, c.in.place, c.in.flag);
        n.Round(c.flags, c.position);
        EXPECT_TRUE(HoldsRecord(n, c.out))
            << c.in.value << " at " << c.in.place << ", " << c.flags << " at " << c.position;
    }
}

// The flag is what the last addition or subtraction gives; where none runs, it stays.
TEST(Round, FlagFollowsTheArithmeticThatRuns) {
    const struct {
        Record in;
        short flags;
        short position;
        Record out;
    } cases[] = {
        // A flagged value stays flagged through the arithmetic.
        {{125, 2, 1}, kHalf, -1, {13, 1, 1}},
        {{125, 2, 1}, kFloor, -1, {12, 1, 1}},
        {{-1234, 0, 1}, 0, 2, {-1200, 0, 1}},
        {{-149, 0, 1}, kHalf, 2, {-100, 0, 1}},
        // No arithmetic runs: no bit, no decimal position, or nothing below the position.
        {{125, 2, 1}, 0, -1, {125, 2, 1}},
        {{1250, 3, 1}, kUp, -2, {125, 2, 1}},
        // 10^18 - 1 at place 0 (as text gives it) is an overflow value to the subtraction.
        {{999999999999999999, 0, 0}, kFloor, 0, {999999999999999999, 0, 1}},
        {{999999999999999999, 0, 0}, kUp, 0, {999999999999999999, 0, 0}},
        {{999999999999999999, 0, 0}, kHalf, -3, {999999999999999999, 0, 0}},
        {{999999999999999999, 0, 0}, 0, 0, {999999999999999999, 0, 0}},
        // At an integer position the truncating subtraction always runs.
        {{999999999999999999, 0, 0}, 0, 1, {999999999999999990, 0, 0}},
        {{999999999999999999, 0, 1}, 0, 1, {999999999999999990, 0, 1}},
        // Rounding up past the largest value flags the result, in the overflow form.
        {{999999999999999999, 0, 0}, kUp, 1, {100000000000000000, -1, 1}},
        {{-999999999999999950, 0, 0}, kHalf, 2, {-100000000000000000, -1, 1}},
        {{999999999999999999, 1, 0}, kUp, 0, {100000000000000000, 0, 0}},
    };
    for (const auto& c : cases) {
        CLumoNumber n = MakeRecord(c.in.value, c.in.place, c.in.flag);
        n.Round(c.flags, c.position);
        EXPECT_TRUE(HoldsRecord(n, c.out)) << c.in.value << " at " << c.in.place << " flag "
                                           << c.in.flag << ", " << c.flags << " at " << c.position;
    }
}

TEST(RoundCalc, IntegerPositionFirstThenDecimal) {
    struct {
        short decimalPos;
        short integerPos;
        Record out;
    } const cases[] = {
        {2, 1, {1230, 0, 0}},       // the integer position wins
        {2, 0, {123457, 2, 0}},     // 0: no integer position
        {2, -3, {123457, 2, 0}},    // a negative integer position is none too
        {-1, 0, {12345678, 4, 0}},  // -1: no decimal position
        {-7, 0, {12345678, 4, 0}},  // below -1: none as well
    };
    for (const auto& c : cases) {
        const short ignoredArguments[] = {-1, 0, 9};
        for (short ignored : ignoredArguments) {
            CLumoNumber n("1234.5678");
            LumoNumberTestAccess::RoundCalc(n, kHalf, ignored, ignored, c.decimalPos, c.integerPos);
            EXPECT_TRUE(HoldsRecord(n, c.out)) << c.decimalPos << ", " << c.integerPos;
        }
    }
    // Trailing zeros are trimmed in every case, also when nothing is rounded.
    CLumoNumber n = MakeRecord(-15000, 3, 1);
    LumoNumberTestAccess::RoundCalc(n, 0, -1, -1, -1, 0);
    EXPECT_TRUE(HoldsRecord(n, {-15, 0, 1}));
    n = MakeRecord(0, 2000000000, 0);
    LumoNumberTestAccess::RoundCalc(n, 0, -1, -1, -1, 0);
    EXPECT_TRUE(HoldsRecord(n, {0, 0, 0}));
}

TEST(RoundSteps, PrivateEntriesDoNotTrim) {
    // Decimal rounding leaves a zero remainder untouched, trailing zeros included.
    CLumoNumber n = MakeRecord(1200, 3, 0);
    LumoNumberTestAccess::RoundDecimalCalc(n, kUp, 1);
    EXPECT_TRUE(HoldsRecord(n, {1200, 3, 0}));
    // Without a rounding bit it still truncates where something lies below.
    n = MakeRecord(-129, 2, 0);
    LumoNumberTestAccess::RoundDecimalCalc(n, 0, 1);
    EXPECT_TRUE(HoldsRecord(n, {-12, 1, 0}));
    n = MakeRecord(125, 2, 0);
    LumoNumberTestAccess::RoundDecimalCalc(n, kHalf, -1);
    EXPECT_TRUE(HoldsRecord(n, {125, 2, 0}));

    n = CLumoNumber("1234.5641");
    LumoNumberTestAccess::RoundIntegerCalc(n, 0, 2);
    EXPECT_TRUE(HoldsRecord(n, {1200, 0, 0}));
    n = CLumoNumber("1234.5641");
    LumoNumberTestAccess::RoundIntegerCalc(n, kHalf, 0);
    EXPECT_TRUE(HoldsRecord(n, {12345641, 4, 0}));

    n = CLumoNumber("-1.999");
    LumoNumberTestAccess::Floor(n, 2);
    EXPECT_TRUE(HoldsRecord(n, {-199, 2, 0}));
    n = CLumoNumber("-1.999");
    LumoNumberTestAccess::Floor(n, -1);
    EXPECT_TRUE(HoldsRecord(n, {-1999, 3, 0}));
}

}  // namespace
