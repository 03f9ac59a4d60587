// Multiplication: a fast path for two small operands (inline in operator*, and here for the
// callers of _Multiply), a 64-bit path while the product stays below 10^18, and the 128-bit
// product for everything else, cut to its 18 leading digits with one wide division. The tests
// hold it against a multiplication of digit arrays.
#include "arith/ArithResult.h"
#include "core/NoInline.h"
#include "core/PowersOfTen.h"
#include "core/RecordOf.h"
#include "core/TrimZeros.h"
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

// A product of 10^18 or more: its 18 leading digits, truncated, at the place count that keeps
// its scale (what the digit arrays give), from the exact 128-bit product and one wide
// division. The bit length times log10(2) (1233 / 4096, exact up to 128 bits) is the digit
// count or one less, so the cut it gives leaves 18 or 19 digits, and a 19th goes by a
// division by the constant 10: the wide division need not wait for a comparison of the
// product with a power of ten.
Product WideProduct(const CLumoNumber& a, const CLumoNumber& b, UInt128 product) {
    constexpr unsigned long long kTenPow18 = 1000000000000000000ULL;
    const int bits = product.high != 0 ? 128 - lumo::detail::CountLeadingZeros(product.high)
                                       : 64 - lumo::detail::CountLeadingZeros(product.low);
    const int guess = lumo::detail::DigitsOfBitLength(bits);  // 18 to 38
    unsigned long long rest = 0;
    unsigned long long leading = 0;
    if (guess <= 37) {
        leading = lumo::detail::DivideWide(product, lumo::detail::PowerOfTen(guess - 18), rest);
    } else {
        // A 38-digit guess: 10^20 leaves 64 bits.
        leading = lumo::detail::DivideWide(product, lumo::detail::PowerOfTen(19), rest) / 10;
    }
    const bool longer = leading >= kTenPow18;
    leading = longer ? leading / 10 : leading;
    const long long integerDigits = static_cast<long long>(guess) + (longer ? 1 : 0) - a.m_nPlace -
                                    static_cast<long long>(b.m_nPlace);
    // leading has 18 digits.
    return {lumo::detail::WithSign((a.m_llValue ^ b.m_llValue) < 0, leading),
            lumo::detail::ClampPlace(18 - integerDigits), integerDigits > 18 ? 1 : 0};
}

// A zero product (one operand is zero) keeps the place count that the digit counts give:
// the sum of the places while they sum to at most 18 digits, else the scale of an 18-digit
// cut of a product one digit shorter than their sum.
LUMONUMBER_NOINLINE Product ZeroProduct(const CLumoNumber& a, const CLumoNumber& b) {
    const int ka = lumo::detail::DigitCount(lumo::detail::Magnitude(a.m_llValue));
    const int kb = lumo::detail::DigitCount(lumo::detail::Magnitude(b.m_llValue));
    if (ka + kb <= 18) {
        return {0, lumo::detail::ClampPlace(static_cast<long long>(a.m_nPlace) + b.m_nPlace), 0};
    }
    const long long integerDigits =
        (static_cast<long long>(ka) - a.m_nPlace) + (static_cast<long long>(kb) - b.m_nPlace) - 1;
    return {0, lumo::detail::ClampPlace(18 - integerDigits), 0};
}

// Operands beyond the small path. The exact product decides: below 10^18 it is the 64-bit
// product (what the digit arrays give whenever it fits 18 digits, whatever the operands'
// digit counts), else its 18 leading digits. Inline in _Multiply, which operator* reaches for
// these operands only (its own small path is inline at the caller).
inline CLumoNumber MultiplyLarger(const CLumoNumber& a, const CLumoNumber& b) {
    constexpr unsigned long long kTenPow18 = 1000000000000000000ULL;
    const UInt128 product = lumo::detail::MultiplyWide(lumo::detail::Magnitude(a.m_llValue),
                                                       lumo::detail::Magnitude(b.m_llValue));
    Product p{0, 0, 0};
    if (product.high == 0 && product.low < kTenPow18) {
        const long long placeSum = static_cast<long long>(a.m_nPlace) + b.m_nPlace;
        p = {a.m_llValue * b.m_llValue, lumo::detail::ClampPlace(placeSum), 0};
        // At most 18 digits: more than 18 integer digits needs a negative place count. A zero
        // product has no integer digits to overflow.
        if (p.value == 0) {
            p = ZeroProduct(a, b);
        } else if (placeSum < 0 && lumo::detail::DigitCount(product.low) - placeSum >= 19) {
            p = OverflowProduct(a, p.value, p.place);
        }
    } else {
        p = WideProduct(a, b, product);
    }
    lumo::detail::TrimTrailingZeros(p.value, p.place);
    const int flag = (a.m_nOverflow | b.m_nOverflow) != 0 ? 1 : p.flag;
    return lumo::detail::RecordOf(a, p.value, p.place, flag);
}

// Place sums this far inside the int range keep every place count that the paths above work
// out (at most 40 away from the sum) inside it too.
constexpr long long kPlaceMargin = 40;

bool IsNearPlaceLimits(long long placeSum) {
    return placeSum > 2147483647LL - kPlaceMargin || placeSum < -2147483648LL + kPlaceMargin;
}

// Non-zero operands whose place counts sum near or beyond the int range: the product of the
// unscaled values (the same paths, at place 0), its place count then moved by the sum in 64
// bits and fitted to the record. Where the exact count fits the int range this is the record
// the paths above give; where it does not, the result is flagged.
LUMONUMBER_NOINLINE CLumoNumber MultiplyFarPlaces(const CLumoNumber& a, const CLumoNumber& b,
                                                  long long placeSum) {
    const int flag = (a.m_nOverflow | b.m_nOverflow) != 0 ? 1 : 0;
    if (IsFastFactor(lumo::detail::Magnitude(a.m_llValue)) &&
        IsFastFactor(lumo::detail::Magnitude(b.m_llValue))) {
        // Exact, and no overflow test, as on the small path.
        return lumo::detail::StoreAtExactPlace(a.m_llValue * b.m_llValue, placeSum, flag, false);
    }
    const CLumoNumber unscaled =
        lumo::detail::RecordOf(a, a.m_llValue, 0, 0) * lumo::detail::RecordOf(b, b.m_llValue, 0, 0);
    CLumoNumber result =
        lumo::detail::StoreAtExactPlace(unscaled.m_llValue, unscaled.m_nPlace + placeSum, flag);
    result.m_nOverflow |= flag;
    return result;
}

}  // namespace

CLumoNumber _Multiply(const CLumoNumber& a, const CLumoNumber& b) {
    const long long placeSum = static_cast<long long>(a.m_nPlace) + b.m_nPlace;
    if (IsNearPlaceLimits(placeSum) && a.m_llValue != 0 && b.m_llValue != 0) {
        return MultiplyFarPlaces(a, b, placeSum);
    }
    if (!IsFastFactor(lumo::detail::Magnitude(a.m_llValue)) ||
        !IsFastFactor(lumo::detail::Magnitude(b.m_llValue))) {
        return MultiplyLarger(a, b);
    }
    // Below 10^16 in magnitude: always exact, and no overflow test on this path.
    long long value = a.m_llValue * b.m_llValue;
    int place = lumo::detail::ClampPlace(placeSum);
    lumo::detail::TrimTrailingZeros(value, place);
    return lumo::detail::RecordOf(a, value, place, (a.m_nOverflow | b.m_nOverflow) != 0 ? 1 : 0);
}

CLumoNumber& CLumoNumber::operator*=(const CLumoNumber& other) {
    *this = *this * other;
    return *this;
}
