// The six comparisons, all read from the sign of a difference.
#include "support/ArithTestSupport.h"

namespace arith_test {
namespace {

struct CompareCase {
    Rec a;
    Rec b;
    // ==, !=, <, <=, >, >=
    int eq, ne, lt, le, gt, ge;
};

const CompareCase kCompareCases[] = {
    {{2, 0, 0}, {10, 0, 0}, 0, 1, 1, 1, 0, 0},
    {{10, 0, 0}, {10, 0, 0}, 1, 0, 0, 1, 0, 1},
    {{-1, 0, 0}, {-2, 0, 0}, 0, 1, 0, 0, 1, 1},
    // By number, not by representation; flags play no part.
    {{150, 2, 0}, {15, 1, 0}, 1, 0, 0, 1, 0, 1},
    {{5, 0, 1}, {5, 0, 0}, 1, 0, 0, 1, 0, 1},
    {{123456789012345678, 0, 0}, {123456789012345677, 0, 0}, 0, 1, 0, 0, 1, 1},
    // The difference overflows, and keeps its sign.
    {{999999999999999998, 0, 0}, {-999999999999999998, 0, 0}, 0, 1, 0, 0, 1, 1},
    {{-999999999999999998, 0, 0}, {999999999999999998, 0, 0}, 0, 1, 1, 1, 0, 0},
    // The cut of 0.9 does not change the outcome.
    {{123456789012345678, 0, 0}, {9, 1, 0}, 0, 1, 0, 0, 1, 1},
    // A zero against a value with 18 or more places more: equal once the cut leaves 0.
    {{0, 0, 0}, {1, 18, 0}, 1, 0, 0, 1, 0, 1},
    {{1, 18, 0}, {0, 0, 0}, 1, 0, 0, 1, 0, 1},
    {{0, 0, 0}, {1, 17, 0}, 0, 1, 1, 1, 0, 0},
    {{0, 0, 0}, {123456789012345678, 30, 0}, 0, 1, 1, 1, 0, 0},
    // 19-digit values compare by their exact difference.
    {{kInt64Min, 0, 0}, {kInt64Max, 0, 0}, 0, 1, 1, 1, 0, 0},
    {{kInt64Max, 0, 0}, {kInt64Max - 1, 0, 0}, 0, 1, 0, 0, 1, 1},
    {{kE18, 0, 0}, {5, 1, 0}, 0, 1, 0, 0, 1, 1},
    {{kInt64Min, 2, 0}, {-kBound, 1, 0}, 0, 1, 0, 0, 1, 1},
    // Except that a 19-digit value with more places loses its cut digit: equal here,
    // though 100000000000000000.5 is the larger.
    {{1000000000000000005, 1, 0}, {kE17, 0, 0}, 1, 0, 0, 1, 0, 1},
};

TEST(Compare, TableOfAllSixOperators) {
    for (const CompareCase& c : kCompareCases) {
        const CLumoNumber a = Make(c.a);
        const CLumoNumber b = Make(c.b);
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(a == b, c.eq);
        EXPECT_EQ(a != b, c.ne);
        EXPECT_EQ(a < b, c.lt);
        EXPECT_EQ(a <= b, c.le);
        EXPECT_EQ(a > b, c.gt);
        EXPECT_EQ(a >= b, c.ge);
    }
}

}  // namespace
}  // namespace arith_test
