// Shift_JIS (code page 932) to UTF-8: the renderer's texts, the code page's character sets,
// bytes outside it, long texts, and every code against glibc's iconv conversion from CP932.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "LumoNumberText.h"
#include "text/ShiftJisBytes.h"

#if defined(__has_include)
#if __has_include(<iconv.h>) && defined(__GLIBC__)
#include <iconv.h>
#define LUMONUMBER_TEST_HAVE_GLIBC_ICONV 1
#endif
#endif

namespace {

using lumo::ShiftJisReading;

const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

struct Case {
    std::string sjis;
    std::string utf8;
};

TEST(ShiftJisToUtf8, ConvertsRenderedText) {
    const Case cases[] = {
        {"", ""},
        {"-1,234.50", "-1,234.50"},
        {"\x5C"
         "3,704",
         "\xC2\xA5"
         "3,704"},  // ¥3,704
        {"\x81\xA2\x5C"
         "1,234",
         "\xE2\x96\xB3\xC2\xA5"
         "1,234"},  // △¥1,234
        {"+\x5C"
         "1,000",
         "+\xC2\xA5"
         "1,000"},  // +¥1,000
        // －１，２３４．５
        {"\x81\x7C\x82\x50\x81\x43\x82\x51\x82\x52\x82\x53\x81\x44\x82\x54",
         "\xEF\xBC\x8D\xEF\xBC\x91\xEF\xBC\x8C\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94\xEF\xBC\x8E"
         "\xEF\xBC\x95"},
        // △￥１ and ＋￥０, with alignment spaces
        {"  \x81\xA2\x81\x8F\x82\x50", "  \xE2\x96\xB3\xEF\xBF\xA5\xEF\xBC\x91"},
        {"\x81\x7B\x81\x8F\x82\x4F ", "\xEF\xBC\x8B\xEF\xBF\xA5\xEF\xBC\x90 "},
        // ideographic space, Ａ, ｚ
        {"\x81\x40\x82\x60\x82\x9A", "\xE3\x80\x80\xEF\xBC\xA1\xEF\xBD\x9A"},
    };
    for (const Case& c : cases) {
        std::string out = "keep:";
        EXPECT_EQ(lumo::AppendShiftJisAsUtf8(c.sjis, out), 0u) << c.sjis;
        EXPECT_EQ(out, "keep:" + c.utf8);
        EXPECT_EQ(lumo::ShiftJisToUtf8(c.sjis), c.utf8);
    }
}

TEST(ShiftJisToUtf8, ConvertsEveryPartOfTheCodePage) {
    const Case cases[] = {
        {"\x8B\xE0\x8A\x7A", "金額"},            // JIS X 0208 level 1
        {"\x98\x9F\xEA\xA4", "弌熙"},            // first of level 2, last of JIS X 0208
        {"\x82\xA0\x83\x41\x81\x5B", "あアー"},  // hiragana, katakana, long vowel
        {"\xB1\xB2\xDE\xDF\xA1", "ｱｲﾞﾟ｡"},       // half-width katakana 0xA1..0xDF
        {"\x87\x40\x87\x54\x87\x8A", "①Ⅰ㈱"},    // NEC row 13
        {"\xED\x40\xEE\xEF", "纊ⅰ"},             // NEC-selected IBM extensions
        {"\xFA\x40\xFA\x5B\xFC\x4B", "ⅰ∵黑"},    // IBM extensions, to the last code
        {"\xF0\x40\xF9\xFC", "\uE000\uE757"},    // user-defined area, first and last
        {"\x81\x60\x81\x61\x81\x7C", "～∥－"},   // the code page's own choices
        {"\x81\x91\x81\x92\x81\xCA", "￠￡￢"},
        {"\x81\x5F\x81\x5C", "＼―"},
        {"~\x7F", "~\x7F"},
    };
    for (const Case& c : cases) {
        for (ShiftJisReading reading :
             {ShiftJisReading::kRenderedAmount, ShiftJisReading::kCodePage}) {
            std::string out;
            EXPECT_EQ(lumo::AppendShiftJisAsUtf8(c.sjis, out, reading), 0u) << c.utf8;
            EXPECT_EQ(out, c.utf8);
        }
    }
}

TEST(ShiftJisToUtf8, ReadsTheByte5CAsAsked) {
    const std::string text =
        "C:\x5C"
        "a\x5C\x5C"
        "b";
    EXPECT_EQ(lumo::ShiftJisToUtf8(text), "C:¥a¥¥b");
    EXPECT_EQ(lumo::ShiftJisToUtf8(text, ShiftJisReading::kRenderedAmount), "C:¥a¥¥b");
    EXPECT_EQ(lumo::ShiftJisToUtf8(text, ShiftJisReading::kCodePage), "C:\\a\\\\b");
    EXPECT_EQ(lumo::ShiftJisToUtf8(std::string("\0\x5C", 2)), std::string("\0\xC2\xA5", 3));
    // 0x5C as a trail byte is part of its character in both readings: 0x955C is 表.
    EXPECT_EQ(lumo::ShiftJisToUtf8("\x95\x5C"), "表");
    EXPECT_EQ(lumo::ShiftJisToUtf8("\x95\x5C", ShiftJisReading::kCodePage), "表");
    // The byte at each place of an eight-byte block of ASCII.
    for (std::size_t at = 0; at < 17; ++at) {
        std::string sjis(17, 'a');
        sjis[at] = '\x5C';
        std::string utf8(17, 'a');
        utf8.replace(at, 1, "¥");
        EXPECT_EQ(lumo::ShiftJisToUtf8(sjis), utf8) << at;
        EXPECT_EQ(lumo::ShiftJisToUtf8(sjis, ShiftJisReading::kCodePage), std::string(sjis)) << at;
    }
}

TEST(ShiftJisToUtf8, ReplacesEachCharacterOutsideTheCodePage) {
    const std::string r = kReplacement;
    const struct {
        std::string sjis;
        std::string utf8;
        std::size_t replaced;
    } cases[] = {
        {"\x85\x40", r, 1},  // a lead byte without characters: one character of two bytes
        {"\xEB\x9F\xEF\xFC", r + r, 2},
        {"\x81\xAD"
         "1",
         r + "1", 1},           // an empty cell of row 2
        {"\x82\x40", r, 1},     // row 3 before the digits
        {"\xFC\x4C", r, 1},     // after the last IBM extension
        {"\x85\x41", r, 1},     // the trail byte 'A' goes with the pair
        {"1\x81", "1" + r, 1},  // a lead byte at the end
        {"\x81"
         "1",
         r + "1", 1},                 // a lead byte before an invalid trail byte
        {"\x81\x7F", r + "\x7F", 1},  // 0x7F is no trail byte
        {"\x81\xFD", r + r, 2},       // nor is 0xFD, which is no character either
        {"\x80\xA0\xFD\xFE\xFF", r + r + r + r + r, 5},
        {"\x81\x81\x81", "\xEF\xBC\x9D" + r, 1},  // 0x81 0x81 is a pair (＝); the last 0x81 not
    };
    for (const auto& c : cases) {
        for (ShiftJisReading reading :
             {ShiftJisReading::kRenderedAmount, ShiftJisReading::kCodePage}) {
            std::string out = "x";
            EXPECT_EQ(lumo::AppendShiftJisAsUtf8(c.sjis, out, reading), c.replaced) << c.utf8;
            EXPECT_EQ(out, "x" + c.utf8);
        }
    }
}

// A seeded text of every kind of character and fault, as Shift_JIS characters with their
// UTF-8 forms one by one; a long text must convert as its characters do alone, whatever
// falls on the eight-byte blocks and on the steps in which the output grows.
TEST(ShiftJisToUtf8, LongTextsConvertAsTheirCharacters) {
    const char* const pieces[] = {"a",        "1234567890", "\x5C",     " ",        "\xB1",
                                  "\x82\xA0", "\x88\x9F",   "\x81\x7C", "\x87\x54", "\xFA\x40",
                                  "\xF0\x40", "\x85\x40",   "\x80",     "\xFF",     "~~~~~~~~~~~~"};
    for (ShiftJisReading reading : {ShiftJisReading::kRenderedAmount, ShiftJisReading::kCodePage}) {
        std::mt19937 random(20240513);
        std::string sjis;
        std::string expected;
        std::size_t expectedReplaced = 0;
        while (sjis.size() < 20000) {
            const std::string piece = pieces[random() % (sizeof pieces / sizeof pieces[0])];
            sjis += piece;
            expectedReplaced += lumo::AppendShiftJisAsUtf8(piece, expected, reading);
        }
        std::string out = "prefix";
        EXPECT_EQ(lumo::AppendShiftJisAsUtf8(sjis, out, reading), expectedReplaced);
        EXPECT_EQ(out, "prefix" + expected);
        // A lead byte on each side of the first step's end (4096 bytes), and one cut off at
        // the very end.
        for (std::size_t ascii = 4090; ascii < 4100; ++ascii) {
            const std::string text = std::string(ascii, 'a') + "\x88\x9F\x5C\x81";
            EXPECT_EQ(lumo::ShiftJisToUtf8(text, reading),
                      std::string(ascii, 'a') + "亜" +
                          (reading == ShiftJisReading::kCodePage ? "\\" : "¥") + kReplacement)
                << ascii;
        }
    }
}

// Random bytes, weighted towards the ambiguous ones (lead bytes that are also trail bytes, runs
// of them, bytes that are no character, 0x5C), in texts long enough for the 64-byte blocks of the
// fast loop and with lengths around their edges: the text must convert as its characters do
// one by one, the characters cut as the header says (a lead byte and a trail byte are one).
TEST(ShiftJisToUtf8, RandomBytesConvertAsTheirCharacters) {
    const unsigned char alphabet[] = {0x81, 0x82, 0x88, 0x9F, 0xE0, 0xEA, 0xFA, 0xFC, 0x85, 0xEF,
                                      0x40, 0x5C, 0x7E, 0x7F, 0x80, 0xA0, 0xA1, 0xB1, 0xDF, 0xFD,
                                      0xFF, 0x00, 0x20, 'a',  '1',  0x9E, 0xF0, 0xF9};
    std::mt19937 random(932);
    for (int round = 0; round < 300; ++round) {
        const std::size_t length =
            round < 100 ? 60u + static_cast<unsigned>(round) : random() % 5000;
        std::string sjis;
        for (std::size_t n = 0; n < length; ++n) {
            // Long stretches of ASCII too, so that copies of 16 bytes and more happen.
            if (random() % 16 == 0) {
                sjis.append(random() % 40, 'x');
            } else {
                sjis += static_cast<char>(alphabet[random() % sizeof alphabet]);
            }
        }
        for (ShiftJisReading reading :
             {ShiftJisReading::kRenderedAmount, ShiftJisReading::kCodePage}) {
            std::string expected = "prefix";
            std::size_t expectedReplaced = 0;
            for (std::size_t at = 0; at < sjis.size();) {
                const auto lead = static_cast<unsigned char>(sjis[at]);
                const bool pair =
                    lumo::detail::IsShiftJisLeadByte(lead) && at + 1 < sjis.size() &&
                    lumo::detail::IsShiftJisTrailByte(static_cast<unsigned char>(sjis[at + 1]));
                const std::size_t size = pair ? 2 : 1;
                expectedReplaced +=
                    lumo::AppendShiftJisAsUtf8(sjis.substr(at, size), expected, reading);
                at += size;
            }
            std::string out = "prefix";
            ASSERT_EQ(lumo::AppendShiftJisAsUtf8(sjis, out, reading), expectedReplaced) << round;
            ASSERT_EQ(out, expected) << round;
        }
    }
}

TEST(ShiftJisToUtf8, ConvertsEverythingGetStringRenders) {
    // Every mark and every character class of the renderer, half-width and full-width.
    const short marks[] = {
        0,        NUM_COMMA,    NUM_YEN,
        NUM_PLUS, NUM_TRIANGLE, NUM_COMMA | NUM_YEN | NUM_PLUS | NUM_TRIANGLE | NUM_DECFILL};
    const char* values[] = {"0", "1234567.891", "-1234567.5", "-0.004", "999999999999999999"};
    for (const char* text : values) {
        for (short flags : marks) {
            for (short width : {short{-1}, short{30}}) {
                for (short zenkaku : {short{0}, NUM_ZENKAKU}) {
                    const short all = static_cast<short>(flags | zenkaku | NUM_CENTER);
                    const std::string sjis = CLumoNumber(text).GetString(all, width, -1, 2);
                    std::string utf8;
                    EXPECT_EQ(lumo::AppendShiftJisAsUtf8(sjis, utf8), 0u) << text << ' ' << all;
                    EXPECT_GE(utf8.size(), sjis.size()) << text << ' ' << all;
                    const lumo::EncodeResult back = lumo::Utf8ToShiftJis(utf8);
                    EXPECT_TRUE(back.ok()) << text << ' ' << all;
                    EXPECT_EQ(back.text, sjis) << text << ' ' << all;
                }
            }
        }
    }
}

#if defined(LUMONUMBER_TEST_HAVE_GLIBC_ICONV)

// glibc's conversion of one CP932 character to UTF-8; empty when it has none.
class GlibcCp932 {
public:
    GlibcCp932() : cd_(iconv_open("UTF-8", "CP932")) {}
    ~GlibcCp932() {
        if (ok()) {
            iconv_close(cd_);
        }
    }
    GlibcCp932(const GlibcCp932&) = delete;
    GlibcCp932& operator=(const GlibcCp932&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    std::string Convert(const std::string& sjis) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::vector<char> in(sjis.begin(), sjis.end());
        char out[16];
        char* inPtr = in.data();
        char* outPtr = out;
        std::size_t inLeft = in.size();
        std::size_t outLeft = sizeof out;
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0) {
            return std::string();
        }
        return std::string(out, static_cast<std::size_t>(outPtr - out));
    }

private:
    iconv_t cd_;
};

