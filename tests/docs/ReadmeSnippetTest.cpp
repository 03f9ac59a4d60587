// The C and C++ examples of README.md, in its order, each as it stands there and followed by
// checks of the values that its comments show. ReadmeSyncTest keeps them word for word.
#include <gtest/gtest.h>

#include <cstddef>
#include <iomanip>
#include <sstream>
#include <string>

#include "LumoNumber.h"
#include "LumoNumberExact.h"
#include "LumoNumberStream.h"
#include "LumoNumberText.h"
#include "LumoNumber_c.h"

namespace {

// The record is value and place count, so 12345 at place 1 times 3 gives 37035 at place 1.
// Rendering with zero decimals and NUM_ROUNDHALF turns 3703.5 into 3704 in the text alone; amount
// itself must still read 3703.5 afterwards.
TEST(ReadmeQuickStart, WhatTheRecordHolds) {
    CLumoNumber price("1234.5");                  // m_llValue 12345, m_nPlace 1
    CLumoNumber amount = price * CLumoNumber(3);  // 3703.5
    long long value;
    int places;
    amount.GetLONGLONG(value, places);  // 37035, 1
    std::string sjis = amount.GetString(NUM_COMMA | NUM_YEN | NUM_ROUNDHALF, -1, -1, 0);
    // "\x5C" "3,704"
    std::string utf8 = lumo::ShiftJisToUtf8(sjis);  // "¥3,704"
    int flagged = amount.IsOverflow();              // 0

    EXPECT_EQ(price.m_llValue, 12345);
    EXPECT_EQ(price.m_nPlace, 1);
    EXPECT_EQ(amount.GetString(), "3703.5");
    EXPECT_EQ(value, 37035);
    EXPECT_EQ(places, 1);
    // The literal is split because a hex escape takes every hex digit that follows it: joined,
    // \x5C3 would be read as one escape. 0x5C is the yen sign in Shift_JIS.
    EXPECT_EQ(sjis,
              "\x5C"
              "3,704");
    EXPECT_EQ(utf8, "¥3,704");
    EXPECT_EQ(flagged, 0);
}

// Text keeps its trailing zero as a place, so 1234.50 is stored as 123450 at place 2, not 12345 at
// place 1.
TEST(ReadmeApi, Construction) {
    CLumoNumber fromText("1234.50");  // m_llValue 123450, m_nPlace 2
    CLumoNumber fromInt(42);          // m_llValue 42, m_nPlace 0
    CLumoNumber scaled(12345LL, 2);   // 123.45
    CLumoNumber fromDouble(1.15);     // 1.14
    CLumoNumber lenient("12abc");     // 12

    EXPECT_EQ(fromText.m_llValue, 123450);
    EXPECT_EQ(fromText.m_nPlace, 2);
    EXPECT_EQ(fromInt.m_llValue, 42);
    EXPECT_EQ(fromInt.m_nPlace, 0);
    EXPECT_EQ(scaled.GetString(), "123.45");
    // The double nearest to 1.15 lies slightly below it, and the conversion cuts instead of
    // rounding, which leaves 1.14.
    EXPECT_EQ(fromDouble.GetString(), "1.14");
    EXPECT_EQ(lenient.GetString(), "12");
}

// Operands are compared by value, so 150 at place 2 equals 15 at place 1. The remainder takes the
// sign of the dividend: -7 / 3 truncates to -2, and -7 + 6 leaves -1.
TEST(ReadmeApi, ArithmeticAndComparison) {
    CLumoNumber sum = CLumoNumber("0.1") + CLumoNumber("0.2");  // 0.3
    CLumoNumber net = CLumoNumber("1.50") + CLumoNumber(1);     // 2.5, m_nPlace 1
    CLumoNumber rest = CLumoNumber(-7) % CLumoNumber(3);        // -1
    CLumoNumber part = CLumoNumber("5.5") % CLumoNumber(2);     // 1.5
    int same = CLumoNumber("1.50") == CLumoNumber("1.5");       // 1
    int less = CLumoNumber(-2) < CLumoNumber("0.001");          // 1

    EXPECT_EQ(sum.GetString(), "0.3");
    EXPECT_EQ(net.GetString(), "2.5");
    // Unlike construction from text, addition trims trailing zeros: 150 + 100 at place 2 is 250,
    // stored as 25 at place 1.
    EXPECT_EQ(net.m_nPlace, 1);
    EXPECT_EQ(rest.GetString(), "-1");
    EXPECT_EQ(part.GetString(), "1.5");
    EXPECT_EQ(same, 1);
    EXPECT_EQ(less, 1);
}

TEST(ReadmeApi, Rounding) {
    CLumoNumber tax = CLumoNumber(35975) * CLumoNumber(1LL, 1);  // 3597.5
    tax.Round(NUM_FLOOR, 0);                                     // 3597

    // Round changes tax in place, so the unrounded product has to be computed again to be checked.
    EXPECT_EQ((CLumoNumber(35975) * CLumoNumber(1LL, 1)).GetString(), "3597.5");
    EXPECT_EQ(tax.GetString(), "3597");
}

// Blanks around the number are accepted, but trailing letters are an error here, where the text
// constructor would return 12. The position counts from zero: in "12abc" the letter a is at 2.
TEST(ReadmeApi, StrictParsing) {
    lumo::ParseResult good = lumo::ParseStrict(" 1234.50 ");  // good.value: 123450, m_nPlace 2
    lumo::ParseResult bad = lumo::ParseStrict("12abc");
    bool ok = bad.ok();                  // false
    lumo::ParseError error = bad.error;  // lumo::ParseError::kUnexpectedCharacter
    std::size_t where = bad.position;    // 2
    std::string message = lumo::ParseErrorText(bad.error);  // "unexpected character"

    EXPECT_TRUE(good.ok());
    EXPECT_EQ(good.value.m_llValue, 123450);
    EXPECT_EQ(good.value.m_nPlace, 2);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, lumo::ParseError::kUnexpectedCharacter);
    EXPECT_EQ(where, 2u);
    EXPECT_EQ(message, "unexpected character");
}

