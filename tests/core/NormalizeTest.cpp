// The 18-digit limit, the overflow form, normalization and the power-of-ten stand-in.
#include <climits>
#include <random>

#include "LumoBase.h"
#include "core/LumoInternal.h"
#include "core/TrimZeros.h"
#include "support/CoreTestSupport.h"

namespace {

// Checks the rules that keep a record within 18 digits, from the helpers up to the public setter.
// Digit counting and the bound test decide whether a value is too large; correction then drops a
// low digit and lowers the place, and sets the flag only when no fractional place was there to
// give up. SetLONGLONG first caps the place at 17 and then applies that correction, which the
// random test recomputes independently. Trimming is a separate step that the setter does not
// perform.
constexpr long long kBound = 999999999999999999LL;  // 10^18 - 1
constexpr long long kE18 = 1000000000000000000LL;

// Exponents outside 0 to 18 are clamped to the nearer end, giving 1 or 10^18, so a caller may
// divide by the result without a zero check.
TEST(LumoBpPow10, ExactInRangeAndNeverZeroOutside) {
    long long expected = 1;
    for (int n = 0; n <= 18; ++n) {
        EXPECT_EQ(LumoBpPow10(n), expected) << n;
        // The last multiplication is skipped because 10^19 does not fit in a long long.
        if (n < 18)
            expected *= 10;
    }
    for (int n : {-1, -17, INT_MIN})
        EXPECT_EQ(LumoBpPow10(n), 1) << n;
    for (int n : {19, 40, INT_MAX})
        EXPECT_EQ(LumoBpPow10(n), kE18) << n;
}

// The sign is not counted and zero has one digit. LLONG_MIN is the hard case, since its magnitude
// does not fit in a long long and plain negation would overflow.
TEST(KetaCount, CountsDigitsOfTheMagnitude) {
    struct Case {
        long long value;
        int digits;
    };
    const Case cases[] = {{0, 1},
                          {-9, 1},
                          {9, 1},
                          {10, 2},
                          {-10, 2},
                          {99, 2},
                          {100, 3},
                          {99999999, 8},
                          {100000000, 9},
                          {9999999999999, 13},
                          {10000000000000, 14},
                          {kBound, 18},
                          {-kBound, 18},
                          {kE18, 19},
                          {LLONG_MAX, 19},
                          {LLONG_MIN, 19}};
    for (const Case& c : cases)
        EXPECT_EQ(lumo::detail::_KetaCount(c.value), c.digits) << c.value;
    long long power = 1;
    // Each power of ten is the first value with k digits, and ten times it less one is the last,
    // so both edges of every digit count are met. Stopping at 18 keeps power * 10 within range.
    for (int k = 1; k <= 18; ++k, power *= 10) {
        EXPECT_EQ(lumo::detail::_KetaCount(power), k);
        EXPECT_EQ(lumo::detail::_KetaCount(power * 10 - 1), k);
        EXPECT_EQ(lumo::detail::_KetaCount(-power), k);
    }
}

TEST(OverflowTest, BoundCountsOnBothSides) {
    EXPECT_EQ(_IsOverflowValue(kBound - 1), 0);
    EXPECT_EQ(_IsOverflowValue(kBound), 1);
    EXPECT_EQ(_IsOverflowValue(-kBound + 1), 0);
    EXPECT_EQ(_IsOverflowValue(-kBound), 1);
    EXPECT_EQ(_IsOverflowValue(LLONG_MIN), 1);

    // The three-argument form also rewrites its arguments: a value within the limit clears a stale
    // flag and keeps its place, and one over the limit is put into the overflow form.
    long long v = kBound - 1;
    int place = 3, flag = 1;
    EXPECT_EQ(_IsOverflowValue(v, place, flag), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(place, 3);
    v = -1234567890123456789LL;
    place = 0;
    EXPECT_EQ(_IsOverflowValue(v, place, flag), 1);
    EXPECT_TRUE(HoldsRecord(MakeRecord(v, place, flag), {-123456789012345678LL, -1, 1}));
}

// The place moves by 18 minus the digit count: 19 digits give -1, 18 give 0, and the two digits of
// 15 give +16. Only a 19-digit value is divided; a shorter one is not scaled up to match its new
// place, so its record no longer stands for the original amount.
TEST(SetOverflow, KeepsLeadingDigitsAndAlwaysFlags) {
    struct Case {
        Record in, out;
    };
    const Case cases[] = {
        {{-1234567890123456789LL, 0, 0}, {-123456789012345678LL, -1, 1}},
        {{123456789012345678LL, 2, 0}, {123456789012345678LL, 2, 1}},
        // Fewer than 18 digits: only the place count moves; the flag is what counts.
        {{15, 0, 0}, {15, 16, 1}},
        {{LLONG_MIN, 0, 0}, {LLONG_MIN / 10, -1, 1}},
        {{kE18, INT_MIN, 0}, {kE18 / 10, INT_MIN, 1}},  // saturates, never wraps
        {{1, INT_MAX, 0}, {1, INT_MAX, 1}},
    };
    for (const Case& c : cases) {
        CLumoNumber n = MakeRecord(c.in.value, c.in.place, c.in.flag);
        _SetOverflow(n);
        EXPECT_TRUE(HoldsRecord(n, c.out)) << c.in.value << " at " << c.in.place;
    }
}

// The flag is worked out afresh from the value and the incoming place, whatever it was before.
// 10^18 at place 2 becomes 10^17 at place 1 without a flag, as only a fractional digit is lost; at
// place 0 the same step drops a whole digit and flags. 10^18 - 1 has just 18 digits, so it keeps
// them all and is flagged only when its place is zero or below.
TEST(ValueCorrect, GivesUpPlacesOrFlags) {
    struct Case {
        Record in, out;
    };
    const Case cases[] = {
        {{kBound - 1, 0, 1}, {kBound - 1, 0, 0}},
        {{kBound, 0, 0}, {kBound, 0, 1}},
        {{-kBound, 0, 0}, {-kBound, 0, 1}},
        {{kBound, 3, 1}, {kBound, 3, 0}},
        {{kE18, 0, 0}, {kE18 / 10, -1, 1}},
        {{kE18, 2, 0}, {kE18 / 10, 1, 0}},
        {{LLONG_MAX, 0, 0}, {922337203685477580LL, -1, 1}},
        {{-1234567890123456789LL, 5, 0}, {-123456789012345678LL, 4, 0}},
        {{kE18, -5, 0}, {kE18 / 10, -6, 1}},
        // The most negative value has 19 digits like any other large value.
        {{LLONG_MIN, 0, 0}, {-922337203685477580LL, -1, 1}},
        {{LLONG_MIN, 4, 0}, {-922337203685477580LL, 3, 0}},
    };
    for (const Case& c : cases) {
        long long v = c.in.value;
        int place = c.in.place, flag = c.in.flag;
        _ValueCorrect(v, place, flag);
        EXPECT_TRUE(HoldsRecord(MakeRecord(v, place, flag), c.out))
            << c.in.value << " at " << c.in.place;
    }
}

// Places beyond 17 are cut off first: 123456789 at place 20 loses three digits and becomes 123456
// at place 17. This can bring a value back under the limit, as with LLONG_MIN at place 18, which
// then needs no further correction. A place near INT_MAX drops every digit and leaves zero.
TEST(SetLONGLONG, CapsPlacesAndNormalizes) {
    struct Case {
        long long value;
        int place;
        Record out;
    };
    const Case cases[] = {
        {123456789, 20, {123456, 17, 0}},
        {-5, 18, {0, 17, 0}},
        {5, -2, {5, -2, 0}},
        {kE18, 17, {kE18 / 10, 16, 0}},
        {kE18, 0, {kE18 / 10, -1, 1}},
        {12345, 2, {12345, 2, 0}},
        {1500, 3, {1500, 3, 0}},  // never trimmed
        {LLONG_MAX, INT_MAX, {0, 17, 0}},
        {LLONG_MIN, 18, {-922337203685477580LL, 17, 0}},
        {kBound, INT_MIN, {kBound, INT_MIN, 1}},
    };
    for (const Case& c : cases) {
        CLumoNumber n = MakeRecord(7, 7, 1);
        n.SetLONGLONG(c.value, c.place);
        EXPECT_TRUE(HoldsRecord(n, c.out)) << c.value << " at " << c.place;
        // The two-argument constructor must agree with the setter, although it has no earlier
        // record to overwrite.
        EXPECT_TRUE(HoldsRecord(CLumoNumber(c.value, c.place), c.out));
        long long v = 0;
        int p = 0;
        n.GetLONGLONG(v, p);
        EXPECT_EQ(v, c.out.value);
        EXPECT_EQ(p, c.out.place);
    }
}

// The exact value a record stands for, truncated to the digits a normalized record keeps.
long long TruncateByPowerOfTen(long long value, int digits) {
    // LumoBpPow10 stops at 10^18, so without this check dropping 19 digits from LLONG_MAX would
    // leave 9 instead of 0.
    if (digits >= 19)
        return 0;
    return value / LumoBpPow10(digits);
}

// The fixed seed makes a failing case repeatable. Digit counts from 1 to 19 are drawn first,
// because plain 63-bit values would almost all have 18 or 19 digits and short ones would hardly be
// tried.
TEST(SetLONGLONG, RandomValuesKeepTheirLeadingDigits) {
    std::mt19937_64 rng(20261222);
    for (int i = 0; i < 200000; ++i) {
        const int digits = static_cast<int>(rng() % 19) + 1;
        // The shift clears the top bit, so the value is not negative and can be negated below
        // without overflow.
        long long value = static_cast<long long>(rng() >> 1);
        if (digits < 19)
            value %= LumoBpPow10(digits);
        if (rng() & 1)
            value = -value;
        const int place = static_cast<int>(rng() % 81) - 40;
        CLumoNumber n(value, place);

        ASSERT_LE(n.m_nPlace, 17);
        ASSERT_LE(n.m_nPlace, place);
        ASSERT_LE(lumo::detail::Magnitude(n.m_llValue), static_cast<unsigned long long>(kBound));
        // No rounding, only truncation toward zero of the dropped low digits.
        ASSERT_EQ(n.m_llValue, TruncateByPowerOfTen(value, place - n.m_nPlace))
            << value << " at " << place;
        // Digits are given up only as far as needed: one more kept digit would not fit.
        const int capped = place < 18 ? place : 17;
        const long long cappedValue = TruncateByPowerOfTen(value, place - capped);
        const bool overLimit = _IsOverflowValue(cappedValue) == 1;
        // Being over the limit costs a digit only when there are 19 of them; 10^18 - 1 is over as
        // well but already fits.
        ASSERT_EQ(n.m_nPlace,
                  capped - (overLimit && lumo::detail::_KetaCount(cappedValue) == 19 ? 1 : 0));
        // The flag depends on the place before the digit is dropped: 19 digits at place 1 end at
        // place 0 unflagged, while at place 0 they end at -1 flagged.
        ASSERT_EQ(n.m_nOverflow, overLimit && capped <= 0 ? 1 : 0) << value << " at " << place;
    }
}

// Zeros are dropped only while the place is above zero, so 120 at place 0 stays whole, and -120 at
// place 1 stops at -12. A zero value goes straight to place 0, and the flag is carried through
// untouched.
TEST(Trimming, DropsOnlyFractionalZeros) {
    struct Case {
        Record in, out;
    };
    const Case cases[] = {
        {{1500, 3, 0}, {15, 1, 0}},
        {{0, 4, 1}, {0, 0, 1}},
        {{-120, 1, 0}, {-12, 0, 0}},
        {{120, 0, 0}, {120, 0, 0}},
        {{7, -2, 0}, {7, -2, 0}},
        {{105, 2, 0}, {105, 2, 0}},
        {{LLONG_MIN, 30, 0}, {LLONG_MIN, 30, 0}},
    };
    for (const Case& c : cases) {
        CLumoNumber n = MakeRecord(c.in.value, c.in.place, c.in.flag);
        lumo::detail::TrimTrailingZeros(n);
        EXPECT_TRUE(HoldsRecord(n, c.out)) << c.in.value << " at " << c.in.place;
    }
}

// The sign helper gives 0 for a negative value and 1 for zero, so its result must not be read as
// the usual -1, 0 or 1. Clearing resets the place and flag along with the value.
TEST(RawAccess, SignZeroClearAndFlag) {
    CLumoNumber n = MakeRecord(-1, 3, 1);
    EXPECT_EQ(LumoNumberTestAccess::Sign(n), 0);
    EXPECT_EQ(n.IsOverflow(), 1);
    LumoNumberTestAccess::ZeroClear(n);
    EXPECT_TRUE(HoldsRecord(n, {0, 0, 0}));
    EXPECT_EQ(LumoNumberTestAccess::Sign(n), 1);
}

}  // namespace
