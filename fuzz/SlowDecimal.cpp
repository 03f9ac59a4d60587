/*
 * Exact decimal arithmetic on vectors of digits, slow but simple enough to judge the library's
 * results by. A number is a sign, digits stored lowest first, and a place count: digits times
 * 10^-place_. Every operation that can disturb the form ends in Normalize, which leaves no zero at
 * either end and gives zero one single form; Compare, IsInteger and LeadingExponent depend on
 * that. Addition and division first bring both operands to a common place with MagnitudeAt, then
 * work on plain magnitudes with the helpers at the top.
 */
#include "SlowDecimal.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstddef>

#include "FuzzSupport.h"

namespace lumo {
namespace detail {
namespace {

using Digits = std::vector<std::uint8_t>;

// Takes the longer vector as the larger number, so neither argument may carry zeros at its high
// end. Zeros at the low end are fine.
int CompareMagnitudes(const Digits& a, const Digits& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

void StripHighZeros(Digits& digits) {
    while (!digits.empty() && digits.back() == 0)
        digits.pop_back();
}

Digits AddMagnitudes(const Digits& a, const Digits& b) {
    // One cell more than the longer operand holds the last carry, as in 95 + 7 = 102;
    // StripHighZeros removes it when unused.
    Digits sum(std::max(a.size(), b.size()) + 1, 0);
    int carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        int digit = carry;
        if (i < a.size())
            digit += a[i];
        if (i < b.size())
            digit += b[i];
        sum[i] = static_cast<std::uint8_t>(digit % 10);
        carry = digit / 10;
    }
    StripHighZeros(sum);
    return sum;
}

// a - b for |a| >= |b|.
Digits SubtractMagnitudes(const Digits& a, const Digits& b) {
    Digits difference(a.size(), 0);
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int digit = a[i] - borrow - (i < b.size() ? b[i] : 0);
        borrow = digit < 0 ? 1 : 0;
        // The difference in a cell lies between -10 and 9, so a single borrow brings it back into
        // 0 to 9: 3 - 7 gives -4, stored as 6 with a borrow of 1.
        difference[i] = static_cast<std::uint8_t>(digit + 10 * borrow);
    }
    assert(borrow == 0);
    StripHighZeros(difference);
    return difference;
}

Digits MultiplyMagnitudes(const Digits& a, const Digits& b) {
    if (a.empty() || b.empty())
        return {};
    // Each cell sums at most min(|a|, |b|) products of 81, far below 2^64 for any length.
    std::vector<unsigned long long> cells(a.size() + b.size() + 1, 0);
    // Carries are left for the second pass. For 99 * 9 the cells are 81 and 81; the pass then
    // writes 1 with carry 8, 9 with carry 8, and 8, which is 891.
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j)
            cells[i + j] += static_cast<unsigned long long>(a[i] * b[j]);
    }
    Digits product(cells.size());
    unsigned long long carry = 0;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const unsigned long long cell = cells[k] + carry;
        product[k] = static_cast<std::uint8_t>(cell % 10);
        carry = cell / 10;
    }
    StripHighZeros(product);
    return product;
}

// Works in place. The factors used here stay below 2^31, so a digit times the factor plus the
// carry fits easily in 64 bits, and the carry left at the end becomes new high digits.
void MultiplyBySmall(Digits& digits, unsigned long long factor) {
    unsigned long long carry = 0;
    for (auto& digit : digits) {
        const unsigned long long cell = digit * factor + carry;
        digit = static_cast<std::uint8_t>(cell % 10);
        carry = cell / 10;
    }
    while (carry != 0) {
        digits.push_back(static_cast<std::uint8_t>(carry % 10));
        carry /= 10;
    }
}

// The integer quotient of two magnitudes, by long division one digit at a time.
Digits DivideMagnitudes(const Digits& a, const Digits& b) {
    assert(!b.empty());
    Digits quotient(a.size(), 0);
    Digits rest;
    for (std::size_t i = a.size(); i-- > 0;) {
        // Inserting at the low end makes rest ten times larger plus the next digit. A 0 put into
        // an empty rest must be stripped again, or CompareMagnitudes would see a one-digit number.
        rest.insert(rest.begin(), a[i]);
        StripHighZeros(rest);
        std::uint8_t digit = 0;
        // The rest is below b before each new digit, so this runs at most 9 times. For 125 / 12
        // the digits come out as 0, 1, 0, which strips to 10; the remainder is dropped.
        while (CompareMagnitudes(rest, b) >= 0) {
            rest = SubtractMagnitudes(rest, b);
            ++digit;
        }
        quotient[i] = digit;
    }
    StripHighZeros(quotient);
    return quotient;
}

Digits MagnitudeDigits(unsigned long long magnitude) {
    Digits digits;
    while (magnitude != 0) {
        digits.push_back(static_cast<std::uint8_t>(magnitude % 10));
        magnitude /= 10;
    }
    return digits;
}

}  // namespace

