// The rounding step of GetString.
#ifndef LUMONUMBER_SRC_ROUND_ROUNDFORRENDERING_H
#define LUMONUMBER_SRC_ROUND_ROUNDFORRENDERING_H

#include "LumoNumber.h"

namespace lumo {
namespace detail {

// What _RoundCalc does to the record (decimalPosition < 0 and integerPosition <= 0 mean
// none), except that trailing fractional zeros may be left in place: the renderers drop them
// themselves, with the same result.
void RoundForRendering(CLumoNumber& number, short flags, int decimalPosition, int integerPosition);

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_ROUND_ROUNDFORRENDERING_H
