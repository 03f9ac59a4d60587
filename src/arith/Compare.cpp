// The six comparisons: each one reads only the sign of a difference made by operator-.
//
// When the operands align without a cut, that sign is the order of the aligned values, so
// they are compared directly; the other cases, where alignment can cut the digits in which
// the operands differ, take the sign of the difference that the wide sum of WideAddSub.h
// gives.
#include "arith/ExactAlign.h"
#include "arith/WideAddSub.h"
#include "core/NoInline.h"

using lumo::detail::AlignedPair;
using lumo::detail::AlignExactly;

namespace {

// The value of first - second as operator- gives it, out of line: the fast paths stay small.
LUMONUMBER_NOINLINE long long DifferenceOf(const CLumoNumber& first, const CLumoNumber& second) {
    return lumo::detail::AddSubtractWide(first, second, true).m_llValue;
}

}  // namespace

int operator==(const CLumoNumber& a, const CLumoNumber& b) {
    AlignedPair p;
    return AlignExactly(a, b, p) ? (p.first == p.second ? 1 : 0)
                                 : (DifferenceOf(a, b) == 0 ? 1 : 0);
}

int operator!=(const CLumoNumber& a, const CLumoNumber& b) {
    AlignedPair p;
    return AlignExactly(a, b, p) ? (p.first != p.second ? 1 : 0)
                                 : (DifferenceOf(a, b) != 0 ? 1 : 0);
}

int operator<(const CLumoNumber& a, const CLumoNumber& b) {
    AlignedPair p;
    return AlignExactly(a, b, p) ? (p.first < p.second ? 1 : 0) : (DifferenceOf(a, b) < 0 ? 1 : 0);
}

int operator<=(const CLumoNumber& a, const CLumoNumber& b) {
    AlignedPair p;
    return AlignExactly(a, b, p) ? (p.first <= p.second ? 1 : 0)
                                 : (DifferenceOf(b, a) >= 0 ? 1 : 0);
}

int operator>(const CLumoNumber& a, const CLumoNumber& b) {
    AlignedPair p;
    return AlignExactly(a, b, p) ? (p.first > p.second ? 1 : 0) : (DifferenceOf(b, a) < 0 ? 1 : 0);
}

int operator>=(const CLumoNumber& a, const CLumoNumber& b) {
    AlignedPair p;
    return AlignExactly(a, b, p) ? (p.first >= p.second ? 1 : 0)
                                 : (DifferenceOf(a, b) >= 0 ? 1 : 0);
}
