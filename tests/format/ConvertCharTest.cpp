// Digit rendering: the record's fields as plain decimal text.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "support/FormatTestSupport.h"

namespace {

using lumo_test::Record;

struct DigitCase {
    long long value;
    int place;
    const char* text;
};

const DigitCase kDigitCases[] = {
    {0, 0, "0"},
    {0, 2, "0"},
    {0, -2, "000"},
    {5, 0, "5"},
    {-5, 0, "-5"},
    {5, 3, "0.005"},
    {-5, 3, "-0.005"},
    {150, 2, "1.5"},
    {100, 2, "1"},
    {123456789, 4, "12345.6789"},
    {1000000000, 9, "1"},
    {-1000000000, 9, "-1"},
    {5000000001, 9, "5.000000001"},
    {1, 17, "0.00000000000000001"},
    {-1, 17, "-0.00000000000000001"},
    {12345, 20, "0.00000000000000012345"},
    {999999999999999998, 17, "9.99999999999999998"},
    {-999999999999999999, 0, "-999999999999999999"},
    {123, -3, "123000"},
    {-7, -2, "-700"},
    {100000000000000000, -1, "1000000000000000000"},  // the overflow form
    {1000000000000000000, 0, "1000000000000000000"},  // 19 digits from a double
    // The 32-bit and 64-bit digit paths meet at 10^9.
    {999999999, 0, "999999999"},
    {-999999999, 5, "-9999.99999"},
    {1000000000, 0, "1000000000"},
    {-1000000001, 10, "-0.1000000001"},
    // 19-digit values up to the ends of the 64-bit range render exactly.
    {2147483648000000000, 0, "2147483648000000000"},
    {LLONG_MAX, 0, "9223372036854775807"},
    {LLONG_MIN, 0, "-9223372036854775808"},
    {LLONG_MIN, 19, "-0.9223372036854775808"},
    {LLONG_MAX, 3, "9223372036854775.807"},
};

TEST(ConvertChar, RendersEachRecordExactly) {
    for (const DigitCase& c : kDigitCases) {
        EXPECT_EQ(LumoNumberTestAccess::ConvertChar(Record(c.value, c.place)), c.text)
            << c.value << " at " << c.place;
    }
}

TEST(ConvertChar, IgnoresTheOverflowFlag) {
    EXPECT_EQ(LumoNumberTestAccess::ConvertChar(Record(-123456789012345678, -4, 1)),
              "-1234567890123456780000");
}

TEST(ConvertChar, ExtremePlaceCountsGiveTheWholeText) {
    EXPECT_EQ(LumoNumberTestAccess::ConvertChar(Record(7, -100)), "7" + std::string(100, '0'));
    EXPECT_EQ(LumoNumberTestAccess::ConvertChar(Record(-123456789012345678, -50)),
              "-123456789012345678" + std::string(50, '0'));
    EXPECT_EQ(LumoNumberTestAccess::ConvertChar(Record(5, 200)),
              "0." + std::string(199, '0') + "5");
    EXPECT_EQ(LumoNumberTestAccess::ConvertChar(Record(-123456789012345678, 60)),
              "-0." + std::string(42, '0') + "123456789012345678");
    // Trailing fractional zeros go even at huge place counts, without a long walk.
    EXPECT_EQ(LumoNumberTestAccess::ConvertChar(Record(0, INT_MAX)), "0");
    EXPECT_EQ(LumoNumberTestAccess::ConvertChar(Record(500, 200)),
              "0." + std::string(197, '0') + "5");
}

}  // namespace
