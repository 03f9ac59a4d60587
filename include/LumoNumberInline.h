// The inline parts of LumoNumber.h: operator+, operator- and operator*, whose common cases are
// a few instructions at the call, the powers of ten they (and the library's hot paths) read,
// and the trailing-zero trim that ends their results. Included by LumoNumber.h; not meant to
// be included on its own.
#ifndef LUMONUMBER_LUMONUMBERINLINE_H
#define LUMONUMBER_LUMONUMBERINLINE_H

namespace lumo {
namespace detail {

// 10^0 .. 10^19 (10^19 is the largest that 64 bits hold).
inline constexpr unsigned long long kPowersOfTen[20] = {1ULL,
                                                        10ULL,
                                                        100ULL,
                                                        1000ULL,
                                                        10000ULL,
                                                        100000ULL,
                                                        1000000ULL,
                                                        10000000ULL,
                                                        100000000ULL,
                                                        1000000000ULL,
                                                        10000000000ULL,
                                                        100000000000ULL,
                                                        1000000000000ULL,
                                                        10000000000000ULL,
                                                        100000000000000ULL,
                                                        1000000000000000ULL,
                                                        10000000000000000ULL,
                                                        100000000000000000ULL,
                                                        1000000000000000000ULL,
                                                        10000000000000000000ULL};

// Divisibility by 10^k without a division: for m * 5^-k (mod 2^64) rotated right by k bits,
// the multiples of 10^k are exactly the values that come out at most (2^64 - 1) / 10^k, and
// for them the result is m / 10^k. (Multiplying by the inverse of 5^k maps the multiples of
// 5^k onto 0 .. (2^64 - 1) / 5^k and every other value above; the rotation moves the k low
// bits, zero only for multiples of 2^k, to the top.)
constexpr unsigned long long InverseOfFivePower(int k) {
    unsigned long long inverse = 1;
    for (int i = 0; i < k; ++i) {
        inverse *= 0xCCCCCCCCCCCCCCCDULL;  // 5 * 0xCCCCCCCCCCCCCCCD = 1 (mod 2^64)
    }
    return inverse;
}

inline unsigned long long RotateRight(unsigned long long x, int k) {
    return (x >> k) | (x << (64 - k));
}

// m / 10^k when 10^k divides m, else a value above (2^64 - 1) / 10^k. 1 <= k <= 19.
template <int kStep>
inline unsigned long long DivideExactByPowerOfTen(unsigned long long m) {
    static_assert(kStep >= 1 && kStep <= 19, "10^1 .. 10^19");
    constexpr unsigned long long kInverse = InverseOfFivePower(kStep);
    return RotateRight(m * kInverse, kStep);
}

template <int kStep>
inline bool IsMultipleOfPowerOfTen(unsigned long long m, unsigned long long& quotient) {
    constexpr unsigned long long kLimit = ~0ULL / kPowersOfTen[kStep];
    quotient = DivideExactByPowerOfTen<kStep>(m);
    return quotient <= kLimit;
}

// Removes min(trailing zeros of m, allowance) decimal zeros from a non-zero m and returns
// how many: one multiplication and one comparison per zero, no division. (Taking them off as a
// sum of 16, 8, 4, 2 and 1 with conditional moves measured slower: five dependent steps for
// every value that ends in a zero, where most end in one or two.)
inline int DropTrailingZeros(unsigned long long& m, int allowance) {
    int removed = 0;
    unsigned long long tenth;
    while (removed < allowance && IsMultipleOfPowerOfTen<1>(m, tenth)) {
        m = tenth;
        ++removed;
    }
    return removed;
}

// True when |value| < limit + 1, in one unsigned comparison.
inline bool MagnitudeAtMost(long long value, unsigned long long limit) {
    return static_cast<unsigned long long>(value) + limit <= 2 * limit;
}

// a + b (or a - b) when it is one plain 64-bit operation: the operand with fewer places
// scaled up without passing 18 digits, both then below 10^18 in magnitude, at most one
// trailing zero to trim at a positive place count, and a result below 10^18 - 1 in magnitude
// (no normalization). Writes the result and returns true in that case only; the result is
// then the one CLumoNumber::_AddSubtract gives.
inline bool AddSubtractPlain(const CLumoNumber& a, const CLumoNumber& b, bool subtract,
                             CLumoNumber& result) {
    constexpr unsigned long long kBelowLimit = 999999999999999999ULL;  // 10^18 - 1
    long long value;
    int place;
    if (a.m_nPlace == b.m_nPlace) {
        const bool firstFits = MagnitudeAtMost(a.m_llValue, kBelowLimit);
        const bool secondFits = MagnitudeAtMost(b.m_llValue, kBelowLimit);
        if (!(firstFits & secondFits)) {
            return false;
        }
        value = subtract ? a.m_llValue - b.m_llValue : a.m_llValue + b.m_llValue;
        place = a.m_nPlace;
    } else {
        // The operand with fewer places is scaled up to the other's place count.
        const bool firstFewer = a.m_nPlace < b.m_nPlace;
        const CLumoNumber& fewer = firstFewer ? a : b;
        const CLumoNumber& more = firstFewer ? b : a;
        const unsigned long long up =
            static_cast<unsigned long long>(static_cast<long long>(more.m_nPlace) - fewer.m_nPlace);
        if (up > 17) {
            return false;
        }
        const bool scaledFits = MagnitudeAtMost(fewer.m_llValue, kPowersOfTen[18 - up] - 1);
        const bool keptFits = MagnitudeAtMost(more.m_llValue, kBelowLimit);
        if (!(scaledFits & keptFits)) {
            return false;
        }
        // Below 10^(18 - up) in magnitude: the scaled value stays below 10^18, the sum below
        // 2 * 10^18.
        const long long grown = static_cast<long long>(
            static_cast<unsigned long long>(fewer.m_llValue) * kPowersOfTen[up]);
        const long long first = firstFewer ? grown : more.m_llValue;
        const long long second = firstFewer ? more.m_llValue : grown;
        value = subtract ? first - second : first + second;
        place = more.m_nPlace;
    }
    // A sum ends in zero one time in ten: one zero is trimmed here; a second one, and a zero
    // sum at a positive place count, go to the general path.
    if (place > 0 && value % 10 == 0) {
        value /= 10;
        --place;
        if (place > 0 && value % 10 == 0) {
            return false;
        }
    }
    if (!MagnitudeAtMost(value, kBelowLimit - 1)) {
        return false;
    }
    result = a;
    result.m_llValue = value;
    result.m_nPlace = place;
    result.m_nOverflow = (a.m_nOverflow | b.m_nOverflow) != 0 ? 1 : 0;
    return true;
}

// True when a * b is one plain 64-bit product, zero products aside: both operands at most
// 99'999'999 in magnitude (a product below 10^16: exact, and no overflow test, as _Multiply's
// small path) and both place counts from -2^29 to 2^29 - 1 (their sum then stays far inside the
// int range). Few instructions, as every product that goes out of line pays for them too.
inline bool IsPlainProduct(const CLumoNumber& a, const CLumoNumber& b) {
    constexpr unsigned long long kSmallLimit = 99999999ULL;
    const unsigned long long first = static_cast<unsigned long long>(a.m_llValue) + kSmallLimit;
    const unsigned long long second = static_cast<unsigned long long>(b.m_llValue) + kSmallLimit;
    const unsigned long long larger = first > second ? first : second;
    constexpr unsigned kPlaceShift = 1U << 29;
    const unsigned places = (static_cast<unsigned>(a.m_nPlace) + kPlaceShift) |
                            (static_cast<unsigned>(b.m_nPlace) + kPlaceShift);
    // Named, so that Clang's bitwise-on-bool warning stays off in callers' builds.
    const bool valuesSmall = larger <= 2 * kSmallLimit;
    const bool placesNear = places < 2 * kPlaceShift;
    return valuesSmall & placesNear;
}

// a * b for the operands of IsPlainProduct: the product, its trailing fractional zeros
// trimmed; the record _Multiply gives. A zero product keeps the place count that the digit
// counts give: _Multiply works it out.
inline CLumoNumber PlainProduct(const CLumoNumber& a, const CLumoNumber& b) {
    long long value = a.m_llValue * b.m_llValue;
    if (value == 0) {
        return _Multiply(a, b);
    }
    int place = a.m_nPlace + b.m_nPlace;
    if (place > 0) {
        const bool negative = value < 0;
        unsigned long long m = negative ? 0ULL - static_cast<unsigned long long>(value)
                                        : static_cast<unsigned long long>(value);
        unsigned long long tenth;
        if (IsMultipleOfPowerOfTen<1>(m, tenth)) {
            place -= DropTrailingZeros(m, place < 31 ? place : 31);
            value = negative ? -static_cast<long long>(m) : static_cast<long long>(m);
        }
    }
    CLumoNumber result(a);
    result.m_llValue = value;
    result.m_nPlace = place;
    result.m_nOverflow = (a.m_nOverflow | b.m_nOverflow) != 0 ? 1 : 0;
    return result;
}

}  // namespace detail
}  // namespace lumo

inline CLumoNumber operator+(const CLumoNumber& a, const CLumoNumber& b) {
    CLumoNumber result(a);
    if (lumo::detail::AddSubtractPlain(a, b, false, result)) {
        return result;
    }
    return CLumoNumber::_AddSubtract(a, b, false);
}

inline CLumoNumber operator-(const CLumoNumber& a, const CLumoNumber& b) {
    CLumoNumber result(a);
    if (lumo::detail::AddSubtractPlain(a, b, true, result)) {
        return result;
    }
    return CLumoNumber::_AddSubtract(a, b, true);
}

inline CLumoNumber operator*(const CLumoNumber& a, const CLumoNumber& b) {
    // The general case first, so that it is a plain jump to _Multiply.
    if (!lumo::detail::IsPlainProduct(a, b)) {
        return _Multiply(a, b);
    }
    return lumo::detail::PlainProduct(a, b);
}

#endif  // LUMONUMBER_LUMONUMBERINLINE_H
