// Multiplication on its three paths: fast (both below 10^8), 64-bit (18 digits together)
// and digit arrays (more).
#include <climits>

#include "reference/DigitArrayMultiply.h"
#include "support/ArithTestSupport.h"

namespace arith_test {
namespace {

struct ProductCase {
    Rec a;
    Rec b;
    Rec want;
};

const ProductCase kProductCases[] = {
    // Fast path, trimmed.
    {{15, 1, 0}, {2, 0, 0}, {3, 0, 0}},
    {{2, 1, 0}, {5, 1, 0}, {1, 1, 0}},
    {{25, 1, 0}, {-4, 0, 0}, {-10, 0, 0}},
    {{99999999, 0, 0}, {99999999, 0, 0}, {9999999800000001, 0, 0}},
    {{-99999999, 0, 0}, {99999999, 0, 0}, {-9999999800000001, 0, 0}},
    // The fast path makes no overflow test.
    {{5, -20, 0}, {3, 0, 0}, {15, -20, 0}},
    // 10^8 is outside the fast range: the 64-bit path.
    {{100000000, 0, 0}, {100000000, 0, 0}, {10000000000000000, 0, 0}},
    {{99999999, 0, 0}, {-100000000, 0, 0}, {-9999999900000000, 0, 0}},
    // Zeros never take the fast path.
    {{0, 0, 0}, {-5, 0, 0}, {0, 0, 0}},
    {{0, 3, 0}, {12345, 2, 0}, {0, 0, 0}},
    {{0, 0, 0}, {123456789012345678, 0, 0}, {0, 0, 0}},
    // 9 + 9 digits: still 64-bit, exact, and 10^18 - 1 is no overflow for a product.
    {{999999999, 0, 0}, {999999999, 0, 0}, {999999998000000001, 0, 0}},
    {{999999999, 0, 0}, {1000000001, 0, 0}, {kBound, 0, 0}},
    {{123456789, 9, 0}, {987654321, 9, 0}, {121932631112635269, 18, 0}},
    {{123456789, 5, 0}, {987654321, 4, 0}, {121932631112635269, 9, 0}},
    {{1, 8, 0}, {1, 17, 0}, {1, 25, 0}},
    // 64-bit path, integer part beyond 18 digits.
    {{123456789, -12, 0}, {999999999, 0, 0}, {123456788876543211, -12, 1}},
    // 10 + 9 digits: the digit arrays, truncated to 18 digits.
    {{1234567890, 5, 0}, {987654321, 4, 0}, {121932631112635269, 8, 0}},
    {{123456789123, 3, 0}, {987654321987, 3, 0}, {121932631355968601, 0, 0}},
    {{-123456789123, 3, 0}, {987654321987, 3, 0}, {-121932631355968601, 0, 0}},
    {{123456789012345678, 9, 0}, {123456789, 16, 0}, {152415787517146787, 17, 0}},
    {{123456789012345678, 0, 0}, {2, 0, 0}, {246913578024691356, 0, 0}},
    {{123456789012345678, 0, 0}, {9, 0, 0}, {111111110111111110, -1, 1}},
    {{123456789012345678, 0, 0}, {10, 0, 0}, {123456789012345678, -1, 1}},
    {{500000000000000000, 0, 0}, {2, 0, 0}, {kE17, -1, 1}},
    {{123456789012, 0, 0}, {1234567890123, 0, 0}, {152415787531905209, -6, 1}},
    {{123456789012345678, 4, 0}, {-123456789012345678, 4, 0}, {-152415787532388365, -9, 1}},
    // A flagged operand flags the product on every path.
    {{5, 0, 1}, {3, 0, 0}, {15, 0, 1}},
    {{5, 0, 1}, {0, 0, 0}, {0, 0, 1}},
    {{2, 0, 0}, {123456789012345678, 0, 1}, {246913578024691356, 0, 1}},
    // 19-digit operands: exact leading digits, two of them included (38 digits).
    {{kInt64Max, 0, 0}, {kInt64Max, 0, 0}, {850705917302346158, -20, 1}},
    {{kInt64Min, 0, 0}, {kInt64Min, 0, 0}, {850705917302346158, -20, 1}},
    {{kInt64Min, 0, 0}, {-1, 0, 0}, {922337203685477580, -1, 1}},
    {{kInt64Min, 1, 0}, {1, 0, 0}, {-922337203685477580, 0, 0}},
    // A short product whose integer part overflows keeps its exact value, padded to 18
    // digits in the overflow form.
    {{5, -20, 0}, {100000000, 0, 0}, {500000000000000000, -11, 1}},
    // A zero product never overflows, whatever the place counts.
    {{0, -20, 0}, {5, 0, 0}, {0, -20, 0}},
    {{0, -5, 0}, {123456789012345678, 0, 0}, {0, -5, 0}},
    // Place sums beyond the int range saturate.
    // 9 at 2^32 - 2 places lies below 10^-INT_MAX: nothing of it is left at INT_MAX places.
    {{3, INT_MAX, 0}, {3, INT_MAX, 0}, {0, 0, 1}},
    {{123456789012345678, INT_MIN, 0}, {2, INT_MIN, 0}, {246913578024691356, INT_MIN, 1}},
};

TEST(Multiply, TableOfProducts) {
    for (const ProductCase& c : kProductCases) {
        const CLumoNumber a = Make(c.a);
        const CLumoNumber b = Make(c.b);
        EXPECT_TRUE(Holds(a * b, c.want)) << c.a << " * " << c.b;
        CLumoNumber x = a;
        CLumoNumber& same = (x *= b);
        EXPECT_EQ(&same, &x);
        EXPECT_TRUE(Holds(x, c.want)) << c.a << " *= " << c.b;
    }
}

TEST(Multiply, SameRecordTwice) {
    CLumoNumber x = Make(123456789012, 3);
    const CLumoNumber& alias = x;
    EXPECT_TRUE(Holds(x * alias, {152415787531534839, 1, 0}));
    x *= alias;
    EXPECT_TRUE(Holds(x, {152415787531534839, 1, 0}));
}

TEST(DigitArrays, CarriesLandBeforeTheNextCellIsAdded) {
    // 99 + 99 + ... : every cell carries on every addition.
    lumo::detail::DigitCells product;
    lumo::detail::MultiplyDigitCells(999999999999999999ULL, 18, 999999999999999999ULL, 18, product);
    // 999999999999999998000000000000000001 in cells 0..35.
    for (unsigned i = 0; i < 17; ++i)
        EXPECT_EQ(product[i], 9) << i;
    EXPECT_EQ(product[17], 8);
    for (unsigned i = 18; i < 35; ++i)
        EXPECT_EQ(product[i], 0) << i;
    EXPECT_EQ(product[35], 1);
    EXPECT_EQ(product[36], 0);
    EXPECT_EQ(lumo::detail::ReadLeadingDigitCells(product), 999999999999999980ULL);
}

}  // namespace
}  // namespace arith_test