// The high end goes first: once the vector is known to hold a non-zero digit, the search from the
// low end must stop. Each low zero dropped lowers the place by one, so 1200 at place 1 becomes 12
// at place -1, still 120.
void SlowDecimal::Normalize() {
    StripHighZeros(digits_);
    if (digits_.empty()) {
        negative_ = false;
        place_ = 0;
        return;
    }
    std::size_t low = 0;
    while (digits_[low] == 0)
        ++low;
    digits_.erase(digits_.begin(), digits_.begin() + static_cast<std::ptrdiff_t>(low));
    place_ -= static_cast<long long>(low);
}

// Gives the digits of the magnitude times 10^place, for a place no lower than the number's own:
// 1.2 at place 3 is 1200. The added zeros are really stored, hence the bound on the spread, and
// the result is not normalized.
std::vector<std::uint8_t> SlowDecimal::MagnitudeAt(long long place) const {
    assert(place >= place_ || digits_.empty());
    if (digits_.empty())
        return {};
    const long long spread = place - place_;
    LUMO_FUZZ_CHECK(spread <= kMaxDigits - static_cast<long long>(digits_.size()),
                    "a reference would lay out " + std::to_string(spread) +
                        " zeros: the place counts lie too far apart for exact arithmetic");
    Digits scaled(static_cast<std::size_t>(spread), 0);
    scaled.insert(scaled.end(), digits_.begin(), digits_.end());
    return scaled;
}

SlowDecimal SlowDecimal::FromMagnitude(unsigned long long magnitude, bool negative,
                                       long long place) {
    SlowDecimal number;
    number.digits_ = MagnitudeDigits(magnitude);
    number.negative_ = negative;
    number.place_ = place;
    number.Normalize();
    return number;
}

SlowDecimal SlowDecimal::FromRecord(long long value, long long place) {
    // Negating in unsigned arithmetic also covers the lowest 64-bit value, whose magnitude 2^63
    // has no positive signed form.
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    return FromMagnitude(magnitude, value < 0, place);
}

SlowDecimal SlowDecimal::PowerOfTen(long long exponent) {
    return FromMagnitude(1, false, -exponent);
}

SlowDecimal SlowDecimal::FromDouble(double value) {
    assert(std::isfinite(value));
    int exponent = 0;
    // The fraction lies in [0.5, 1), or is 0 for zero, so scaling by 2^53 loses nothing of a
    // double. A negative zero loses its sign in Normalize.
    const double fraction = std::frexp(std::fabs(value), &exponent);
    // fraction * 2^53 is the 53-bit significand as a whole number.
    const auto significand = static_cast<unsigned long long>(std::ldexp(fraction, 53));
    exponent -= 53;
    SlowDecimal number = FromMagnitude(significand, std::signbit(value), 0);
    // m * 2^e: for e < 0 this is m * 5^-e / 10^-e, so only whole factors are ever applied.
    // In steps of 2^30 or 5^13 (both below 2^31), so that a subnormal takes 83 passes.
    const int step = exponent >= 0 ? 30 : 13;
    const unsigned long long base = exponent >= 0 ? 2 : 5;
    for (int left = std::abs(exponent); left > 0; left -= step) {
        unsigned long long factor = 1;
        for (int i = 0; i < std::min(left, step); ++i)
            factor *= base;
        MultiplyBySmall(number.digits_, factor);
    }
    // FromMagnitude may already have moved the place by trimming zeros, so it is adjusted here
    // rather than set. For 0.75 the significand 3 * 2^51 is multiplied by 5^53 and the place
    // raised by 53, which is 0.75 again.
    if (exponent < 0)
        number.place_ -= exponent;
    number.Normalize();
    return number;
}

// Reads an optional minus, digits and at most one point: "-12.50" gives 1250 with two fraction
// digits, normalized to -125 at place 1. Any other character, a plus sign or a second point
// included, gives zero, which a caller cannot tell from a text that says zero.
SlowDecimal SlowDecimal::FromPlainText(const std::string& text) {
    SlowDecimal number;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        number.negative_ = true;
        ++i;
    }
    int fractionDigits = 0;
    bool point = false;
    Digits highFirst;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            highFirst.push_back(static_cast<std::uint8_t>(c - '0'));
            if (point)
                ++fractionDigits;
        } else {
            return SlowDecimal();
        }
    }
    number.digits_.assign(highFirst.rbegin(), highFirst.rend());
    number.place_ = fractionDigits;
    number.Normalize();
    return number;
}

bool SlowDecimal::IsInteger() const {
    // Holds only for a normalized number: its lowest digit is not zero, so a positive place means
    // a real fraction.
    return place_ <= 0;
}

