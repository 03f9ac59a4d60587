// Column totals of lumonum sum: the digits of plain decimals added place by place, without
// turning each text into an integer first.
#ifndef LUMONUMBER_TOOLS_DIGITCOLUMNS_H
#define LUMONUMBER_TOOLS_DIGITCOLUMNS_H

#include <cstddef>

#include "PlainTotal.h"
#include "text/Sse2Bytes.h"

namespace lumo {
namespace cli {

namespace detail {

// The lanes of a text's digits once aligned with its point at lane 12: integer digits end at
// lane 11, the fraction starts at lane 13.
constexpr unsigned DigitLaneBits(std::size_t integerDigits, std::size_t fraction) {
    const unsigned integer = ((1U << integerDigits) - 1U) << (12 - integerDigits);
    const unsigned fractional = ((1U << fraction) - 1U) << 13;
    return integer | fractional;
}

// 0xFF in the lanes of DigitLaneBits, for 1 to 12 integer and 0 to 3 fraction digits.
struct DigitLaneMasks {
    alignas(16) unsigned char masks[13][4][16];
};

constexpr DigitLaneMasks MakeDigitLaneMasks() {
    DigitLaneMasks table{};
    for (std::size_t integer = 1; integer <= 12; ++integer) {
        for (std::size_t fraction = 0; fraction <= 3; ++fraction) {
            const unsigned bits = DigitLaneBits(integer, fraction);
            for (unsigned lane = 0; lane < 16; ++lane) {
                table.masks[integer][fraction][lane] = ((bits >> lane) & 1U) != 0 ? 0xFF : 0;
            }
        }
    }
    return table;
}

inline constexpr DigitLaneMasks kDigitLaneMasks = MakeDigitLaneMasks();

}  // namespace detail

// Adds texts of the form [-]d[.d] with 1 to 12 digits before the point and 0 to 3 after it,
// 16 bytes at a time: each text is loaded with its point (or its end) at byte 12, its digits
// masked, and its digits added, negated for a negative value, into columns of signed 16-bit
// sums, which move into 64-bit ones before they can overflow. Flush adds the columns'
// value at 3 places into a PlainTotal. An upper bound of the magnitudes added since the last
// Flush is kept against the room that PlainTotal had then, so that every partial sum of those
// values, in whatever order, stays in PlainTotal's range: the total is then what adding the
// values one by one gives. AddMany refuses a text of another form, or one that the room cannot
// take; the caller then flushes and adds that value on its own. Without SSE2 every text is
// refused.
class DigitColumns {
public:
    // Adds texts[0..count) (sizes in sizes) in order, up to the first it refuses, and returns
    // how many it added. It refuses a text without the form or beyond the room, and one with
    // fewer than 16 bytes before it or 32 from it in [readable, readableEnd). The sums stay in
    // registers over the run.
    std::size_t AddMany(const char* const* texts, const std::size_t* sizes, std::size_t count,
                        const char* readable, const char* readableEnd, const PlainTotal& total) {
#if defined(LUMONUMBER_TEXT_SSE2)
        if (!roomKnown_) {
            room_ = total.RoomAtPlaces(kPlaces);
            roomKnown_ = true;
        }
        Sums sums{low_, high_, used_, counted_};
        std::size_t added = 0;
        for (; added < count; ++added) {
            if (!AddOne(texts[added], sizes[added], readable, readableEnd, sums)) {
                break;
            }
            if (sums.counted == kCountsBeforeSpill) {
                Store(sums);
                Spill();
                sums = Sums{low_, high_, used_, counted_};
            }
        }
        Store(sums);
        return added;
#else
        static_cast<void>(texts);
        static_cast<void>(sizes);
        static_cast<void>(count);
        static_cast<void>(readable);
        static_cast<void>(readableEnd);
        static_cast<void>(total);
        return 0;
#endif
    }

