// The README's examples of the buffer form of GetString, the formatted parser, kanji numerals,
// the Shift_JIS conversions and their C interface, each as it stands there and followed by
// checks of the values that its comments show. ReadmeSyncTest keeps them word for word.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "LumoNumber.h"
#include "LumoNumberText.h"
#include "LumoNumber_c.h"

namespace {

TEST(ReadmeApi, RenderingIntoABuffer) {
    char field[16];
    CLumoNumber amount("1234567.891");
    std::size_t needed = amount.GetString(NUM_COMMA, -1, -1, -1, 0, field, sizeof field);
    // field: "1,234,567.891", needed: 13
    char small[6];
    std::size_t whole = amount.GetString(NUM_COMMA, -1, -1, -1, 0, small, sizeof small);
    // small: "1,234", whole: 13 (cut: whole >= sizeof small)

    EXPECT_STREQ(field, "1,234,567.891");
    EXPECT_EQ(needed, 13u);
    EXPECT_STREQ(small, "1,234");
    EXPECT_EQ(whole, 13u);
}

TEST(ReadmeApi, FormattedAmountsKanjiShiftJis) {
    lumo::ParseResult shown = lumo::ParseFormatted(
        "\x81\xA2\x5C"
        "1,234");  // △¥1,234: -1234
    lumo::ParseResult typed =
        lumo::ParseFormatted("（１，２３４）", lumo::TextEncoding::kUtf8);  // -1234
    lumo::ParseResult kanji =
        lumo::ParseFormatted("金壱萬弐千参百四拾伍円也", lumo::TextEncoding::kUtf8);  // 12345
    lumo::ParseResult grouping = lumo::ParseFormatted("1,23");  // kBadGrouping
    lumo::KanjiResult plain = lumo::ToKanji(CLumoNumber(12345));
    std::string numeral = lumo::ShiftJisToUtf8(plain.text);  // "一万二千三百四十五"
    lumo::KanjiResult receipt =
        lumo::ToKanji(CLumoNumber("1234.5"), lumo::KanjiStyle::kReceipt, NUM_ROUNDHALF, 0);
    std::string onReceipt = lumo::ShiftJisToUtf8(receipt.text);  // "金壱千弐百参拾伍円也"
    lumo::EncodeResult euro = lumo::Utf8ToShiftJis("12€");       // kNotInCodePage at 2

    ASSERT_TRUE(shown.ok());
    EXPECT_EQ(shown.value.GetString(), "-1234");
    ASSERT_TRUE(typed.ok());
    EXPECT_EQ(typed.value.GetString(), "-1234");
    ASSERT_TRUE(kanji.ok());
    EXPECT_EQ(kanji.value.GetString(), "12345");
    EXPECT_EQ(grouping.error, lumo::ParseError::kBadGrouping);
    EXPECT_EQ(numeral, "一万二千三百四十五");
    EXPECT_EQ(onReceipt, "金壱千弐百参拾伍円也");
    EXPECT_EQ(euro.error, lumo::EncodeError::kNotInCodePage);
    EXPECT_EQ(euro.position, 2u);
}

TEST(ReadmeApi, CInterfaceTextServices) {
    LumoNumberC_ParseResult read = LumoNumberC_ParseFormatted(
        "\x81\xA2\x5C"
        "1,234",
        8, LUMO_ENCODING_SHIFT_JIS);
    /* read.value: {-1234, 0, 0}, read.error: LUMO_PARSE_OK */
    char numeral[64];
    int error;
    size_t bytes = LumoNumberC_ToKanji(LumoNumberC_FromInt(2026), LUMO_KANJI_DIGITS, 0, 0, numeral,
                                       sizeof numeral, &error);
    /* numeral: 二〇二六 in Shift_JIS, bytes: 8, error: LUMO_KANJI_OK */

    EXPECT_EQ(read.value.value, -1234);
    EXPECT_EQ(read.value.place, 0);
    EXPECT_EQ(read.value.overflow, 0);
    EXPECT_EQ(read.error, LUMO_PARSE_OK);
    EXPECT_EQ(lumo::ShiftJisToUtf8(numeral), "二〇二六");
    EXPECT_EQ(bytes, 8u);
    EXPECT_EQ(error, LUMO_KANJI_OK);
}

}  // namespace
