// Kanji numerals: every style against written-out examples (as Shift_JIS bytes from a table of
// this test, independent of the library's), rounding, failures, and the way back through
// ParseFormatted over seeded random values of every digit count.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>

#include "LumoNumberText.h"
#include "support/RecordTestSupport.h"

namespace {

using lumo::KanjiError;
using lumo::KanjiStyle;
using lumo::ToKanji;

// The characters of kanji numerals: UTF-8 and code page 932 (as iconv's CP932 writes them).
struct CodePair {
    const char* utf8;
    const char* sjis;
};
const CodePair kCodes[] = {
    {"〇", "\x81\x5A"}, {"一", "\x88\xEA"}, {"二", "\x93\xF1"}, {"三", "\x8E\x4F"},
    {"四", "\x8E\x6C"}, {"五", "\x8C\xDC"}, {"六", "\x98\x5A"}, {"七", "\x8E\xB5"},
    {"八", "\x94\xAA"}, {"九", "\x8B\xE3"}, {"十", "\x8F\x5C"}, {"百", "\x95\x53"},
    {"千", "\x90\xE7"}, {"万", "\x96\x9C"}, {"億", "\x89\xAD"}, {"兆", "\x92\x9B"},
    {"京", "\x8B\x9E"}, {"零", "\x97\xEB"}, {"壱", "\x88\xEB"}, {"弐", "\x93\xF3"},
    {"参", "\x8E\x51"}, {"伍", "\x8C\xDE"}, {"拾", "\x8F\x45"}, {"萬", "\xE4\xDD"},
    {"阡", "\xE8\x94"}, {"点", "\x93\x5F"}, {"・", "\x81\x45"}, {"マ", "\x83\x7D"},
    {"イ", "\x83\x43"}, {"ナ", "\x83\x69"}, {"ス", "\x83\x58"}, {"△", "\x81\xA2"},
    {"金", "\x8B\xE0"}, {"円", "\x89\x7E"}, {"也", "\x96\xE7"},
};

// UTF-8 text of the characters above (and ASCII) as Shift_JIS.
std::string Sjis(const std::string& utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out += utf8[i++];
            continue;
        }
        bool found = false;
        for (const CodePair& code : kCodes) {
            const std::string piece = code.utf8;
            if (utf8.compare(i, piece.size(), piece) == 0) {
                out += code.sjis;
                i += piece.size();
                found = true;
                break;
            }
        }
        if (!found) {
            ADD_FAILURE() << "no Shift_JIS code in the test's table at " << i << " of " << utf8;
            return out;
        }
    }
    return out;
}

// Shift_JIS text of the characters above (and ASCII but 0x5C) as UTF-8.
std::string Utf8(const std::string& sjis) {
    std::string out;
    std::size_t i = 0;
    while (i < sjis.size()) {
        if (static_cast<unsigned char>(sjis[i]) < 0x80) {
            out += sjis[i++];
            continue;
        }
        bool found = false;
        for (const CodePair& code : kCodes) {
            if (i + 1 < sjis.size() && sjis.compare(i, 2, code.sjis) == 0) {
                out += code.utf8;
                i += 2;
                found = true;
                break;
            }
        }
        if (!found) {
            ADD_FAILURE() << "unknown Shift_JIS pair at byte " << i;
            return out;
        }
    }
    return out;
}

struct KanjiCase {
    const char* value;
    KanjiStyle style;
    short flags;
    short position;
    const char* text;  // UTF-8
};

constexpr KanjiStyle kPlain = KanjiStyle::kPlain;
constexpr KanjiStyle kFinancial = KanjiStyle::kFinancial;
constexpr KanjiStyle kDigits = KanjiStyle::kDigits;
constexpr KanjiStyle kReceipt = KanjiStyle::kReceipt;

