// Fuzz target: double and float bit patterns -> CLumoNumber -> GetString.
//
// Input: 8 bytes of a double, 4 bytes of a float (little-endian bit patterns, so NaNs,
// infinities, subnormals and negative zero all occur), then render arguments. The records
// are checked against a reference that works on the exact binary value, with no
// floating-point arithmetic of its own: its exact decimal expansion rounded to 17 significant
// digits, then to 15 (double) or 6 (float) fraction digits, half away from zero, gives the
// place count (what remains of those fraction digits without trailing zeros); the value is
// the exact product of the argument and 10^place, rounded to the nearest value of the
// argument's own precision (ties to even, as an IEEE product rounds), then truncated toward
// zero, all in integer arithmetic.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "LumoNumber.h"
#include "Reference.h"
#include "RenderChecks.h"

namespace {

using lumo::detail::Describe;
using lumo::detail::SlowDecimal;

constexpr double kTwoTo63 = 9223372036854775808.0;

// Place count of the text the runtime writes: 17 significant digits, then `fractionDigits`.
int PlaceOfText(double value, int fractionDigits) {
    const SlowDecimal exact = SlowDecimal::FromDouble(value);
    if (exact.IsZero())
        return 0;
    const auto unit = static_cast<int>(exact.LeadingExponent() - 16);
    const SlowDecimal seventeen =
        unit > 0 ? lumo::detail::RoundReference(exact, NUM_ROUNDHALF, -1, unit)
                 : lumo::detail::RoundReference(exact, NUM_ROUNDHALF, -unit, 0);
    const SlowDecimal written =
        lumo::detail::RoundReference(seventeen, NUM_ROUNDHALF, fractionDigits, 0);
    long long ignored = 0;
    int place = 0;
    if (!written.ToRecord(ignored, place, 0, fractionDigits) || place < 0)
        return 0;
    // ToRecord fails only for magnitudes beyond 2^63, which have no fraction digits anyway.
    return place;
}

// An unsigned 128-bit number from two halves, for the exact products below (M * 5^15 takes
// up to 88 bits).
struct Wide {
    unsigned long long high = 0;
    unsigned long long low = 0;

    Wide TimesFive() const {
        const unsigned long long shifted = low << 2;
        const unsigned long long sum = shifted + low;
        Wide product;
        product.low = sum;
        product.high = high * 5 + (low >> 62) + (sum < shifted ? 1 : 0);
        return product;
    }
    int BitLength() const {
        int bits = 0;
        for (unsigned long long word = high != 0 ? high : low; word != 0; word >>= 1)
            ++bits;
        return high != 0 ? 64 + bits : bits;
    }
    bool Bit(int index) const {
        return ((index < 64 ? low >> index : high >> (index - 64)) & 1) != 0;
    }
    // Whether any of the `count` lowest bits is set.
    bool AnyBelow(int count) const {
        if (count < 64)
            return count > 0 && (low & ((1ULL << count) - 1)) != 0;
        if (low != 0)
            return true;
        const int rest = count - 64;
        return rest >= 64 ? high != 0 : (high & ((1ULL << rest) - 1)) != 0;
    }
    // The bits from `shift` up, as a 64-bit number (they must fit).
    unsigned long long ShiftedDown(int shift) const {
        if (shift == 0)
            return low;
        if (shift < 64)
            return (low >> shift) | (high << (64 - shift));
        return high >> (shift - 64);
    }
};

// trunc(RN(x * 10^place)) with RN the rounding of a binary format of `precision` significant
// bits (53 for double, 24 for float) to nearest, ties to even, for a finite x whose product
// stays below 2^63. x is exactly M * 2^k, so the product is M * 5^place * 2^(k + place), an
// integer times a power of two: rounding keeps its `precision` leading bits, and truncation
// toward zero shifts away the bits below 2^0.
long long TruncatedProduct(double x, int place, int precision) {
    if (x == 0)
        return 0;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(x), &exponent);
    Wide product;
    product.low = static_cast<unsigned long long>(std::ldexp(fraction, 53));  // exact
    exponent -= 53;
    for (int i = 0; i < place; ++i)
        product = product.TimesFive();
    exponent += place;
    unsigned long long significand = product.low;
    const int bits = product.BitLength();
    if (bits > precision) {
        const int shift = bits - precision;
        significand = product.ShiftedDown(shift);
        const bool roundBit = product.Bit(shift - 1);
        const bool sticky = product.AnyBelow(shift - 1);
        if (roundBit && (sticky || (significand & 1) != 0))
            ++significand;
        exponent += shift;
    }
    unsigned long long magnitude = 0;
    if (exponent >= 0) {
        LUMO_FUZZ_CHECK(
            exponent < 64 && (significand << exponent) >> exponent == significand,
            "the scaled product of " + SlowDecimal::FromDouble(x).PlainText() + " leaves 64 bits");
        magnitude = significand << exponent;
    } else if (exponent > -64) {
        magnitude = significand >> -exponent;
    }
    const unsigned long long limit = x < 0 ? 1ULL << 63 : (1ULL << 63) - 1;
    LUMO_FUZZ_CHECK(magnitude <= limit, "the scaled product of " +
                                            SlowDecimal::FromDouble(x).PlainText() +
                                            " leaves the 64-bit range");
    // Two's complement: 0 - 2^63 is the most negative value.
    return x < 0 ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
}

