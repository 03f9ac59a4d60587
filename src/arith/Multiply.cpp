// Multiplication: a fast path for two small operands, a 64-bit path while the digit counts
// allow, and the 128-bit product for everything else, cut to its 18 leading digits with one
// wide division. The digit-array multiplication of ReferenceMultiply.h defines the results.
#include "arith/ReferenceMultiply.h"
#include "core/FastTrim.h"
#include "core/NoInline.h"
#include "core/PowersOfTen.h"
#include "core/RecordOf.h"
#include "core/WideInt.h"

namespace {

using lumo::detail::UInt128;

// 1 to 99'999'999 in magnitude, tested without a branch on the sign.
bool IsFastFactor(unsigned long long magnitude) {
    return magnitude - 1 < 99999999ULL;
}

// The fields of a result, kept in registers until the record is made.
struct Product {
    long long value;
    int place;
    int flag;
};

// The overflow form of a 64-bit product, out of line: it needs the record in memory.
LUMONUMBER_NOINLINE Product OverflowProduct(const CLumoNumber& shape, long long value, int place) {
    CLumoNumber result = lumo::detail::RecordOf(shape, value, place, 0);
    lumo::detail::SetOverflowExact(result);
    return {result.m_llValue, result.m_nPlace, result.m_nOverflow};
}

// The product's 18 leading digits, truncated, at the place count that keeps its scale: what
// the digit arrays give, from the exact 128-bit product. A product of ka and kb digits has
// ka + kb - 1 or ka + kb digits.
Product MultiplyWide(const CLumoNumber& a, int ka, const CLumoNumber& b, int kb) {
    const UInt128 product = lumo::detail::MultiplyWide(lumo::detail::Magnitude(a.m_llValue),
                                                       lumo::detail::Magnitude(b.m_llValue));
    const int shorter = ka + kb - 1;  // at least 18 here
    const bool longer =
        lumo::detail::IsAtLeast(product, lumo::detail::kWidePowersOfTen.power[shorter]);
    const int cut = shorter + (longer ? 1 : 0) - 18;
    unsigned long long rest = 0;
    unsigned long long leading = 0;
    if (cut <= 19) {
        leading = lumo::detail::DivideWide(product, lumo::detail::PowerOfTen(cut), rest);
    } else {
        // Two 19-digit operands with a 38-digit product: 10^20 leaves 64 bits.
        leading = lumo::detail::DivideWide(product, lumo::detail::PowerOfTen(19), rest) / 10;
    }
    const long long integerDigits = (static_cast<long long>(ka) - a.m_nPlace) +
                                    (static_cast<long long>(kb) - b.m_nPlace) - 1 +
                                    (longer ? 1 : 0);
    // The sign by a mask: it is as often one as the other. leading has 18 digits at most.
    const unsigned long long sign =
        0ULL - ((static_cast<unsigned long long>(a.m_llValue ^ b.m_llValue)) >> 63);
    return {static_cast<long long>((leading ^ sign) - sign),
            lumo::detail::ClampPlace(18 - integerDigits),
            integerDigits > 18 && leading != 0 ? 1 : 0};
}

// Operands beyond the small path: the 64-bit product while the digit counts sum to at most
// 18, else the wide one.
LUMONUMBER_NOINLINE CLumoNumber MultiplyLarger(const CLumoNumber& a, const CLumoNumber& b) {
    const int ka = lumo::detail::DigitCount(lumo::detail::Magnitude(a.m_llValue));
    const int kb = lumo::detail::DigitCount(lumo::detail::Magnitude(b.m_llValue));
    Product p{0, 0, 0};
    if (ka + kb <= 18) {
        const long long placeSum = static_cast<long long>(a.m_nPlace) + b.m_nPlace;
        p = {a.m_llValue * b.m_llValue, lumo::detail::ClampPlace(placeSum), 0};
        // A zero product has no integer digits to overflow, whatever its place count.
        if (p.value != 0 &&
            lumo::detail::DigitCount(lumo::detail::Magnitude(p.value)) - placeSum >= 19) {
            p = OverflowProduct(a, p.value, p.place);
        }
    } else {
        p = MultiplyWide(a, ka, b, kb);
    }
    lumo::detail::TrimTrailingZerosFast(p.value, p.place);
    const int flag = (a.m_nOverflow | b.m_nOverflow) != 0 ? 1 : p.flag;
    return lumo::detail::RecordOf(a, p.value, p.place, flag);
}

}  // namespace

CLumoNumber operator*(const CLumoNumber& a, const CLumoNumber& b) {
    if (!IsFastFactor(lumo::detail::Magnitude(a.m_llValue)) ||
        !IsFastFactor(lumo::detail::Magnitude(b.m_llValue))) {
        return MultiplyLarger(a, b);
    }
    // Below 10^16 in magnitude: always exact, and no overflow test on this path.
    long long value = a.m_llValue * b.m_llValue;
    int place = lumo::detail::ClampPlace(static_cast<long long>(a.m_nPlace) + b.m_nPlace);
    lumo::detail::TrimTrailingZerosFast(value, place);
    return lumo::detail::RecordOf(a, value, place, (a.m_nOverflow | b.m_nOverflow) != 0 ? 1 : 0);
}

CLumoNumber& CLumoNumber::operator*=(const CLumoNumber& other) {
    *this = *this * other;
    return *this;
}