TEST(ToKanji, WritesEachStyle) {
    const KanjiCase cases[] = {
        {"0", kPlain, 0, 0, "〇"},
        {"7", kPlain, 0, 0, "七"},
        {"10", kPlain, 0, 0, "十"},
        {"11", kPlain, 0, 0, "十一"},
        {"110", kPlain, 0, 0, "百十"},
        {"1001", kPlain, 0, 0, "千一"},
        {"10000", kPlain, 0, 0, "一万"},
        {"10010", kPlain, 0, 0, "一万十"},
        {"11000000", kPlain, 0, 0, "千百万"},
        {"100010001", kPlain, 0, 0, "一億一万一"},
        {"2026", kPlain, 0, 0, "二千二十六"},
        {"12345", kPlain, 0, 0, "一万二千三百四十五"},
        {"1000000000000", kPlain, 0, 0, "一兆"},
        {"10000000000000000", kPlain, 0, 0, "一京"},
        {"123456789012345678", kPlain, 0, 0,
         "十二京三千四百五十六兆七千八百九十億千二百三十四万五千六百七十八"},
        {"3.14", kPlain, 0, 0, "三・一四"},
        {"1234.05", kPlain, 0, 0, "千二百三十四・〇五"},
        {"0.5", kPlain, 0, 0, "〇・五"},
        {"1.500", kPlain, 0, 0, "一・五"},
        {"0.000", kPlain, 0, 0, "〇"},
        {"-12345", kPlain, 0, 0, "マイナス一万二千三百四十五"},
        {"-12345", kPlain, NUM_TRIANGLE, 0, "△一万二千三百四十五"},
        {"-0.5", kPlain, 0, 0, "マイナス〇・五"},

        {"0", kFinancial, 0, 0, "零"},
        {"10", kFinancial, 0, 0, "拾"},
        {"11", kFinancial, 0, 0, "拾壱"},
        {"100", kFinancial, 0, 0, "壱百"},
        {"110", kFinancial, 0, 0, "壱百拾"},
        {"1001", kFinancial, 0, 0, "壱千壱"},
        {"10000", kFinancial, 0, 0, "壱萬"},
        {"100000", kFinancial, 0, 0, "拾萬"},
        {"11000000", kFinancial, 0, 0, "壱千壱百萬"},
        {"2026", kFinancial, 0, 0, "弐千弐拾六"},
        {"12345", kFinancial, 0, 0, "壱萬弐千参百四拾伍"},
        {"999999999999999999", kFinancial, 0, 0,
         "九拾九京九千九百九拾九兆九千九百九拾九億九千九百九拾九萬九千九百九拾九"},
        {"3.14", kFinancial, 0, 0, "参点壱四"},
        {"0.5", kFinancial, 0, 0, "零点伍"},
        {"-3.14", kFinancial, NUM_TRIANGLE, 0, "△参点壱四"},

        {"2026", kDigits, 0, 0, "二〇二六"},
        {"0", kDigits, 0, 0, "〇"},
        {"1000", kDigits, 0, 0, "一〇〇〇"},
        {"3.14", kDigits, 0, 0, "三・一四"},
        {"-0.05", kDigits, 0, 0, "マイナス〇・〇五"},

        {"12345", kReceipt, 0, 0, "金壱萬弐千参百四拾伍円也"},
        {"0", kReceipt, 0, 0, "金零円也"},
        {"12345.00", kReceipt, 0, 0, "金壱萬弐千参百四拾伍円也"},

        // Rounding first, as Round does at the same position.
        {"1234.5678", kPlain, NUM_ROUNDHALF, -2, "千二百三十四・五七"},
        {"1234.5641", kPlain, NUM_ROUNDUP, -2, "千二百三十四・五七"},
        {"-1.99", kPlain, NUM_FLOOR, 0, "マイナス一"},
        {"1234.5678", kPlain, 0, -2, "千二百三十四・五六七八"},  // no bit: nothing changes
        {"1234567", kPlain, NUM_FLOOR, 3, "百二十三万四千"},
        {"1234567", kPlain, NUM_ROUNDHALF, 3, "百二十三万五千"},
        {"1234.5", kReceipt, NUM_ROUNDHALF, 0, "金壱千弐百参拾伍円也"},
        {"-0.4", kPlain, NUM_ROUNDHALF, 0, "〇"},  // no sign on a zero
        {"9999.5", kFinancial, NUM_ROUNDUP, 0, "壱萬"},
    };
    for (const KanjiCase& c : cases) {
        const lumo::KanjiResult r = ToKanji(CLumoNumber(c.value), c.style, c.flags, c.position);
        EXPECT_TRUE(r.ok()) << c.value;
        EXPECT_EQ(r.text, Sjis(c.text)) << c.value << " style " << static_cast<int>(c.style)
                                        << ": got " << Utf8(r.text) << ", want " << c.text;
    }
}

// Records of integer parts beyond 18 digits: a flagged record of the overflow form, or a
// 19-digit value from the double constructor.
CLumoNumber Raw(long long value, int place, int flag) {
    CLumoNumber n;
    n.m_llValue = value;
    n.m_nPlace = place;
    n.m_nOverflow = flag;
    return n;
}

