// Addition and subtraction of two records, and the operators built on them. operator+ and
// operator- are inline in the public header for the plain case and call _AddSubtract for
// every case they do not take.
//
// Operands that align without a cut and stay within 10^18 in magnitude add in plain 64-bit
// arithmetic: their sum cannot leave 64 bits. Everything else (19-digit operands, place
// counts too far apart) takes the wide sum of WideAddSub.h.
#include "arith/ExactAlign.h"
#include "arith/WideAddSub.h"
#include "core/NoInline.h"
#include "core/RecordOf.h"
#include "core/TrimZeros.h"

namespace {

constexpr unsigned long long kPlainLimit = 1000000000000000000ULL;  // 10^18
using lumo::detail::kOverflowBound;

// A sum of 10^18 - 1 or more in magnitude, normalized; taken by value, so that the fast path
// keeps its record in registers.
LUMONUMBER_NOINLINE CLumoNumber NormalizeSum(CLumoNumber result) {
    _ValueCorrect(result.m_llValue, result.m_nPlace, result.m_nOverflow);
    return result;
}

// Both within [-10^18, 10^18], each in one unsigned comparison.
inline bool WithinPlainLimit(long long first, long long second) {
    return (static_cast<unsigned long long>(first) + kPlainLimit <= 2 * kPlainLimit) &
           (static_cast<unsigned long long>(second) + kPlainLimit <= 2 * kPlainLimit);
}

// The sum of two values at one place count: trimmed, normalized when it reaches the
// overflow bound, flagged with its operands.
inline CLumoNumber StoreSum(const CLumoNumber& a, const CLumoNumber& b, long long value,
                            int place) {
    // Trimming comes first, so that a 19-digit sum ending in zeros stays exact.
    lumo::detail::TrimTrailingZeros(value, place);
    const int flag = (a.m_nOverflow | b.m_nOverflow) != 0 ? 1 : 0;
    if (static_cast<unsigned long long>(value) + (kOverflowBound - 1) > 2 * (kOverflowBound - 1)) {
        CLumoNumber result = NormalizeSum(lumo::detail::RecordOf(a, value, place, 0));
        result.m_nOverflow |= flag;
        return result;
    }
    return lumo::detail::RecordOf(a, value, place, flag);
}

LUMONUMBER_NOINLINE CLumoNumber AddOrSubtractWide(const CLumoNumber& a, const CLumoNumber& b,
                                                  bool subtract) {
    return lumo::detail::AddSubtractWide(a, b, subtract);
}

// Operands at different place counts (or beyond the plain range): aligned when no digit is
// cut, else the wide sum. Out of line, so that the common case of equal place counts stays
// a small function.
LUMONUMBER_NOINLINE CLumoNumber AddOrSubtractAligned(const CLumoNumber& a, const CLumoNumber& b,
                                                     bool subtract) {
    lumo::detail::AlignedPair aligned;
    const bool aligns = lumo::detail::AlignExactly(a, b, aligned);
    if (!aligns || !WithinPlainLimit(aligned.first, aligned.second)) {
        return AddOrSubtractWide(a, b, subtract);
    }
    return StoreSum(a, b,
                    subtract ? aligned.first - aligned.second : aligned.first + aligned.second,
                    aligned.place);
}

inline CLumoNumber AddOrSubtract(const CLumoNumber& a, const CLumoNumber& b, bool subtract) {
    const bool samePlace = a.m_nPlace == b.m_nPlace;
    const bool plain = WithinPlainLimit(a.m_llValue, b.m_llValue);
    if (!(samePlace && plain)) {
        return AddOrSubtractAligned(a, b, subtract);
    }
    return StoreSum(a, b, subtract ? a.m_llValue - b.m_llValue : a.m_llValue + b.m_llValue,
                    a.m_nPlace);
}

}  // namespace

CLumoNumber CLumoNumber::_AddSubtract(const CLumoNumber& a, const CLumoNumber& b, bool subtract) {
    return AddOrSubtract(a, b, subtract);
}

CLumoNumber CLumoNumber::operator-() const {
    CLumoNumber negated(*this);
    if (m_llValue == -9223372036854775807LL - 1) {
        // 2^63 has no 64-bit form: it keeps its 18 leading digits, as normalization would.
        negated.m_llValue = 922337203685477580LL;
        negated.m_nPlace = lumo::detail::AddPlace(m_nPlace, -1);
        if (negated.m_nPlace < 0) {
            negated.m_nOverflow = 1;
        }
        return negated;
    }
    negated.m_llValue = -m_llValue;
    return negated;
}

CLumoNumber& CLumoNumber::operator++() {
    *this = *this + CLumoNumber(1);
    return *this;
}

CLumoNumber CLumoNumber::operator++(int) {
    const CLumoNumber old(*this);
    *this = *this + CLumoNumber(1);
    return old;
}

CLumoNumber& CLumoNumber::operator--() {
    *this = *this - CLumoNumber(1);
    return *this;
}

CLumoNumber CLumoNumber::operator--(int) {
    const CLumoNumber old(*this);
    *this = *this - CLumoNumber(1);
    return old;
}

CLumoNumber& CLumoNumber::operator+=(const CLumoNumber& other) {
    *this = *this + other;
    return *this;
}

CLumoNumber& CLumoNumber::operator-=(const CLumoNumber& other) {
    *this = *this - other;
    return *this;
}
