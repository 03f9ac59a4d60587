// Construction from decimal text and the small integer reader.
#include <climits>
#include <string>

#include "support/CoreTestSupport.h"

namespace {

// Checks two readers of decimal text against tables of expected results. The first two tests turn
// text into a record of stored digits, place count and overflow flag, through the constructor and,
// in the first, through assignment as well. The third gives null to both routes. The last drives
// the integer reader, which yields a value and the number of characters it used. Unreadable text
// gives zeros or the part read so far.
struct TextCase {
    const char* text;
    Record out;
};

TEST(ParseText, ReadsLenientlyAsWritten) {
    const TextCase cases[] = {
        {"", {0, 0, 0}},
        {"   ", {0, 0, 0}},
        {"  12.50", {1250, 2, 0}},
        {"\t12", {0, 0, 0}},
        {"-0.00", {0, 2, 0}},
        {"+7", {7, 0, 0}},
        {"- 5", {0, 0, 0}},
        {"--5", {0, 0, 0}},
        {".5", {5, 1, 0}},
        {"-.5", {-5, 1, 0}},
        {"5.", {5, 0, 0}},
        {".", {0, 0, 0}},
        {"1.2.3", {12, 1, 0}},
        {"12abc", {12, 0, 0}},
        {"abc", {0, 0, 0}},
        {"1e5", {1, 0, 0}},
        {"1.500", {1500, 3, 0}},
        {"0.005", {5, 3, 0}},
        {"-0.005", {-5, 3, 0}},
        {"-500", {-500, 0, 0}},
        {".123456789012345678", {123456789012345678LL, 18, 0}},
        {"999999999999999999", {999999999999999999LL, 0, 0}},
        {"1.23456789012345678901", {123456789012345678LL, 17, 0}},
        {"0.00000000000000005", {5, 17, 0}},   // 18 digits: the 5 is read
        {"0.000000000000000005", {0, 17, 0}},  // 19 digits: it is not
        {"123456789012345678.9", {123456789012345678LL, 0, 0}},
    };
    for (const TextCase& c : cases) {
        EXPECT_TRUE(HoldsRecord(CLumoNumber(c.text), c.out)) << '"' << c.text << '"';
        // Nonzero digits, a place count and a raised flag are put in first, so an assignment that
        // fails to reset one of them shows up with the empty text, which must give 0, 0, 0.
        CLumoNumber n = MakeRecord(3, 3, 1);
        n = c.text;
        EXPECT_TRUE(HoldsRecord(n, c.out)) << '"' << c.text << '"';
    }
}

TEST(ParseText, LongIntegerPartsKeepTheirMagnitude) {
    // The place count goes negative when integer digits are cut: 1234567890123456789012 has 22
    // digits, 18 are kept, so the place count is 18 - 22 = -4 and the flag is 1. The .75 behind
    // them is lost.
    const TextCase cases[] = {
        // Leading zeros carry no value and are dropped before the 18-digit limit applies.
        {"0000000000000000000012.5", {125, 1, 0}},
        {"-00000000000000000000000.25", {-25, 2, 0}},
        {"00000000000000000000", {0, 0, 0}},
        {"000000000000000000001234567890123456789", {123456789012345678LL, -1, 1}},
        // More than 18 significant integer digits: the overflow form, never a value too
        // small by a power of ten.
        {"1234567890123456789", {123456789012345678LL, -1, 1}},
        {"-1234567890123456789012.75", {-123456789012345678LL, -4, 1}},
        {"1000000000000000000", {100000000000000000LL, -1, 1}},
    };
    for (const TextCase& c : cases) {
        EXPECT_TRUE(HoldsRecord(CLumoNumber(c.text), c.out)) << '"' << c.text << '"';
    }
    const std::string huge(5000, '9');
    // Of the 5000 nines 18 are stored; the 4982 dropped show only in the negative place count.
    EXPECT_TRUE(HoldsRecord(CLumoNumber(huge.c_str()), {999999999999999999LL, 18 - 5000, 1}));
}

TEST(ParseText, NullReadsAsEmpty) {
    EXPECT_TRUE(HoldsRecord(CLumoNumber(static_cast<const char*>(nullptr)), {0, 0, 0}));
    CLumoNumber n = MakeRecord(9, 9, 1);
    n = static_cast<const char*>(nullptr);
    EXPECT_TRUE(HoldsRecord(n, {0, 0, 0}));
}

TEST(ChangeValue, ReadsASignedIntegerAndCountsWhatItConsumed) {
    const struct {
        const char* text;
        int value;
        int consumed;
    } cases[] = {
        {"+12x", 12, 3},
        {"-", 0, 1},
        {"x1", 0, 0},
        {"-42", -42, 3},
        {"007", 7, 3},
        {"", 0, 0},
        {"2147483647", INT_MAX, 10},
        {"-2147483648", INT_MIN, 11},
        // Beyond the int range the value saturates; every digit still counts.
        {"99999999999999999999", INT_MAX, 20},
        {"-2147483649", INT_MIN, 11},
    };
    const CLumoNumber n = MakeRecord(77, 2, 1);
    for (const auto& c : cases) {
        // The odd start value proves that out is written even when no digit is read, as for "x1",
        // which must leave 0.
        int out = 12345;
        EXPECT_EQ(LumoNumberTestAccess::ChangeValue(n, c.text, &out), c.consumed) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
    int out = 5;
    EXPECT_EQ(LumoNumberTestAccess::ChangeValue(n, nullptr, &out), 0);
    EXPECT_EQ(out, 0);
    // Without a target the count is 0 too, although "12" has two digits to consume.
    EXPECT_EQ(LumoNumberTestAccess::ChangeValue(n, "12", nullptr), 0);
    // Results leave through out and the return value alone; the record the reader is called on
    // stays as it was.
    EXPECT_TRUE(HoldsRecord(n, {77, 2, 1}));
}

}  // namespace
