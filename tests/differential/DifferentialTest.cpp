// The quick differential set: each fast path against its reference on a few thousand seeded,
// biased inputs, in every configuration. The long set runs the same checks on ten million.
#include <gtest/gtest.h>

#include "support/DifferentialChecks.h"

namespace {

constexpr long long kQuickCases = 40000;

TEST(Differential, AddAndSubtract) {
    differential_test::CheckAddSubtract(1, kQuickCases);
}

// The edges of the inline path of + and -: place differences 17 and 18, the scaled operand
// at 10^(18 - difference) and one below, sums at 10^18 - 2 and 10^18 - 1, one and two
// trailing zeros to trim, zero sums, flagged operands.
TEST(Differential, InlineAdditiveEdges) {
    struct Operand {
        long long value;
        int place;
    };
    const Operand operands[] = {{1, 0},
                                {-1, 0},
                                {10, 1},
                                {100, 2},
                                {0, 0},
                                {0, 3},
                                {5, 17},
                                {5, 18},
                                {9, 17},
                                {10, 17},
                                {-10, 17},
                                {99999999999999999, 0},
                                {100000000000000000, 1},
                                {999999999999999998, 0},
                                {999999999999999999, 0},
                                {-999999999999999998, 3},
                                {999999999999999990, 4},
                                {999999999999999, 0},
                                {1000000000000000, 1},
                                {123456789012345670, 2},
                                {45, 1},
                                {55, 1},
                                {-45, 1},
                                {1000000000000000000, 0}};
    for (const Operand& x : operands) {
        for (const Operand& y : operands) {
            for (int flags = 0; flags < 4; ++flags) {
                CLumoNumber a;
                a.m_llValue = x.value;
                a.m_nPlace = x.place;
                a.m_nOverflow = flags & 1;
                CLumoNumber b;
                b.m_llValue = y.value;
                b.m_nPlace = y.place;
                b.m_nOverflow = flags >> 1;
                ASSERT_TRUE(differential_test::SameRecord(a + b, lumo::reference::Add(a, b)))
                    << differential_test::Describe(a) << " + " << differential_test::Describe(b);
                ASSERT_TRUE(differential_test::SameRecord(a - b, lumo::reference::Subtract(a, b)))
                    << differential_test::Describe(a) << " - " << differential_test::Describe(b);
            }
        }
    }
}

TEST(Differential, Comparisons) {
    differential_test::CheckComparisons(2, kQuickCases);
}

TEST(Differential, Multiply) {
    differential_test::CheckMultiply(3, kQuickCases);
}

// The edges of the inline path of *: magnitudes at 10^8 - 1 and 10^8, zero operands, place
// counts at the ends of -2^29 .. 2^29 - 1 and one beyond (inline and out of line) and near
// the ends of the int range (the far-place path), products with one, several and all-fractional
// trailing zeros, flagged operands; operator* and _Multiply both against the digit arrays.
TEST(Differential, InlineMultiplyEdges) {
    const long long values[] = {1, -1, 99999999, -99999999, 100000000, -100000000,
                                0, 10, -2500,    1000000,   12345678,  99990000};
    const int places[] = {0,
                          1,
                          7,
                          18,
                          (1 << 29) - 1,
                          (1 << 29),
                          (1 << 29) + 1,
                          -(1 << 29),
                          -(1 << 29) - 1,
                          2147483647,
                          -2147483647 - 1,
                          2147483607,
                          -40};
    for (const long long x : values) {
        for (const long long y : values) {
            for (const int px : places) {
                for (const int py : places) {
                    for (int flags = 0; flags < 4; flags += 3) {
                        CLumoNumber a;
                        a.m_llValue = x;
                        a.m_nPlace = px;
                        a.m_nOverflow = flags & 1;
                        CLumoNumber b;
                        b.m_llValue = y;
                        b.m_nPlace = py;
                        b.m_nOverflow = flags >> 1;
                        const CLumoNumber expected = lumo::reference::Multiply(a, b);
                        ASSERT_TRUE(differential_test::SameRecord(a * b, expected))
                            << differential_test::Describe(a) << " * "
                            << differential_test::Describe(b);
                        ASSERT_TRUE(differential_test::SameRecord(_Multiply(a, b), expected))
                            << "_Multiply " << differential_test::Describe(a) << ", "
                            << differential_test::Describe(b);
                    }
                }
            }
        }
    }
}

TEST(Differential, TextConstruction) {
    differential_test::CheckTextConstruction(9, kQuickCases);
}

TEST(Differential, Divide) {
    differential_test::CheckDivide(4, kQuickCases);
}

TEST(Differential, Remainder) {
    differential_test::CheckRemainder(5, kQuickCases);
}

TEST(Differential, Round) {
    differential_test::CheckRound(6, kQuickCases);
}

TEST(Differential, FloatingPointConstruction) {
    differential_test::CheckFloatConversion(7, kQuickCases);
}

// The edges of the direct renderer and its hand-overs: integer parts around 10^8 and 10^9,
// fractions of 4, 5, 8, 9 and 19 digits, place counts up to and past 19, decimal fills of 20
// and 21 zeros, integer widths that cut, fit or fill, NUM_PLUS on a cut fraction, -2^63.
TEST(Differential, DirectRenderEdges) {
    const long long values[] = {0,
                                5,
                                -1,
                                99999999,
                                100000000,
                                999999999,
                                1000000000,
                                123456789012345678,
                                -999999999999999999,
                                9223372036854775807LL,
                                -9223372036854775807LL - 1};
    const int places[] = {0, 1, 4, 5, 8, 9, 17, 18, 19, 20, 25};
    const short flagSets[] = {0,
                              NUM_COMMA,
                              NUM_COMMA | NUM_YEN,
                              NUM_ZENKAKU | NUM_TRIANGLE | NUM_RIGHT | NUM_COMMA,
                              NUM_PLUS,
                              NUM_PLUS | NUM_COMMA | NUM_DECFILL,
                              NUM_ABS | NUM_YEN | NUM_CENTER,
                              NUM_DECFILL | NUM_LEFT,
                              NUM_ZEROFILL | NUM_COMMA};
    const short decimalWidths[] = {-1, 0, 2, 8, 9, 19, 20, 21};
    const short integerWidths[] = {-1, 3, 25};
    const short fieldWidths[] = {-1, 20};
    for (const long long value : values) {
        for (const int place : places) {
            CLumoNumber n;
            n.m_llValue = value;
            n.m_nPlace = place;
            n.m_nOverflow = 0;
            for (const short flags : flagSets) {
                for (const short decimalWidth : decimalWidths) {
                    for (const short integerWidth : integerWidths) {
                        for (const short fieldWidth : fieldWidths) {
                            ASSERT_EQ(n.GetString(flags, fieldWidth, integerWidth, decimalWidth),
                                      LumoNumberTestAccess::ReferenceGetString(
                                          n, flags, fieldWidth, integerWidth, decimalWidth, 0))
                                << differential_test::Describe(n) << " flags " << flags << " field "
                                << fieldWidth << " integer " << integerWidth << " decimal "
                                << decimalWidth;
                        }
                    }
                }
            }
        }
    }
}

TEST(Differential, GetString) {
    differential_test::CheckRender(8, kQuickCases);
}

TEST(Differential, GetStringCommonTexts) {
    differential_test::CheckRenderCommon(10, kQuickCases);
}

}  // namespace
