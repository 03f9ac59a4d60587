// LumoNumberExact: sums and differences that say whether the alignment of their operands cut
// digits, and their exact value.
//
// operator+ and operator- align their operands to one place count first. When the two aligned
// operands would need more than 18 digits, the lower digits of the operand with more places
// are cut, and nothing flags it: the result is the sum of what is left.
//   1000000000000000 - 999999999999999.999 -> 0.01         (exact: 0.001)
//   100000000000000000 - 0.1                -> 100000000000000000
//   668585806641392.287 - 1228260000000000  -> -559674193358607.72 (exact: -559674193358607.713)
// A zero counts as one digit in the alignment, so a zero with a negative place count cuts the
// other operand as well: 7 + (0 at -20) -> 0 at -3, 1.23 + (0 at -16) -> 1.2. Such zeros come
// out of ordinary operations (0 * (5 at -20) is 0 at -20). The comparisons align the same way,
// which is their accuracy exception.
//
// So + and - are exact when both operands' digits fit 18 digits at the finer place count
// (the digits of the operand with fewer places, plus the difference of the place counts, at
// most 18), and their sum needs no more than 18 digits; AddChecked and SubtractChecked give
// the same result as the operators and say whether the alignment cut anything. A sum that
// needs 19 or 20 digits is truncated to 18 as products are; that is not reported here.
#ifndef LUMONUMBER_LUMONUMBEREXACT_H
#define LUMONUMBER_LUMONUMBEREXACT_H

#include "LumoNumber.h"

namespace lumo {

struct CheckedSum {
    // What a + b (or a - b) gives: the same record, bit for bit, flag included.
    CLumoNumber result;
    // The alignment cut non-zero digits of an operand, so that result is not the exact sum.
    bool digitsCut = false;
    // exact holds the exact sum: true when it has at most 18 significant digits and a place
    // count in the int range, whether or not digits were cut.
    bool exactFits = false;
    // The exact sum of the two records' values, trailing fractional zeros trimmed, flag 0;
    // 0 at 0 when exactFits is false.
    CLumoNumber exact;
};

// a + b and a - b as the operators give them, with what their alignment cut. Records arrive as
// they are: place counts anywhere in the int range, 19-digit values, flagged operands (whose
// flag the result carries, as the operators do; exact is worked out from the values).
//   AddChecked(7, 0 at -20)          -> result 0 at -3, digitsCut, exact 7
//   SubtractChecked(1000000000000000, 999999999999999.999)
//                                    -> result 0.01, digitsCut, exact 0.001
//   AddChecked(1.25, 1)              -> result 2.25, no cut, exact 2.25
LUMONUMBER_API CheckedSum AddChecked(const CLumoNumber& a, const CLumoNumber& b);
LUMONUMBER_API CheckedSum SubtractChecked(const CLumoNumber& a, const CLumoNumber& b);

// Whether aligning a and b (for +, - or a comparison) cuts non-zero digits of either.
LUMONUMBER_API bool AlignmentCutsDigits(const CLumoNumber& a, const CLumoNumber& b);

}  // namespace lumo

#endif  // LUMONUMBER_LUMONUMBEREXACT_H
