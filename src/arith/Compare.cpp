// The six comparisons: each one reads only the sign of a difference made by operator-.
//
// When the operands align without a cut, that sign is the order of the aligned values, so
// they are compared directly; the reference comparisons of ReferenceAddSub.h take the other
// cases, where alignment can cut the digits in which the operands differ.
#include "arith/ExactAlign.h"
#include "arith/ReferenceAddSub.h"
#include "core/NoInline.h"

using lumo::detail::AlignedPair;
using lumo::detail::AlignExactly;

namespace {

// The reference comparisons, out of line: the fast paths stay small.
LUMONUMBER_NOINLINE int EqualSlow(const CLumoNumber& a, const CLumoNumber& b) {
    return lumo::reference::Equal(a, b);
}
LUMONUMBER_NOINLINE int NotEqualSlow(const CLumoNumber& a, const CLumoNumber& b) {
    return lumo::reference::NotEqual(a, b);
}
LUMONUMBER_NOINLINE int LessSlow(const CLumoNumber& a, const CLumoNumber& b) {
    return lumo::reference::Less(a, b);
}
LUMONUMBER_NOINLINE int LessEqualSlow(const CLumoNumber& a, const CLumoNumber& b) {
    return lumo::reference::LessEqual(a, b);
}
LUMONUMBER_NOINLINE int GreaterSlow(const CLumoNumber& a, const CLumoNumber& b) {
    return lumo::reference::Greater(a, b);
}
LUMONUMBER_NOINLINE int GreaterEqualSlow(const CLumoNumber& a, const CLumoNumber& b) {
    return lumo::reference::GreaterEqual(a, b);
}

}  // namespace

int operator==(const CLumoNumber& a, const CLumoNumber& b) {
    AlignedPair p;
    return AlignExactly(a, b, p) ? (p.first == p.second ? 1 : 0) : EqualSlow(a, b);
}

int operator!=(const CLumoNumber& a, const CLumoNumber& b) {
    AlignedPair p;
    return AlignExactly(a, b, p) ? (p.first != p.second ? 1 : 0) : NotEqualSlow(a, b);
}

int operator<(const CLumoNumber& a, const CLumoNumber& b) {
    AlignedPair p;
    return AlignExactly(a, b, p) ? (p.first < p.second ? 1 : 0) : LessSlow(a, b);
}

int operator<=(const CLumoNumber& a, const CLumoNumber& b) {
    AlignedPair p;
    return AlignExactly(a, b, p) ? (p.first <= p.second ? 1 : 0) : LessEqualSlow(a, b);
}

int operator>(const CLumoNumber& a, const CLumoNumber& b) {
    AlignedPair p;
    return AlignExactly(a, b, p) ? (p.first > p.second ? 1 : 0) : GreaterSlow(a, b);
}

int operator>=(const CLumoNumber& a, const CLumoNumber& b) {
    AlignedPair p;
    return AlignExactly(a, b, p) ? (p.first >= p.second ? 1 : 0) : GreaterEqualSlow(a, b);
}
