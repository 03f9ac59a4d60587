// An exact decimal number for the fuzz targets' reference results: a sign, a magnitude of any
// length held digit by digit, and a place count, so that
//
//     number = (-1)^negative * digits / 10^place
//
// It has none of CLumoNumber's limits and none of its speed: every operation is schoolbook
// arithmetic on digit vectors. Values compare by number (1.50 equals 1.5).
//
// Place counts are 64-bit, so that products and quotients of records at the ends of the int
// range stay exact (1 at place INT_MAX times 3 at place 5 is 3 at place INT_MAX + 5). Only the
// digits are stored: 1 at place INT_MAX takes one digit. What needs the digits between two far
// place counts (a sum of 1 at place 0 and 1 at place INT_MAX, or its plain text) would take
// gigabytes; such a call stops the run with a message instead (see kMaxDigits), so a target
// asks for it only where the place counts lie close.
#ifndef LUMONUMBER_FUZZ_SLOWDECIMAL_H
#define LUMONUMBER_FUZZ_SLOWDECIMAL_H

#include <cstdint>
#include <string>
#include <vector>

namespace lumo {
namespace detail {

class SlowDecimal {
public:
    // The most digits an operation may lay out; beyond, the run stops as a failed check.
    static constexpr long long kMaxDigits = 1LL << 22;

    SlowDecimal() = default;

    // value / 10^place, exactly; the most negative 64-bit value included.
    static SlowDecimal FromRecord(long long value, long long place);
    // magnitude / 10^place with the given sign.
    static SlowDecimal FromMagnitude(unsigned long long magnitude, bool negative, long long place);
    // 10^exponent (exponent may be negative).
    static SlowDecimal PowerOfTen(long long exponent);
    // The exact value of a finite double (every double is a finite decimal).
    static SlowDecimal FromDouble(double value);
    // Reads [-]digits[.digits]; anything else gives 0. For building references, not checking.
    static SlowDecimal FromPlainText(const std::string& text);

    bool IsZero() const { return digits_.empty(); }
    bool IsNegative() const { return negative_; }
    // Whether the number is a whole number.
    bool IsInteger() const;
    // floor(log10(|x|)) for a non-zero number: 0 for 1..9, -1 for 0.1..0.9.
    long long LeadingExponent() const;
    // Number of significant digits (0 for zero), trailing zeros of the integer included.
    long long SignificantDigits() const;
    // The smallest place count at which the number is a whole multiple of 10^-place (negative
    // for whole numbers ending in zeros; 0 for zero).
    long long MinimalPlace() const { return place_; }
    // The digits from the first significant one to the last non-zero one, most significant
    // first ("" for zero): 1200.5 gives "12005", 0.007 gives "7", 1200 gives "12".
    std::string DigitText() const;

    SlowDecimal Negated() const;
    SlowDecimal Abs() const;

    // Truncates toward zero to a multiple of 10^exponent.
    SlowDecimal TruncateAt(long long exponent) const;
    // Truncates toward zero to its leading `count` significant digits.
    SlowDecimal TruncateToDigits(long long count) const;

    // When the number is v / 10^p with |v| < 2^63 for some p in [minPlace, maxPlace], writes
    // the smallest such p and its v and returns true.
    bool ToRecord(long long& value, int& place, long long minPlace, long long maxPlace) const;

    // Canonical plain text: optional '-', at least one integer digit, and a '.' with the
    // fraction digits when there are any (no trailing fractional zero). Zero is "0".
    std::string PlainText() const;
    // For messages: the plain text when it is short, else the digits and the place count
    // ("-12345 at place 2147483650"), whatever the place count.
    std::string Brief() const;

    friend int Compare(const SlowDecimal& a, const SlowDecimal& b);
    friend SlowDecimal operator+(const SlowDecimal& a, const SlowDecimal& b);
    friend SlowDecimal operator-(const SlowDecimal& a, const SlowDecimal& b);
    friend SlowDecimal operator*(const SlowDecimal& a, const SlowDecimal& b);
    // The quotient a / b truncated toward zero to a whole number; b must not be zero.
    friend SlowDecimal TruncatedQuotient(const SlowDecimal& a, const SlowDecimal& b);

private:
    void Normalize();
    // The magnitude as an integer at place `place` (place >= place_), least significant first.
    std::vector<std::uint8_t> MagnitudeAt(long long place) const;

    bool negative_ = false;
    std::vector<std::uint8_t> digits_;  // least significant first; no leading (high) zeros
    long long place_ = 0;               // no trailing (low) zero digit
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