TEST(ToKanji, WritesIntegerPartsUpToTwentyDigitsAndFailsBeyond) {
    EXPECT_EQ(ToKanji(CLumoNumber(1e18)).text, Sjis("百京"));
    EXPECT_EQ(ToKanji(Raw(-9223372036854775807LL - 1, 0, 0)).text,
              Sjis("マイナス九百二十二京三千三百七十二兆三百六十八億五千四百七十七万五千八百八"));
    EXPECT_EQ(ToKanji(Raw(999999999999999999LL, -2, 1), kFinancial).text,
              Sjis("九千九百九拾九京九千九百九拾九兆九千九百九拾九億九千九百九拾九萬九千九百"));
    std::string zeros;       // 19 of them
    std::string daijiZeros;  // 20
    for (int i = 0; i < 19; ++i) {
        zeros += "〇";
        daijiZeros += "零";
    }
    daijiZeros += "零";
    EXPECT_EQ(ToKanji(Raw(1, -19, 1), kDigits).text, Sjis("一" + zeros));
    EXPECT_EQ(ToKanji(Raw(1, 20, 0)).text, Sjis("〇・" + zeros + "一"));
    EXPECT_EQ(ToKanji(Raw(-5, 21, 0), kFinancial).text, Sjis("マイナス零点" + daijiZeros + "伍"));

    const CLumoNumber beyond[] = {Raw(100000000000000000LL, -3, 1), Raw(1, -20, 1),
                                  Raw(-123, -18, 1)};
    for (const CLumoNumber& n : beyond) {
        for (const KanjiStyle style : {kPlain, kFinancial, kDigits, kReceipt}) {
            const lumo::KanjiResult r = ToKanji(n, style);
            EXPECT_EQ(r.error, KanjiError::kTooLarge) << n.m_llValue << " at " << n.m_nPlace;
            EXPECT_TRUE(r.text.empty());
        }
    }
    // The largest ones read back as the numbers written.
    const CLumoNumber edges[] = {CLumoNumber(1e18), Raw(999999999999999999LL, -2, 1),
                                 Raw(-1, -19, 1), Raw(123456789012345678LL, -2, 1)};
    for (const CLumoNumber& n : edges) {
        for (const KanjiStyle style : {kPlain, kFinancial, kDigits}) {
            const lumo::ParseResult back = lumo::ParseFormatted(ToKanji(n, style).text);
            EXPECT_TRUE(back.ok() && CanonicalText(back.value) == CanonicalText(n))
                << n.m_llValue << " at " << n.m_nPlace << ", style " << static_cast<int>(style)
                << ": error " << static_cast<int>(back.error) << " at " << back.position;
        }
    }
    // Rounding that carries into a 21st digit fails too.
    CLumoNumber top = Raw(999999999999999999LL, -2, 1);
    EXPECT_EQ(ToKanji(top, kPlain, NUM_ROUNDUP, 19).error, KanjiError::kTooLarge);
}

// A fraction of more than kMaxKanjiFractionDigits digits is refused, so that a record built
// with a place count near the int range cannot make a text of gigabytes; the longest one
// allowed is written whole, and rounding that brings a record within it is honoured.
TEST(ToKanji, FractionsAreBounded) {
    const int most = lumo::kMaxKanjiFractionDigits;
    for (const KanjiStyle style : {kPlain, KanjiStyle::kFinancial, KanjiStyle::kDigits}) {
        const lumo::KanjiResult longest = ToKanji(Raw(7, most, 0), style);
        ASSERT_TRUE(longest.ok());
        EXPECT_EQ(longest.text.size(), 2u * (1 + 1 + static_cast<std::size_t>(most)));
        for (const int place : {most + 1, 5000, 2147483647}) {
            const lumo::KanjiResult r = ToKanji(Raw(7, place, 0), style);
            EXPECT_EQ(r.error, KanjiError::kTooManyPlaces) << place;
            EXPECT_TRUE(r.text.empty());
        }
    }
    // Trailing zeros do not count, and rounding first can bring a record within the bound.
    EXPECT_TRUE(ToKanji(Raw(70, most + 1, 0), kPlain).ok());
    EXPECT_EQ(ToKanji(Raw(7, 2147483647, 0), kPlain, NUM_ROUNDUP, -2).text, Sjis("〇・〇一"));
}

