// The digits of a number in plain form (a sign, digits and at most one point), taken one at a
// time with the byte of the original text each stands for, and turned into the record that the
// strict readers hold for them. It keeps a fixed handful of counters, whatever the length of
// the text, so that the readers run in constant memory.
#ifndef LUMONUMBER_SRC_TEXT_PLAINDIGITS_H
#define LUMONUMBER_SRC_TEXT_PLAINDIGITS_H

#include <climits>
#include <cstddef>

#include "LumoNumberText.h"

namespace lumo {
namespace detail {

class PlainDigits {
public:
    // The sign, before any digit, or after them for a minus written behind the number; without
    // it the number is not negative.
    void Sign(bool negative, std::size_t offset);
    // One digit, 0 to 9. Inline: the strict reader calls it for every digit of a text.
    void Digit(int digit, std::size_t offset) {
        if (first_ == kNone) {
            first_ = offset;
        }
        ++digits_;
        if (point_ && ++fraction_ == kPastInt) {
            pastFraction_ = offset;
        }
        if (significant_ == 0 && digit == 0) {
            return;  // a leading zero carries no value
        }
        ++significant_;
        if (significant_ <= kMaxDigits) {
            value_ = value_ * 10 + digit;
        } else if (significant_ == kMaxDigits + 1) {
            nineteenth_ = offset;
        } else if (significant_ == kMaxDigits + kPastInt) {
            pastIntegerZeros_ = offset;
        }
        if (digit != 0) {
            lastNonZero_ = significant_;
        }
    }
    // The decimal point; the caller has refused a second one.
    void Point(std::size_t offset);

    // The record of the digits, or what is wrong with them, with the offset of the fault:
    //  - no digit at all: kNoDigits at the first thing taken (the sign or the point);
    //  - more than 18 significant digits, from the first non-zero digit to the last one:
    //    kTooManyDigits at the 19th digit from the first non-zero one;
    //  - a place count beyond the int range (more than 2^31 - 1 digits after the point, or
    //    as many trailing integer zeros beyond 18 digits): kTooManyDigits at the first digit
    //    beyond it.
    // Otherwise the record holds the digits from the first non-zero one on, all of them when
    // there are at most 18 ("1000" -> 1000 at 0, "1.500" -> 1500 at 3), else the 18 leading
    // ones, the zeros beyond them given up from the place count: trailing fractional zeros
    // first, then trailing integer zeros, which make it negative
    // ("1.000000000000000000000" -> 10^17 at 17, "100000000000000000000" -> 10^17 at -3).
    // The flag is 0; a failure holds 0 at 0.
    ParseResult Finish() const;

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr std::size_t kMaxDigits = 18;
    static constexpr std::size_t kPastInt = static_cast<std::size_t>(INT_MAX) + 1;

    bool negative_ = false;
    bool point_ = false;
    std::size_t first_ = kNone;             // offset of the first thing taken
    std::size_t digits_ = 0;                // digits taken
    std::size_t fraction_ = 0;              // digits after the point
    std::size_t significant_ = 0;           // digits from the first non-zero one on
    std::size_t lastNonZero_ = 0;           // the last non-zero one, counted as significant_ is
    long long value_ = 0;                   // the first 18 significant digits
    std::size_t nineteenth_ = kNone;        // offset of the 19th significant digit
    std::size_t pastFraction_ = kNone;      // offset of the fraction digit beyond INT_MAX
    std::size_t pastIntegerZeros_ = kNone;  // offset of the significant digit 18 + INT_MAX + 1
};

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_TEXT_PLAINDIGITS_H
