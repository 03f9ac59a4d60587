// Shift_JIS to UTF-8: the renderer's texts, bytes outside the mapping, and the whole mapping
// against glibc's iconv conversion from SHIFT_JIS.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "LumoNumberText.h"

#if defined(__has_include)
#if __has_include(<iconv.h>) && defined(__GLIBC__)
#include <iconv.h>
#define LUMONUMBER_TEST_HAVE_GLIBC_ICONV 1
#endif
#endif

namespace {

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

TEST(ShiftJisToUtf8, ReplacesEachCharacterOutsideTheMapping) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    const struct {
        std::string sjis;
        std::string utf8;
        std::size_t replaced;
    } cases[] = {
        {"\x88\x9F", r, 1},  // a kanji: one character of two bytes
        {"\x81\xA3"
         "1",
         r + "1", 1},           // row 2 beyond the triangle
        {"\x82\x40", r, 1},     // row 3 before the digits
        {"1\x81", "1" + r, 1},  // a lead byte at the end
        {"\x81"
         "1",
         r + "1", 1},                 // a lead byte before an invalid trail byte
        {"\x81\x7F", r + "\x7F", 1},  // 0x7F is no trail byte
        {"\x80\xA0\xB1\xDF\xFD\xFF", r + r + r + r + r + r, 6},
        {"\x81\x81\xA2", "\xEF\xBC\x9D" + r, 1},  // 0x81 0x81 is a pair (＝); 0xA2 alone is not
        {std::string("\0\x5C", 2), std::string("\0\xC2\xA5", 3), 0},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(lumo::AppendShiftJisAsUtf8(c.sjis, out), c.replaced) << c.utf8;
        EXPECT_EQ(out, c.utf8);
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
                }
            }
        }
    }
}

#if defined(LUMONUMBER_TEST_HAVE_GLIBC_ICONV)

// glibc's conversion of one Shift_JIS character to UTF-8; empty when it has none.
class GlibcShiftJis {
public:
    GlibcShiftJis() : cd_(iconv_open("UTF-8", "SHIFT_JIS")) {}
    ~GlibcShiftJis() {
        if (ok()) {
            iconv_close(cd_);
        }
    }
    GlibcShiftJis(const GlibcShiftJis&) = delete;
    GlibcShiftJis& operator=(const GlibcShiftJis&) = delete;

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

std::string Utf8(const char* bytes) {
    return std::string(bytes);
}

// Every character of the mapping, as Shift_JIS.
std::vector<std::string> MappedCharacters() {
    std::vector<std::string> all;
    for (int byte = 0x00; byte <= 0x7F; ++byte) {
        all.emplace_back(1, static_cast<char>(byte));
    }
    auto add = [&all](int lead, int first, int last) {
        for (int trail = first; trail <= last; ++trail) {
            if (trail != 0x7F) {
                all.push_back({static_cast<char>(lead), static_cast<char>(trail)});
            }
        }
    };
    add(0x81, 0x40, 0x9E);  // row 1
    add(0x81, 0xA2, 0xA2);  // the triangle
    add(0x82, 0x4F, 0x58);  // digits
    add(0x82, 0x60, 0x79);  // upper-case letters
    add(0x82, 0x81, 0x9A);  // lower-case letters
    return all;
}

TEST(ShiftJisToUtf8, AgreesWithGlibcIconvExceptWhereDocumented) {
    GlibcShiftJis glibc;
    ASSERT_TRUE(glibc.ok()) << "glibc has no SHIFT_JIS converter (gconv modules missing)";
    // The two documented differences, both outside glibc's own choices for ASCII and row 1.
    EXPECT_EQ(glibc.Convert("\x7E"), Utf8("\xE2\x80\xBE"));       // U+203E
    EXPECT_EQ(lumo::ShiftJisToUtf8("\x7E"), "~");                 // U+007E
    EXPECT_EQ(glibc.Convert("\x81\x7C"), Utf8("\xE2\x88\x92"));   // U+2212
    EXPECT_EQ(lumo::ShiftJisToUtf8("\x81\x7C"), "\xEF\xBC\x8D");  // U+FF0D
    // And the yen byte, which both read as U+00A5.
    EXPECT_EQ(glibc.Convert("\x5C"), Utf8("\xC2\xA5"));

    std::size_t compared = 0;
    for (const std::string& sjis : MappedCharacters()) {
        if (sjis == "\x7E" || sjis == "\x81\x7C") {
            continue;
        }
        std::string ours;
        ASSERT_EQ(lumo::AppendShiftJisAsUtf8(sjis, ours), 0u);
        EXPECT_EQ(ours, glibc.Convert(sjis))
            << std::hex << (static_cast<unsigned>(static_cast<unsigned char>(sjis[0])))
            << (sjis.size() > 1 ? static_cast<unsigned>(static_cast<unsigned char>(sjis[1])) : 0u);
        ++compared;
    }
    EXPECT_EQ(compared, 128u - 1 + 94 + 1 + 10 + 26 + 26 - 1);

    // Nothing beyond the mapping in the two lead bytes it uses is given a character that
    // glibc would read otherwise: every other pair becomes U+FFFD.
    for (int lead = 0x81; lead <= 0x82; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string sjis{static_cast<char>(lead), static_cast<char>(trail)};
            std::string ours;
            const std::size_t replaced = lumo::AppendShiftJisAsUtf8(sjis, ours);
            if (replaced == 0 && sjis != "\x81\x7C") {
                EXPECT_EQ(ours, glibc.Convert(sjis)) << lead << ' ' << trail;
            }
        }
    }
}

#endif  // LUMONUMBER_TEST_HAVE_GLIBC_ICONV

}  // namespace