TEST(ToKanji, ReceiptFormTakesWholeAmountsOfZeroOrMoreOnly) {
    const struct {
        const char* value;
        short flags;
        short position;
    } refused[] = {{"-1", 0, 0}, {"0.5", 0, 0}, {"-0.6", NUM_ROUNDHALF, 0}, {"12.34", 0, -1}};
    for (const auto& c : refused) {
        const lumo::KanjiResult r = ToKanji(CLumoNumber(c.value), kReceipt, c.flags, c.position);
        EXPECT_EQ(r.error, KanjiError::kNotWholeAmount) << c.value;
        EXPECT_TRUE(r.text.empty()) << c.value;
        EXPECT_FALSE(r.ok());
    }
    // Rounded to a whole amount first, it is written.
    EXPECT_EQ(ToKanji(CLumoNumber("0.4"), kReceipt, NUM_FLOOR, 0).text, Sjis("金零円也"));
}

// The library's Shift_JIS to UTF-8 conversion reads every character of the numerals as the
// table of this test has it.
TEST(ToKanji, ConvertsToUtf8ThroughTheLibrary) {
    for (const CodePair& code : kCodes) {
        EXPECT_EQ(lumo::ShiftJisToUtf8(code.sjis), code.utf8);
    }
    EXPECT_EQ(lumo::ShiftJisToUtf8(ToKanji(CLumoNumber("-1234.05")).text),
              "マイナス千二百三十四・〇五");
    EXPECT_EQ(lumo::ShiftJisToUtf8(ToKanji(CLumoNumber(12345), kReceipt).text),
              "金壱萬弐千参百四拾伍円也");
}

// The canonical text of a parse result's value or error, to compare two readings.
std::string Reading(const lumo::ParseResult& r) {
    if (!r.ok()) {
        return "error " + std::to_string(static_cast<int>(r.error));
    }
    return std::to_string(r.value.m_llValue) + " at " + std::to_string(r.value.m_nPlace);
}

// Every record that ToKanji writes, of up to 20 integer digits, reads back in every style, in
// Shift_JIS and in UTF-8, as the same number, and as the record that ParseStrict reads from
// the value's plain digits.
TEST(ToKanji, ReadsBackThroughParseFormatted) {
    std::mt19937_64 random(1312);
    for (int round = 0; round < 20000; ++round) {
        const int digits = 1 + round % 18;
        long long magnitude = 1;
        for (int d = 1; d < digits; ++d) {
            magnitude *= 10;
        }
        magnitude +=
            static_cast<long long>(random() % static_cast<unsigned long long>(9 * magnitude));
        if (random() % 8 == 0) {
            magnitude = magnitude / 10 * 10;  // more zeros, for empty groups and units
        }
        const int place = static_cast<int>(random() % static_cast<unsigned>(digits + 5)) - 4;
        const bool negative = random() % 3 == 0;
        const CLumoNumber n = Raw(negative ? -magnitude : magnitude, place, place < 0 ? 1 : 0);
        const lumo::ParseResult plain = lumo::ParseStrict(n.GetString());
        long long unit = 1;
        for (int p = 0; p < place; ++p) {
            unit *= 10;
        }
        const bool whole = magnitude % unit == 0;

        for (const KanjiStyle style : {kPlain, kFinancial, kDigits, kReceipt}) {
            const lumo::KanjiResult kanji = ToKanji(n, style);
            if (place < 0 && digits - place > 20) {
                ASSERT_EQ(kanji.error, KanjiError::kTooLarge) << n.GetString();
                continue;
            }
            if (style == kReceipt && (n.m_llValue < 0 || !whole)) {
                ASSERT_EQ(kanji.error, KanjiError::kNotWholeAmount) << n.GetString();
                continue;
            }
            ASSERT_TRUE(kanji.ok()) << n.GetString();
            const lumo::ParseResult sjis = lumo::ParseFormatted(kanji.text);
            ASSERT_TRUE(sjis.ok()) << n.GetString() << " as " << Utf8(kanji.text) << ": error "
                                   << static_cast<int>(sjis.error) << " at " << sjis.position;
            ASSERT_EQ(CanonicalText(sjis.value), CanonicalText(n)) << Utf8(kanji.text);
            ASSERT_EQ(Reading(sjis), Reading(plain)) << n.GetString() << " as " << Utf8(kanji.text);
            const lumo::ParseResult utf8 =
                lumo::ParseFormatted(Utf8(kanji.text), lumo::TextEncoding::kUtf8);
            ASSERT_EQ(Reading(utf8), Reading(sjis)) << Utf8(kanji.text);
        }
    }
}

}  // namespace
