// Alignment of two operands when it loses nothing: the one with fewer places scaled up and
// still within 18 digits, the other untouched. This is what _PreCalc does in that case; the
// cases where it would cut digits take the wide sum of WideAddSub.h instead.
#ifndef LUMONUMBER_SRC_ARITH_EXACTALIGN_H
#define LUMONUMBER_SRC_ARITH_EXACTALIGN_H

#include "core/LumoInternal.h"
#include "core/PowersOfTen.h"

namespace lumo {
namespace detail {

struct AlignedPair {
    long long first;
    long long second;
    int place;
};

// False when scaling up would pass 18 digits (so that _PreCalc would cut the other operand).
// A zero counts as one digit, as _KetaCount has it. Which operand has more places is as
// often one as the other, so the choice is made with masks rather than branches.
inline bool AlignExactly(const CLumoNumber& a, const CLumoNumber& b, AlignedPair& out) {
    const long long difference = static_cast<long long>(a.m_nPlace) - b.m_nPlace;
    const unsigned long long firstMask = 0ULL - (difference < 0 ? 1ULL : 0ULL);
    const unsigned long long first = static_cast<unsigned long long>(a.m_llValue);
    const unsigned long long second = static_cast<unsigned long long>(b.m_llValue);
    const long long scaled = static_cast<long long>((first & firstMask) | (second & ~firstMask));
    const long long other = static_cast<long long>((second & firstMask) | (first & ~firstMask));
    const unsigned long long up = Magnitude(difference);
    // up = 0 (equal places) passes too: the scaled value is then unchanged.
    const bool near = up <= 17;
    const unsigned long long index = near ? up : 0;
    const bool fits = near & (Magnitude(scaled) < kPowersOfTen[18 - index]);
    const unsigned long long grown = static_cast<unsigned long long>(scaled) * kPowersOfTen[index];
    out.first = static_cast<long long>((grown & firstMask) |
                                       (static_cast<unsigned long long>(other) & ~firstMask));
    out.second = static_cast<long long>((static_cast<unsigned long long>(other) & firstMask) |
                                        (grown & ~firstMask));
    out.place = difference < 0 ? b.m_nPlace : a.m_nPlace;
    return fits;
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_ARITH_EXACTALIGN_H