long long SlowDecimal::LeadingExponent() const {
    assert(!digits_.empty());
    // The exponent of the highest digit: 12.5 is 125 at place 1, which gives 3 - 1 - 1 = 1. Zero
    // has no such digit, so callers must rule it out first.
    return static_cast<long long>(digits_.size()) - 1 - place_;
}

long long SlowDecimal::SignificantDigits() const {
    if (digits_.empty())
        return 0;
    // The zeros an integer needs to be written out count as well: 12 at place -3 is 12000 and has
    // 5. Zeros before the first digit of a fraction do not, so 0.05 has 1.
    return static_cast<long long>(digits_.size()) + (place_ < 0 ? -place_ : 0);
}

std::string SlowDecimal::DigitText() const {
    std::string text;
    for (auto digit = digits_.rbegin(); digit != digits_.rend(); ++digit)
        text += static_cast<char>('0' + *digit);
    return text;
}

SlowDecimal SlowDecimal::Negated() const {
    SlowDecimal number = *this;
    // Zero keeps its positive sign, or it would no longer have a single form.
    if (!number.digits_.empty())
        number.negative_ = !number.negative_;
    return number;
}

SlowDecimal SlowDecimal::Abs() const {
    SlowDecimal number = *this;
    number.negative_ = false;
    return number;
}

// Drops the digits below 10^exponent, toward zero for either sign: 12.345 at exponent -1 has drop
// = -1 + 3 = 2 and becomes 12.3. The cut can expose zeros, as 10.05 becomes 10.0, so Normalize has
// to follow.
SlowDecimal SlowDecimal::TruncateAt(long long exponent) const {
    const long long drop = exponent + place_;
    if (drop <= 0)
        return *this;
    SlowDecimal number = *this;
    if (drop >= static_cast<long long>(number.digits_.size())) {
        number.digits_.clear();
    } else {
        number.digits_.erase(number.digits_.begin(),
                             number.digits_.begin() + static_cast<std::ptrdiff_t>(drop));
        number.place_ = -exponent;
    }
    number.Normalize();
    return number;
}

SlowDecimal SlowDecimal::TruncateToDigits(long long count) const {
    if (digits_.empty())
        return *this;
    // For 12.345 and a count of 3 the leading exponent is 1, so the cut falls at 1 - 3 + 1 = -1
    // and leaves 12.3.
    return TruncateAt(LeadingExponent() - count + 1);
}

bool SlowDecimal::ToRecord(long long& value, int& place, long long minPlace,
                           long long maxPlace) const {
    // The lowest place that still holds every digit, raised to minPlace if need be. A number that
    // needs more than maxPlace is refused rather than rounded, and on failure value and place are
    // left as they were.
    const long long p = std::max(place_, minPlace);
    if (p > maxPlace || p > INT_MAX || p < INT_MIN)
        return false;
    // More than 19 digits at p never fit 64 bits; the test spares laying them out.
    if (p - place_ + static_cast<long long>(digits_.size()) > 19)
        return false;
    const Digits scaled = MagnitudeAt(p);
    unsigned long long magnitude = 0;
    for (std::size_t i = scaled.size(); i-- > 0;) {
        // Tests before multiplying whether magnitude * 10 plus the digit would pass 64 bits, since
        // an unsigned overflow would wrap unnoticed.
        if (magnitude > (~0ULL - scaled[i]) / 10)
            return false;
        magnitude = magnitude * 10 + scaled[i];
    }
    const unsigned long long limit = negative_ ? (1ULL << 63) : (1ULL << 63) - 1;
    if (magnitude > limit)
        return false;
    // A magnitude of 2^63 passes the limit only for a negative number and cannot be negated as a
    // signed value, so it has a branch of its own.
    if (!negative_)
        value = static_cast<long long>(magnitude);
    else if (magnitude == (1ULL << 63))
        value = -9223372036854775807LL - 1;
    else
        value = -static_cast<long long>(magnitude);
    place = static_cast<int>(p);
    return true;
}

std::string SlowDecimal::PlainText() const {
    if (digits_.empty())
        return "0";
    const auto size = static_cast<long long>(digits_.size());
    // Digit i weighs 10^(i - place_); print from the highest weight down to 10^0, then the
    // fraction down to the lowest digit.
    const long long highest = std::max(size - 1 - place_, 0LL);
    LUMO_FUZZ_CHECK(highest + std::max(place_, 0LL) < kMaxDigits,
                    "the plain text of a number at place " + std::to_string(place_) +
                        " is too long for a reference");
    const auto digitAt = [&](long long i) {
        return static_cast<char>('0' +
                                 (i >= 0 && i < size ? digits_[static_cast<std::size_t>(i)] : 0));
    };
    std::string text = negative_ ? "-" : "";
    for (long long weight = highest; weight >= 0; --weight)
        text += digitAt(weight + place_);
    if (place_ > 0) {
        text += '.';
        for (long long weight = -1; weight >= -place_; --weight)
            text += digitAt(weight + place_);
    }
    return text;
}

