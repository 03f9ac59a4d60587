// The record of a plain number's digits, from the counters that PlainDigits keeps.
#include "text/PlainDigits.h"

#include <climits>
#include <cstddef>

namespace {

lumo::ParseResult Fail(lumo::ParseError error, std::size_t position) {
    lumo::ParseResult result;
    result.error = error;
    result.position = position;
    return result;
}

}  // namespace

namespace lumo {
namespace detail {

void PlainDigits::Sign(bool negative, std::size_t offset) {
    negative_ = negative;
    if (first_ == kNone) {
        first_ = offset;
    }
}

void PlainDigits::Point(std::size_t offset) {
    point_ = true;
    if (first_ == kNone) {
        first_ = offset;
    }
}

ParseResult PlainDigits::Finish() const {
    if (digits_ == 0) {
        return Fail(ParseError::kNoDigits, first_ == kNone ? 0 : first_);
    }
    if (lastNonZero_ > kMaxDigits) {
        return Fail(ParseError::kTooManyDigits, nineteenth_);
    }
    // Every digit beyond the 18th significant one is a zero: the place count gives them up,
    // the fraction's first, since they are the last ones.
    const std::size_t beyond = significant_ > kMaxDigits ? significant_ - kMaxDigits : 0;
    ParseResult result;
    if (beyond <= fraction_) {
        const std::size_t place = fraction_ - beyond;
        if (place > static_cast<std::size_t>(INT_MAX)) {
            return Fail(ParseError::kTooManyDigits, pastFraction_);
        }
        result.value.m_nPlace = static_cast<int>(place);
    } else {
        const std::size_t integerZeros = beyond - fraction_;
        if (integerZeros > static_cast<std::size_t>(INT_MAX)) {
            return Fail(ParseError::kTooManyDigits, pastIntegerZeros_);
        }
        result.value.m_nPlace = -static_cast<int>(integerZeros);
    }
    result.value.m_llValue = negative_ ? -value_ : value_;
    result.value.m_nOverflow = 0;
    return result;
}

}  // namespace detail
}  // namespace lumo
