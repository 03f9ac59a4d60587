// AddChecked and SubtractChecked: the operators' result, whether the alignment cut digits, and
// the exact sum, against exact decimal integers.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "LumoNumberExact.h"
#include "support/ArithTestSupport.h"
#include "support/ExactInt.h"

namespace {

using arith_test::ExactInt;
using arith_test::Holds;
using arith_test::kInt64Min;
using arith_test::Make;
using arith_test::Rec;

// Each row is checked three ways: by the checked function, by the plain operator and by
// AlignmentCutsDigits. The three must agree on the same operands.
TEST(CheckedSum, ReportsTheCutsOfTheAlignment) {
    struct Case {
        CLumoNumber a;
        CLumoNumber b;
        bool subtract;
        Rec result;
        bool cut;
        Rec exact;  // only when it fits
        bool fits;
    };
    // First row: 10^15 has 16 digits, so it can grow by only 2 of the 3 places it lacks. The other
    // operand is cut to 999999999999999.99, and the difference becomes 0.01 where the exact one is
    // 0.001.
    const Case cases[] = {
        {CLumoNumber("1000000000000000"),
         CLumoNumber("999999999999999.999"),
         true,
         {1, 2, 0},
         true,
         {1, 3, 0},
         true},
        {CLumoNumber("100000000000000000"),
         CLumoNumber("0.1"),
         true,
         {100000000000000000, 0, 0},
         true,
         {999999999999999999, 1, 0},
         true},
        {CLumoNumber("668585806641392.287"),
         CLumoNumber("1228260000000000"),
         true,
         {-55967419335860772, 2, 0},
         true,
         {-559674193358607713, 3, 0},
         true},
        // A zero at a negative place count counts as one digit.
        {Make(0, -20), CLumoNumber(7), false, {0, -3, 0}, true, {7, 0, 0}, true},
        {CLumoNumber("1.23"), Make(0, -16), false, {12, 1, 0}, true, {123, 2, 0}, true},
        {CLumoNumber(123456789),
         Make(0, -18),
         false,
         {12345678, -1, 0},
         true,
         {123456789, 0, 0},
         true},
        {Make(5, -20), Make(5, -20), true, {0, -20, 0}, false, {0, 0, 0}, true},
        // The ends of the place range: the exact sum fits a record.
        {Make(kInt64Min, -INT_MAX),
         Make(896137003997723101, INT_MIN),
         false,
         {-26200199687754479, INT_MIN, 0},
         true,
         {-262001996877544798, -INT_MAX, 0},
         true},
        {Make(1, INT_MAX - 20),
         Make(3, INT_MAX),
         false,
         {1, INT_MAX - 20, 0},
         true,
         {0, 0, 0},
         false},
        {Make(1, INT_MAX - 17),
         Make(3, INT_MAX),
         false,
         {100000000000000003, INT_MAX, 0},
         false,
         {100000000000000003, INT_MAX, 0},
         true},
        // Nothing cut.
        {CLumoNumber("1.25"), CLumoNumber(1), false, {225, 2, 0}, false, {225, 2, 0}, true},
        {CLumoNumber("0.1"), CLumoNumber("0.9"), false, {1, 0, 0}, false, {1, 0, 0}, true},
        {CLumoNumber(0), CLumoNumber(0), true, {0, 0, 0}, false, {0, 0, 0}, true},
        {Make(999999999999999998),
         CLumoNumber(1),
         false,
         {999999999999999999, 0, 1},
         false,
         {999999999999999999, 0, 0},
         true},
    };
    for (const Case& c : cases) {
        const lumo::CheckedSum checked =
            c.subtract ? lumo::SubtractChecked(c.a, c.b) : lumo::AddChecked(c.a, c.b);
        const CLumoNumber plain = c.subtract ? c.a - c.b : c.a + c.b;
        // Value and place are printed raw because equal numbers can align differently: a zero at
        // place -20 forces a cut that a zero at place 0 does not.
        SCOPED_TRACE(std::to_string(c.a.m_llValue) + " at " + std::to_string(c.a.m_nPlace) +
                     (c.subtract ? " - " : " + ") + std::to_string(c.b.m_llValue) + " at " +
                     std::to_string(c.b.m_nPlace));
        EXPECT_TRUE(Holds(checked.result, c.result));
        EXPECT_TRUE(Holds(plain, c.result)) << "the operators give the same record";
        EXPECT_EQ(checked.digitsCut, c.cut);
        // This call gets no operation, so one answer must serve both the sum and the difference.
        EXPECT_EQ(lumo::AlignmentCutsDigits(c.a, c.b), c.cut);
        EXPECT_EQ(checked.exactFits, c.fits);
        // With 1 at INT_MAX - 20 and 3 at INT_MAX the exact sum is 10^20 + 3 units, 21 digits. The
        // exact column of such a row is a filler and is not compared.
        if (c.fits) {
            EXPECT_TRUE(Holds(checked.exact, c.exact));
        }
    }
}

// The value a record stands for, as an integer count of 10^-scale.
ExactInt Scaled(const CLumoNumber& n, int scale) {
    // The scale must not lie below the place count, or the shift would no longer be upward. At
    // scale 80, 125 at place 2 becomes 125 * 10^78. The overflow flag plays no part.
    return ExactInt::Of(n.m_llValue).ShiftedUp(scale - n.m_nPlace);
}

CLumoNumber RandomRecord(std::mt19937_64& random) {
    const int digits = static_cast<int>(random() % 19) + 1;
    long long value = static_cast<long long>(random() % 1000000000000000000ULL);
    // The draw lies below 10^18; digits = 1 divides 17 times and leaves one digit at most, while
    // 18 and 19 both leave it whole.
    for (int i = digits; i < 18; ++i) {
        value /= 10;
    }
    // Zeros are made frequent and still get a random place count below, since alignment treats a
    // zero as one digit at its own place.
    if (random() % 5 == 0) {
        value = 0;
    }
    if (random() % 3 == 0) {
        value = -value;
    }
    return Make(value, static_cast<int>(random() % 61) - 30);
}

// Whatever the records: a cut result differs from the exact sum; an uncut one within the
// 18-digit limit is it; an exact value that fits is the exact sum, trimmed.
TEST(CheckedSum, AgreesWithExactIntegers) {
    // The fixed seed repeats the same records on every run, provided the order of the draws stays
    // as it is.
    std::mt19937_64 random(23);
    int cuts = 0;
    for (int round = 0; round < 200000; ++round) {
        const CLumoNumber a = RandomRecord(random);
        const CLumoNumber b = RandomRecord(random);
        const bool subtract = random() % 2 == 0;
        const lumo::CheckedSum checked =
            subtract ? lumo::SubtractChecked(a, b) : lumo::AddChecked(a, b);
        constexpr int kScale = 80;  // finer than every place count here
        const ExactInt exact = subtract ? Scaled(a, kScale) - Scaled(b, kScale)
                                        : Scaled(a, kScale) + Scaled(b, kScale);
        const bool resultIsExact = Compare(Scaled(checked.result, kScale), exact) == 0;
        SCOPED_TRACE(std::to_string(a.m_llValue) + " at " + std::to_string(a.m_nPlace) +
                     (subtract ? " - " : " + ") + std::to_string(b.m_llValue) + " at " +
                     std::to_string(b.m_nPlace));
        if (checked.digitsCut) {
            ++cuts;
            ASSERT_FALSE(resultIsExact);
        } else if (checked.exactFits && checked.result.m_nOverflow == 0) {
            // An uncut sum can still lose a digit afterwards: 999999999999999998 + 3, both at
            // place 4, has 19 digits. Hence exactFits is required too, and flagged results are
            // left out.
            ASSERT_TRUE(resultIsExact);
        }
        ExactInt trimmed = exact;
        int trimmedScale = kScale;
        // Zero needs its own test, as its last digit is 0 and the loop would not end. For 1.25 the
        // loop drops 78 zeros and trimmedScale goes from 80 to 2.
        while (!trimmed.IsZero() && trimmed.LastDigit() == 0) {
            trimmed = trimmed.ShiftedDown(1);
            --trimmedScale;
        }
        ASSERT_EQ(checked.exactFits, trimmed.DigitCount() <= 18);
        if (checked.exactFits) {
            ASSERT_EQ(Compare(Scaled(checked.exact, kScale), exact), 0);
            // Trimming here goes on past place 0: 5 + 5 gives 1 at place -1, where the operator
            // keeps 10 at place 0.
            ASSERT_EQ(checked.exact.m_nPlace, trimmed.IsZero() ? 0 : trimmedScale);
            // The exact record carries no flag even where the operator's result does, as for 10^18
            // - 1 at place 0.
            ASSERT_EQ(checked.exact.m_nOverflow, 0);
        }
    }
    // Without this count the cut branch could go unvisited and the test would still pass.
    EXPECT_GT(cuts, 10000) << "the records reach the cut";
}

}  // namespace
