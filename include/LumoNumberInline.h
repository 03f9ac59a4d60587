// The inline parts of LumoNumber.h: operator+ and operator-, whose common case is a few
// instructions at the call, and the powers of ten they (and the library's hot paths) read.
// Included by LumoNumber.h; not meant to be included on its own.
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

#endif  // LUMONUMBER_LUMONUMBERINLINE_H
