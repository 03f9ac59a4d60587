// Fuzz target: double and float bit patterns -> CLumoNumber -> GetString.
//
// Input: 8 bytes of a double, 4 bytes of a float (little-endian bit patterns, so NaNs,
// infinities, subnormals and negative zero all occur), then render arguments. The records
// are checked against a reference that works on the exact binary value: its decimal text
// rounded to 17 significant digits, then to 15 (double) or 6 (float) fraction digits, half
// away from zero; the place count is what remains of those fraction digits without trailing
// zeros; the value is the scaled product in the argument's own precision, truncated.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "LumoBase.h"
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
    const int unit = exact.LeadingExponent() - 16;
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

// The overflow form of a value beyond the 64-bit range: its exact leading 18 digits,
// truncated, at the place count that keeps the number, flag set.
CLumoNumber OverflowForm(double value) {
    const SlowDecimal leading = SlowDecimal::FromDouble(value).TruncateToDigits(18);
    CLumoNumber number;
    const int place = 17 - leading.LeadingExponent();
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
    number.m_llValue = static_cast<long long>(static_cast<double>(LumoBpPow10(place)) * value);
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
    // volatile keeps the product in single precision on every target.
    volatile float scale = static_cast<float>(static_cast<double>(LumoBpPow10(place)));
    volatile float product = scale * value;
    number.m_llValue = static_cast<long long>(product);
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
