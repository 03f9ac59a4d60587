// Construction from float and double.
//
// The place count comes from the value's 17 significant digits, rounded half to even as
// std::to_chars writes them, then rounded half up to 15 (or 6) fraction digits. For values
// from 10^-6 to 10^16 those digits are found exactly in integer arithmetic: the binary
// significand times a power of ten in 128 bits, shifted and rounded. Other values, and any
// case the integer route cannot settle, take the text route of FloatViaText.h, which
// defines the results.
#include <cmath>
#include <cstring>

#include "core/FloatViaText.h"
#include "core/NoInline.h"
#include "core/PowersOfTen.h"
#include "core/WideInt.h"

namespace lumo {
namespace detail {
namespace {

constexpr unsigned long long kSeventeenDigits = 10000000000000000ULL;  // 10^16
constexpr int kWidestScale = 22;  // 10^22 times a 53-bit significand fits 128 bits

// 10^n as a double for -22 <= n <= 22: exact from 0 up, the nearest double below 0.
constexpr double kDoublePowers[45] = {1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14,
                                      1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,
                                      1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,
                                      1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
                                      1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};

// Zeros at the end of a non-zero value below 10^16, as a sum of 8, 4, 2 and 1.
int TrailingZeros(unsigned long long value) {
    int zeros = 0;
    for (int step = 8; step >= 1; step /= 2) {
        if (value % kPowersOfTen[step] == 0) {
            value /= kPowersOfTen[step];
            zeros += step;
        }
    }
    return zeros;
}

// significand * 2^exponent * 10^scale rounded half to even, for scale 0..22; false when the
// result would not fit 64 bits.
bool ScaleAndRound(unsigned long long significand, int exponent, int scale,
                   unsigned long long& rounded) {
    const UInt128 power = kWidePowersOfTen.power[scale];
    UInt128 product = MultiplyWide(significand, power.low);
    product.high += significand * power.high;
    if (exponent >= 0) {
        if (exponent > 8 || product.high != 0 || (product.low >> (63 - exponent)) != 0) {
            return false;
        }
        rounded = product.low << exponent;
        return true;
    }
    const int shift = -exponent;
    if (shift >= 128) {
        return false;
    }
    UInt128 kept{0, 0};
    UInt128 rest{0, 0};
    if (shift >= 64) {
        kept.low = product.high >> (shift - 64);
        rest.high = shift == 64 ? 0 : product.high & ((1ULL << (shift - 64)) - 1);
        rest.low = product.low;
    } else {
        kept.low = (product.low >> shift) | (product.high << (64 - shift));
        kept.high = product.high >> shift;
        rest.low = product.low & ((1ULL << shift) - 1);
    }
    if (kept.high != 0) {
        return false;
    }
    // Half of 2^shift, against the bits shifted out.
    const UInt128 half =
        shift > 64 ? UInt128{1ULL << (shift - 65), 0} : UInt128{0, 1ULL << (shift - 1)};
    const bool above = rest.high != half.high ? rest.high > half.high : rest.low > half.low;
    const bool exactHalf = rest.high == half.high && rest.low == half.low;
    rounded = kept.low + ((above || (exactHalf && (kept.low & 1ULL) != 0)) ? 1 : 0);
    return true;
}

// The count of CountFractionDigits for a finite non-zero |value| in [10^-6, 10^16); false
// to leave the value to the text route.
bool CountFractionDigitsFast(double magnitude, int fractionDigits, int& count) {
    unsigned long long bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0) {
        return false;
    }
    const unsigned long long significand = (bits & 0xFFFFFFFFFFFFFULL) | (1ULL << 52);
    const int exponent = biased - 1075;  // magnitude = significand * 2^exponent
    // The decimal exponent from the binary one, then one comparison with a power of ten.
    int decimal = static_cast<int>(std::floor((biased - 1023) * 0.30102999566398120));
    if (decimal + 1 >= -22 && decimal + 1 <= 22 && magnitude >= kDoublePowers[decimal + 23]) {
        ++decimal;
    }
    unsigned long long digits = 0;
    for (int attempt = 0;; ++attempt) {
        const int scale = 16 - decimal;
        if (attempt == 3 || scale < 0 || scale > kWidestScale ||
            !ScaleAndRound(significand, exponent, scale, digits)) {
            return false;
        }
        if (digits >= 10 * kSeventeenDigits) {
            ++decimal;
        } else if (digits < kSeventeenDigits) {
            --decimal;
        } else {
            break;
        }
    }
    // digits holds the 17 significant digits, the first of weight 10^decimal.
    const int fraction = 16 - decimal;
    if (fraction <= 0) {
        count = 0;
        return true;
    }
    unsigned long long kept = 0;
    int length = fractionDigits;
    if (fraction <= fractionDigits) {
        kept = digits % kPowersOfTen[fraction];
        length = fraction;
    } else {
        const int dropped = fraction - fractionDigits;
        if (dropped > 17) {
            count = 0;  // the rounding digit lies beyond the 17 digits
            return true;
        }
        kept = digits / kPowersOfTen[dropped];
        if ((digits / kPowersOfTen[dropped - 1]) % 10 >= 5) {
            ++kept;
        }
        kept %= kPowersOfTen[fractionDigits];  // a carry into the integer part is not kept
    }
    count = kept == 0 ? 0 : length - TrailingZeros(kept);
    return true;
}

int CountFractionDigits(double value, int fractionDigits) {
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) {
        return 0;
    }
    int count = 0;
    if (magnitude >= 1e16) {
        return 0;  // 17 significant digits reach no fraction position
    }
    if (magnitude >= 1e-6 && CountFractionDigitsFast(magnitude, fractionDigits, count)) {
        return count;
    }
    return float_text::CountFractionDigits(value, fractionDigits);
}

// The fields of a record; the constructors assign them, so that no default construction of a
// record (a call out of line) stands in the way.
struct Fields {
    long long value;
    int place;
    int flag;
};

Fields FieldsOf(const CLumoNumber& number) {
    return {number.m_llValue, number.m_nPlace, number.m_nOverflow};
}

LUMONUMBER_NOINLINE Fields NotANumberFields() {
    return FieldsOf(float_text::NotANumberForm());
}

LUMONUMBER_NOINLINE Fields OverflowFields(double value) {
    return FieldsOf(float_text::OverflowForm(value));
}

Fields FromDouble(double value) {
    if (!std::isfinite(value)) {
        return NotANumberFields();
    }
    const int places = CountFractionDigits(value, 15);
    const double product = static_cast<double>(kPowersOfTen[places]) * value;
    if (!float_text::FitsLongLong(product)) {
        return OverflowFields(value);
    }
    return {static_cast<long long>(product), places, 0};
}

Fields FromFloat(float value) {
    if (!std::isfinite(value)) {
        return NotANumberFields();
    }
    const int places = CountFractionDigits(static_cast<double>(value), 6);
    // Stored through a volatile so that no excess precision survives into the truncation.
    const volatile float product =
        static_cast<float>(static_cast<double>(kPowersOfTen[places])) * value;
    const float stored = product;
    if (!float_text::FitsLongLong(static_cast<double>(stored))) {
        return OverflowFields(static_cast<double>(value));
    }
    return {static_cast<long long>(stored), places, 0};
}

}  // namespace
}  // namespace detail
}  // namespace lumo

CLumoNumber::CLumoNumber(float value) {
    const lumo::detail::Fields fields = lumo::detail::FromFloat(value);
    m_llValue = fields.value;
    m_nPlace = fields.place;
    m_nOverflow = fields.flag;
}

CLumoNumber::CLumoNumber(double value) {
    const lumo::detail::Fields fields = lumo::detail::FromDouble(value);
    m_llValue = fields.value;
    m_nPlace = fields.place;
    m_nOverflow = fields.flag;
}

CLumoNumber& CLumoNumber::operator=(float value) {
    return *this = CLumoNumber(value);
}

CLumoNumber& CLumoNumber::operator=(double value) {
    return *this = CLumoNumber(value);
}
