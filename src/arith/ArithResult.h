// Small steps that the arithmetic operators share when they finish a result record.
#ifndef LUMONUMBER_SRC_ARITH_ARITHRESULT_H
#define LUMONUMBER_SRC_ARITH_ARITHRESULT_H

#include <cassert>

#include "LumoBase.h"
#include "core/LumoInternal.h"

namespace lumo {
namespace detail {

// A place count worked out in 64 bits, held within the int range.
inline int ClampPlace(long long place) {
    return AddPlace(0, place);
}

// Trailing-zero trimming of a result. A zero ends at place 0 at once instead of being
// divided once per place, which a place count near the int range would make endless.
inline void TrimResult(CLumoNumber& result) {
    if (result.m_llValue == 0) {
        if (result.m_nPlace > 0) {
            result.m_nPlace = 0;
        }
        return;
    }
    TrimTrailingZeros(result);
}

// The overflow form of a product or quotient whose integer part needs more than 18 digits:
// 18 leading digits at a lowered place count, flag set. A value of fewer digits is padded
// with zeros to 18 first, so that the record still stands for the exact number.
inline void SetOverflowExact(CLumoNumber& result) {
    const int digits = _KetaCount(result.m_llValue);
    if (digits < 18) {
        result.m_llValue *= LumoBpPow10(18 - digits);
        result.m_nPlace = AddPlace(result.m_nPlace, 18 - digits);
    }
    _SetOverflow(result);
}

// A result carries the flag of a flagged operand.
inline void CarryOperandFlags(CLumoNumber& result, const CLumoNumber& a, const CLumoNumber& b) {
    if (a.m_nOverflow != 0 || b.m_nOverflow != 0) {
        result.m_nOverflow = 1;
    }
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_ARITH_ARITHRESULT_H
