// The table of rounding results checked over random records and every position against a
// reference that works on decimal digit strings, independent of the library's arithmetic.
#include <climits>
#include <cstdint>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/RoundTestSupport.h"

namespace {

constexpr int kLeadingDigits = 18;
constexpr long long kBound = 999999999999999999LL;  // 10^18 - 1, an overflow value at place 0

std::string MagnitudeDigits(long long value) {
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    return magnitude == 0 ? std::string() : std::to_string(magnitude);
}

// Adds one to a decimal digit string ("" is zero).
std::string Increment(std::string digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

long long DigitsToValue(const std::string& digits) {
    long long value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

int SaturatedPlace(long long place) {
    if (place > INT_MAX) {
        return INT_MAX;
    }
    return place < INT_MIN ? INT_MIN : static_cast<int>(place);
}

Record Trimmed(const CLumoNumber& n) {
    Record r{n.m_llValue, n.m_nPlace, n.m_nOverflow};
    if (r.value == 0) {
        r.place = r.place > 0 ? 0 : r.place;
    }
    while (r.place > 0 && r.value % 10 == 0) {
        r.value /= 10;
        --r.place;
    }
    return r;
}

// The record that a rounded magnitude digits * 10^exponent gives: trimmed; with more than 18
// integer digits the overflow form (18 leading digits truncated, negative place, flag set);
// 10^18 - 1 at place 0 flagged, as every addition and subtraction flags it.
Record ResultRecord(bool negative, std::string digits, long long exponent, int flag) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return {0, 0, flag};
    }
    digits.erase(0, first);
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    const long long integerDigits = static_cast<long long>(digits.size()) + exponent;
    Record r{0, 0, flag};
    if (integerDigits > kLeadingDigits) {
        digits.resize(kLeadingDigits, '0');
        r.value = DigitsToValue(digits);
        r.place = SaturatedPlace(kLeadingDigits - integerDigits);
        r.flag = 1;
    } else if (exponent >= 0) {
        digits.append(static_cast<std::size_t>(exponent), '0');
        r.value = DigitsToValue(digits);
        r.flag = (flag != 0 || r.value == kBound) ? 1 : 0;
    } else {
        EXPECT_LE(digits.size(), 18u) << "a rounded result of more than 18 digits";
        r.value = DigitsToValue(digits);
        r.place = SaturatedPlace(-exponent);
    }
    r.value = negative ? -r.value : r.value;
    return r;
}

// Round(flags, position) by the table of results: with m the magnitude, u the unit and
// r = m mod u, up gives m - r + u for r > 0, half gives m - r + u for r >= u / 2 and m - r
// otherwise, floor m - r; no bit leaves a decimal position alone and truncates at an
// integer position. Where no addition or subtraction runs the record stays, trimmed.
Record ReferenceRound(const CLumoNumber& n, short flags, int position) {
    const bool integer = position > 0;
    // Round's position is the exponent of the unit: 2 for hundreds, -2 for hundredths.
    const long long unitExponent = position;
    const bool up = (flags & NUM_ROUNDUP) != 0;
    const bool half = (flags & NUM_ROUNDHALF) != 0;
    const bool floor = (flags & NUM_FLOOR) != 0;

    const std::string digits = MagnitudeDigits(n.m_llValue);
    const long long exponent = -static_cast<long long>(n.m_nPlace);  // of the last digit
    const long long below = unitExponent - exponent;                 // digits below the unit
    std::string kept = digits;
    bool remainderNonZero = false;
    bool reachesHalf = false;
    if (below > 0) {
        const std::size_t size = digits.size();
        const std::size_t cut =
            below >= static_cast<long long>(size) ? size : static_cast<std::size_t>(below);
        kept = digits.substr(0, size - cut);
        remainderNonZero = digits.find_first_not_of('0', size - cut) != std::string::npos;
        // The first digit below the unit decides the half; beyond the digits it is a 0.
        reachesHalf = below <= static_cast<long long>(size) && digits[size - cut] >= '5';
    }

    const bool arithmeticRuns =
        integer || (!up && !half && floor) || ((up || half) && remainderNonZero);
    if (!arithmeticRuns) {
        return Trimmed(n);
    }
    if (remainderNonZero && (up || (half && reachesHalf))) {
        kept = Increment(kept);
    }
    const bool negative = n.m_llValue < 0;
    const long long keptExponent = below > 0 ? unitExponent : exponent;
    return ResultRecord(negative, kept, keptExponent, n.m_nOverflow);
}

// Random records: every digit count, digit runs of 0, 4, 5 and 9 so that exact halves and
// carries are common, place counts from the overflow form's negative ones to above 18,
// flagged values, 19-digit values from the floating-point constructors.
class RecordSource {
public:
    explicit RecordSource(std::uint64_t seed) : rng_(seed) {}

