// (a * 10^k) rem b for magnitudes: the remainder of a dividend brought to the scale of a
// divisor with k more decimal places, without forming a * 10^k.
#ifndef LUMONUMBER_SRC_ARITH_SCALEDREMAINDER_H
#define LUMONUMBER_SRC_ARITH_SCALEDREMAINDER_H

#include <cassert>

#include "core/WideInt.h"

namespace lumo {
namespace detail {

// Place differences up to this many are walked one place per step, as long division does.
constexpr long long kScaledRemainderSteps = 64;

// Both operands from 1 to 99'999'999: every value stays below 10^9, one native 32-bit
// division per step.
inline unsigned RemainderScaledUp32(unsigned a, unsigned b, long long k) {
    assert(a > 0 && a < 100000000U && b > 0 && b < 100000000U && k >= 0);
    unsigned rest = a;
    for (long long step = 0; step < k; ++step) {
        rest = (rest % b) * 10;
    }
    return rest % b;
}

// Any magnitudes, b non-zero. Ten times a remainder leaves 64 bits for divisors above
// 2^64 / 10; TimesTenDivide widens that step.
inline unsigned long long RemainderScaledUp64(unsigned long long a, unsigned long long b,
                                              long long k) {
    assert(b > 0 && k >= 0);
    unsigned long long rest = a % b;
    for (long long step = 0; step < k; ++step) {
        TimesTenDivide(rest, b, rest);
    }
    return rest;
}

// The same by repeated squaring of 10 modulo b: about 2 log2(k) steps, for differences of
// place counts too large to walk.
inline unsigned long long RemainderScaledUpByPowers(unsigned long long a, unsigned long long b,
                                                    long long k) {
    assert(b > 0 && k >= 0);
    unsigned long long result = a % b;
    unsigned long long power = 10 % b;
    for (unsigned long long left = static_cast<unsigned long long>(k); left != 0; left >>= 1) {
        if ((left & 1ULL) != 0) {
            result = MultiplyModulo(result, power, b);
        }
        power = MultiplyModulo(power, power, b);
    }
    return result;
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_ARITH_SCALEDREMAINDER_H
