// Remainder of truncating division, in its four cases of place difference and on both
// paths of the negative difference.
#include <climits>
#include <random>

#include "arith/ScaledRemainder.h"
#include "support/ArithTestSupport.h"

namespace arith_test {
namespace {

struct RemainderCase {
    Rec a;
    Rec b;
    Rec want;
};

const RemainderCase kRemainderCases[] = {
    // Equal places: the sign of the dividend.
    {{7, 0, 0}, {3, 0, 0}, {1, 0, 0}},
    {{-7, 0, 0}, {3, 0, 0}, {-1, 0, 0}},
    {{7, 0, 0}, {-3, 0, 0}, {1, 0, 0}},
    {{-7, 0, 0}, {-3, 0, 0}, {-1, 0, 0}},
    // The dividend has more places (1 to 18).
    {{55, 1, 0}, {2, 0, 0}, {15, 1, 0}},
    {{125, 2, 0}, {1, 1, 0}, {5, 2, 0}},
    {{-125, 2, 0}, {1, 1, 0}, {-5, 2, 0}},
    {{125, 2, 0}, {3, 0, 0}, {125, 2, 0}},
    {{1234567890123, 3, 0}, {7, 0, 0}, {3123, 3, 0}},
    {{1230, 2, 0}, {5, 0, 0}, {23, 1, 0}},
    {{kInt64Min, 2, 0}, {-1, 0, 0}, {-8, 2, 0}},
    // 19 or more places more: the dividend itself.
    {{5, 20, 0}, {3, 0, 0}, {5, 20, 0}},
    {{5, 19, 0}, {3, 0, 0}, {5, 19, 0}},
    {{kInt64Min, 19, 0}, {1, 0, 0}, {kInt64Min, 19, 0}},
    // The divisor has more places: short path below 10^8, general path otherwise.
    {{7, 0, 0}, {25, 1, 0}, {2, 0, 0}},
    {{-7, 0, 0}, {25, 1, 0}, {-2, 0, 0}},
    {{12, 0, 0}, {5, 1, 0}, {0, 0, 0}},
    {{-1, 0, 0}, {3, 5, 0}, {-1, 5, 0}},
    {{99999999, 0, 0}, {7, 3, 0}, {6, 3, 0}},
    {{100000000, 0, 0}, {7, 3, 0}, {5, 3, 0}},
    // Divisors above a tenth of the 64-bit range: ten times a remainder leaves 63 or 64
    // bits, and the result is still the exact remainder.
    {{999999999999999998, 0, 0}, {kBound, 2, 0}, {999999999999999899, 2, 0}},
    {{kInt64Max - 1, 0, 0}, {kInt64Max, 1, 0}, {9223372036854775797, 1, 0}},
    // The most negative value: no overflowing division.
    {{kInt64Min, 0, 0}, {-1, 0, 0}, {0, 0, 0}},
    {{kInt64Min, 0, 0}, {3, 0, 0}, {-2, 0, 0}},
    // Place differences far beyond any walk: 5 * 10^1000 rem 3, 5 * 10^(2^32 - 1) rem 7.
    {{5, 0, 0}, {3, 1000, 0}, {2, 1000, 0}},
    {{5, INT_MIN, 0}, {7, INT_MAX, 0}, {2, INT_MAX, 0}},
    // Remainder by zero: the dividend untouched, not trimmed.
    {{700, 2, 0}, {0, 0, 0}, {700, 2, 0}},
    {{700, 2, 1}, {0, 3, 0}, {700, 2, 1}},
    // The flag comes from the operands only.
    {{7, 0, 1}, {3, 0, 0}, {1, 0, 1}},
    {{7, 0, 0}, {3, 0, 1}, {1, 0, 1}},
    {{7, 0, 0}, {0, 0, 1}, {7, 0, 1}},
};

TEST(Remainder, TableOfRemainders) {
    for (const RemainderCase& c : kRemainderCases) {
        const CLumoNumber a = Make(c.a);
        const CLumoNumber b = Make(c.b);
        EXPECT_TRUE(Holds(a % b, c.want)) << c.a << " % " << c.b;
        CLumoNumber x = a;
        CLumoNumber& same = (x %= b);
        EXPECT_EQ(&same, &x);
        EXPECT_TRUE(Holds(x, c.want)) << c.a << " %= " << c.b;
    }
}

TEST(ScaledRemainder, WalkAndPowersAgree) {
    // The stepwise walk defines the result; squaring must give the same for every k.
    std::mt19937_64 rng(2024);
    const unsigned long long divisors[] = {1,
                                           3,
                                           7,
                                           99999999,
                                           999999999999999999ULL,
                                           1844674407370955162ULL,
                                           9223372036854775807ULL,
                                           9223372036854775808ULL};
    for (unsigned long long b : divisors) {
        for (int trial = 0; trial < 8; ++trial) {
            const unsigned long long a = trial == 0   ? 0
                                         : trial == 1 ? 12345678
                                                      : rng() >> (rng() % 64);
            for (long long k = 0; k <= 80; ++k) {
                const unsigned long long walked = lumo::detail::RemainderScaledUp64(a, b, k);
                ASSERT_EQ(walked, lumo::detail::RemainderScaledUpByPowers(a, b, k))
                    << a << " * 10^" << k << " rem " << b;
                if (a > 0 && a < 100000000 && b < 100000000) {
                    ASSERT_EQ(walked, lumo::detail::RemainderScaledUp32(
                                          static_cast<unsigned>(a), static_cast<unsigned>(b), k));
                }
            }
        }
    }
}

}  // namespace
}  // namespace arith_test
