// Remainder of truncating division: a - t * b, with t the quotient truncated toward zero.
// It works on the magnitudes, by the difference of the place counts, and takes a's sign.
//
// Each case needs one or two divisions: the divisor brought to the dividend's scale when that
// fits 64 bits, the dividend brought to the divisor's scale in 128 bits, 19 places per step.
// The stepwise remainders of StepwiseRemainder.h define the results.
#include "arith/ArithResult.h"
#include "arith/ScaledRemainder.h"
#include "core/NoInline.h"
#include "core/PowersOfTen.h"
#include "core/RecordOf.h"
#include "core/TrimZeros.h"
#include "core/WideInt.h"

namespace {

using lumo::detail::UInt128;

// Place differences up to this many go 19 places per step; beyond, by repeated squaring.
constexpr long long kChunkedReach = 8 * 19;

// a rem (b * 10^difference) for 1 <= difference <= 18: a itself when the scaled divisor
// passes 64 bits, since every dividend lies below it.
unsigned long long RemainderScaledDown(unsigned long long a, unsigned long long b,
                                       long long difference) {
    const UInt128 scaled =
        lumo::detail::MultiplyWide(b, lumo::detail::PowerOfTen(static_cast<int>(difference)));
    return scaled.high != 0 ? a : a % scaled.low;
}

LUMONUMBER_NOINLINE unsigned long long RemainderFarPlaces(unsigned long long a,
                                                          unsigned long long b, long long k) {
    return lumo::detail::RemainderScaledUpByPowers(a, b, k);
}

// (a * 10^k) rem b, for 1 <= k.
unsigned long long RemainderScaledUp(unsigned long long a, unsigned long long b, long long k) {
    if (k > kChunkedReach) {
        return RemainderFarPlaces(a, b, k);
    }
    unsigned long long rest = 0;
    const int first = static_cast<int>(k % 19);
    UInt128 scaled = lumo::detail::MultiplyWide(a, lumo::detail::PowerOfTen(first));
    if (scaled.high >= b) {
        // The quotient would leave 64 bits: reduce the dividend first.
        scaled = lumo::detail::MultiplyWide(a % b, lumo::detail::PowerOfTen(first));
    }
    lumo::detail::DivideWide(scaled, b, rest);
    for (long long left = k - first; left > 0; left -= 19) {
        lumo::detail::DivideWide(lumo::detail::MultiplyWide(rest, lumo::detail::PowerOfTen(19)), b,
                                 rest);
    }
    return rest;
}

}  // namespace

CLumoNumber operator%(const CLumoNumber& a, const CLumoNumber& b) {
    CLumoNumber result = lumo::detail::RecordOf(a, 0, 0, 0);
    lumo::detail::CarryOperandFlags(result, a, b);
    if (b.m_llValue == 0) {
        result.m_llValue = a.m_llValue;
        result.m_nPlace = a.m_nPlace;
        return result;
    }
    const long long difference = static_cast<long long>(a.m_nPlace) - b.m_nPlace;
    const unsigned long long aMagnitude = lumo::detail::Magnitude(a.m_llValue);
    const unsigned long long bMagnitude = lumo::detail::Magnitude(b.m_llValue);
    unsigned long long magnitude = 0;
    if (difference == 0) {
        magnitude = aMagnitude % bMagnitude;
        result.m_nPlace = a.m_nPlace;
    } else if (difference >= 19) {
        // The divisor at the dividend's scale is at least 10^19 |b|, beyond every dividend.
        magnitude = aMagnitude;
        result.m_nPlace = a.m_nPlace;
    } else if (difference >= 1) {
        magnitude = RemainderScaledDown(aMagnitude, bMagnitude, difference);
        result.m_nPlace = a.m_nPlace;
    } else {
        magnitude = RemainderScaledUp(aMagnitude, bMagnitude, -difference);
        result.m_nPlace = b.m_nPlace;
    }
    // a's sign; 2^63 (the magnitude of -2^63, kept whole) comes back as itself.
    result.m_llValue = lumo::detail::WithSign(a.m_llValue < 0, magnitude);
    lumo::detail::TrimTrailingZeros(result);
    return result;
}

CLumoNumber& CLumoNumber::operator%=(const CLumoNumber& other) {
    *this = *this % other;
    return *this;
}
