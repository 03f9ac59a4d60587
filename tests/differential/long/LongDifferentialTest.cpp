// The long differential set: the quick set's checks on ten million seeded cases per
// operation (every edit-flag combination for GetString). Built with the benchmarks and run
// in Release by its ctest label: ctest -L long.
#include <gtest/gtest.h>

#include "support/DifferentialChecks.h"

namespace {

constexpr long long kLongCases = 10000000;

TEST(LongDifferential, AddAndSubtract) {
    differential_test::CheckAddSubtract(101, kLongCases);
}

TEST(LongDifferential, Comparisons) {
    differential_test::CheckComparisons(102, kLongCases);
}

TEST(LongDifferential, Multiply) {
    differential_test::CheckMultiply(103, kLongCases);
}

TEST(LongDifferential, Divide) {
    differential_test::CheckDivide(104, kLongCases);
}

TEST(LongDifferential, Remainder) {
    differential_test::CheckRemainder(105, kLongCases);
}

TEST(LongDifferential, Round) {
    differential_test::CheckRound(106, kLongCases);
}

TEST(LongDifferential, FloatingPointConstruction) {
    differential_test::CheckFloatConversion(107, kLongCases);
}

TEST(LongDifferential, TextConstruction) {
    differential_test::CheckTextConstruction(109, kLongCases);
}

TEST(LongDifferential, GetStringCommonTexts) {
    differential_test::CheckRenderCommon(110, kLongCases);
}

// 16384 combinations of the meaningful edit bits, 611 cases each.
TEST(LongDifferential, GetStringEveryFlagCombination) {
    differential_test::CheckRenderEveryFlagCombination(108, kLongCases / 16384 + 1);
}

}  // namespace
