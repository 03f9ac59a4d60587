/*
 * Does exact signed integer arithmetic on decimal digits, so results are not bounded by a machine
 * word. A number is a sign and a digit vector with the lowest digit first, and zero is an empty
 * vector without a sign. The operators settle the sign and leave the digits to the magnitude
 * helpers or, for products, to a column sum. Their results go through FromParts, which restores
 * the single form of each number that the size comparisons rely on.
 */
#include "support/ExactInt.h"

#include <cassert>

namespace arith_test {

ExactInt ExactInt::Of(unsigned long long magnitude, bool negative) {
    Digits digits;
    for (; magnitude != 0; magnitude /= 10)
        digits.push_back(static_cast<unsigned char>(magnitude % 10));
    return FromParts(digits, negative);
}

ExactInt ExactInt::Of(long long value) {
    // Negating in unsigned arithmetic also works for the smallest long long, whose magnitude 2^63
    // does not fit in a long long.
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    return Of(magnitude, value < 0);
}

// Strips zeros from the high end, so callers may pass padded digits. The sign is dropped when
// nothing is left, which rules out a negative zero.
ExactInt ExactInt::FromParts(Digits digits, bool negative) {
    while (!digits.empty() && digits.back() == 0)
        digits.pop_back();
    ExactInt result;
    result.negative_ = negative && !digits.empty();
    result.digits_ = std::move(digits);
    return result;
}

int ExactInt::DigitCount() const {
    return digits_.empty() ? 1 : static_cast<int>(digits_.size());
}

int ExactInt::LastDigit() const {
    return digits_.empty() ? 0 : digits_.front();
}

ExactInt ExactInt::Abs() const {
    return FromParts(digits_, false);
}

ExactInt ExactInt::Negated() const {
    return FromParts(digits_, !negative_);
}

ExactInt ExactInt::ShiftedUp(int k) const {
    assert(k >= 0);
    if (digits_.empty())
        return *this;
    // The low digits come first, so k zeros in front multiply by 10^k: 12 shifted by 3 is 12000.
    Digits digits(static_cast<size_t>(k), 0);
    digits.insert(digits.end(), digits_.begin(), digits_.end());
    return FromParts(digits, negative_);
}

// Drops the k lowest digits, which truncates towards zero: -1299 shifted by 2 is -12. Shifting out
// all the digits gives zero.
ExactInt ExactInt::ShiftedDown(int k) const {
    assert(k >= 0);
    if (static_cast<size_t>(k) >= digits_.size())
        return ExactInt();
    return FromParts(Digits(digits_.begin() + k, digits_.end()), negative_);
}

long long ExactInt::ToInt64() const {
    // Nineteen digits are at most 10^19 - 1, which still fits in the unsigned accumulator, so the
    // range checks below see the true magnitude.
    assert(digits_.size() <= 19);
    unsigned long long magnitude = 0;
    for (size_t i = digits_.size(); i-- > 0;)
        magnitude = magnitude * 10 + digits_[i];
    if (!negative_) {
        assert(magnitude <= 9223372036854775807ULL);
        return static_cast<long long>(magnitude);
    }
    assert(magnitude <= 9223372036854775808ULL);
    // 2^63 cannot be negated as a long long, so the smallest value is written out as an
    // expression.
    return magnitude == 9223372036854775808ULL ? -9223372036854775807LL - 1
                                               : -static_cast<long long>(magnitude);
}

std::string ExactInt::ToString() const {
    if (digits_.empty())
        return "0";
    std::string text = negative_ ? "-" : "";
    for (size_t i = digits_.size(); i-- > 0;)
        text += static_cast<char>('0' + digits_[i]);
    return text;
}

// Comparing sizes first is valid only without zeros at the high end. Equal sizes are decided by
// the highest digit that differs.
int ExactInt::CompareMagnitudes(const Digits& a, const Digits& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

ExactInt::Digits ExactInt::AddMagnitudes(const Digits& a, const Digits& b) {
    Digits sum;
    int carry = 0;
    // The loop also runs on for a pending carry, so 99 + 1 gains its third digit.
    for (size_t i = 0; i < a.size() || i < b.size() || carry != 0; ++i) {
        int digit = carry;
        if (i < a.size())
            digit += a[i];
        if (i < b.size())
            digit += b[i];
        sum.push_back(static_cast<unsigned char>(digit % 10));
        carry = digit / 10;
    }
    return sum;
}

// Needs a to be at least b, or a borrow is left at the end. In 100 - 1 the two low digits become 9
// by borrowing and the top one becomes 0, which is then stripped.
ExactInt::Digits ExactInt::SubtractMagnitudes(const Digits& a, const Digits& b) {
    Digits difference;
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int digit = a[i] - borrow - (i < b.size() ? b[i] : 0);
        borrow = digit < 0 ? 1 : 0;
        difference.push_back(static_cast<unsigned char>(digit + 10 * borrow));
    }
    assert(borrow == 0);
    while (!difference.empty() && difference.back() == 0)
        difference.pop_back();
    return difference;
}

void ExactInt::DivideMagnitudes(const Digits& a, const Digits& b, Digits& quotient,
                                Digits& remainder) {
    // With an empty divisor the subtraction loop below would never end.
    assert(!b.empty());
    quotient.assign(a.size(), 0);
    remainder.clear();
    for (size_t i = a.size(); i-- > 0;) {
        // Inserting at the low end multiplies the remainder by 10 and brings down the next digit.
        // The remainder was below b before, so the count is at most 9. For 157 / 12 the remainders
        // 1, 15 and 37 give counts 0, 1 and 3: quotient 13, remainder 1.
        remainder.insert(remainder.begin(), a[i]);
        while (!remainder.empty() && remainder.back() == 0)
            remainder.pop_back();
        unsigned char count = 0;
        while (CompareMagnitudes(remainder, b) >= 0) {
            remainder = SubtractMagnitudes(remainder, b);
            ++count;
        }
        quotient[i] = count;
    }
    while (!quotient.empty() && quotient.back() == 0)
        quotient.pop_back();
}

ExactInt operator+(const ExactInt& a, const ExactInt& b) {
    if (a.negative_ == b.negative_)
        return ExactInt::FromParts(ExactInt::AddMagnitudes(a.digits_, b.digits_), a.negative_);
    // With unlike signs the smaller magnitude is taken from the larger, whose sign the result
    // keeps.
    if (ExactInt::CompareMagnitudes(a.digits_, b.digits_) >= 0)
        return ExactInt::FromParts(ExactInt::SubtractMagnitudes(a.digits_, b.digits_), a.negative_);
    return ExactInt::FromParts(ExactInt::SubtractMagnitudes(b.digits_, a.digits_), b.negative_);
}

ExactInt operator-(const ExactInt& a, const ExactInt& b) {
    return a + b.Negated();
}

ExactInt operator*(const ExactInt& a, const ExactInt& b) {
    // Digit products are summed per column and carried afterwards: 12 * 34 gives columns 8, 10 and
    // 3, hence 408. The spare column takes the last carry.
    std::vector<int> columns(a.digits_.size() + b.digits_.size() + 1, 0);
    for (size_t i = 0; i < a.digits_.size(); ++i) {
        for (size_t j = 0; j < b.digits_.size(); ++j)
            columns[i + j] += a.digits_[i] * b.digits_[j];
    }
    ExactInt::Digits product;
    int carry = 0;
    for (int column : columns) {
        column += carry;
        product.push_back(static_cast<unsigned char>(column % 10));
        carry = column / 10;
    }
    assert(carry == 0);
    return ExactInt::FromParts(product, a.negative_ != b.negative_);
}

ExactInt operator/(const ExactInt& a, const ExactInt& b) {
    ExactInt::Digits quotient;
    ExactInt::Digits remainder;
    ExactInt::DivideMagnitudes(a.digits_, b.digits_, quotient, remainder);
    return ExactInt::FromParts(quotient, a.negative_ != b.negative_);
}

ExactInt operator%(const ExactInt& a, const ExactInt& b) {
    ExactInt::Digits quotient;
    ExactInt::Digits remainder;
    ExactInt::DivideMagnitudes(a.digits_, b.digits_, quotient, remainder);
    // The remainder takes the sign of a, matching a quotient truncated towards zero: -7 / 2 is -3
    // and -7 % 2 is -1.
    return ExactInt::FromParts(remainder, a.negative_);
}

int Compare(const ExactInt& a, const ExactInt& b) {
    const ExactInt difference = a - b;
    if (difference.IsZero())
        return 0;
    return difference.IsNegative() ? -1 : 1;
}

}  // namespace arith_test
