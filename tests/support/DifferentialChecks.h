// The differential checks: every fast path of the library against the reference it replaced,
// on seeded inputs from RecordSource. The quick set (tests/differential) and the long set
// (tests/differential/long, ctest label long) run the same checks with different counts and
// seeds.
#ifndef LUMONUMBER_TESTS_SUPPORT_DIFFERENTIALCHECKS_H
#define LUMONUMBER_TESTS_SUPPORT_DIFFERENTIALCHECKS_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "LumoNumber.h"
#include "reference/Oracles.h"
#include "reference/ReferenceGetString.h"
#include "reference/ReferenceMultiply.h"
#include "support/RecordSource.h"
#include "text/ShiftJisBytes.h"

namespace differential_test {

// Prints the raw fields rather than the rendered text, so two forms of one value, such as 1 at 0
// and 10 at 1, can be told apart in a failure message.
inline std::string Describe(const CLumoNumber& n) {
    return std::to_string(n.m_llValue) + " at " + std::to_string(n.m_nPlace) + " flag " +
           std::to_string(n.m_nOverflow);
}

// Compares field by field, which is stricter than comparing values: 10 at 1 and 1 at 0 are the
// same number but fail here. It also keeps operator==, itself under test in CheckComparisons, out
// of the other checks.
inline ::testing::AssertionResult SameRecord(const CLumoNumber& fast,
                                             const CLumoNumber& reference) {
    if (fast.m_llValue == reference.m_llValue && fast.m_nPlace == reference.m_nPlace &&
        fast.m_nOverflow == reference.m_nOverflow) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "fast " << Describe(fast) << ", reference " << Describe(reference);
}

// An operand pair with its digit counts steered to the multiplication and division paths:
// both below 10^8, digit counts summing to 17..19, or wide.
inline void DigitCountPair(RecordSource& source, CLumoNumber& a, CLumoNumber& b) {
    a = source.Record();
    b = source.Partner(a);
    // Half of the pairs stay as drawn. The other half keep their places and flags and get new
    // values only.
    if (source.Below(2) == 0) {
        return;
    }
    // Digit counts of the two operands added together. The bounds below keep both counts within 1
    // to 19: a sum of 17 lets ka run from 1 to 16, a sum of 36 from 17 to 19, and a sum of 38
    // leaves only 19 and 19.
    static const int kSums[] = {16, 17, 18, 19, 20, 35, 36, 37, 38};
    const int sum = kSums[source.Below(sizeof kSums / sizeof kSums[0])];
    const int low = sum > 19 ? sum - 19 : 1;
    const int high = sum > 19 ? 19 : sum - 1;
    const int ka = low + static_cast<int>(source.Below(static_cast<std::uint64_t>(high - low + 1)));
    const long long sa = source.Below(2) == 0 ? 1 : -1;
    const long long sb = source.Below(2) == 0 ? 1 : -1;
    // Setting the lowest bit makes the value odd, so a steered operand is never zero and never
    // ends in a decimal zero. The digit count is unchanged, since an even last digit only goes up
    // by one.
    a.m_llValue = sa * static_cast<long long>(source.WithDigits(ka) | 1ULL);
    b.m_llValue = sb * static_cast<long long>(source.WithDigits(sum - ka) | 1ULL);
}

inline void CheckAddSubtract(std::uint64_t seed, long long cases) {
    // The seed fixes the whole run, so a failure can be repeated. Adding, removing or reordering
    // draws shifts the cases that follow. A failed ASSERT returns from the function, which ends
    // the loop at the first mismatch.
    RecordSource source(seed);
    for (long long i = 0; i < cases; ++i) {
        const CLumoNumber a = source.Below(4) == 0 ? source.Ordinary() : source.Record();
        const CLumoNumber b = source.Partner(a);
        ASSERT_TRUE(SameRecord(a + b, lumo::reference::Add(a, b)))
            << Describe(a) << " + " << Describe(b);
        ASSERT_TRUE(SameRecord(a - b, lumo::reference::Subtract(a, b)))
            << Describe(a) << " - " << Describe(b);
    }
}

inline void CheckComparisons(std::uint64_t seed, long long cases) {
    RecordSource source(seed);
    for (long long i = 0; i < cases; ++i) {
        const CLumoNumber a = source.Below(4) == 0 ? source.Ordinary() : source.Record();
        CLumoNumber b = source.Partner(a);
        // Independent draws would seldom be equal, so about one pair in eight is made equal on
        // purpose to exercise the equal outcome of the six operators.
        if (source.Below(8) == 0) {
            b = a;  // equal values, in the same form or one place longer
            // The bounds leave room for one more digit: a value strictly within 10^17 stays below
            // 10^18 after the multiplication. Both fields must change together to keep the number
            // the same, as when 125 at 2 becomes 1250 at 3.
            if (source.Below(2) == 0 && b.m_nPlace < 1000 && b.m_llValue > -100000000000000000LL &&
                b.m_llValue < 100000000000000000LL) {
                b.m_nPlace += 1;
                b.m_llValue *= 10;
            }
        }
        // Built once before the six assertions, which share it as their message.
        const std::string pair = Describe(a) + " vs " + Describe(b);
        ASSERT_EQ(a == b, lumo::reference::Equal(a, b)) << pair;
        ASSERT_EQ(a != b, lumo::reference::NotEqual(a, b)) << pair;
        ASSERT_EQ(a < b, lumo::reference::Less(a, b)) << pair;
        ASSERT_EQ(a <= b, lumo::reference::LessEqual(a, b)) << pair;
        ASSERT_EQ(a > b, lumo::reference::Greater(a, b)) << pair;
        ASSERT_EQ(a >= b, lumo::reference::GreaterEqual(a, b)) << pair;
    }
}

inline void CheckMultiply(std::uint64_t seed, long long cases) {
    RecordSource source(seed);
    for (long long i = 0; i < cases; ++i) {
        CLumoNumber a;
        CLumoNumber b;
        DigitCountPair(source, a, b);
        ASSERT_TRUE(SameRecord(a * b, lumo::reference::Multiply(a, b)))
            << Describe(a) << " * " << Describe(b);
    }
}

inline void CheckDivide(std::uint64_t seed, long long cases) {
    RecordSource source(seed);
    for (long long i = 0; i < cases; ++i) {
        CLumoNumber a;
        CLumoNumber b;
        DigitCountPair(source, a, b);
        if (source.Below(16) == 0) {
            // Place differences at the edge of the one-division route.
            const long long edge = (1LL << 30) - 2 + static_cast<long long>(source.Below(5));
            // One operand gets a place from 2^30 - 2 to 2^30 + 2 and the other gets 0, so the
            // difference falls near 2^30 in either direction. The second line can test for 0
            // because the edge value is never 0.
            a.m_nPlace = source.Below(2) == 0 ? static_cast<int>(edge) : 0;
            b.m_nPlace = a.m_nPlace == 0 ? static_cast<int>(edge) : 0;
        }
        ASSERT_TRUE(SameRecord(a / b, lumo::reference::Divide(a, b)))
            << Describe(a) << " / " << Describe(b);
    }
}

inline void CheckRemainder(std::uint64_t seed, long long cases) {
    RecordSource source(seed);
    // Values of a's place minus b's place. They are applied in about a third of the cases, after
    // the digit counts are steered, so both properties can meet in one pair.
    static const int kDifferences[] = {-1,   -2,   -18,  -19,  -20, -37, -38, -64, -65,
                                       -151, -152, -153, -400, 1,   18,  19,  20,  0};
    for (long long i = 0; i < cases; ++i) {
        CLumoNumber a;
        CLumoNumber b;
        DigitCountPair(source, a, b);
        if (source.Below(3) == 0) {
            const int difference =
                kDifferences[source.Below(sizeof kDifferences / sizeof kDifferences[0])];
            // b's place is drawn from 0 to 29 and a's is derived from it: with b at 5 and a
            // difference of -20, a lies at -15.
            b.m_nPlace = static_cast<int>(source.Below(30));
            a.m_nPlace = b.m_nPlace + difference;
        }
        ASSERT_TRUE(SameRecord(a % b, lumo::reference::Remainder(a, b)))
            << Describe(a) << " % " << Describe(b);
    }
}

// One draw in six comes from the edge table, which includes both limits of short. The rest are
// spread evenly over -20 to 20.
inline short RandomPosition(RecordSource& source) {
    switch (source.Below(6)) {
        case 0: {
            static const short kEdges[] = {-32768, 32767, -19, -18, -17, -16, -15,
                                           17,     18,    19,  20,  40,  -40, 0};
            return kEdges[source.Below(sizeof kEdges / sizeof kEdges[0])];
        }
        default:
            // The draw becomes a signed int before 20 is taken away. In unsigned arithmetic a draw
            // of 5 would wrap round instead of giving -15.
            return static_cast<short>(static_cast<int>(source.Below(41)) - 20);
    }
}

inline short RandomFlags(RecordSource& source) {
    // Keeps the low 16 bits of the draw, so any bit can be set, the sign bit of the short
    // included, and combinations need not make sense together.
    return static_cast<short>(static_cast<std::uint16_t>(source.Bits()));
}

inline void CheckRound(std::uint64_t seed, long long cases) {
    RecordSource source(seed);
    for (long long i = 0; i < cases; ++i) {
        const CLumoNumber n = source.Below(3) == 0 ? source.Ordinary() : source.Record();
        const short flags = RandomFlags(source);
        const short position = RandomPosition(source);
        // Round changes the object it is called on, so the fast and the reference route each work
        // on their own copy and n stays intact for the message.
        CLumoNumber fast = n;
        fast.Round(flags, position);
        CLumoNumber reference = n;
        // Splits the signed position into the two that the reference takes. Position -2 becomes
        // decimal 2 and integer 0, and position 3 becomes decimal -1 and integer 3. The result is
        // held as an int because -32768 negated is 32768, one more than a short can hold.
        const int decimalPosition = position > 0 ? -1 : -static_cast<int>(position);
        lumo::reference::RoundAtPosition(reference, flags, decimalPosition,
                                         position > 0 ? position : 0);
        ASSERT_TRUE(SameRecord(fast, reference))
            << Describe(n) << " Round(" << flags << ", " << position << ")";
    }
}

// Doubles of every kind: decimal amounts, halfway cases of the 17-digit rounding (binary
// fractions with 18 significant digits), neighbours of powers of ten, integers, tiny and
// huge magnitudes, and raw bit patterns.
inline double RandomDouble(RecordSource& source) {
    const double sign = source.Below(2) == 0 ? 1.0 : -1.0;
    // Draws 5 and 6 have no case of their own and fall to the default, so raw bit patterns make up
    // about a quarter of the doubles.
    switch (source.Below(8)) {
        case 7: {
            // odd * 2^-j with exactly 18 significant digits, the last a 5: a tie between two
            // 17-digit texts, settled by the rounding of the exact binary value.
            const int j = 12 + static_cast<int>(source.Below(8));
            unsigned long long power = 1;
            for (int k = 0; k < j; ++k) {
                power *= 5;
            }
            // odd * 2^-j equals odd * 5^j / 10^j, so its significant digits are those of odd *
            // 5^j, and the limits pick factors for which that product has 18 digits. For j = 12,
            // 5^12 is 244140625 and low is 409600001. Their product is 100000000244140625, so the
            // double is 100000.000244140625.
            const unsigned long long low = 100000000000000000ULL / power + 1;
            const unsigned long long high = 999999999999999999ULL / power;
            const unsigned long long odd = (low + source.Below(high - low + 1)) | 1ULL;
            return sign * std::ldexp(static_cast<double>(odd), -j);
        }
        case 0: {
            const long long value =
                static_cast<long long>(source.WithDigits(static_cast<int>(1 + source.Below(17))));
            // A decimal amount such as 1999 / 10^2, whose quotient is the double nearest to 19.99.
            return sign * static_cast<double>(value) /
                   static_cast<double>(RecordSource::Power(static_cast<int>(source.Below(16))));
        }
        case 1: {
            const double odd = static_cast<double>(source.Below(1ULL << 20) | 1ULL);
            return sign * std::ldexp(odd, -static_cast<int>(source.Below(60)));
        }
        case 2: {
            // Exponents run from -22 to 22. Up to three steps to a neighbouring double follow,
            // each in its own direction, so they can also cancel out and leave the power itself.
            const double power = std::pow(10.0, static_cast<int>(source.Below(45)) - 22);
            double near = power;
            for (std::uint64_t step = source.Below(4); step > 0; --step) {
                near = std::nextafter(near, source.Below(2) == 0 ? 0.0 : 1e300);
            }
            return sign * near;
        }
        case 3:
            return sign * static_cast<double>(source.Below(1ULL << 62));
        case 4:
            // Shifting by 11 leaves 53 bits, which is the precision of a double, so the conversion
            // is exact and the scaling by -100 to 39 binary places starts from a full significand.
            return sign * std::ldexp(static_cast<double>(source.Bits() >> 11),
                                     static_cast<int>(source.Below(140)) - 100);
        default: {
            double value = 0.0;
            std::uint64_t bits = source.Bits();
            // Copying the bytes reinterprets the bits without a numeric conversion. Infinities and
            // NaNs can come out of this and are replaced by 1 or -1.
            std::memcpy(&value, &bits, sizeof value);
            return std::isfinite(value) ? value : sign;
        }
    }
}

inline void CheckFloatConversion(std::uint64_t seed, long long cases) {
    RecordSource source(seed);
    for (long long i = 0; i < cases; ++i) {
        const double d = RandomDouble(source);
        ASSERT_TRUE(SameRecord(CLumoNumber(d), lumo::reference::FromDouble(d)))
            << "double " << d << " (" << std::hexfloat << d << std::defaultfloat << ")";
        // Half of the floats are the double just checked, narrowed, and the rest come from a new
        // draw.
        const float f = static_cast<float>(source.Below(2) == 0 ? d : RandomDouble(source));
        // The message adds the hexadecimal form because the default decimal form shows too few
        // digits to identify the exact input.
        ASSERT_TRUE(SameRecord(CLumoNumber(f), lumo::reference::FromFloat(f)))
            << "float " << f << " (" << std::hexfloat << f << std::defaultfloat << ")";
    }
}

// One draw in eight is -1, the value the render checks pass when they leave a width out. One in
// eight is an edge value, and the rest lie between 0 and 25.
inline short RandomWidth(RecordSource& source) {
    switch (source.Below(8)) {
        case 0:
            return -1;
        case 1: {
            static const short kEdges[] = {-32768, -2, 60, 61, 62, 63, 64, 65, 100, 32767};
            return kEdges[source.Below(sizeof kEdges / sizeof kEdges[0])];
        }
        default:
            return static_cast<short>(source.Below(26));
    }
}

inline void CheckRenderOnce(RecordSource& source, short flags) {
    CLumoNumber n = source.Below(3) == 0 ? source.Record() : source.Ordinary();
    // Place counts far beyond the digits render as that many zeros, whatever the path: keep
    // the texts short enough to compare by the million.
    if (n.m_nPlace > 150 || n.m_nPlace < -150) {
        // The remainder keeps the sign of the place, so 1000 becomes 100 and -400 becomes -100.
        // Places from -150 to 150 are not touched.
        n.m_nPlace %= 150;
    }
    const short fieldWidth = RandomWidth(source);
    const short integerWidth = source.Below(3) == 0 ? RandomWidth(source) : -1;
    const short decimalWidth = source.Below(2) == 0 ? RandomWidth(source) : -1;
    const short integerPos = source.Below(4) == 0 ? RandomPosition(source) : 0;
    // A failure here returns from this function only. Callers that loop have to ask
    // HasFatalFailure after each call, or they would carry on with the next case.
    ASSERT_EQ(n.GetString(flags, fieldWidth, integerWidth, decimalWidth, integerPos),
              LumoNumberTestAccess::ReferenceGetString(n, flags, fieldWidth, integerWidth,
                                                       decimalWidth, integerPos))
        << Describe(n) << " flags " << flags << " field " << fieldWidth << " integer "
        << integerWidth << " decimal " << decimalWidth << " position " << integerPos;
}

inline void CheckRender(std::uint64_t seed, long long cases) {
    RecordSource source(seed);
    for (long long i = 0; i < cases; ++i) {
        CheckRenderOnce(source, RandomFlags(source));
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// The commonest texts, which take paths of their own: flags among NUM_COMMA, NUM_YEN and the
// rounding bits, mostly without widths, or with the triangle, full width and alignment in a
// field; decimal widths that do and do not cut; now and then an integer width, an integer
// position or another flag that sends the text elsewhere.
inline void CheckRenderCommon(std::uint64_t seed, long long cases) {
    RecordSource source(seed);
    static const short kCommon[] = {NUM_COMMA, NUM_YEN, NUM_ROUNDUP, NUM_ROUNDHALF, NUM_FLOOR};
    static const short kLayout[] = {NUM_ZENKAKU, NUM_TRIANGLE, NUM_LEFT, NUM_RIGHT, NUM_CENTER};
    for (long long i = 0; i < cases; ++i) {
        CLumoNumber n = source.Below(3) == 0 ? source.Record() : source.Ordinary();
        if (n.m_nPlace > 150 || n.m_nPlace < -150) {
            n.m_nPlace %= 150;
        }
        short flags = 0;
        for (const short bit : kCommon) {
            flags = static_cast<short>(flags | (source.Below(2) == 0 ? bit : 0));
        }
        const bool laidOut = source.Below(2) == 0;
        if (laidOut) {
            for (const short bit : kLayout) {
                flags = static_cast<short>(flags | (source.Below(3) == 0 ? bit : 0));
            }
        }
        if (source.Below(16) == 0) {
            flags = static_cast<short>(flags | RandomFlags(source));
        }
        const short decimalWidth =
            source.Below(2) == 0 ? static_cast<short>(-1) : RandomWidth(source);
        const short fieldWidth =
            source.Below(laidOut ? 2 : 16) == 0 ? RandomWidth(source) : static_cast<short>(-1);
        const short integerWidth =
            source.Below(16) == 0 ? RandomWidth(source) : static_cast<short>(-1);
        const short integerPos =
            source.Below(16) == 0 ? RandomPosition(source) : static_cast<short>(0);
        const std::string expected = LumoNumberTestAccess::ReferenceGetString(
            n, flags, fieldWidth, integerWidth, decimalWidth, integerPos);
        ASSERT_EQ(n.GetString(flags, fieldWidth, integerWidth, decimalWidth, integerPos), expected)
            << Describe(n) << " flags " << flags << " field " << fieldWidth << " integer "
            << integerWidth << " decimal " << decimalWidth << " position " << integerPos;
        // The buffer form: the same text, or its longest prefix of whole characters, with the
        // full length returned.
        char buffer[48];
        const std::size_t size = 1 + static_cast<std::size_t>(source.Below(sizeof buffer));
        const std::size_t length =
            n.GetString(flags, fieldWidth, integerWidth, decimalWidth, integerPos, buffer, size);
        ASSERT_EQ(length, expected.size()) << Describe(n) << " flags " << flags;
        std::size_t prefix = 0;
        while (prefix < expected.size()) {
            const unsigned char lead = static_cast<unsigned char>(expected[prefix]);
            const std::size_t next = prefix + (lumo::detail::IsShiftJisLeadByte(lead) ? 2 : 1);
            if (next > size - 1) {
                break;
            }
            prefix = next;
        }
        ASSERT_EQ(std::string(buffer), expected.substr(0, prefix))
            << Describe(n) << " flags " << flags << " buffer of " << size;
    }
}

// Every combination of the fourteen meaningful edit bits, casesPerCombination times each.
inline void CheckRenderEveryFlagCombination(std::uint64_t seed, long long casesPerCombination) {
    RecordSource source(seed);
    // Leaves out bits 0x1000 and 0x8000. The loop counts through all 65536 patterns and skips
    // those with either bit set, which leaves 2^14 = 16384 combinations.
    constexpr unsigned kMeaningful = 0xFFFFu & ~0x1000u & ~0x8000u;
    // The counter has to be wider than 16 bits: a 16-bit one would wrap to 0 after 0xFFFF and
    // never end the loop.
    for (unsigned combination = 0; combination <= 0xFFFFu; ++combination) {
        if ((combination & ~kMeaningful) != 0) {
            continue;
        }
        const short flags = static_cast<short>(static_cast<std::uint16_t>(combination));
        for (long long i = 0; i < casesPerCombination; ++i) {
            CheckRenderOnce(source, flags);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
}

// The text constructor as a definition, step by step: the integer digits counted first;
// more than 18 of them drop their leading zeros, and more than 18 left keep the first 18 at
// a negative place count, flagged; otherwise digits and at most one point are read, at most
// 18 digits with leading zeros counted.
inline CLumoNumber ReferenceFromText(const char* text) {
    CLumoNumber r;
    r.m_llValue = 0;
    r.m_nPlace = 0;
    r.m_nOverflow = 0;
    if (text == nullptr) {
        return r;
    }
    while (*text == ' ') {
        ++text;
    }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    bool negative = false;
    if (*text == '+') {
        ++text;
    } else if (*text == '-') {
        negative = true;
        ++text;
    }
    const char* end = text;
    while (isDigit(*end)) {
        ++end;
    }
    // Leading zeros are dropped only above 18 digits, which matters for the fraction. Eighteen
    // zeros followed by 1.5 read as 15 at 1. With seventeen zeros they stay, use up the 18 digits
    // together with the 1, and the result is 1 at 0.
    if (end - text > 18) {
        // This cannot run past end, because the character there is not a digit.
        while (*text == '0') {
            ++text;
        }
        if (end - text > 18) {
            long long leading = 0;
            for (int i = 0; i < 18; ++i) {
                leading = leading * 10 + (text[i] - '0');
            }
            r.m_llValue = negative ? -leading : leading;
            // The place is minus the number of integer digits left out: 12345678901234567890 gives
            // 123456789012345678 at -2. A fraction after such an integer part is not read.
            r.m_nPlace = static_cast<int>(18 - (end - text));
            r.m_nOverflow = 1;
            return r;
        }
    }
    long long value = 0;
    int digits = 0;
    int point = -1;
    // Only digits count towards the 18, so a point does not use up room. A second point is neither
    // a first point nor a digit and ends the reading: 1.2.3 gives 12 at 1.
    for (; digits < 18; ++text) {
        if (*text == '.' && point < 0) {
            point = digits;
        } else if (isDigit(*text)) {
            value = value * 10 + (*text - '0');
            ++digits;
        } else {
            break;
        }
    }
    r.m_llValue = negative ? -value : value;
    // The place is the number of digits read after the point. A trailing point, as in 12., gives
    // place 0, and .5 gives 5 at 1.
    r.m_nPlace = point >= 0 ? digits - point : 0;
    return r;
}

// Texts of every shape the lenient reader meets: spaces, signs, leading zeros, integer parts
// of up to 25 digits, points (none, one, two), fractions, and a stop character or junk after.
inline std::string RandomText(RecordSource& source) {
    // Endings placed after the number. After a fraction, .5 supplies a second point, while after a
    // bare integer it supplies the first.
    static const char* const kStops[] = {"", "", "", "x", " ", ".", "-", "e5", ".5", "\t"};
    std::string text(static_cast<std::size_t>(source.Below(3) == 0 ? source.Below(3) : 0), ' ');
    switch (source.Below(4)) {
        case 0:
            text += '-';
            break;
        case 1:
            text += '+';
            break;
        default:
            break;
    }
    // About a third of the texts get up to 21 zeros, ahead of up to 25 random digits, so both
    // sides of the 18-digit limit are reached with and without padding.
    text.append(static_cast<std::size_t>(source.Below(3) == 0 ? source.Below(22) : 0), '0');
    const int integerDigits = static_cast<int>(source.Below(26));
    for (int i = 0; i < integerDigits; ++i) {
        text += static_cast<char>('0' + source.Below(10));
    }
    if (source.Below(3) != 0) {
        text += '.';
        const int fractionDigits = static_cast<int>(source.Below(22));
        for (int i = 0; i < fractionDigits; ++i) {
            text += static_cast<char>('0' + source.Below(10));
        }
    }
    text += kStops[source.Below(sizeof kStops / sizeof kStops[0])];
    return text;
}

inline void CheckTextConstruction(std::uint64_t seed, long long cases) {
    RecordSource source(seed);
    for (long long i = 0; i < cases; ++i) {
        const std::string text = RandomText(source);
        // The same characters go to both readers, and c_str() is never null, so the null branch of
        // ReferenceFromText plays no part here.
        ASSERT_TRUE(SameRecord(CLumoNumber(text.c_str()), ReferenceFromText(text.c_str())))
            << "\"" << text << "\"";
    }
}

}  // namespace differential_test

#endif  // LUMONUMBER_TESTS_SUPPORT_DIFFERENTIALCHECKS_H
