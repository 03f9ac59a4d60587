// An exact decimal number for the fuzz targets' reference results: a sign, a magnitude of any
// length held digit by digit, and a place count, so that
//
//     number = (-1)^negative * digits / 10^place
//
// It has none of CLumoNumber's limits and none of its speed: every operation is schoolbook
// arithmetic on digit vectors. Values compare by number (1.50 equals 1.5).
#ifndef LUMONUMBER_FUZZ_SLOWDECIMAL_H
#define LUMONUMBER_FUZZ_SLOWDECIMAL_H

#include <cstdint>
#include <string>
#include <vector>

namespace lumo {
namespace detail {

class SlowDecimal {
public:
    SlowDecimal() = default;

    // value / 10^place, exactly; the most negative 64-bit value included.
    static SlowDecimal FromRecord(long long value, int place);
    // magnitude / 10^place with the given sign.
    static SlowDecimal FromMagnitude(unsigned long long magnitude, bool negative, int place);
    // 10^exponent (exponent may be negative).
    static SlowDecimal PowerOfTen(int exponent);
    // The exact value of a finite double (every double is a finite decimal).
    static SlowDecimal FromDouble(double value);
    // Reads [-]digits[.digits]; anything else gives 0. For building references, not checking.
    static SlowDecimal FromPlainText(const std::string& text);

    bool IsZero() const { return digits_.empty(); }
    bool IsNegative() const { return negative_; }
    // Whether the number is a whole number.
    bool IsInteger() const;
    // floor(log10(|x|)) for a non-zero number: 0 for 1..9, -1 for 0.1..0.9.
    int LeadingExponent() const;
    // Number of significant digits (0 for zero), trailing zeros of the integer included.
    int SignificantDigits() const;
    // The smallest place count at which the number is a whole multiple of 10^-place (negative
    // for whole numbers ending in zeros; 0 for zero).
    int MinimalPlace() const { return place_; }

    SlowDecimal Negated() const;
    SlowDecimal Abs() const;

    // Truncates toward zero to a multiple of 10^exponent.
    SlowDecimal TruncateAt(int exponent) const;
    // Truncates toward zero to its leading `count` significant digits.
    SlowDecimal TruncateToDigits(int count) const;

    // When the number is v / 10^p with |v| < 2^63 for some p in [minPlace, maxPlace], writes
    // the smallest such p and its v and returns true.
    bool ToRecord(long long& value, int& place, int minPlace, int maxPlace) const;

    // Canonical plain text: optional '-', at least one integer digit, and a '.' with the
    // fraction digits when there are any (no trailing fractional zero). Zero is "0".
    std::string PlainText() const;

    friend int Compare(const SlowDecimal& a, const SlowDecimal& b);
    friend SlowDecimal operator+(const SlowDecimal& a, const SlowDecimal& b);
    friend SlowDecimal operator-(const SlowDecimal& a, const SlowDecimal& b);
    friend SlowDecimal operator*(const SlowDecimal& a, const SlowDecimal& b);
    // The quotient a / b truncated toward zero to a whole number; b must not be zero.
    friend SlowDecimal TruncatedQuotient(const SlowDecimal& a, const SlowDecimal& b);

private:
    void Normalize();
    // The magnitude as an integer at place `place` (place >= place_), least significant first.
    std::vector<std::uint8_t> MagnitudeAt(int place) const;

    bool negative_ = false;
    std::vector<std::uint8_t> digits_;  // least significant first; no leading (high) zeros
    int place_ = 0;                     // no trailing (low) zero digit while place_ > min
};

int Compare(const SlowDecimal& a, const SlowDecimal& b);
inline bool operator==(const SlowDecimal& a, const SlowDecimal& b) {
    return Compare(a, b) == 0;
}
inline bool operator!=(const SlowDecimal& a, const SlowDecimal& b) {
    return Compare(a, b) != 0;
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_FUZZ_SLOWDECIMAL_H
