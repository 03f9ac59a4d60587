// Small steps that the arithmetic operators share when they finish a result record.
#ifndef LUMONUMBER_SRC_ARITH_ARITHRESULT_H
#define LUMONUMBER_SRC_ARITH_ARITHRESULT_H

#include <cassert>

#include "LumoBase.h"
#include "core/LumoInternal.h"
#include "core/PowersOfTen.h"
#include "core/RecordOf.h"
#include "core/TrimZeros.h"

namespace lumo {
namespace detail {

// A place count worked out in 64 bits, held within the int range.
inline int ClampPlace(long long place) {
    return AddPlace(0, place);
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

// A non-zero result of `value` at the exact place count `place`, worked out in 64 bits where
// the int range could be left, trimmed and fitted to the record:
//  - place above INT_MAX: the number lies below 10^-INT_MAX; the digits above place INT_MAX
//    are kept, truncated (none may be left: 0 at place 0), and the record is flagged, since
//    the digits cut are not all zeros once the value is trimmed;
//  - place below 0 with more than 18 integer digits: the overflow form (flagged), its place
//    count held at INT_MIN where the exact one lies below; without `overflowForm` (the
//    products of two factors below 10^8, which make no overflow test) only a place count
//    below INT_MIN takes that form;
//  - otherwise the exact record, with `flag`.
inline CLumoNumber StoreAtExactPlace(long long value, long long place, int flag,
                                     bool overflowForm = true) {
    assert(value != 0);
    if (place > 0) {
        int allowance = place < 31 ? static_cast<int>(place) : 31;
        const int before = allowance;
        TrimTrailingZeros(value, allowance);
        place -= before - allowance;
    }
    unsigned long long magnitude = Magnitude(value);
    const bool negative = value < 0;
    if (place > 2147483647LL) {
        const long long excess = place - 2147483647LL;
        magnitude = excess > 19 ? 0 : magnitude / PowerOfTen(static_cast<int>(excess));
        int kept = magnitude == 0 ? 0 : 2147483647;
        long long keptValue = WithSign(negative, magnitude);
        TrimTrailingZeros(keptValue, kept);
        return RecordOf(CLumoNumber(), keptValue, kept, 1);
    }
    if (!overflowForm && place >= -2147483647LL - 1) {
        return RecordOf(CLumoNumber(), value, static_cast<int>(place), flag);
    }
    const int digits = DigitCount(magnitude);
    if (place < 0 && digits - place > 18) {
        magnitude *= PowerOfTen(18 - digits);
        place += 18 - digits;
        return RecordOf(CLumoNumber(), WithSign(negative, magnitude),
                        place < -2147483647LL - 1 ? -2147483647 - 1 : static_cast<int>(place), 1);
    }
    return RecordOf(CLumoNumber(), value, static_cast<int>(place), flag);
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
