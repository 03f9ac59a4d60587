// GetString into a caller's buffer: the same text as the string form, cut to whole characters,
// with snprintf's return value, and bounded work for any place count.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "LumoNumber.h"
#include "support/FormatTestSupport.h"
#include "text/ShiftJisBytes.h"

namespace {

using lumo_test::WholePrefix;

CLumoNumber Record(long long value, int place) {
    CLumoNumber number;
    number.m_llValue = value;
    number.m_nPlace = place;
    number.m_nOverflow = 0;
    return number;
}

struct Options {
    short flags;
    short field;
    short integerWidth;
    short decimalWidth;
    short integerPos;
};

TEST(BufferRender, EveryBufferSizeGivesAWholeCharacterPrefixOfTheString) {
    const CLumoNumber records[] = {
        Record(0, 0),         Record(12345678, 3), Record(-12345678, 3),
        Record(-5, 7),        Record(7, -25),      Record(999999999999999999, 0),
        Record(LLONG_MIN, 0), Record(1234500, 40), Record(-100, 2),
    };
    const Options options[] = {
        {0, -1, -1, -1, 0},
        {NUM_COMMA | NUM_YEN, -1, -1, -1, 0},
        {NUM_COMMA | NUM_ROUNDHALF | NUM_YEN, -1, -1, 0, 0},
        {NUM_ZENKAKU | NUM_TRIANGLE | NUM_COMMA | NUM_YEN, 30, -1, 2, 0},
        {NUM_ZEROFILL | NUM_COMMA | NUM_DECFILL | NUM_PLUS, -1, 25, 30, 0},
        {NUM_CENTER | NUM_TRIANGLE, 21, 4, 1, 0},
        {NUM_RIGHT | NUM_ZENKAKU | NUM_PLUS | NUM_ABS, 20, -1, -1, 0},
        {NUM_LEFT | NUM_ROUNDUP | NUM_COMMA, 40, -1, -1, 3},
        {NUM_ZEROFILL | NUM_ZENKAKU, -1, 70, 50, 0},
    };
    for (const CLumoNumber& r : records) {
        for (const Options& o : options) {
            const std::string whole =
                r.GetString(o.flags, o.field, o.integerWidth, o.decimalWidth, o.integerPos);
            for (std::size_t size = 0; size <= whole.size() + 2; ++size) {
                std::vector<char> buffer(size + 8, '#');
                const std::size_t length =
                    r.GetString(o.flags, o.field, o.integerWidth, o.decimalWidth, o.integerPos,
                                buffer.data(), size);
                ASSERT_EQ(length, whole.size()) << whole;
                if (size > 0) {
                    const std::string expected = WholePrefix(whole, size - 1);
                    ASSERT_EQ(std::string(buffer.data()), expected) << whole << " size " << size;
                }
                for (std::size_t i = size; i < buffer.size(); ++i) {
                    ASSERT_EQ(buffer[i], '#') << "written past the buffer, size " << size;
                }
            }
        }
    }
}

TEST(BufferRender, NullBufferOnlyMeasures) {
    const CLumoNumber r = Record(-1234, 0);
    EXPECT_EQ(r.GetString(NUM_ZENKAKU, -1, -1, -1, 0, nullptr, 100), 10u);
    char one = '#';
    EXPECT_EQ(r.GetString(NUM_COMMA, -1, -1, -1, 0, &one, 0), 6u);
    EXPECT_EQ(one, '#');
    EXPECT_EQ(r.GetString(NUM_COMMA, -1, -1, -1, 0, &one, 1), 6u);
    EXPECT_EQ(one, '\0');
}

// Place counts at the two ends of the int range make texts of billions of bytes; into a small
// buffer they cost what the buffer costs, and the length is still exact.
TEST(BufferRender, ExtremePlaceCountsAreMeasuredNotBuilt) {
    const unsigned long long zeros = 2147483648ULL;  // -INT_MIN
    const struct {
        CLumoNumber record;
        short flags;
        std::string prefix;
        unsigned long long length;
    } cases[] = {
        {Record(7, INT_MIN), 0, "7000000000", zeros + 1},
        // 2^31 + 1 integer digits (a multiple of three), a comma between groups of three
        {Record(7, INT_MIN), NUM_COMMA, "700,000,00", zeros + 1 + zeros / 3},
        {Record(-7, INT_MIN), NUM_ZENKAKU | NUM_TRIANGLE,
         "\x81\xA2\x82\x56\x82\x4F\x82\x4F\x82\x4F", 2 + 2 * (zeros + 1)},
        {Record(7, INT_MAX), 0, "0.00000000", 2 + (zeros - 2) + 1},
        {Record(-7, INT_MAX), NUM_YEN | NUM_ZENKAKU, "\x81\x7C\x81\x8F\x82\x4F\x81\x44\x82\x4F",
         2 * (4 + (zeros - 2) + 1)},
        // fills: 32767 integer digits (one, then groups of three) and 32767 decimals
        {Record(5, 0), static_cast<short>(NUM_ZEROFILL | NUM_DECFILL | NUM_COMMA | NUM_ZENKAKU),
         "\x82\x4F\x81\x43\x82\x4F\x82\x4F\x82\x4F", 0},
    };
    for (const auto& c : cases) {
        const bool fills = c.length == 0;
        char buffer[11];
        const std::size_t length = c.record.GetString(c.flags, -1, fills ? 32767 : -1,
                                                      fills ? 32767 : -1, 0, buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer), c.prefix);
        if (fills) {
            // 32767 digits: 10922 commas; the point; 32767 decimals; all full-width.
            EXPECT_EQ(length, 2u * (32767 + 10922 + 1 + 32767));
        } else if (static_cast<unsigned long long>(SIZE_MAX) >= c.length) {
            EXPECT_EQ(length, c.length);
        } else {
            EXPECT_EQ(length, SIZE_MAX);
        }
    }
}

}  // namespace