std::string SlowDecimal::Brief() const {
    const long long size = static_cast<long long>(digits_.size());
    // A far-off place count is named instead of written out, so that composing a failure message
    // does not run into PlainText's length check: 7 at -2147483648 stays that short.
    if (place_ > -40 && place_ < 40 + size)
        return PlainText();
    return (negative_ ? "-" : "") + DigitText() + " at place " + std::to_string(place_);
}

int Compare(const SlowDecimal& a, const SlowDecimal& b) {
    const int signA = a.IsZero() ? 0 : (a.negative_ ? -1 : 1);
    const int signB = b.IsZero() ? 0 : (b.negative_ ? -1 : 1);
    if (signA != signB || signA == 0)
        return signA < signB ? -1 : (signA > signB ? 1 : 0);
    // Same sign, both non-zero: the leading exponent, then the digits from the top down; with
    // no trailing zeros stored, the longer of two equal runs is the larger.
    int magnitude = 0;
    const long long exponentA = a.LeadingExponent();
    const long long exponentB = b.LeadingExponent();
    // Comparing exponents first needs no common place, so numbers at far distant place counts
    // compare without laying out zeros. With equal exponents the digits decide: 12.5 beats 12.47
    // at the third one.
    if (exponentA != exponentB) {
        magnitude = exponentA < exponentB ? -1 : 1;
    } else {
        const std::size_t common = std::min(a.digits_.size(), b.digits_.size());
        for (std::size_t k = 1; k <= common && magnitude == 0; ++k) {
            const std::uint8_t digitA = a.digits_[a.digits_.size() - k];
            const std::uint8_t digitB = b.digits_[b.digits_.size() - k];
            if (digitA != digitB)
                magnitude = digitA < digitB ? -1 : 1;
        }
        if (magnitude == 0 && a.digits_.size() != b.digits_.size())
            magnitude = a.digits_.size() < b.digits_.size() ? -1 : 1;
    }
    return signA < 0 ? -magnitude : magnitude;
}

SlowDecimal operator+(const SlowDecimal& a, const SlowDecimal& b) {
    // Zero sits at place 0, so without these returns adding it to 7 at place -2147483648 would ask
    // MagnitudeAt for two billion zeros.
    if (a.IsZero())
        return b;
    if (b.IsZero())
        return a;
    const long long place = std::max(a.place_, b.place_);
    const auto ma = a.MagnitudeAt(place);
    const auto mb = b.MagnitudeAt(place);
    SlowDecimal sum;
    sum.place_ = place;
    if (a.negative_ == b.negative_) {
        sum.digits_ = AddMagnitudes(ma, mb);
        sum.negative_ = a.negative_;
    } else if (CompareMagnitudes(ma, mb) >= 0) {
        sum.digits_ = SubtractMagnitudes(ma, mb);
        sum.negative_ = a.negative_;
    } else {
        sum.digits_ = SubtractMagnitudes(mb, ma);
        sum.negative_ = b.negative_;
    }
    // Sums can end in zeros, as 1.5 + 0.5 gives 20 at place 1, and opposite numbers leave no
    // digits at all; both are put in order here, sign included.
    sum.Normalize();
    return sum;
}

SlowDecimal operator-(const SlowDecimal& a, const SlowDecimal& b) {
    return a + b.Negated();
}

SlowDecimal operator*(const SlowDecimal& a, const SlowDecimal& b) {
    SlowDecimal product;
    product.digits_ = MultiplyMagnitudes(a.digits_, b.digits_);
    product.negative_ = a.negative_ != b.negative_;
    // Places add as exponents do: 2.5 * 4 is 100 at place 1, normalized to 1 at place -1.
    product.place_ = a.place_ + b.place_;
    product.Normalize();
    return product;
}

SlowDecimal TruncatedQuotient(const SlowDecimal& a, const SlowDecimal& b) {
    assert(!b.IsZero());
    // A dividend smaller than the divisor is settled by Compare alone, which spares scaling two
    // numbers far apart just to get 0.
    if (a.IsZero() || Compare(a.Abs(), b.Abs()) < 0)
        return SlowDecimal();
    const long long place = std::max(a.place_, b.place_);
    SlowDecimal quotient;
    // At a common place the scale cancels and a whole quotient remains: 7.5 / 0.02 becomes 750 / 2
    // = 375. Working on magnitudes truncates toward zero, so -7 / 2 is -3.
    quotient.digits_ = DivideMagnitudes(a.MagnitudeAt(place), b.MagnitudeAt(place));
    quotient.negative_ = a.negative_ != b.negative_;
    quotient.Normalize();
    return quotient;
}

}  // namespace detail
}  // namespace lumo
