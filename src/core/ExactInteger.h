// Integers as records, for the front ends that take integers: every integer of at most 18
// digits is the record (integer, place 0, no flag), the record ParseStrict gives its digits.
// operator=(long long) flags a magnitude of exactly kOverflowBound (for it the bound counts),
// so such front ends make their records here. Inline only (no library symbol), so that code
// outside the library can include it (lumonumber_internal_headers).
#ifndef LUMONUMBER_SRC_CORE_EXACTINTEGER_H
#define LUMONUMBER_SRC_CORE_EXACTINTEGER_H

#include "LumoNumber.h"
#include "core/LumoInternal.h"

namespace lumo {
namespace detail {

// True when integer has at most 18 digits (any long long: the most negative one has 19).
inline bool IsExactInteger(long long integer) {
    return Magnitude(integer) <= kOverflowBound;
}

// Writes the record of integer at place 0 into record and returns true when integer has at
// most 18 digits; returns false, record untouched, for one of 19 digits.
inline bool ExactIntegerRecord(long long integer, CLumoNumber& record) {
    if (!IsExactInteger(integer)) {
        return false;
    }
    record = CLumoNumber();
    record.m_llValue = integer;
    return true;
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_CORE_EXACTINTEGER_H
