// The encoder that builds worked out from the decoder's table gives, for every code point of the
// Basic Multilingual Plane, the code of the generated encoder table: duplicates resolved in the
// order Windows writes them, the single bytes and the look-alikes included.
#include <gtest/gtest.h>

#include <ios>

#include "text/ShiftJisTable.h"

namespace {

using lumo::detail::kUnicodePage;
using lumo::detail::kUnicodeToCp932Pages;
using lumo::detail::UnicodeToShiftJisWorkedOut;

TEST(Cp932Encoder, WorkedOutTableEqualsTheGeneratedOneOnEveryCodePoint) {
    int differences = 0;
    for (char32_t codePoint = 0x80; codePoint <= 0xFFFF; ++codePoint) {
        const unsigned want = kUnicodeToCp932Pages[kUnicodePage[codePoint >> 8]][codePoint & 0xFF];
        const unsigned got = UnicodeToShiftJisWorkedOut(codePoint);
        if (got != want && ++differences <= 10) {
            ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(codePoint) << ": 0x" << got
                          << ", the table has 0x" << want;
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(Cp932Encoder, DuplicatesAndLookAlikesTakeTheCodeWindowsWrites) {
    struct Case {
        char32_t codePoint;
        unsigned code;
    };
    const Case cases[] = {
        {0x4E9C, 0x889F},  // JIS X 0208
        {0x2160, 0x8754},  // NEC row 13 over the IBM extension 0xFA4A
        {0x2170, 0xFA40},  // IBM extension over the NEC-selected 0xEEEF
        {0x2252, 0x81E0},  // JIS X 0208 over NEC row 13's 0x8790
        {0xFF61, 0xA1},   {0xFF9F, 0xDF},   {0xE000, 0xF040}, {0xE757, 0xF9FC}, {0x00A5, 0x5C},
        {0x203E, 0x7E},   {0x2212, 0x817C}, {0x301C, 0x8160}, {0x00E9, 0},      {0xFFFF, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnicodeToShiftJisWorkedOut(c.codePoint), c.code)
            << std::hex << "U+" << static_cast<unsigned>(c.codePoint);
    }
}

}  // namespace
