// Signed decimal integers of any length, for exact reference results: the arithmetic tests
// check the library against these, never against the library itself.
#ifndef LUMONUMBER_TESTS_SUPPORT_EXACTINT_H
#define LUMONUMBER_TESTS_SUPPORT_EXACTINT_H

#include <string>
#include <vector>

namespace arith_test {

class ExactInt {
public:
    ExactInt() = default;
    static ExactInt Of(long long value);
    static ExactInt Of(unsigned long long magnitude, bool negative);

    bool IsZero() const { return digits_.empty(); }
    bool IsNegative() const { return negative_; }
    // Number of decimal digits of the magnitude; zero counts as one digit.
    int DigitCount() const;
    // The magnitude's units digit.
    int LastDigit() const;
    ExactInt Abs() const;
    ExactInt Negated() const;
    // value * 10^k for k >= 0.
    ExactInt ShiftedUp(int k) const;
    // value / 10^k truncated toward zero, for k >= 0.
    ExactInt ShiftedDown(int k) const;
    // The value as a 64-bit integer; it must fit.
    long long ToInt64() const;
    std::string ToString() const;

    friend ExactInt operator+(const ExactInt& a, const ExactInt& b);
    friend ExactInt operator-(const ExactInt& a, const ExactInt& b);
    friend ExactInt operator*(const ExactInt& a, const ExactInt& b);
    // Truncating division: the quotient toward zero, the remainder with the dividend's sign.
    friend ExactInt operator/(const ExactInt& a, const ExactInt& b);
    friend ExactInt operator%(const ExactInt& a, const ExactInt& b);
    // -1, 0 or 1.
    friend int Compare(const ExactInt& a, const ExactInt& b);

private:
    using Digits = std::vector<unsigned char>;  // least significant first, no leading zeros

    static int CompareMagnitudes(const Digits& a, const Digits& b);
    static Digits AddMagnitudes(const Digits& a, const Digits& b);
    static Digits SubtractMagnitudes(const Digits& a, const Digits& b);  // requires a >= b
    static void DivideMagnitudes(const Digits& a, const Digits& b, Digits& quotient,
                                 Digits& remainder);
    static ExactInt FromParts(Digits digits, bool negative);

    Digits digits_;
    bool negative_ = false;
};

}  // namespace arith_test

#endif  // LUMONUMBER_TESTS_SUPPORT_EXACTINT_H
