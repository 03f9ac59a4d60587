// Plus and minus of two records, unary minus, increment, decrement and compound assignment.
#include "support/ArithTestSupport.h"

namespace arith_test {
namespace {

struct SumCase {
    Rec a;
    char op;  // '+' or '-'
    Rec b;
    Rec want;
};

const SumCase kSumCases[] = {
    {{125, 2, 0}, '+', {1, 0, 0}, {225, 2, 0}},
    {{15, 1, 0}, '+', {1, 0, 0}, {25, 1, 0}},
    // Results are trimmed: 0.1 + 0.9 is 1 at place 0, and every zero ends at place 0.
    {{1, 1, 0}, '+', {9, 1, 0}, {1, 0, 0}},
    {{123, 1, 0}, '-', {3, 1, 0}, {12, 0, 0}},
    {{123, 0, 0}, '-', {123, 0, 0}, {0, 0, 0}},
    {{0, 0, 0}, '+', {0, 5, 0}, {0, 0, 0}},
    {{15, 1, 0}, '-', {25, 2, 0}, {125, 2, 0}},
    {{-15, 1, 0}, '+', {25, 2, 0}, {-125, 2, 0}},
    {{5, 1, 0}, '-', {1, 0, 0}, {-5, 1, 0}},
    // Trimming before normalization keeps a 19-digit sum with trailing zeros exact ...
    {{999999999999999998, 4, 0}, '+', {2, 4, 0}, {100000000000000, 0, 0}},
    // ... while one without them loses its last digit and keeps the zeros it then has.
    {{999999999999999998, 4, 0}, '+', {3, 4, 0}, {100000000000000000, 3, 0}},
    {{-999999999999999998, 4, 0}, '-', {3, 4, 0}, {-100000000000000000, 3, 0}},
    // The 19-digit boundaries at place 0: 10^18 - 1 itself counts as overflow.
    {{999999999999999998, 0, 0}, '+', {1, 0, 0}, {kBound, 0, 1}},
    {{999999999999999997, 0, 0}, '+', {1, 0, 0}, {999999999999999998, 0, 0}},
    {{-999999999999999998, 0, 0}, '-', {1, 0, 0}, {-kBound, 0, 1}},
    {{500000000000000000, 0, 0}, '+', {500000000000000000, 0, 0}, {kE17, -1, 1}},
    {{-500000000000000000, 0, 0}, '-', {500000000000000000, 0, 0}, {-kE17, -1, 1}},
    {{999999999999999998, 0, 0}, '-', {-999999999999999998, 0, 0}, {199999999999999999, -1, 1}},
    {{999999999999999998, 1, 0}, '+', {1, 1, 0}, {kBound, 1, 0}},
    // Alignment cuts 0.9 to 0 and nothing is borrowed; no cut when the digits fit.
    {{123456789012345678, 0, 0}, '-', {9, 1, 0}, {123456789012345678, 0, 0}},
    {{123456789012345678, 2, 0}, '+', {1, 0, 0}, {123456789012345778, 2, 0}},
    {{1, 0, 0}, '+', {1, 27, 0}, {1, 0, 0}},
    // A flagged operand flags the sum.
    {{5, 0, 1}, '+', {3, 0, 0}, {8, 0, 1}},
    {{kE17, -1, 1}, '+', {1, 0, 0}, {kE17, -1, 1}},
    {{1, 0, 0}, '-', {1, 0, 1}, {0, 0, 1}},
    // 19-digit operands (the floating-point constructors): the exact sum, put into the
    // record's form. 20-digit sums keep 18 digits and are flagged below place 0.
    {{kInt64Max, 0, 0}, '+', {kInt64Max, 0, 0}, {184467440737095516, -2, 1}},
    {{kInt64Min, 0, 0}, '+', {kInt64Min, 0, 0}, {-184467440737095516, -2, 1}},
    {{kInt64Min, 1, 0}, '+', {kInt64Min, 1, 0}, {-184467440737095516, -1, 1}},
    {{kInt64Max, 3, 0}, '+', {1, 3, 0}, {922337203685477580, 2, 0}},
    {{kInt64Max, 5, 0}, '+', {1, 0, 0}, {922337203685487580, 4, 0}},
    {{9000000000000000000, 2, 0}, '+', {kE18, 2, 0}, {kE17, 0, 0}},
    {{0, 0, 0}, '-', {kInt64Min, 0, 0}, {922337203685477580, -1, 1}},
    {{kInt64Min, 0, 0}, '-', {1, 0, 0}, {-922337203685477580, -1, 1}},
    {{kInt64Max, 0, 0}, '-', {kInt64Max, 0, 0}, {0, 0, 0}},
    // A 19-digit value cannot be scaled up: the other operand is cut to its places.
    {{kE18, 0, 0}, '+', {5, 1, 0}, {kE17, -1, 1}},
    {{kE18, 2, 0}, '+', {5, 3, 0}, {10000000000000000, 0, 0}},
};

TEST(AddSub, TableOfSums) {
    for (const SumCase& c : kSumCases) {
        const CLumoNumber a = Make(c.a);
        const CLumoNumber b = Make(c.b);
        const CLumoNumber result = c.op == '+' ? a + b : a - b;
        EXPECT_TRUE(Holds(result, c.want)) << c.a << " " << c.op << " " << c.b;
        // The operands stay as they were.
        EXPECT_TRUE(Holds(a, c.a));
        EXPECT_TRUE(Holds(b, c.b));
    }
}

TEST(AddSub, UnaryMinusKeepsPlaceAndFlag) {
    EXPECT_TRUE(Holds(-Make(150, 2), {-150, 2, 0}));
    EXPECT_TRUE(Holds(-Make(0, 3), {0, 3, 0}));
    EXPECT_TRUE(Holds(-Make(-kE17, -1, 1), {kE17, -1, 1}));
    // 2^63 has no 64-bit form: its 18 leading digits one place lower, flagged below 0.
    EXPECT_TRUE(Holds(-Make(kInt64Min, 3), {922337203685477580, 2, 0}));
    EXPECT_TRUE(Holds(-Make(kInt64Min, 0), {922337203685477580, -1, 1}));
}

TEST(AddSub, IncrementAndDecrement) {
    CLumoNumber x = Make(15, 1);
    EXPECT_TRUE(Holds(x++, {15, 1, 0}));
    EXPECT_TRUE(Holds(x, {25, 1, 0}));
    CLumoNumber& same = ++x;
    EXPECT_EQ(&same, &x);
    EXPECT_TRUE(Holds(x, {35, 1, 0}));

    CLumoNumber y = Make(5, 1);
    EXPECT_TRUE(Holds(--y, {-5, 1, 0}));
    EXPECT_TRUE(Holds(y--, {-5, 1, 0}));
    EXPECT_TRUE(Holds(y, {-15, 1, 0}));

    // The whole result is copied back, its flag included.
    CLumoNumber top = Make(999999999999999998);
    ++top;
    EXPECT_TRUE(Holds(top, {kBound, 0, 1}));
    --top;
    EXPECT_TRUE(Holds(top, {999999999999999998, 0, 1}));
}

TEST(AddSub, CompoundAssignmentWithItself) {
    CLumoNumber x = Make(125, 2);
    const CLumoNumber& alias = x;
    CLumoNumber& same = (x += alias);
    EXPECT_EQ(&same, &x);
    EXPECT_TRUE(Holds(x, {25, 1, 0}));
    x -= Make(5, 1, 1);
    EXPECT_TRUE(Holds(x, {2, 0, 1}));
    x -= alias;
    EXPECT_TRUE(Holds(x, {0, 0, 1}));
}

}  // namespace
}  // namespace arith_test
