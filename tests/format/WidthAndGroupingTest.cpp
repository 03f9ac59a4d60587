// Integer-width and decimal-width editing, and grouping by three.
#include <gtest/gtest.h>

#include <string>

#include "support/FormatTestSupport.h"

namespace {

using lumo_test::Repeat;

// Two text-editing steps are checked here through LumoNumberTestAccess. Supplement fits the
// integer and decimal digits to their widths, cutting what is too long and adding zeros only where
// the matching fill bit is set; Comma then groups the integer digits by three. Both are also given
// very long texts, to show that no length limit cuts the result.
struct SupplementCase {
    const char* in;
    short flags;
    short integerWidth;
    short decimalWidth;
    const char* out;
};

constexpr short kZero = NUM_ZEROFILL;
constexpr short kDec = NUM_DECFILL;
constexpr short kBoth = NUM_ZEROFILL | NUM_DECFILL;

const SupplementCase kSupplementCases[] = {
    {"12345", kZero, 8, -1, "00012345"},
    {"-12345", kZero, 8, -1, "-00012345"},
    {"123", 0, 5, -1, "123"},
    {"12345", 0, 3, -1, "345"},
    {"-12345.67", 0, 3, -1, "-345.67"},
    {"-123.456", kDec, 2, 2, "-23.45"},
    {"0.5", 0, 0, -1, ".5"},
    {"12", 0, 0, -1, ""},
    {"-12", 0, 0, -1, "-"},
    {"5", kDec, 0, 2, ".00"},
    {"1234.5678", 0, -1, 2, "1234.56"},
    {"1234.5", 0, -1, 3, "1234.5"},
    {"1234.5", kDec, -1, 3, "1234.500"},
    {"1234", kDec, -1, 2, "1234.00"},
    {"1234", 0, -1, 2, "1234"},
    {"1234.5", kDec, -1, 0, "1234"},
    {"0.005", kBoth, 3, 2, "000.00"},
    {"-1.5", kBoth, 5, 3, "-00001.500"},
    // The fill bits need their width; other bits are not read.
    {"12.5", kBoth, -1, -1, "12.5"},
    {"12.5", kBoth, -1, 0, "12"},
    {"12.5", static_cast<short>(~kBoth), 6, 3, "12.5"},
    // Widths below -1 mean none.
    {"-1234.5678", kBoth, -7, -3, "-1234.5678"},
};

TEST(StringEditSupplement, FitsTheTextToBothWidths) {
    for (const SupplementCase& c : kSupplementCases) {
        EXPECT_EQ(LumoNumberTestAccess::Supplement(c.flags, c.integerWidth, c.decimalWidth, c.in),
                  c.out)
            << '"' << c.in << "\" flags " << c.flags << " widths " << c.integerWidth << ", "
            << c.decimalWidth;
    }
}

TEST(StringEditSupplement, LongFillsAreNeverCut) {
    EXPECT_EQ(LumoNumberTestAccess::Supplement(kBoth, 60, 10, "-12345.5"),
              "-" + std::string(55, '0') + "12345.5" + std::string(9, '0'));
    // 32767 is the largest width a short can hold. One digit stands on each side, so 32766 zeros
    // are added to each, and the whole text has 65535 bytes.
    EXPECT_EQ(LumoNumberTestAccess::Supplement(kBoth, 32767, 32767, "1.5"),
              std::string(32766, '0') + "1.5" + std::string(32766, '0'));
}

struct CommaCase {
    const char* in;
    const char* out;
};

// Groups are counted leftwards from the point, or from the end if there is none. The sign is not
// counted, so no comma follows the minus of the 18-digit row, and decimals stay ungrouped.
const CommaCase kCommaCases[] = {
    {"12", "12"},
    {"123", "123"},
    {"1234", "1,234"},
    {"-1234", "-1,234"},
    {"12345", "12,345"},
    {"123456", "123,456"},
    {"1234567.891", "1,234,567.891"},
    {"12345.6789", "12,345.6789"},
    {"00012345", "00,012,345"},
    {"-0.00001", "-0.00001"},
    {".5", ".5"},
    {"-", "-"},
    {"", ""},
    {"1000000000000000000", "1,000,000,000,000,000,000"},
    {"-123456789012345678.5", "-123,456,789,012,345,678.5"},
    {"-1234.5678", "-1,234.5678"},
};

TEST(StringEditComma, GroupsIntegerDigitsByThree) {
    for (const CommaCase& c : kCommaCases) {
        EXPECT_EQ(LumoNumberTestAccess::Comma(c.in), c.out) << '"' << c.in << '"';
    }
}

TEST(StringEditComma, GroupsLongZeroFillsWhole) {
    EXPECT_EQ(LumoNumberTestAccess::Comma("-" + std::string(55, '0') + "12345.25"),
              "-" + Repeat("000,", 18) + "012,345.25");
    // 30001 digits leave one in front of 10000 full groups.
    EXPECT_EQ(LumoNumberTestAccess::Comma("1" + std::string(30000, '0')),
              "1" + Repeat(",000", 10000));
}

}  // namespace
