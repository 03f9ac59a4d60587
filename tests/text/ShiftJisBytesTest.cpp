// The Shift_JIS byte classes and mark bytes (text/ShiftJisBytes.h): the edges of the lead and
// trail ranges, the marks as the code page reads them, and cuts at character boundaries.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "LumoNumberText.h"
#include "text/ShiftJisBytes.h"

namespace {

using lumo::detail::IsShiftJisLeadByte;
using lumo::detail::IsShiftJisTrailByte;

struct ByteClass {
    unsigned byte;
    bool lead;
    bool trail;
};

TEST(ShiftJisBytes, ClassifiesTheEdgesOfEachRange) {
    const ByteClass cases[] = {
        {0x00, false, false}, {0x3F, false, false}, {0x40, false, true}, {0x5C, false, true},
        {0x7E, false, true},  {0x7F, false, false}, {0x80, false, true}, {0x81, true, true},
        {0x9F, true, true},   {0xA0, false, true},  {0xA1, false, true}, {0xDF, false, true},
        {0xE0, true, true},   {0xEF, true, true},   {0xFC, true, true},  {0xFD, false, false},
        {0xFF, false, false},
    };
    for (const ByteClass& c : cases) {
        const auto byte = static_cast<unsigned char>(c.byte);
        EXPECT_EQ(IsShiftJisLeadByte(byte), c.lead) << std::hex << c.byte;
        EXPECT_EQ(IsShiftJisTrailByte(byte), c.trail) << std::hex << c.byte;
    }
}

TEST(ShiftJisBytes, MarksAreTheCharactersTheCodePageReads) {
    using lumo::detail::kBlackTriangle;
    using lumo::detail::kWhiteTriangle;
    const std::string white = {kWhiteTriangle.lead, kWhiteTriangle.trail};
    const std::string black = {kBlackTriangle.lead, kBlackTriangle.trail};
    EXPECT_EQ(white, "\x81\xA2");
    EXPECT_EQ(kWhiteTriangle.code(), 0x81A2u);
    EXPECT_EQ(kBlackTriangle.code(), 0x81A3u);
    EXPECT_EQ(lumo::ShiftJisToUtf8(white), "\xE2\x96\xB3");  // △ U+25B3
    EXPECT_EQ(lumo::ShiftJisToUtf8(black), "\xE2\x96\xB2");  // ▲ U+25B2
    const std::string yen(1, lumo::detail::kYenByte);
    EXPECT_EQ(lumo::ShiftJisToUtf8(yen), "\xC2\xA5");  // ¥ U+00A5 in rendered amounts
    EXPECT_EQ(lumo::ShiftJisToUtf8(yen, lumo::ShiftJisReading::kCodePage), "\\");
}

struct Cut {
    std::string text;
    std::size_t limit;
    std::size_t prefix;
};

TEST(ShiftJisBytes, CutsOnlyBetweenCharacters) {
    // "\x31\x32" is "12", spelled so that no hex escape runs into the digits.
    const Cut cases[] = {
        {"", 0, 0},
        {"12", 5, 2},                 // the whole text fits
        {"12", 1, 1},                 //
        {"\x81\xA2\x31\x32", 1, 0},   // never inside the triangle
        {"\x81\xA2\x31\x32", 2, 2},   //
        {"1\x82\x50\x82\x51", 4, 3},  // full-width digits from the second byte on
        {"1\x82\x50\x82\x51", 2, 1},  //
        {"\x82\x5C\x5C", 2, 2},       // 0x5C as a trail byte belongs to its character
        {"\x5C\x82\x5C", 2, 1},       //
        {"a\x81", 1, 1},              // a stray lead byte at the end is one character
        {"a\x81\x62\x63", 2, 1},      // a lead byte takes the byte after it, whatever it is
        {"a\x81\x62\x63", 3, 3},      //
    };
    for (const Cut& c : cases) {
        EXPECT_EQ(lumo::detail::WholeCharacterPrefix(c.text.data(), c.text.size(), c.limit),
                  c.prefix)
            << testing::PrintToString(c.text) << " within " << c.limit;
    }
}

}  // namespace