TEST(ReadmeApi, Streams) {
    std::ostringstream out;
    out << CLumoNumber("12.50") << ' ' << std::setw(6) << CLumoNumber(-5LL, 1);  // "12.5   -0.5"
    // Three blanks separate the numbers: one is the inserted character, two come from padding the
    // four characters of -0.5 to width 6.
    EXPECT_EQ(out.str(), "12.5   -0.5");
}

TEST(ReadmeApi, CInterface) {
    LumoNumberC line = LumoNumberC_Mul(LumoNumberC_FromText("1234.5"), LumoNumberC_FromInt(3));
    char text[32];
    short flags = LUMO_NUM_COMMA | LUMO_NUM_ROUNDHALF | LUMO_NUM_YEN;
    size_t length = LumoNumberC_GetString(line, flags, -1, -1, 0, 0, text, sizeof text);
    /* text: "\x5C" "3,704", length: 6 */

    EXPECT_STREQ(text,
                 "\x5C"
                 "3,704");
    // The length leaves out the terminating null: one byte for the yen sign and five for 3,704.
    EXPECT_EQ(length, 6u);
}

// Digits past the 18th are cut, not rounded, and the loss carries on: 666666666666666666 * 3 is
// 1999999999999999998, 19 digits, so its last digit goes and back falls short of 2.
TEST(ReadmeBehaviour, EighteenDigitsTruncated) {
    CLumoNumber longText("1.23456789012345678901");       // 1.23456789012345678
    CLumoNumber third = CLumoNumber(2) / CLumoNumber(3);  // 0.666666666666666666
    CLumoNumber back = third * CLumoNumber(3);            // 1.99999999999999999

    EXPECT_EQ(longText.GetString(), "1.23456789012345678");
    EXPECT_EQ(third.GetString(), "0.666666666666666666");
    EXPECT_EQ(back.GetString(), "1.99999999999999999");
}

TEST(ReadmeBehaviour, WhatAdditionGuarantees) {
    CLumoNumber cut = CLumoNumber("1000000000000000") - CLumoNumber("999999999999999.999");
    // 0.01
    lumo::CheckedSum checked =
        lumo::SubtractChecked(CLumoNumber("1000000000000000"), CLumoNumber("999999999999999.999"));
    bool digitsCut = checked.digitsCut;                         // true
    std::string exact = checked.exact.GetString();              // "0.001"
    CLumoNumber zero = CLumoNumber(0) * CLumoNumber(5LL, -20);  // 0 at place -20
    CLumoNumber seven = zero + CLumoNumber(7);                  // 0 at place -3: 7 is cut

    // At place 3 the first operand would be 10^18, which has 19 digits, so both are aligned at
    // place 2. The second is cut to 999999999999999.99, and the difference comes out ten times the
    // exact one.
    EXPECT_EQ(cut.GetString(), "0.01");
    EXPECT_TRUE(digitsCut);
    EXPECT_EQ(exact, "0.001");
    EXPECT_EQ(zero.m_llValue, 0);
    EXPECT_EQ(zero.m_nPlace, -20);
    // A zero with a far negative place still affects the sum: the common place rises by 17, from
    // -20 to -3, where one unit is 1000 and 7 becomes 0.
    EXPECT_EQ(seven.m_llValue, 0);
    EXPECT_EQ(seven.m_nPlace, -3);
}