// The overflow form of a value beyond the 64-bit range: its exact leading 18 digits,
// truncated, at the place count that keeps the number, flag set.
CLumoNumber OverflowForm(double value) {
    const SlowDecimal leading = SlowDecimal::FromDouble(value).TruncateToDigits(18);
    CLumoNumber number;
    const long long place = 17 - leading.LeadingExponent();
    const bool fits = leading.ToRecord(number.m_llValue, number.m_nPlace, place, place);
    LUMO_FUZZ_CHECK(fits, "the reference cannot hold " + leading.PlainText());
    number.m_nOverflow = 1;
    return number;
}

CLumoNumber DoubleReference(double value) {
    CLumoNumber number;
    if (std::isnan(value) || std::isinf(value)) {
        number.m_nOverflow = 1;
        return number;
    }
    if (value >= kTwoTo63 || value < -kTwoTo63)
        return OverflowForm(value);
    const int place = PlaceOfText(value, 15);
    number.m_nPlace = place;
    number.m_llValue = TruncatedProduct(value, place, 53);
    return number;
}

CLumoNumber FloatReference(float value) {
    CLumoNumber number;
    if (std::isnan(value) || std::isinf(value)) {
        number.m_nOverflow = 1;
        return number;
    }
    if (value >= static_cast<float>(kTwoTo63) || value < -static_cast<float>(kTwoTo63))
        return OverflowForm(static_cast<double>(value));
    const int place = PlaceOfText(static_cast<double>(value), 6);
    number.m_nPlace = place;
    number.m_llValue = TruncatedProduct(static_cast<double>(value), place, 24);
    return number;
}

// The argument's exact value, for failure messages.
std::string Exactly(double value) {
    if (!std::isfinite(value))
        return std::to_string(value);
    return SlowDecimal::FromDouble(value).PlainText();
}

void CheckSame(const CLumoNumber& actual, const CLumoNumber& expected, const char* what,
               double argument) {
    LUMO_FUZZ_CHECK(actual.m_llValue == expected.m_llValue &&
                        actual.m_nPlace == expected.m_nPlace &&
                        actual.m_nOverflow == expected.m_nOverflow,
                    std::string(what) + " of " + Exactly(argument) + " gave " + Describe(actual) +
                        ", expected " + Describe(expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumo::detail::FuzzInput input(data, size);
    const double d = input.Double();
    const float f = input.Float();
    const lumo::detail::RenderArguments args = lumo::detail::ReadRenderArguments(input);

    const CLumoNumber fromDouble(d);
    CheckSame(fromDouble, DoubleReference(d), "CLumoNumber(double)", d);
    const CLumoNumber fromFloat(f);
    const auto widened = static_cast<double>(f);
    CheckSame(fromFloat, FloatReference(f), "CLumoNumber(float)", widened);

    CLumoNumber assigned(1000000000000000000LL, 0);  // flagged, so that assignment must clear it
    assigned = d;
    CheckSame(assigned, fromDouble, "operator=(double)", d);
    assigned = CLumoNumber(1000000000000000000LL, 0);
    assigned = f;
    CheckSame(assigned, fromFloat, "operator=(float)", widened);

    for (const CLumoNumber& number : {fromDouble, fromFloat}) {
        lumo::detail::CheckRendering(number, args);
        lumo::detail::CheckReadBack(number);
    }
    return 0;
}
