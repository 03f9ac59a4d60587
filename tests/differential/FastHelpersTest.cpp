// The small helpers of the fast paths against what they stand for: digit counts, the
// 128-bit powers of ten and trailing-zero trimming, at every boundary.
#include <gtest/gtest.h>

#include <climits>

#include "core/LumoInternal.h"
#include "core/PowersOfTen.h"
#include "core/TrimZeros.h"
#include "reference/Oracles.h"
#include "support/RecordSource.h"

namespace {

// Holds fast integer helpers to slower ways of getting the same answer: repeated division by ten,
// the plain / operator, comparison with a table of powers, multiplication in 32-bit limbs, and
// trimming one zero at a time. Boundary values are walked through in loops, and seeded random
// values fill in between them. The wide powers of ten serve as the yardstick for the bit-length
// test and are themselves proved in the test after it.
TEST(FastHelpers, DigitCountMatchesKetaCountAtEveryPowerOfTen) {
    for (int k = 0; k <= 19; ++k) {
        const unsigned long long power = lumo::detail::kPowersOfTen[k];
        // The count steps up exactly at the power: for k = 3, 999 has 3 digits while 1000 and 1001
        // have 4. With k = 0 the first value is 0, which counts as one digit.
        for (const unsigned long long m : {power - 1, power, power + 1}) {
            const int expected =
                m >= 10000000000000000000ULL ? 20
                : m == 0                     ? 1
                                             : [m] {
                               int digits = 0;
                               for (unsigned long long rest = m; rest != 0; rest /= 10) {
                                   ++digits;
                               }
                               return digits;
                           }();
            EXPECT_EQ(lumo::detail::DigitCount(m), expected) << m;
        }
    }
    EXPECT_EQ(lumo::detail::DigitCount(0), 1);
    EXPECT_EQ(lumo::detail::DigitCount(~0ULL), 20);
    differential_test::RecordSource source(9);
    for (int i = 0; i < 100000; ++i) {
        const long long value = source.Value();
        ASSERT_EQ(lumo::detail::DigitCount(lumo::detail::Magnitude(value)),
                  lumo::detail::_KetaCount(value))
            << value;
    }
}

TEST(FastHelpers, DivideByPowerOfTenMatchesDivision) {
    differential_test::RecordSource source(11);
    for (int p = 0; p <= 19; ++p) {
        const unsigned long long power = lumo::detail::kPowersOfTen[p];
        const unsigned long long top = 0x7FFFFFFFFFFFFFFFULL;
        // Multiples of the power and their neighbours, the top of the range, random values.
        for (int i = 0; i < 20000; ++i) {
            // The modulus keeps quotient * power at or below top. For p = 19 the power is larger
            // than top, so the quotient can only be 0.
            const unsigned long long quotient = source.Bits() % (top / power + 1);
            for (const unsigned long long n :
                 {quotient * power, quotient * power - 1, quotient * power + 1,
                  quotient * power + power - 1, top - static_cast<unsigned long long>(i),
                  static_cast<unsigned long long>(source.Bits() >> 1),
                  static_cast<unsigned long long>(i)}) {
                // A quotient of 0 makes quotient * power - 1 wrap round to 2^64 - 1, and adding
                // power - 1 can pass top as well; such values lie outside the range tested.
                if (n > top) {
                    continue;
                }
                ASSERT_EQ(lumo::detail::DivideByPowerOfTen(n, p), n / power) << n << " / 10^" << p;
            }
        }
    }
}

// floor(bits * log10(2)) is one less than the digit count of 2^bits (never a power of ten).
TEST(FastHelpers, DigitsOfBitLengthIsTheFloorOfBitsTimesLogTwo) {
    for (int bits = 1; bits <= 127; ++bits) {
        const lumo::detail::UInt128 power{bits >= 64 ? 1ULL << (bits - 64) : 0ULL,
                                          bits < 64 ? 1ULL << bits : 0ULL};
        int digits = 0;
        // The loop counts the powers of ten not above 2^bits. For bits = 10, 1024 reaches 1, 10,
        // 100 and 1000, so digits is 4 and the helper must give 3. The bound of 39 keeps the index
        // within 10^38, the last power checked here, which 2^127 still exceeds.
        while (digits < 39 &&
               lumo::detail::IsAtLeast(power, lumo::detail::kWidePowersOfTen.power[digits])) {
            ++digits;
        }
        EXPECT_EQ(lumo::detail::DigitsOfBitLength(bits), digits - 1) << bits;
    }
    // 2^128 needs 129 bits and cannot be built from two 64-bit halves as in the loop, so its
    // answer is written out.
    EXPECT_EQ(lumo::detail::DigitsOfBitLength(128), 38);  // 2^128 has 39 digits
}

TEST(FastHelpers, WidePowersOfTenAreExact) {
    // Each is ten times the one before, checked in 32-bit limbs.
    for (int n = 1; n <= 38; ++n) {
        const lumo::detail::UInt128 previous = lumo::detail::kWidePowersOfTen.power[n - 1];
        const lumo::detail::UInt128 power = lumo::detail::kWidePowersOfTen.power[n];
        unsigned long long carry = 0;
        const unsigned long long limbs[4] = {previous.low & 0xFFFFFFFFULL, previous.low >> 32,
                                             previous.high & 0xFFFFFFFFULL, previous.high >> 32};
        unsigned long long times10[4] = {};
        for (int i = 0; i < 4; ++i) {
            // A limb below 2^32 times ten, plus a carry of at most 9, fits easily in 64 bits; what
            // exceeds 32 bits moves to the next limb.
            const unsigned long long part = limbs[i] * 10 + carry;
            times10[i] = part & 0xFFFFFFFFULL;
            carry = part >> 32;
        }
        ASSERT_EQ(carry, 0U) << n;
        EXPECT_EQ(power.low, times10[0] | (times10[1] << 32)) << n;
        EXPECT_EQ(power.high, times10[2] | (times10[3] << 32)) << n;
    }
    // The loop proves only the ratio between neighbours, which a table of zeros would meet too.
    // This known entry fixes the scale.
    EXPECT_EQ(lumo::detail::kWidePowersOfTen.power[19].low, 10000000000000000000ULL);
    EXPECT_EQ(lumo::detail::kWidePowersOfTen.power[19].high, 0U);
}

TEST(FastHelpers, TrimMatchesOneZeroAtATime) {
    differential_test::RecordSource source(10);
    for (int i = 0; i < 200000; ++i) {
        CLumoNumber n;
        n.m_llValue = source.Value();
        n.m_nPlace = i % 5 == 0 ? source.Place() : static_cast<int>(source.Below(40)) - 5;
        n.m_nOverflow = 0;
        CLumoNumber fast = n;
        CLumoNumber reference = n;
        lumo::detail::TrimTrailingZeros(fast);
        lumo::reference::TrimTrailingZerosOneByOne(reference);
        ASSERT_EQ(fast.m_llValue, reference.m_llValue) << n.m_llValue << " at " << n.m_nPlace;
        ASSERT_EQ(fast.m_nPlace, reference.m_nPlace) << n.m_llValue << " at " << n.m_nPlace;
    }
}

}  // namespace