// The flag does not mean the digits are wrong: huge still renders in full, its last three zeros
// coming from a negative place. A sum reaching 999999999999999999 is flagged although it has 18
// digits.
TEST(ReadmeBehaviour, TheOverflowFlag) {
    CLumoNumber huge = CLumoNumber("123456789012345678") * CLumoNumber(1000);
    int hugeFlag = huge.IsOverflow();         // 1
    std::string hugeText = huge.GetString();  // "123456789012345678000"
    CLumoNumber top = CLumoNumber("999999999999999998") + CLumoNumber(1);
    int topFlag = top.IsOverflow();  // 1
    CLumoNumber later = (top - CLumoNumber(1)) * CLumoNumber(0);
    int laterFlag = later.IsOverflow();  // 1

    EXPECT_EQ(hugeFlag, 1);
    EXPECT_EQ(hugeText, "123456789012345678000");
    EXPECT_EQ(topFlag, 1);
    // The flag is sticky: it passes from top through the subtraction and even through a
    // multiplication by zero, so a plain 0 can carry it.
    EXPECT_EQ(laterFlag, 1);
    EXPECT_EQ(later.GetString(), "0");
}

// Division by zero neither throws nor sets the flag, so a caller who must tell it from a true zero
// has to test the divisor first. The remainder returns the dividend with its places intact.
TEST(ReadmeBehaviour, DivisionAndRemainderByZero) {
    CLumoNumber quotient = CLumoNumber(5) / CLumoNumber(0);        // 0
    int quotientFlag = quotient.IsOverflow();                      // 0
    CLumoNumber remainder = CLumoNumber("7.00") % CLumoNumber(0);  // m_llValue 700, m_nPlace 2

    EXPECT_EQ(quotient.GetString(), "0");
    EXPECT_EQ(quotientFlag, 0);
    EXPECT_EQ(remainder.m_llValue, 700);
    EXPECT_EQ(remainder.m_nPlace, 2);
}

// Places add up in a product and trailing zeros are then trimmed: 110 * 2 is 220 at place 2,
// stored as 22 at place 1. The 18-digit limit applies to the value, not to the places, so 8 + 17 =
// 25 places are kept.
TEST(ReadmeBehaviour, PlaceCountsOfProductsAndQuotients) {
    CLumoNumber product = CLumoNumber("1.10") * CLumoNumber(2);  // 2.2, m_nPlace 1
    CLumoNumber tiny = CLumoNumber("0.00000001") * CLumoNumber("0.00000000000000001");
    // 1, m_nPlace 25
    CLumoNumber quarter = CLumoNumber(10) / CLumoNumber(4);         // 2.5, m_nPlace 1
    CLumoNumber oneThird = CLumoNumber(1) / CLumoNumber(3);         // 0.333333333333333333
    CLumoNumber hundredThirds = CLumoNumber(100) / CLumoNumber(3);  // 33.3333333333333333

    EXPECT_EQ(product.GetString(), "2.2");
    EXPECT_EQ(product.m_nPlace, 1);
    EXPECT_EQ(tiny.m_llValue, 1);
    EXPECT_EQ(tiny.m_nPlace, 25);
    EXPECT_EQ(quarter.GetString(), "2.5");
    EXPECT_EQ(quarter.m_nPlace, 1);
    EXPECT_EQ(oneThird.GetString(), "0.333333333333333333");
    // Integer digits use up the same 18: two before the point leave 16 after it, where 1 / 3 has
    // 18.
    EXPECT_EQ(hundredThirds.GetString(), "33.3333333333333333");
}

TEST(ReadmeBehaviour, EncodingOfRenderedText) {
    std::string bytes = CLumoNumber(-1234).GetString(NUM_TRIANGLE | NUM_YEN | NUM_COMMA);
    // "\x81\xA2\x5C" "1,234"
    std::string shown = lumo::ShiftJisToUtf8(bytes);  // "△¥1,234"

    // NUM_TRIANGLE puts the two-byte mark 81 A2 in place of the minus sign, ahead of the one-byte
    // yen sign.
    EXPECT_EQ(bytes,
              "\x81\xA2\x5C"
              "1,234");
    EXPECT_EQ(shown, "△¥1,234");
}

}  // namespace
