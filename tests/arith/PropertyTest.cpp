// Seeded random properties: every operator against its exact reference, over operands of
// every size near the path thresholds and place counts from -3 to 40.
#include <sstream>
#include <string>

#include "support/ExactInt.h"
#include "support/ExactReference.h"
#include "support/RandomRecords.h"

namespace arith_test {
namespace {

constexpr int kRandomPairs = 3000;

std::string Describe(const CLumoNumber& a, const CLumoNumber& b) {
    std::ostringstream os;
    os << Rec{a.m_llValue, a.m_nPlace, a.m_nOverflow} << " with "
       << Rec{b.m_llValue, b.m_nPlace, b.m_nOverflow};
    return os.str();
}

// A value of exactly `digits` digits (1 to 19), random sign.
long long ValueOfDigits(RandomRecords& random, int digits) {
    unsigned long long low = 1;
    for (int i = 1; i < digits; ++i)
        low *= 10;
    const unsigned long long span = digits == 19 ? 8223372036854775808ULL : 9 * low;
    const long long magnitude = static_cast<long long>(low + random.Below(span));
    return random.Below(2) == 0 ? magnitude : -magnitude;
}

// Calls check(a, b) for random pairs, then for pairs of every digit count from 1 to 19 on
// both sides, which crosses the multiplication thresholds (ka + kb at 18 and 19) and the
// division and remainder ones (10^8, 18 and 19 digits).
template <typename Check>
void ForPairs(unsigned long long seed, bool allowNineteenDigits, Check check) {
    RandomRecords random(seed);
    for (int i = 0; i < kRandomPairs; ++i) {
        const CLumoNumber a = random.Next(allowNineteenDigits);
        const CLumoNumber b = random.Next(allowNineteenDigits);
        check(a, b);
    }
    const int maxDigits = allowNineteenDigits ? 19 : 18;
    for (int ka = 1; ka <= maxDigits; ++ka) {
        for (int kb = 1; kb <= maxDigits; ++kb) {
            for (int trial = 0; trial < 3; ++trial) {
                CLumoNumber a = random.Next(false);
                CLumoNumber b = random.Next(false);
                a.m_llValue = ValueOfDigits(random, ka);
                b.m_llValue = ValueOfDigits(random, kb);
                check(a, b);
            }
        }
    }
}

TEST(Property, SumsAndDifferencesMatchTheExactReference) {
    ForPairs(11, true, [](const CLumoNumber& a, const CLumoNumber& b) {
        ASSERT_TRUE(Holds(a + b, ReferenceSum(a, b, false))) << Describe(a, b);
        ASSERT_TRUE(Holds(a - b, ReferenceSum(a, b, true))) << Describe(a, b);
    });
}

TEST(Property, ProductsMatchTheExactReference) {
    ForPairs(22, true, [](const CLumoNumber& a, const CLumoNumber& b) {
        ASSERT_TRUE(Holds(a * b, ReferenceProduct(a, b))) << Describe(a, b);
    });
}

TEST(Property, QuotientsMatchTheExactReference) {
    ForPairs(33, true, [](const CLumoNumber& a, const CLumoNumber& b) {
        ASSERT_TRUE(Holds(a / b, ReferenceQuotient(a, b))) << Describe(a, b);
    });
}

TEST(Property, RemaindersMatchTheExactReference) {
    ForPairs(44, true, [](const CLumoNumber& a, const CLumoNumber& b) {
        ASSERT_TRUE(Holds(a % b, ReferenceRemainder(a, b))) << Describe(a, b);
    });
}

int Sign(long long v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// The one inexactness of comparing records of up to 18 digits: the operand with fewer
// places is 0 and the other one, cut by 10^(difference - 17), is 0 as well.
bool ZeroCompareException(const CLumoNumber& a, const CLumoNumber& b) {
    const CLumoNumber& fewer = a.m_nPlace <= b.m_nPlace ? a : b;
    const CLumoNumber& more = a.m_nPlace <= b.m_nPlace ? b : a;
    const long long difference = static_cast<long long>(more.m_nPlace) - fewer.m_nPlace;
    return fewer.m_llValue == 0 && difference >= 18 &&
           ExactInt::Of(more.m_llValue).ShiftedDown(static_cast<int>(difference - 17)).IsZero();
}

TEST(Property, ComparisonsFollowTheDifferenceAndTheExactOrder) {
    ForPairs(55, true, [](const CLumoNumber& a, const CLumoNumber& b) {
        const int ab = Sign(ReferenceSum(a, b, true).value);
        const int ba = Sign(ReferenceSum(b, a, true).value);
        ASSERT_EQ(a == b, ab == 0 ? 1 : 0) << Describe(a, b);
        ASSERT_EQ(a != b, ab != 0 ? 1 : 0) << Describe(a, b);
        ASSERT_EQ(a < b, ab < 0 ? 1 : 0) << Describe(a, b);
        ASSERT_EQ(a >= b, ab >= 0 ? 1 : 0) << Describe(a, b);
        ASSERT_EQ(a <= b, ba >= 0 ? 1 : 0) << Describe(a, b);
        ASSERT_EQ(a > b, ba < 0 ? 1 : 0) << Describe(a, b);

        const int exact = ExactOrder(a, b);
        if (ExactInt::Of(a.m_llValue).DigitCount() <= 18 &&
            ExactInt::Of(b.m_llValue).DigitCount() <= 18) {
            // Exact, but for the zero exception.
            const int expected = ZeroCompareException(a, b) ? 0 : exact;
            ASSERT_EQ(ab, expected) << Describe(a, b);
            ASSERT_EQ(ba, -expected) << Describe(a, b);
        } else {
            // 19 digits: never the wrong order, at worst equal.
            ASSERT_TRUE(ab == 0 || ab == exact) << Describe(a, b);
            ASSERT_TRUE(ba == 0 || ba == -exact) << Describe(a, b);
        }
    });
}

}  // namespace
}  // namespace arith_test