    CLumoNumber Next() {
        const int kind = Uniform(0, 9);
        if (kind == 0) {
            return MakeRecord(0, Uniform(0, 20), Uniform(0, 1));
        }
        if (kind == 1) {
            const long long nineteen =
                Uniform(0, 3) == 0 ? (Uniform(0, 1) ? LLONG_MAX : LLONG_MIN) : ValueOfDigits(19);
            return MakeRecord(nineteen, 0, 0);
        }
        if (kind == 2) {
            return MakeRecord(ValueOfDigits(18), -Uniform(1, 30), 1);
        }
        const int place = Uniform(0, 4) == 0 ? Uniform(21, 40) : Uniform(0, 20);
        return MakeRecord(ValueOfDigits(Uniform(1, 18)), place, Uniform(0, 3) == 0 ? 1 : 0);
    }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    char Digit() {
        static const char kFavoured[] = {'0', '4', '5', '9'};
        return Uniform(0, 1) ? kFavoured[Uniform(0, 3)] : static_cast<char>('0' + Uniform(0, 9));
    }

    // A random signed value of exactly `count` digits; 19 digits stay within the 64-bit range.
    long long ValueOfDigits(int count) {
        std::string digits(1, static_cast<char>('1' + Uniform(0, 8)));
        while (static_cast<int>(digits.size()) < count) {
            digits += Digit();
        }
        if (count == 19) {
            if (digits > "9223372036854775807") {
                digits[0] = '8';
            }
        }
        const long long value = DigitsToValue(digits);
        return Uniform(0, 1) ? -value : value;
    }

    std::mt19937_64 rng_;
};

std::string Describe(const CLumoNumber& n, short flags, int position) {
    std::ostringstream out;
    out << n.m_llValue << " at " << n.m_nPlace << " flag " << n.m_nOverflow << ", flags 0x"
        << std::hex << flags << std::dec << " at " << position;
    return out.str();
}

TEST(RoundRuleTable, RandomRecordsAtEveryPosition) {
    std::vector<short> positions;
    for (int p = -40; p <= 40; ++p) {
        positions.push_back(static_cast<short>(p));
    }
    const short extremes[] = {SHRT_MIN, -32767, -1000, 1000, SHRT_MAX};
    positions.insert(positions.end(), std::begin(extremes), std::end(extremes));
    // The other edit bits must not change anything.
    const short noise = static_cast<short>(NUM_ABS | NUM_COMMA | NUM_ZENKAKU | NUM_TRIANGLE);

    RecordSource source(20240611);
    int failures = 0;
    for (int i = 0; i < 400 && failures < 20; ++i) {
        const CLumoNumber in = source.Next();
        for (short position : positions) {
            for (int bits = 0; bits < 8; ++bits) {
                short flags = static_cast<short>(((bits & 1) ? NUM_FLOOR : 0) |
                                                 ((bits & 2) ? NUM_ROUNDUP : 0) |
                                                 ((bits & 4) ? NUM_ROUNDHALF : 0));
                if (i % 2 == 1) {
                    flags = static_cast<short>(flags | noise);
                }
                const Record want = ReferenceRound(in, flags, position);
                CLumoNumber got = in;
                got.Round(flags, position);
                if (!HoldsRecord(got, want)) {
                    ADD_FAILURE() << Describe(in, flags, position) << ": "
                                  << HoldsRecord(got, want).message();
                    ++failures;
                }
            }
        }
    }
}

TEST(RoundRuleTable, ExtremePlaceCounts) {
    const CLumoNumber records[] = {
        MakeRecord(7, INT_MAX, 0),
        MakeRecord(-123456789012345678, INT_MAX, 1),
        MakeRecord(LLONG_MIN, INT_MAX - 5, 0),
        MakeRecord(123456789012345678, INT_MIN, 1),
        MakeRecord(-500000000000000005, INT_MIN + 30, 1),
        MakeRecord(0, INT_MAX, 0),
        MakeRecord(987654321987654321, 1000000, 0),
        MakeRecord(-987654321987654321, -1000000, 1),
    };
    const short kEachBit[] = {0, NUM_FLOOR, NUM_ROUNDUP, NUM_ROUNDHALF};
    const short positions[] = {SHRT_MIN, -32767, -17, -16, -15, -1, 0, 1, 17, 18, SHRT_MAX};
    for (const CLumoNumber& in : records) {
        for (short position : positions) {
            for (short flags : kEachBit) {
                CLumoNumber got = in;
                got.Round(flags, position);
                EXPECT_TRUE(HoldsRecord(got, ReferenceRound(in, flags, position)))
                    << Describe(in, flags, position);
            }
        }
    }
}

// Records no operation makes (a zero or a short value at a negative place count) round
// without a fault, and a flagged one stays flagged.
TEST(RoundRuleTable, OddRecordsKeepTheirFlag) {
    const CLumoNumber records[] = {MakeRecord(0, INT_MIN, 1), MakeRecord(-5, INT_MIN, 1),
                                   MakeRecord(5, -40, 1), MakeRecord(LLONG_MIN, INT_MIN, 1)};
    const short kEachBit[] = {0, NUM_FLOOR, NUM_ROUNDUP, NUM_ROUNDHALF};
    const short positions[] = {SHRT_MIN, -16, -1, 0, 1, 17, 18, SHRT_MAX};
    for (const CLumoNumber& in : records) {
        for (short position : positions) {
            for (short flags : kEachBit) {
                CLumoNumber got = in;
                got.Round(flags, position);
                EXPECT_EQ(got.m_nOverflow, 1) << Describe(in, flags, position);
            }
        }
    }
}

}  // namespace
