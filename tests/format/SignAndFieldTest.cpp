// Sign and yen marks, full-width conversion and alignment in a field.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/FormatTestSupport.h"

namespace {

using lumo_test::Repeat;

// Three text-editing steps are tested one at a time through LumoNumberTestAccess: AddSign puts
// marks before the digits, HanToZen turns single bytes into full-width pairs, and Position pads
// the text in a field. Each takes a text and returns a text, so no number record is needed. The
// expected values are raw Shift_JIS bytes; the triangle is a double-byte character from the start,
// while the yen mark is one byte until HanToZen widens it.
const std::string kTriangle = "\x81\xA2";
const std::string kYen = "\x5C";

struct SignCase {
    const char* in;
    short flags;
    std::string out;
};

TEST(StringEditAddSign, PutsMarksBeforeTheDigits) {
    // A leading minus alone makes a text negative, so "-0.00" still gets its triangle. NUM_PLUS
    // needs a non-zero digit: ".05" gets a plus, while "0.00" and the empty text do not. NUM_ABS
    // removes the minus and overrules both NUM_PLUS and NUM_TRIANGLE. The yen mark stands between
    // the sign and the digits.
    const SignCase cases[] = {
        {"-1,234", 0, "-1,234"},
        {"-1,234", NUM_TRIANGLE, kTriangle + "1,234"},
        {"5", NUM_TRIANGLE, "5"},
        {"1234", NUM_PLUS, "+1234"},
        {"5", NUM_PLUS, "+5"},
        {"1,000", NUM_PLUS, "+1,000"},
        {".05", NUM_PLUS, "+.05"},
        {"0", NUM_PLUS, "0"},
        {"0.00", NUM_PLUS, "0.00"},
        {"000", NUM_PLUS, "000"},
        {"", NUM_PLUS, ""},
        {"-5", NUM_PLUS | NUM_TRIANGLE, kTriangle + "5"},
        {"1,234", NUM_YEN, kYen + "1,234"},
        {"-1,234", NUM_YEN, "-" + kYen + "1,234"},
        {"-1,234", NUM_YEN | NUM_TRIANGLE, kTriangle + kYen + "1,234"},
        {"1,234", NUM_YEN | NUM_PLUS, "+" + kYen + "1,234"},
        {"-1,234", NUM_ABS, "1,234"},
        {"-1,234", NUM_ABS | NUM_YEN | NUM_PLUS | NUM_TRIANGLE, kYen + "1,234"},
        {"12", NUM_ABS | NUM_PLUS, "12"},
        {"-0.00", 0, "-0.00"},
        {"-0.00", NUM_TRIANGLE | NUM_YEN, kTriangle + kYen + "0.00"},
        {"", NUM_YEN, "\x5C"},
        {"-", NUM_PLUS, "-"},
    };
    for (const SignCase& c : cases) {
        EXPECT_EQ(LumoNumberTestAccess::AddSign(c.flags, c.in), c.out)
            << '"' << c.in << "\" flags " << c.flags;
    }
}

struct ZenCase {
    std::string in;
    std::string out;
};

TEST(StringEditHanToZen, ConvertsEveryByteOfTheText) {
    const ZenCase cases[] = {
        {"-1,234.5", "\x81\x7C\x82\x50\x81\x43\x82\x51\x82\x52\x82\x53\x81\x44\x82\x54"},
        {kTriangle + kYen + "1", "\x81\xA2\x81\x8F\x82\x50"},
        {"+" + kYen + "12", "\x81\x7B\x81\x8F\x82\x50\x82\x51"},
        {"0", "\x82\x4F"},
        {"", ""},
        {" 9", "\x81\x40\x82\x58"},
    };
    for (const ZenCase& c : cases) {
        EXPECT_EQ(LumoNumberTestAccess::HanToZen(c.in), c.out) << '"' << c.in << '"';
    }
}

TEST(StringEditHanToZen, CoversEveryPrintableByteWithADistinctForm) {
    std::string printable;
    for (int byte = 0x20; byte <= 0x7E; ++byte) {
        printable += static_cast<char>(byte);
    }
    const std::string wide = LumoNumberTestAccess::HanToZen(printable);
    // Must hold before the loop, which reads bytes in pairs: 95 printable bytes have to give
    // exactly 190.
    ASSERT_EQ(wide.size(), 2 * printable.size());
    std::set<std::string> seen;
    for (std::size_t i = 0; i < wide.size(); i += 2) {
        // Plain char may be signed, and 0x81 would then compare as a negative number.
        const unsigned lead = static_cast<unsigned char>(wide[i]);
        const unsigned trail = static_cast<unsigned char>(wide[i + 1]);
        // JIS X 0208 rows 1 and 3 in Shift_JIS; 0x7F is never a trail byte.
        EXPECT_TRUE(lead == 0x81 || lead == 0x82) << "byte " << printable[i / 2];
        EXPECT_TRUE(trail >= 0x40 && trail <= 0xFC && trail != 0x7F) << "byte " << printable[i / 2];
        // insert reports false for a pair already seen, which means that two different bytes were
        // given the same full-width form.
        EXPECT_TRUE(seen.insert(wide.substr(i, 2)).second) << "byte " << printable[i / 2];
    }
    // The loop above proves only range and distinctness, so swapped forms would pass it. These
    // samples pin the actual pairs, with both ends of each run: 'A' is 82 60 and 'Z', 25 further
    // on, is 82 79.
    const ZenCase samples[] = {
        {"AZ", "\x82\x60\x82\x79"},
        {"az", "\x82\x81\x82\x9A"},
        {"09", "\x82\x4F\x82\x58"},
        {"!?", "\x81\x49\x81\x48"},
        {"()", "\x81\x69\x81\x6A"},
        {"%&*@#$", "\x81\x93\x81\x95\x81\x96\x81\x97\x81\x94\x81\x90"},
        {"/:;<=>", "\x81\x5E\x81\x46\x81\x47\x81\x83\x81\x81\x81\x84"},
        {"[]^_`", "\x81\x6D\x81\x6E\x81\x4F\x81\x51\x81\x4D"},
        {"{|}~", "\x81\x6F\x81\x62\x81\x70\x81\x50"},
        {"\"'", "\x81\x68\x81\x66"},
    };
    for (const ZenCase& c : samples) {
        EXPECT_EQ(LumoNumberTestAccess::HanToZen(c.in), c.out) << '"' << c.in << '"';
    }
}

TEST(StringEditHanToZen, KeepsBytesWithoutAFullWidthForm) {
    // Double-byte characters stay whole wherever they stand, so converting twice changes
    // nothing; control bytes, DEL and half-width katakana are copied as they are.
    const std::string once = LumoNumberTestAccess::HanToZen("-12" + kTriangle + "3");
    EXPECT_EQ(once, "\x81\x7C\x82\x50\x82\x51\x81\xA2\x82\x52");
    // The trail byte of full-width 1 is 0x50, which alone is the letter P. A second pass that
    // looked at single bytes would widen it again.
    EXPECT_EQ(LumoNumberTestAccess::HanToZen(once), once);
    // The "1" is joined separately because a hex escape takes in every hex digit after it: written
    // in one literal, \xFF1 would be a single escape.
    EXPECT_EQ(LumoNumberTestAccess::HanToZen(std::string("\x01\x7F\xB1\xFF", 4) + "1"),
              std::string("\x01\x7F\xB1\xFF\x82\x50", 6));
    // A lead byte at the very end has no trail byte to pair with and is copied alone.
    EXPECT_EQ(LumoNumberTestAccess::HanToZen("1\x81"), "\x82\x50\x81");
}

TEST(StringEditHanToZen, LongTextsAreConvertedWhole) {
    const std::string fraction = "-0." + std::string(40, '0') + "1";
    EXPECT_EQ(LumoNumberTestAccess::HanToZen(fraction),
              "\x81\x7C\x82\x4F\x81\x44" + Repeat("\x82\x4F", 40) + "\x82\x50");
}

struct FieldCase {
    std::string in;
    short flags;
    short width;
    std::string out;
};

TEST(StringEditPosition, PlacesTheTextInTheField) {
    const std::string zen = "\x82\x50\x82\x51\x81\x44\x82\x52";  // full-width 12.3
    const short zenRight = NUM_RIGHT | NUM_ZENKAKU;
    // With NUM_ZENKAKU the width is doubled into bytes: 10 gives 20, so the 8-byte text gets 12
    // spaces. Fields of up to 63 bytes are padded and wider ones are ignored, hence 31 (62 bytes)
    // pads and 32 (64 bytes) does not. An odd rest when centring goes to the right: 5 spare bytes
    // split into 2 and 3. NUM_LEFT wins over NUM_RIGHT, and NUM_RIGHT over NUM_CENTER. A text
    // longer than its field is never cut.
    const FieldCase cases[] = {
        {"12.3", NUM_LEFT, 10, "12.3      "},
        {"12.3", NUM_RIGHT, 10, "      12.3"},
        {"12.3", NUM_CENTER, 10, "   12.3   "},
        {"12.3", NUM_CENTER, 9, "  12.3   "},
        {"1234", NUM_CENTER, 5, "1234 "},
        {zen, NUM_CENTER | NUM_ZENKAKU, 10, std::string(6, ' ') + zen + std::string(6, ' ')},
        {zen, zenRight, 10, std::string(12, ' ') + zen},
        {zen, zenRight, 31, std::string(54, ' ') + zen},
        {zen, zenRight, 32, zen},
        {"12.3", NUM_RIGHT, 63, std::string(59, ' ') + "12.3"},
        {"12.3", NUM_RIGHT, 64, "12.3"},
        {"12.3", NUM_LEFT | NUM_RIGHT, 8, "12.3    "},
        {"12.3", NUM_RIGHT | NUM_CENTER, 8, "    12.3"},
        {"12.3", 0, 10, "12.3"},
        {kTriangle + "1,234", NUM_RIGHT, 10, "   " + kTriangle + "1,234"},
        {"1234", NUM_RIGHT, 4, "1234"},
        {"123456", NUM_LEFT, 4, "123456"},
        {"123456", NUM_RIGHT, 4, "123456"},
        {"123456", NUM_CENTER, 4, "123456"},
        {"12", NUM_RIGHT, 0, "12"},
        {"", NUM_CENTER, 3, "   "},
        // Negative widths are no field at all.
        {"12", NUM_RIGHT, -1, "12"},
        {"12", NUM_LEFT | NUM_ZENKAKU, -300, "12"},
        {"12", NUM_CENTER | NUM_ZENKAKU, 32767, "12"},
    };
    for (const FieldCase& c : cases) {
        EXPECT_EQ(LumoNumberTestAccess::Position(c.flags, c.width, c.in), c.out)
            << '"' << c.in << "\" flags " << c.flags << " width " << c.width;
    }
}

}  // namespace
