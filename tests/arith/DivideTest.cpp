// Division: long division to 18 significant digits, on native 32-bit integers when both
// values lie below 10^8, on 64-bit integers otherwise.
#include "reference/LongDivision.h"
#include "support/ArithTestSupport.h"

namespace arith_test {
namespace {

struct QuotientCase {
    Rec a;
    Rec b;
    Rec want;
};

const QuotientCase kQuotientCases[] = {
    // Truncated after the 18th significant digit, never rounded.
    {{1, 0, 0}, {3, 0, 0}, {333333333333333333, 18, 0}},
    {{2, 0, 0}, {3, 0, 0}, {666666666666666666, 18, 0}},
    {{10, 0, 0}, {3, 0, 0}, {333333333333333333, 17, 0}},
    {{-1, 0, 0}, {3, 0, 0}, {-333333333333333333, 18, 0}},
    {{1, 0, 0}, {-3, 0, 0}, {-333333333333333333, 18, 0}},
    {{-7, 0, 0}, {-2, 0, 0}, {35, 1, 0}},
    // Exact quotients stop early and are trimmed.
    {{10, 0, 0}, {4, 0, 0}, {25, 1, 0}},
    {{6, 0, 0}, {3, 0, 0}, {2, 0, 0}},
    // Negative place counts are multiplied out.
    {{1, 0, 0}, {25, 2, 0}, {4, 0, 0}},
    {{100, 0, 0}, {5, 1, 0}, {200, 0, 0}},
    {{100, 0, 0}, {5, 2, 0}, {2000, 0, 0}},
    // More than 18 places below 1.
    {{1, 18, 0}, {3, 0, 0}, {333333333333333333, 36, 0}},
    // The 32-bit and the 64-bit path give the same digits.
    {{1, 0, 0}, {7, 0, 0}, {142857142857142857, 18, 0}},
    {{1000000000, 0, 0}, {7000000000, 0, 0}, {142857142857142857, 18, 0}},
    {{99999999, 0, 0}, {7, 0, 0}, {142857141428571428, 10, 0}},
    {{100000000, 0, 0}, {7, 0, 0}, {142857142857142857, 10, 0}},
    {{1, 0, 0}, {99999999, 0, 0}, {10000000100000001, 24, 0}},
    {{1, 0, 0}, {100000000, 0, 0}, {1, 8, 0}},
    // An 18-digit integer quotient gets no fraction digit.
    {{999999999999999998, 0, 0}, {3, 0, 0}, {333333333333333332, 0, 0}},
    // Zero dividend and zero divisor: 0 at place 0, only the operands' flags.
    {{0, 0, 0}, {3, 0, 0}, {0, 0, 0}},
    {{5, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    {{5, 0, 1}, {0, 0, 0}, {0, 0, 1}},
    {{0, 0, 0}, {5, 40, 0}, {0, 0, 0}},
    // Integer part beyond 18 digits: the overflow form, exact leading digits.
    {{10, 0, 0}, {3, 18, 0}, {333333333333333333, -1, 1}},
    {{1, 0, 0}, {1, 18, 0}, {kE17, -1, 1}},
    {{1, -25, 0}, {2, 0, 0}, {500000000000000000, -7, 1}},
    {{5, -24, 0}, {1, 0, 0}, {500000000000000000, -7, 1}},
    {{333333333333333333, -1, 1}, {10, 0, 0}, {333333333333333333, 0, 1}},
    // Divisors above a tenth of the 64-bit range: ten times a remainder leaves 63 bits
    // (18 digits) or 64 bits (19 digits), and the digits are still those of the exact
    // long division.
    {{999999999999999998, 0, 0}, {kBound, 0, 0}, {999999999999999998, 18, 0}},
    {{kInt64Max - 1, 0, 0}, {kInt64Max, 0, 0}, {kBound, 18, 0}},
    {{kInt64Min, 0, 0}, {kInt64Max, 0, 0}, {-1, 0, 0}},
    // A 19-digit divisor needs 19 leading-zero steps to meet the first digit.
    {{1, 0, 0}, {kInt64Max, 0, 0}, {108420217248550443, 36, 0}},
    // A 19-digit integer quotient keeps 18 digits.
    {{kInt64Min, 0, 0}, {-1, 0, 0}, {922337203685477580, -1, 1}},
    {{kInt64Max, 5, 0}, {1, 0, 0}, {92233720368547758, 3, 0}},
};

TEST(Divide, TableOfQuotients) {
    for (const QuotientCase& c : kQuotientCases) {
        const CLumoNumber a = Make(c.a);
        const CLumoNumber b = Make(c.b);
        EXPECT_TRUE(Holds(a / b, c.want)) << c.a << " / " << c.b;
        CLumoNumber x = a;
        CLumoNumber& same = (x /= b);
        EXPECT_EQ(&same, &x);
        EXPECT_TRUE(Holds(x, c.want)) << c.a << " /= " << c.b;
    }
}

TEST(Divide, ByItself) {
    CLumoNumber x = Make(-12345, 3);
    const CLumoNumber& alias = x;
    x /= alias;
    EXPECT_TRUE(Holds(x, {1, 0, 0}));
}

TEST(LongDivision, NativeAndSixtyFourBitFormsAgree) {
    // Every pair of a small table, both forms: the same digits and the same end.
    const unsigned values[] = {1, 2, 3, 7, 9, 10, 11, 97, 1000, 65536, 3333333, 99999989, 99999999};
    for (unsigned a : values) {
        for (unsigned b : values) {
            const lumo::detail::LongQuotient narrow = lumo::detail::LongDivide32(a, b);
            const lumo::detail::LongQuotient wide = lumo::detail::LongDivide64(a, b);
            EXPECT_EQ(narrow.digits, wide.digits) << a << " / " << b;
            EXPECT_EQ(narrow.fractionDigits, wide.fractionDigits) << a << " / " << b;
        }
    }
}

}  // namespace
}  // namespace arith_test