std::string Hex(const std::string& bytes) {
    std::string hex;
    for (char byte : bytes) {
        char two[3];
        std::snprintf(two, sizeof two, "%02X",
                      static_cast<unsigned>(static_cast<unsigned char>(byte)));
        hex += two;
    }
    return hex;
}

// Every single byte, and every lead byte with every byte after it: where glibc has a character,
// both readings give it, but for the one intended difference; where glibc has none, one
// U+FFFD for the pair when its second byte is a trail byte.
TEST(ShiftJisToUtf8, AgreesWithGlibcCp932OnEveryCode) {
    GlibcCp932 glibc;
    ASSERT_TRUE(glibc.ok()) << "glibc has no CP932 converter (gconv modules missing)";
    // The one intended difference: in the reading of rendered amounts 0x5C is the yen mark.
    EXPECT_EQ(glibc.Convert("\x5C"), "\\");
    EXPECT_EQ(lumo::ShiftJisToUtf8("\x5C"), "¥");
    EXPECT_EQ(lumo::ShiftJisToUtf8("\x5C", ShiftJisReading::kCodePage), "\\");
    // Choices of the code page that glibc shares and the library keeps.
    EXPECT_EQ(glibc.Convert("\x7E"), "~");
    EXPECT_EQ(glibc.Convert("\x81\x7C"), "－");

    for (int byte = 0; byte <= 0xFF; ++byte) {
        const std::string sjis(1, static_cast<char>(byte));
        const std::string want = glibc.Convert(sjis);
        for (ShiftJisReading reading :
             {ShiftJisReading::kRenderedAmount, ShiftJisReading::kCodePage}) {
            std::string ours;
            const std::size_t replaced = lumo::AppendShiftJisAsUtf8(sjis, ours, reading);
            if (byte == 0x5C && reading == ShiftJisReading::kRenderedAmount) {
                continue;
            }
            if (want.empty()) {
                EXPECT_EQ(replaced, 1u) << Hex(sjis);
                EXPECT_EQ(ours, kReplacement) << Hex(sjis);
            } else {
                EXPECT_EQ(replaced, 0u) << Hex(sjis);
                EXPECT_EQ(ours, want) << Hex(sjis);
            }
        }
    }

    std::size_t mapped = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead <= 0xDF) {
            continue;
        }
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) {
                continue;
            }
            const std::string sjis{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string want = glibc.Convert(sjis);
            for (ShiftJisReading reading :
                 {ShiftJisReading::kRenderedAmount, ShiftJisReading::kCodePage}) {
                std::string ours;
                const std::size_t replaced = lumo::AppendShiftJisAsUtf8(sjis, ours, reading);
                EXPECT_EQ(ours, want.empty() ? kReplacement : want) << Hex(sjis);
                EXPECT_EQ(replaced, want.empty() ? 1u : 0u) << Hex(sjis);
            }
            if (!want.empty()) {
                ++mapped;
            }
        }
    }
    // JIS X 0208 (6879), NEC row 13 (83), the NEC-selected (374) and the IBM extensions (388),
    // and the user-defined area (1880): the whole code page, not a part that glibc happens to
    // share.
    EXPECT_EQ(mapped, 6879u + 83 + 374 + 388 + 1880);
}

#endif  // LUMONUMBER_TEST_HAVE_GLIBC_ICONV

}  // namespace
