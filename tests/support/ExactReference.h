// Reference results of the arithmetic operators, worked out in exact decimal integers: the
// exact result, cut to 18 leading digits toward zero where the operator cuts, and brought
// into the record's form (trimmed, the 18-digit limit, the overflow form).
#ifndef LUMONUMBER_TESTS_SUPPORT_EXACTREFERENCE_H
#define LUMONUMBER_TESTS_SUPPORT_EXACTREFERENCE_H

#include "support/ArithTestSupport.h"

namespace arith_test {

// a + b and a - b. The operand with more places is first truncated toward zero to the
// aligned place count: the other operand's place count raised by as much as its value can
// grow within 18 digits (a 19-digit value cannot grow).
Rec ReferenceSum(const CLumoNumber& a, const CLumoNumber& b, bool subtract);
Rec ReferenceProduct(const CLumoNumber& a, const CLumoNumber& b);
Rec ReferenceQuotient(const CLumoNumber& a, const CLumoNumber& b);
Rec ReferenceRemainder(const CLumoNumber& a, const CLumoNumber& b);
// The exact ordering of the two numbers: -1, 0 or 1.
int ExactOrder(const CLumoNumber& a, const CLumoNumber& b);

}  // namespace arith_test

#endif  // LUMONUMBER_TESTS_SUPPORT_EXACTREFERENCE_H
