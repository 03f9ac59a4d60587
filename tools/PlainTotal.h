// The running total of lumonum sum in its common case, in one 64-bit integer: the values of
// plain decimal texts, added without going through CLumoNumber for each of them.
#ifndef LUMONUMBER_TOOLS_PLAINTOTAL_H
#define LUMONUMBER_TOOLS_PLAINTOTAL_H

#include <cstddef>

#include "LumoNumber.h"

namespace lumo {
namespace cli {

namespace detail {

// Reads the digits from p on into digits (times ten for each, wrapping after 19) and returns
// how many there were; p ends on the first byte that is no digit.
inline std::size_t ReadDigitRun(const char*& p, unsigned long long& digits) {
    const char* const runBegin = p;
    for (unsigned digit; (digit = static_cast<unsigned char>(*p - '0')) < 10; ++p) {
        digits = digits * 10 + digit;
    }
    return static_cast<std::size_t>(p - runBegin);
}

}  // namespace detail

// Reads text[0, size) as [-]digits[.digits] with at most 18 digits in all: value holds the
// digits with the sign, places the number of digits after the point. That is the record that
// ParseStrict gives such a text (it keeps trailing fractional zeros in the place count). False
// for anything else, which the caller reads with ParseStrict: spaces, '+', a point without
// digits on both sides, more digits, an empty text. The byte text[size] must be readable and
// no digit, as the delimiter or line end after a field in a block is: the digit loops stop
// there without counting.
inline bool ReadPlainDecimal(const char* text, std::size_t size, long long& value, int& places) {
    const char* p = text;
    const char* const end = text + size;
    const bool negative = size > 0 && *p == '-';
    p += negative ? 1 : 0;
    unsigned long long digits = 0;
    const std::size_t integerDigits = detail::ReadDigitRun(p, digits);
    std::size_t fraction = 0;
    if (p < end && *p == '.') {
        ++p;
        fraction = detail::ReadDigitRun(p, digits);
        if (fraction == 0) {
            return false;
        }
    }
    // Counted before the value is used: 19 digits and more may have wrapped around.
    if (p != end || integerDigits == 0 || integerDigits + fraction > 18) {
        return false;
    }
    value = negative ? -static_cast<long long>(digits) : static_cast<long long>(digits);
    places = static_cast<int>(fraction);
    return true;
}

// The exact sum of records (value, places), kept at the largest place count added so far,
// while every term and every partial sum stays at most 10^18 - 2 in magnitude at that count.
// In that range adding the same records one by one with CLumoNumber's operator+ aligns them
// within 18 digits, so cuts none, and neither overflows nor normalizes: its total is this sum
// with its trailing fractional zeros trimmed, as Number() gives it. Add refuses a record
// beyond that range and leaves the sum as it was; the caller then goes on with Number() and
// operator+.
class PlainTotal {
public:
    // Adds value at places (0 to 17); false, and nothing added, when the term or the sum would
    // leave the range or places is out of it.
    bool Add(long long value, int places) {
        if (places < 0 || places > kMaxPlaces) {
            return false;
        }
        long long sum = sum_;
        int common = places_;
        if (places > common) {
            const auto scale = static_cast<long long>(lumo::detail::kPowersOfTen[places - common]);
            if (Magnitude(sum) >= static_cast<unsigned long long>(kLimit / scale)) {
                return false;
            }
            sum *= scale;
            common = places;
        } else if (places < common) {
            const auto scale = static_cast<long long>(lumo::detail::kPowersOfTen[common - places]);
            if (Magnitude(value) >= static_cast<unsigned long long>(kLimit / scale)) {
                return false;
            }
            value *= scale;
        }
        if (Magnitude(value) >= static_cast<unsigned long long>(kLimit)) {
            return false;
        }
        sum += value;  // both below 10^18: no overflow
        if (Magnitude(sum) >= static_cast<unsigned long long>(kLimit)) {
            return false;
        }
        sum_ = sum;
        places_ = common;
        return true;
    }

    // The magnitude that values at the given places (0 to 17, at least the places so far)
    // may still add in all, every partial sum staying in the range; 0 when places is fewer.
    unsigned long long RoomAtPlaces(int places) const {
        if (places < places_ || places > kMaxPlaces) {
            return 0;
        }
        const unsigned long long scale = lumo::detail::kPowersOfTen[places - places_];
        const unsigned long long limit = static_cast<unsigned long long>(kLimit);
        const unsigned long long magnitude = Magnitude(sum_);
        if (magnitude >= limit / scale) {
            return 0;
        }
        return limit - magnitude * scale;
    }

    // Adds a sum of values at places whose magnitudes added up to less than what
    // RoomAtPlaces(places) gave, with nothing added since.
    void AddWithinRoom(long long sum, int places) {
        sum_ = sum_ * static_cast<long long>(lumo::detail::kPowersOfTen[places - places_]) + sum;
        places_ = places;
    }

    // The total as CLumoNumber's additions leave it: trailing fractional zeros trimmed, 0 at
    // place 0, flag 0.
    CLumoNumber Number() const {
        long long value = sum_;
        int places = places_;
        while (places > 0 && value % 10 == 0) {
            value /= 10;
            --places;
        }
        CLumoNumber number;
        number.m_llValue = value;
        number.m_nPlace = places;
        number.m_nOverflow = 0;
        return number;
    }

private:
    static constexpr int kMaxPlaces = 17;
    // Magnitudes up to 10^18 - 2: what operator+ adds, aligned, without a cut or an overflow.
    static constexpr long long kLimit = 999999999999999999LL;

    static unsigned long long Magnitude(long long value) {
        const auto bits = static_cast<unsigned long long>(value);
        return value < 0 ? 0ULL - bits : bits;
    }

    long long sum_ = 0;
    int places_ = 0;
};

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_PLAINTOTAL_H
