// The quick differential set: each fast path against its reference on a few thousand seeded,
// biased inputs, in every configuration. The long set runs the same checks on ten million.
#include <gtest/gtest.h>

#include "perf/DifferentialChecks.h"

namespace {

constexpr long long kQuickCases = 40000;

TEST(Differential, AddAndSubtract) {
    perf_test::CheckAddSubtract(1, kQuickCases);
}

TEST(Differential, Comparisons) {
    perf_test::CheckComparisons(2, kQuickCases);
}

TEST(Differential, Multiply) {
    perf_test::CheckMultiply(3, kQuickCases);
}

TEST(Differential, Divide) {
    perf_test::CheckDivide(4, kQuickCases);
}

TEST(Differential, Remainder) {
    perf_test::CheckRemainder(5, kQuickCases);
}

TEST(Differential, Round) {
    perf_test::CheckRound(6, kQuickCases);
}

TEST(Differential, FloatingPointConstruction) {
    perf_test::CheckFloatConversion(7, kQuickCases);
}

TEST(Differential, GetString) {
    perf_test::CheckRender(8, kQuickCases);
}

}  // namespace
