// The arithmetic of the SQL operators, shared by the operators and the aggregates.
#ifndef LUMONUMBER_PG_ARITHMETIC_H
#define LUMONUMBER_PG_ARITHMETIC_H

#include "Record.h"

namespace lumo::pg {

// a + b (or a - b with subtract) as the library gives it; raises numeric_value_out_of_range
// (22003) when the result overflows, and when the alignment of the operands cut digits unless
// lumonumber.allow_alignment_cut is on.
CLumoNumber CheckedAddSubtract(const CLumoNumber& a, const CLumoNumber& b, bool subtract);

}  // namespace lumo::pg

#endif  // LUMONUMBER_PG_ARITHMETIC_H
