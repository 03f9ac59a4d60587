// The 128-bit steps: the portable form (always) and the native one (where it exists), each
// held against exact decimal arithmetic.
#include <random>
#include <vector>

#include "core/WideInt.h"
#include "support/ArithTestSupport.h"
#include "support/ExactInt.h"

namespace arith_test {
namespace {

using lumo::detail::UInt128;
using Ull = unsigned long long;

// Checks 64x64-bit multiplication and 128-by-64-bit division by running the same operands through
// a table of function pointers and comparing with ExactInt or with the values a numerator was
// built from. Implementations() supplies the table, and EdgeOperands() and RandomOperands() supply
// the inputs. The last test leaves the table aside and calls TimesTenDivide and MultiplyModulo
// directly. The generators have fixed seeds, so a failure comes back with the same operands on the
// next run.
struct WideImpl {
    const char* name;
    UInt128 (*multiply)(Ull, Ull);
    Ull (*divide)(UInt128, Ull, Ull&);
};

std::vector<WideImpl> Implementations() {
    std::vector<WideImpl> impls = {
        {"portable", lumo::detail::MultiplyWidePortable, lumo::detail::DivideWidePortable}};
#if defined(LUMONUMBER_HAS_NATIVE_WIDE)
    impls.push_back({"native", lumo::detail::MultiplyWideNative, lumo::detail::DivideWideNative});
#endif
    // This entry is added in either configuration, so the table holds two entries without the
    // native form and three with it.
    impls.push_back({"selected", lumo::detail::MultiplyWide, lumo::detail::DivideWide});
    return impls;
}

ExactInt Exact(Ull v) {
    return ExactInt::Of(v, false);
}

ExactInt Exact(UInt128 v) {
    // 2^64 does not fit in Ull, so it is made as 2^63 * 2 in ExactInt. A high of 1 with a low of 5
    // gives 18446744073709551621.
    const ExactInt twoTo64 = Exact(1ULL << 63) * Exact(2ULL);
    return Exact(v.high) * twoTo64 + Exact(v.low);
}

// Operands that exercise every carry between the 32-bit halves.
std::vector<Ull> EdgeOperands() {
    return {0ULL,
            1ULL,
            9ULL,
            10ULL,
            0xFFFFFFFFULL,
            0x100000000ULL,
            0x1FFFFFFFFULL,
            999999999999999999ULL,
            1000000000000000000ULL,
            0x7FFFFFFFFFFFFFFFULL,
            0x8000000000000000ULL,
            0xFFFFFFFF00000000ULL,
            0xFFFFFFFFFFFFFFFEULL,
            0xFFFFFFFFFFFFFFFFULL};
}

std::vector<Ull> RandomOperands(std::mt19937_64& rng, int count) {
    std::vector<Ull> values;
    for (int i = 0; i < count; ++i) {
        // The bit length is drawn first, so short values come up as often as long ones; plain
        // 64-bit draws would almost never be small.
        const unsigned bits = 1 + static_cast<unsigned>(rng() % 64);
        // A length of 64 is handled apart because shifting a 64-bit value by 64 is undefined. A
        // length of 3 gives the mask 7 and values from 0 to 7.
        values.push_back(bits == 64 ? rng() : rng() & ((1ULL << bits) - 1));
    }
    return values;
}

TEST(WideInt, ProductIsExactForEveryImplementation) {
    std::mt19937_64 rng(20240601);
    std::vector<Ull> operands = EdgeOperands();
    const std::vector<Ull> random = RandomOperands(rng, 30);
    operands.insert(operands.end(), random.begin(), random.end());
    for (const WideImpl& impl : Implementations()) {
        for (Ull a : operands) {
            for (Ull b : operands) {
                const UInt128 product = impl.multiply(a, b);
                ASSERT_EQ(Exact(product).ToString(), (Exact(a) * Exact(b)).ToString())
                    << impl.name << " " << a << " * " << b;
            }
        }
    }
}

TEST(WideInt, DivisionGivesQuotientAndRemainderOfEveryImplementation) {
    std::mt19937_64 rng(77);
    std::vector<Ull> operands = EdgeOperands();
    const std::vector<Ull> random = RandomOperands(rng, 40);
    operands.insert(operands.end(), random.begin(), random.end());
    for (const WideImpl& impl : Implementations()) {
        for (Ull divisor : operands) {
            if (divisor == 0)
                continue;
            for (Ull factor : operands) {
                // numerator = factor * divisor + extra with extra < divisor: high < divisor.
                const Ull extra = rng() % divisor;
                // The numerator is below (factor + 1) * divisor, so its quotient fits 64 bits. The
                // portable product builds it for each entry, so a fault there would show up here
                // too.
                UInt128 numerator = lumo::detail::MultiplyWidePortable(factor, divisor);
                numerator.low += extra;
                // An unsigned sum that wrapped is smaller than either addend: a low of 2^64 - 1
                // plus 2 leaves 1, and the carry goes to high.
                if (numerator.low < extra)
                    ++numerator.high;
                Ull remainder = 0;
                const Ull quotient = impl.divide(numerator, divisor, remainder);
                ASSERT_EQ(quotient, factor) << impl.name << " / " << divisor;
                ASSERT_EQ(remainder, extra) << impl.name << " / " << divisor;
            }
        }
    }
}

TEST(WideInt, TenfoldStepAndModularProductAreExact) {
    std::mt19937_64 rng(5);
    // Divisors on both sides of 2^64 / 10, where the tenfold rest stops fitting 64 bits.
    const std::vector<Ull> divisors = {1ULL,
                                       7ULL,
                                       99999999ULL,
                                       999999999999999999ULL,
                                       1844674407370955161ULL,
                                       1844674407370955162ULL,
                                       9223372036854775807ULL,
                                       9223372036854775808ULL,
                                       0xFFFFFFFFFFFFFFFFULL};
    for (Ull divisor : divisors) {
        for (Ull rest : {0ULL, 1ULL, divisor / 2, divisor - 1, rng() % divisor}) {
            // Only divisor 1 with rest 1 is skipped here. A rest below the divisor keeps the digit
            // within 0 to 9: rest 6 with divisor 7 gives 60 / 7, digit 8 and remainder 4.
            if (rest >= divisor)
                continue;
            Ull remainder = 0;
            const Ull digit = lumo::detail::TimesTenDivide(rest, divisor, remainder);
            const ExactInt tenfold = Exact(rest) * Exact(10ULL);
            EXPECT_EQ(Exact(digit).ToString(), (tenfold / Exact(divisor)).ToString()) << rest;
            EXPECT_EQ(Exact(remainder).ToString(), (tenfold % Exact(divisor)).ToString()) << rest;
            const Ull other = rng() % divisor;
            EXPECT_EQ(Exact(lumo::detail::MultiplyModulo(rest, other, divisor)).ToString(),
                      (Exact(rest) * Exact(other) % Exact(divisor)).ToString());
        }
    }
}

}  // namespace
}  // namespace arith_test