    // Adds the columns into total and empties them; the room is looked up again at the next
    // Add. Call it before total takes any other value.
    void Flush(PlainTotal& total) {
        if (used_ == 0) {
            roomKnown_ = false;
            return;
        }
#if defined(LUMONUMBER_TEXT_SSE2)
        Spill();
#endif
        long long sum = 0;
        for (int lane = 0; lane < 16; ++lane) {
            // Lane 11 holds the units, 12 the point; at 3 places.
            const int exponent = lane < 12 ? 14 - lane : 15 - lane;
            const long long weight =
                lane == 12 ? 0 : static_cast<long long>(lumo::detail::kPowersOfTen[exponent]);
            sum += (static_cast<long long>(columns_[lane])) * weight;
        }
        total.AddWithinRoom(sum, kPlaces);
        for (long long& column : columns_) {
            column = 0;
        }
        used_ = 0;
        roomKnown_ = false;
    }

private:
    static constexpr int kPlaces = 3;
    // Signed 16-bit sums of digits up to 9 in magnitude hold 3640 of them; spilled before.
    static constexpr unsigned kCountsBeforeSpill = 2048;

#if defined(LUMONUMBER_TEXT_SSE2)
    // What AddOne changes, held in locals over a run of texts.
    struct Sums {
        __m128i low;
        __m128i high;
        unsigned long long used;
        unsigned counted;
    };

    void Store(const Sums& sums) {
        low_ = sums.low;
        high_ = sums.high;
        used_ = sums.used;
        counted_ = sums.counted;
    }

    bool AddOne(const char* text, std::size_t size, const char* readable, const char* readableEnd,
                Sums& sums) const {
        if (size == 0 || size > 17 || text - readable < 16 || readableEnd - text < 32) {
            return false;
        }
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
        const unsigned inText = (1U << size) - 1U;  // size is at most 17: bits past 16 are none
        const unsigned points =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('.')))) &
            inText;
        if ((points & (points - 1U)) != 0) {
            return false;  // two points
        }
        const bool negative = text[0] == '-';
        const std::size_t point = points != 0 ? lumo::detail::LowestSetBit(points) : size;
        const std::size_t integerDigits = point - (negative ? 1 : 0);
        const std::size_t fraction = points != 0 ? size - point - 1 : 0;
        if (integerDigits == 0 || integerDigits > 12 || fraction > 3 ||
            (points != 0 && fraction == 0)) {
            return false;
        }
        // 10^(digits + 3): above the magnitude at 3 places of a value of that many integer digits.
        const unsigned long long bound = lumo::detail::kPowersOfTen[integerDigits + kPlaces];
        if (room_ - sums.used <= bound) {
            return false;
        }
        // The text with its point, or its end, at byte 12: integer digits in bytes 0 to 11,
        // fraction digits in 13 to 15.
        const char* const aligned = text + point - 12;
        const __m128i digits = _mm_sub_epi8(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(aligned)), _mm_set1_epi8('0'));
        const unsigned digitBits = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_subs_epu8(digits, _mm_set1_epi8(9)), _mm_setzero_si128())));
        const unsigned wanted = detail::DigitLaneBits(integerDigits, fraction);
        if ((digitBits & wanted) != wanted) {
            return false;
        }
        sums.used += bound;
        const __m128i values =
            _mm_and_si128(digits, _mm_load_si128(reinterpret_cast<const __m128i*>(
                                      detail::kDigitLaneMasks.masks[integerDigits][fraction])));
        const __m128i zero = _mm_setzero_si128();
        const __m128i low = _mm_unpacklo_epi8(values, zero);
        const __m128i high = _mm_unpackhi_epi8(values, zero);
        // The digits of a negative value negated: (d ^ -1) - -1 is -d.
        const __m128i sign = _mm_set1_epi16(negative ? -1 : 0);
        sums.low = _mm_add_epi16(sums.low, _mm_sub_epi16(_mm_xor_si128(low, sign), sign));
        sums.high = _mm_add_epi16(sums.high, _mm_sub_epi16(_mm_xor_si128(high, sign), sign));
        ++sums.counted;
        return true;
    }

    // The 16-bit sums into the 64-bit columns.
    void Spill() {
        alignas(16) short sums[2][8];
        _mm_store_si128(reinterpret_cast<__m128i*>(sums[0]), low_);
        _mm_store_si128(reinterpret_cast<__m128i*>(sums[1]), high_);
        for (int lane = 0; lane < 8; ++lane) {
            columns_[lane] += sums[0][lane];
            columns_[lane + 8] += sums[1][lane];
        }
        low_ = high_ = _mm_setzero_si128();
        counted_ = 0;
    }

    __m128i low_ = _mm_setzero_si128();   // the sums of lanes 0 to 7
    __m128i high_ = _mm_setzero_si128();  // and of 8 to 15
#endif
    long long columns_[16] = {};
    unsigned counted_ = 0;
    unsigned long long used_ = 0;  // the bound of the magnitudes added since the last Flush
    unsigned long long room_ = 0;
    bool roomKnown_ = false;
};

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_DIGITCOLUMNS_H
