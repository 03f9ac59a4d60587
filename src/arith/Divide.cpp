// Division: the quotient truncated after its 18th significant digit, found with one wide
// division of the dividend scaled to give exactly 18 or 19 quotient digits, the same digits
// that long division finds one per step. The place count is worked out in 64 bits, so that
// records at the two ends of the int range divide exactly too, and a quotient whose exact
// place count leaves the int range is fitted to the record, flagged.
#include "arith/ArithResult.h"
#include "core/NoInline.h"
#include "core/PowersOfTen.h"
#include "core/RecordOf.h"
#include "core/TrimZeros.h"
#include "core/WideInt.h"

namespace {

using lumo::detail::UInt128;

LUMONUMBER_NOINLINE CLumoNumber QuotientAtFarPlace(long long value, long long place, int flag) {
    return lumo::detail::StoreAtExactPlace(value, place, flag);
}

}  // namespace

CLumoNumber operator/(const CLumoNumber& a, const CLumoNumber& b) {
    const long long placeDifference = static_cast<long long>(a.m_nPlace) - b.m_nPlace;
    CLumoNumber result = lumo::detail::RecordOf(a, 0, 0, 0);
    lumo::detail::CarryOperandFlags(result, a, b);
    // Division by zero gives the zero record with no flag of its own; a zero dividend gives
    // 0 at place 0 whatever the place counts.
    if (b.m_llValue == 0 || a.m_llValue == 0) {
        return result;
    }
    const unsigned long long dividend = lumo::detail::Magnitude(a.m_llValue);
    const unsigned long long divisor = lumo::detail::Magnitude(b.m_llValue);
    // dividend / divisor lies in (10^(ka-kb-1), 10^(ka-kb+1)), so scaling by 10^shift puts
    // the quotient in (10^17, 10^19); shift runs from 0 (19 digits over 1) to 36.
    int shift = 18 - lumo::detail::DigitCount(dividend) + lumo::detail::DigitCount(divisor);
    const UInt128 scaled =
        shift <= 19 ? lumo::detail::MultiplyWide(dividend, lumo::detail::PowerOfTen(shift))
                    : lumo::detail::MultiplyWide(dividend * lumo::detail::PowerOfTen(shift - 19),
                                                 lumo::detail::PowerOfTen(19));
    unsigned long long rest = 0;
    unsigned long long digits = lumo::detail::DivideWide(scaled, divisor, rest);
    if (digits >= 1000000000000000000ULL) {
        digits /= 10;
        --shift;
    }
    // digits has 18 digits.
    const long long value = lumo::detail::WithSign((a.m_llValue ^ b.m_llValue) < 0, digits);
    const long long place = placeDifference + shift;
    if (place > 2147483647LL || place < -2147483648LL) {
        return QuotientAtFarPlace(value, place, result.m_nOverflow);
    }
    if (place >= 0) {
        result.m_llValue = value;
        result.m_nPlace = static_cast<int>(place);
        lumo::detail::TrimTrailingZeros(result);
    } else {
        // Eighteen digits above the units: the integer part needs more than 18 digits.
        result.m_llValue = value;
        result.m_nPlace = static_cast<int>(place);
        lumo::detail::SetOverflowExact(result);
    }
    return result;
}

CLumoNumber& CLumoNumber::operator/=(const CLumoNumber& other) {
    *this = *this / other;
    return *this;
}
