// GetString: the whole pipeline, from the record to the Shift_JIS bytes.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

#include "support/FormatTestSupport.h"

namespace {

using lumo_test::Record;
using lumo_test::Repeat;

// The tests here hold GetString to exact bytes. Record builds a number from its raw value, place
// count and overflow flag, GetString renders it with one set of options and widths, and the text
// is compared byte for byte. The table tests share ExpectRenders, which also checks that rendering
// left the record as it was. The last test runs the other way: plain text goes back through the
// text constructor, and both numbers are compared after Canonical has removed differences of
// scale.
const std::string kTriangle = "\x81\xA2";
const std::string kYen = "\x5C";
const std::string kZenYen = "\x81\x8F";
const std::string kZenMinus = "\x81\x7C";
const std::string kZenComma = "\x81\x43";
const std::string kZenPoint = "\x81\x44";

// The full-width digits of a text of digits only.
std::string ZenDigits(const std::string& digits) {
    std::string out;
    for (const char c : digits) {
        // The digits lie in one run from 82 4F, so only the trail byte varies: '3' gives 0x4F + 3
        // = 0x52, the pair 82 52. Any other character would land on an unrelated trail byte.
        out += '\x82';
        out += static_cast<char>(0x4F + (c - '0'));
    }
    return out;
}

struct RenderCase {
    long long value;
    // The number shown is value / 10^place, so 1234567891 at 3 is 1234567.891. A negative place
    // appends zeros: 5 at -2 is 500.
    int place;
    short flags;
    // Counted in characters when the text is full-width, otherwise in bytes. Width 20 with
    // NUM_ZENKAKU is 40 bytes: 14 spaces, 2 for the triangle and 24 for the twelve characters of
    // 1,234,567.50.
    short fieldWidth;
    short integerWidth;
    short decimalWidth;
    short integerPos;
    std::string text;
};

void ExpectRenders(const RenderCase& c, int flag = 0) {
    const CLumoNumber number = Record(c.value, c.place, flag);
    EXPECT_EQ(number.GetString(c.flags, c.fieldWidth, c.integerWidth, c.decimalWidth, c.integerPos),
              c.text)
        << c.value << " at " << c.place << ", flags 0x" << std::hex << c.flags << std::dec
        << ", widths " << c.fieldWidth << ' ' << c.integerWidth << ' ' << c.decimalWidth
        << ", position " << c.integerPos;
    // Rounding and NUM_ABS change what is shown but must not reach the record, so all three fields
    // are compared with what went in.
    EXPECT_EQ(number.m_llValue, c.value);
    EXPECT_EQ(number.m_nPlace, c.place);
    EXPECT_EQ(number.m_nOverflow, flag);
}

TEST(GetString, RendersEveryOptionInItsOrder) {
    const short decComma = NUM_DECFILL | NUM_COMMA;
    const std::string zen123 = ZenDigits("12") + kZenPoint + ZenDigits("3");
    const std::string zenBig = ZenDigits("1") + kZenComma + ZenDigits("234") + kZenComma +
                               ZenDigits("567") + kZenPoint + ZenDigits("50");
    // Neighbouring rows differ in one option to show its effect. 1234.5678 at two decimals is cut
    // to 1234.56 but rounds to 1234.57. -0.004 rounded to two decimals shows 0.00 without a sign,
    // while the same value merely cut keeps it as -0.00. An integer width drops leading digits, so
    // 12345.67 at width 3 becomes 345.67, and an integer position of 3 clears the last three
    // integer digits.
    const RenderCase cases[] = {
        {1234567891, 3, 0, -1, -1, -1, 0, "1234567.891"},
        {1234567891, 3, NUM_COMMA, -1, -1, -1, 0, "1,234,567.891"},
        {-12345675, 1, decComma | NUM_TRIANGLE, -1, -1, 2, 0, kTriangle + "1,234,567.50"},
        {-12345675, 1, decComma | NUM_RIGHT | NUM_ZENKAKU | NUM_TRIANGLE, 20, -1, 2, 0,
         std::string(14, ' ') + kTriangle + zenBig},
        {-12345675, 1, decComma | NUM_RIGHT, 15, -1, 2, 0, "  -1,234,567.50"},
        {12345678, 4, NUM_ROUNDHALF, -1, -1, 2, 0, "1234.57"},
        {12345678, 4, NUM_ROUNDUP, -1, -1, 2, 0, "1234.57"},
        {12345678, 4, 0, -1, -1, 2, 0, "1234.56"},
        {12345, 1, NUM_DECFILL, -1, -1, 3, 0, "1234.500"},
        {1234, 0, NUM_DECFILL, -1, -1, 2, 0, "1234.00"},
        {12345, 1, 0, -1, -1, 0, 0, "1234"},
        {12345, 1, NUM_ROUNDHALF, -1, -1, 0, 0, "1235"},
        {-5, 3, NUM_DECFILL | NUM_ROUNDHALF, -1, -1, 2, 0, "-0.01"},
        {-4, 3, NUM_DECFILL | NUM_ROUNDHALF, -1, -1, 2, 0, "0.00"},
        {-4, 3, NUM_DECFILL, -1, -1, 2, 0, "-0.00"},
        {-125, 2, NUM_ABS | NUM_ROUNDHALF, -1, -1, 1, 0, "1.3"},
        {12345, 0, NUM_ZEROFILL | NUM_COMMA, -1, 8, -1, 0, "00,012,345"},
        {-12345, 0, NUM_ZEROFILL, -1, 8, -1, 0, "-00012345"},
        {1234567, 2, 0, -1, 3, -1, 0, "345.67"},
        {5, 1, 0, -1, 0, -1, 0, ".5"},
        {1000, 0, NUM_COMMA | NUM_YEN | NUM_PLUS, -1, -1, -1, 0, "+" + kYen + "1,000"},
        {0, 0, NUM_DECFILL | NUM_PLUS, -1, -1, 2, 0, "0.00"},
        {-1234, 0, NUM_ABS | NUM_COMMA | NUM_YEN, -1, -1, -1, 0, kYen + "1,234"},
        {-1234, 0, NUM_COMMA | NUM_YEN, -1, -1, -1, 0, "-" + kYen + "1,234"},
        {-1234, 0, NUM_COMMA | NUM_YEN | NUM_ZENKAKU | NUM_TRIANGLE, -1, -1, -1, 0,
         kTriangle + kZenYen + ZenDigits("1") + kZenComma + ZenDigits("234")},
        {-1234, 0, NUM_ZENKAKU, -1, -1, -1, 0, kZenMinus + ZenDigits("1234")},
        {123, 1, NUM_CENTER, 10, -1, -1, 0, "   12.3   "},
        {123, 1, NUM_CENTER | NUM_ZENKAKU, 10, -1, -1, 0,
         std::string(6, ' ') + zen123 + std::string(6, ' ')},
        {123, 1, 0, 10, -1, -1, 0, "12.3"},
        {1234567, 0, NUM_COMMA | NUM_ROUNDHALF, -1, -1, -1, 3, "1,235,000"},
        {1234567, 0, NUM_COMMA, -1, -1, -1, 3, "1,234,000"},
        {123456789, 2, NUM_DECFILL | NUM_ROUNDHALF, -1, -1, 2, 3, "1235000.00"},
        {5, -2, 0, -1, -1, -1, 0, "500"},
        {1500, 3, 0, -1, -1, -1, 0, "1.5"},
        // Bits 0x1000 and 0x8000 mean nothing.
        {-12345678, 4, static_cast<short>(0x9000), -1, -1, -1, 0, "-1234.5678"},
        // Widths below -1 and negative integer positions mean none.
        {-12345678, 4, NUM_ZEROFILL | NUM_DECFILL | NUM_RIGHT | NUM_ROUNDHALF, -5, -7, -3, -2,
         "-1234.5678"},
    };
    for (const RenderCase& c : cases) {
        ExpectRenders(c);
    }
}

TEST(GetString, RendersTheInvoiceLineOfTheWorkedExample) {
    // 1234.5 * 3 is 3703.5, held as 37035 at place 1. The ASSERTs check this first, so a wrong
    // product stops the test before it could look like a rendering error.
    const CLumoNumber line = CLumoNumber("1234.5") * CLumoNumber(3);
    ASSERT_EQ(line.m_llValue, 37035);
    ASSERT_EQ(line.m_nPlace, 1);
    // Decimal width 0 rounds 3703.5 half up to 3704; the comma and the yen mark then go onto the
    // rounded digits.
    EXPECT_EQ(line.GetString(NUM_COMMA | NUM_ROUNDHALF | NUM_YEN, -1, -1, 0, 0), kYen + "3,704");
    EXPECT_EQ(line.m_llValue, 37035);
    EXPECT_EQ(line.m_nPlace, 1);
    EXPECT_EQ(line.m_nOverflow, 0);
}

TEST(GetString, IgnoresAndKeepsTheOverflowFlag) {
    // Place -4 adds four zeros to 18 digits. The 22-digit result no longer fits a long long, so
    // the zeros have to be added as text.
    ExpectRenders(
        {-123456789012345678, -4, NUM_COMMA, -1, -1, -1, 0, "-1,234,567,890,123,456,780,000"}, 1);
    // Rounding at integer position 2 carries through every nine and gives 10^18, one digit longer
    // than the value that went in.
    ExpectRenders(
        {999999999999999999, 0, NUM_ABS | NUM_ROUNDHALF, -1, -1, -1, 2, "1000000000000000000"}, 1);
}

TEST(GetString, RendersNineteenDigitValuesExactly) {
    // A detour through double would keep only about 17 significant digits. The final 1 of
    // -2147483648.000000001 would then be lost, and the fill to twelve decimals would follow the
    // wrong digits.
    const RenderCase cases[] = {
        {LLONG_MAX, 0, NUM_COMMA | NUM_PLUS, -1, -1, -1, 0, "+9,223,372,036,854,775,807"},
        {LLONG_MIN, 0, 0, -1, -1, -1, 0, "-9223372036854775808"},
        {LLONG_MIN, 0, NUM_TRIANGLE | NUM_COMMA, -1, -1, -1, 0,
         kTriangle + "9,223,372,036,854,775,808"},
        // -2^63 has no positive counterpart; NUM_ABS still shows its magnitude.
        {LLONG_MIN, 0, NUM_ABS | NUM_COMMA | NUM_YEN, -1, -1, -1, 0,
         kYen + "9,223,372,036,854,775,808"},
        {LLONG_MIN, 3, NUM_ABS, -1, -1, -1, 0, "9223372036854775.808"},
        {1000000000000000000, 0, 0, -1, -1, -1, 0, "1000000000000000000"},
        {-2147483648000000001, 9, NUM_DECFILL, -1, -1, 12, 0, "-2147483648.000000001000"},
    };
    for (const RenderCase& c : cases) {
        ExpectRenders(c);
    }
}

TEST(GetString, LongTextsAreReturnedWhole) {
    const std::string zen0 = ZenDigits("0");
    // Each row yields a text longer than 60 bytes or starts from an extreme place count. 7 at -100
    // has 101 digits, so its first group is "70" and 33 groups of zeros follow. 5 at 200 is far
    // below 0.01, yet NUM_ROUNDUP still lifts it to 0.01, where plain cutting gives 0.00.
    const RenderCase cases[] = {
        // Zero fill to 60 digits, grouped: 79 bytes.
        {12345, 0, NUM_ZEROFILL | NUM_COMMA, -1, 60, -1, 0, Repeat("000,", 18) + "012,345"},
        // Both fills, triangle and full-width: 144 bytes.
        {-123455, 1, NUM_ZEROFILL | NUM_DECFILL | NUM_ZENKAKU | NUM_TRIANGLE, -1, 60, 10, 0,
         kTriangle + Repeat(zen0, 55) + ZenDigits("12345") + kZenPoint + ZenDigits("5") +
             Repeat(zen0, 9)},
        // A fraction of 30 places in full-width: 64 bytes, too long for any field.
        {-123456789012345678, 30, NUM_ZENKAKU | NUM_RIGHT, 31, -1, -1, 0,
         kZenMinus + zen0 + kZenPoint + Repeat(zen0, 12) + ZenDigits("123456789012345678")},
        {7, -100, NUM_COMMA | NUM_PLUS, -1, -1, -1, 0, "+70" + Repeat(",000", 33)},
        {-7, -100, NUM_RIGHT, 63, -1, -1, 0, "-7" + std::string(100, '0')},
        {5, 200, 0, -1, -1, -1, 0, "0." + std::string(199, '0') + "5"},
        {-5, 200, NUM_TRIANGLE, 63, -1, -1, 0, kTriangle + "0." + std::string(199, '0') + "5"},
        {5, 200, NUM_DECFILL, -1, -1, 2, 0, "0.00"},
        {5, 200, NUM_ROUNDUP, -1, -1, 2, 0, "0.01"},
    };
    for (const RenderCase& c : cases) {
        ExpectRenders(c);
    }
}

// Trailing zeros moved into the place count, so that equal values compare field by field.
CLumoNumber Canonical(CLumoNumber n) {
    // Zero has no last non-zero digit to stop at, so its place is set to 0 here and the loop below
    // skips it.
    if (n.m_llValue == 0) {
        n.m_nPlace = 0;
    }
    // 1500 at 3 becomes 150 at 2, then 15 at 1. The place may fall below 0: 500 at 0 ends as 5 at
    // -2. Negative values work alike, as the remainder of a multiple of ten is 0 for either sign.
    while (n.m_llValue != 0 && n.m_llValue % 10 == 0) {
        n.m_llValue /= 10;
        --n.m_nPlace;
    }
    return n;
}

TEST(GetString, PlainTextReadsBackAsTheSameValue) {
    // The fixed seed repeats the same inputs in each run. Ranges are taken with % because the
    // output of the standard distributions may differ between libraries.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        const int digits = static_cast<int>(random() % 18) + 1;
        // Ends as 10^(digits - 1), the smallest number with that many digits. For three digits the
        // draw below is 0..899 plus 100, which gives 100..999.
        long long magnitude = 1;
        for (int d = 1; d < digits; ++d) {
            magnitude *= 10;
        }
        // A value of exactly `digits` digits, or zero now and then.
        long long value =
            static_cast<long long>(random() % static_cast<unsigned long long>(9 * magnitude)) +
            magnitude;
        // Keeps the 18-digit number made only of nines out of the comparison; it becomes
        // 999999999999999998.
        if (value == 999999999999999999) {
            --value;
        }
        if (i % 97 == 0) {
            value = 0;
        }
        if (random() % 2 == 0) {
            value = -value;
        }
        // The text must keep within the 18 digits that the reader takes.
        const int lowest = digits - 18;
        // The place runs from digits - 18 to 17. Five digits give -13..17: at -13 the text has 5 +
        // 13 = 18 digits, and at 17 it has one integer digit and 17 decimals, again 18.
        const int place = lowest + static_cast<int>(random() % static_cast<unsigned>(36 - digits));
        const CLumoNumber number = Record(value, place);
        const std::string text = number.GetString();
        const CLumoNumber back(text.c_str());
        const CLumoNumber expected = Canonical(number);
        const CLumoNumber actual = Canonical(back);
        // The text does not keep the scale: 5 at -2 is written as 500, so the raw fields of the
        // two numbers may differ although the values are equal.
        ASSERT_EQ(actual.m_llValue, expected.m_llValue) << value << " at " << place << ": " << text;
        ASSERT_EQ(actual.m_nPlace, expected.m_nPlace) << value << " at " << place << ": " << text;
        ASSERT_EQ(back.m_nOverflow, 0) << text;
    }
}

}  // namespace
