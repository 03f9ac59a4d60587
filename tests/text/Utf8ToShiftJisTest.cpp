// UTF-8 to Shift_JIS (code page 932): the characters of the code page and the codes chosen for
// characters with two codes or with a look-alike, malformed UTF-8 and characters the code page
// lacks with their positions, long texts, and every code point against glibc's iconv.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "LumoNumberText.h"
#include "text/Utf8.h"

#if defined(__has_include)
#if __has_include(<iconv.h>) && defined(__GLIBC__)
#include <iconv.h>
#define LUMONUMBER_TEST_HAVE_GLIBC_ICONV 1
#endif
#endif

namespace {

using lumo::EncodeError;
using lumo::ShiftJisReading;

std::string Code(unsigned code) {
    if (code < 0x100) {
        return std::string(1, static_cast<char>(code));
    }
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

struct Case {
    std::string utf8;
    std::string sjis;
};

TEST(Utf8ToShiftJis, ConvertsTheCodePage) {
    const Case cases[] = {
        {"", ""},
        {"-1,234.50 ~", "-1,234.50 ~"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"¥3,704",
         "\x5C"
         "3,704"},
        {"△¥1,234",
         "\x81\xA2\x5C"
         "1,234"},
        {"－１，２３４．５", "\x81\x7C\x82\x50\x81\x43\x82\x51\x82\x52\x82\x53\x81\x44\x82\x54"},
        {"金額 ｶﾝ",
         "\x8B\xE0\x8A\x7A "
         "\xB6\xDD"},
        {"表示", "\x95\x5C\x8E\xA6"},  // 0x5C as a trail byte
        {"弌熙", "\x98\x9F\xEA\xA4"},
        {"あアー｡ﾟ", "\x82\xA0\x83\x41\x81\x5B\xA1\xDF"},
        {"①㈱纊", "\x87\x40\x87\x8A\xFA\x5C"},  // 纊: 0xFA5C over 0xED40
        {"\uE000\uE757", "\xF0\x40\xF9\xFC"},
        {"～∥￠￡￢＼―", "\x81\x60\x81\x61\x81\x91\x81\x92\x81\xCA\x81\x5F\x81\x5C"},
    };
    for (const Case& c : cases) {
        const lumo::EncodeResult result = lumo::Utf8ToShiftJis(c.utf8);
        EXPECT_TRUE(result.ok()) << c.utf8;
        EXPECT_EQ(result.error, EncodeError::kNone);
        EXPECT_EQ(result.position, 0u);
        EXPECT_EQ(result.text, c.sjis) << c.utf8;
        std::string out = "keep:";
        EXPECT_EQ(lumo::AppendUtf8AsShiftJis(c.utf8, out), std::string::npos) << c.utf8;
        EXPECT_EQ(out, "keep:" + c.sjis);
    }
}

// The library's choices for characters that share a code, as the header lists them.
TEST(Utf8ToShiftJis, WritesLookAlikesWithTheirCodes) {
    const Case cases[] = {
        {"\\", "\x5C"},      // U+005C, the code page's own reading of 0x5C
        {"¥", "\x5C"},       // U+00A5, the yen mark of NUM_YEN
        {"‾", "\x7E"},       // U+203E
        {"−", "\x81\x7C"},   // U+2212, as U+FF0D
        {"—", "\x81\x5C"},   // U+2014, as U+2015
        {"〜", "\x81\x60"},  // U+301C, as U+FF5E
        {"‖", "\x81\x61"},   // U+2016, as U+2225
        {"¢£¬", "\x81\x91\x81\x92\x81\xCA"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lumo::Utf8ToShiftJis(c.utf8).text, c.sjis) << c.utf8;
    }
}

// Where the code page has two or three codes for a character, Windows writes the JIS X 0208
// code, then NEC row 13, then the IBM extensions (0xFA..0xFC) over the NEC-selected IBM
// extensions (0xED..0xEE). The groups are found from the forward conversion of every code.
TEST(Utf8ToShiftJis, WritesTheCodeWindowsWritesForDuplicates) {
    const Case named[] = {
        {"∵", "\x81\xE6"},   // 0x81E6, 0x879A, 0xFA5B
        {"≒", "\x81\xE0"},   // 0x81E0, 0x8790
        {"￢", "\x81\xCA"},  // 0x81CA, 0xEEF9, 0xFA54
        {"Ⅰ", "\x87\x54"},   // 0x8754, 0xFA4A
        {"№", "\x87\x82"},   // 0x8782, 0xFA59
        {"ⅰ", "\xFA\x40"},   // 0xEEEF, 0xFA40
        {"黑", "\xFC\x4B"},  // 0xEEEC, 0xFC4B
        {"＇", "\xFA\x56"},  // 0xEEFB, 0xFA56
    };
    for (const Case& c : named) {
        EXPECT_EQ(lumo::Utf8ToShiftJis(c.utf8).text, c.sjis) << c.utf8;
    }

    auto rank = [](unsigned code) {
        const unsigned lead = code >> 8;
        if (lead == 0x87) {
            return 1;
        }
        if (lead >= 0xFA && lead <= 0xFC) {
            return 2;
        }
        if (lead == 0xED || lead == 0xEE) {
            return 3;
        }
        return 0;
    };
    std::map<std::string, std::vector<unsigned>> codesOf;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            std::string utf8;
            if (lumo::AppendShiftJisAsUtf8(Code(lead << 8 | trail), utf8,
                                           ShiftJisReading::kCodePage) == 0) {
                codesOf[utf8].push_back(lead << 8 | trail);
            }
        }
    }
    std::size_t duplicates = 0;
    for (const auto& [utf8, codes] : codesOf) {
        unsigned best = codes.front();
        for (unsigned code : codes) {
            if (rank(code) < rank(best)) {
                best = code;
            }
        }
        // One rank per group: no character has two codes of one kind.
        for (unsigned code : codes) {
            EXPECT_TRUE(code == best || rank(code) != rank(best)) << utf8;
        }
        EXPECT_EQ(lumo::Utf8ToShiftJis(utf8).text, Code(best)) << utf8;
        if (codes.size() > 1) {
            ++duplicates;
        }
    }
    EXPECT_EQ(duplicates, 396u);
}

TEST(Utf8ToShiftJis, ReportsTheFirstFaultAndItsPosition) {
    const struct {
        std::string utf8;
        EncodeError error;
        std::size_t position;
    } cases[] = {
        // Characters the code page lacks.
        {"ab\xC3\xA9", EncodeError::kNotInCodePage, 2},         // é
        {"\xC2\x80", EncodeError::kNotInCodePage, 0},           // U+0080
        {"12€", EncodeError::kNotInCodePage, 2},                // U+20AC
        {"金額\xEF\xBF\xBD", EncodeError::kNotInCodePage, 6},   // U+FFFD itself
        {"\xEE\x9D\x98", EncodeError::kNotInCodePage, 0},       // U+E758, past the user area
        {"x\xF0\x9F\x98\x80", EncodeError::kNotInCodePage, 1},  // U+1F600
        {"\xF4\x8F\xBF\xBF", EncodeError::kNotInCodePage, 0},   // U+10FFFF
        // Malformed UTF-8.
        {"\x80", EncodeError::kInvalidUtf8, 0},  // continuation without lead
        {"a\xBF", EncodeError::kInvalidUtf8, 1},
        {"\xC0\xAF", EncodeError::kInvalidUtf8, 0},  // overlong '/'
        {"\xC1\xBF", EncodeError::kInvalidUtf8, 0},
        {"\xE0\x9F\xBF", EncodeError::kInvalidUtf8, 0},      // overlong U+07FF
        {"\xF0\x8F\xBF\xBF", EncodeError::kInvalidUtf8, 0},  // overlong U+FFFF
        {"\xED\xA0\x80", EncodeError::kInvalidUtf8, 0},      // U+D800
        {"\xED\xBF\xBF", EncodeError::kInvalidUtf8, 0},      // U+DFFF
        {"\xF4\x90\x80\x80", EncodeError::kInvalidUtf8, 0},  // U+110000
        {"\xF5\x80\x80\x80", EncodeError::kInvalidUtf8, 0},
        {"\xFE", EncodeError::kInvalidUtf8, 0},
        {"\xFF", EncodeError::kInvalidUtf8, 0},
        {"1\xC3", EncodeError::kInvalidUtf8, 1},  // cut by the end of the text
        {"1\xE3\x81", EncodeError::kInvalidUtf8, 1},
        {"\xF0\x9F\x98", EncodeError::kInvalidUtf8, 0},
        {"\xC3"
         "A",
         EncodeError::kInvalidUtf8, 0},  // cut by a byte that is no
        {"\xE3\x81"                      // continuation
         "A",
         EncodeError::kInvalidUtf8, 0},
        {"\xE3\xC3\xA9", EncodeError::kInvalidUtf8, 0},
        {"\xF0\x9F\x98"
         "A",
         EncodeError::kInvalidUtf8, 0},
        // The first fault counts, whatever follows.
        {"é\xFF", EncodeError::kNotInCodePage, 0},
        {"あ\xFFé", EncodeError::kInvalidUtf8, 3},
    };
    for (const auto& c : cases) {
        const lumo::EncodeResult result = lumo::Utf8ToShiftJis(c.utf8);
        EXPECT_FALSE(result.ok()) << c.utf8;
        EXPECT_EQ(result.error, c.error) << c.utf8;
        EXPECT_EQ(result.position, c.position) << c.utf8;
        EXPECT_EQ(result.text, "") << c.utf8;
        std::string out = "keep";
        EXPECT_EQ(lumo::AppendUtf8AsShiftJis(c.utf8, out), c.position) << c.utf8;
        EXPECT_EQ(out, "keep") << c.utf8;
    }
    EXPECT_STREQ(lumo::EncodeErrorText(EncodeError::kNone), "");
    EXPECT_STREQ(lumo::EncodeErrorText(EncodeError::kInvalidUtf8), "invalid UTF-8");
    EXPECT_STREQ(lumo::EncodeErrorText(EncodeError::kNotInCodePage), "character not in Shift_JIS");
}

// A seeded text of many kinds of characters must convert as its characters do alone, whatever
// falls on the eight-byte blocks and on the steps in which the output grows; a fault far into
// the text keeps its position and leaves the output as it was.
TEST(Utf8ToShiftJis, LongTextsConvertAsTheirCharacters) {
    const char* const pieces[] = {"a",      "1234567890",   "\\", "¥", " ", "ｱ",
                                  "あ",     "亜",           "－", "−", "①", "ⅰ",
                                  "\uE000", "~~~~~~~~~~~~", "¢"};
    std::mt19937 random(20240514);
    std::string utf8;
    std::string expected;
    while (utf8.size() < 20000) {
        const std::string piece = pieces[random() % (sizeof pieces / sizeof pieces[0])];
        utf8 += piece;
        expected += lumo::Utf8ToShiftJis(piece).text;
    }
    std::string out = "prefix";
    EXPECT_EQ(lumo::AppendUtf8AsShiftJis(utf8, out), std::string::npos);
    EXPECT_EQ(out, "prefix" + expected);

    for (std::size_t ascii = 4090; ascii < 4100; ++ascii) {
        const std::string text = std::string(ascii, 'a') + "亜😀";
        const lumo::EncodeResult result = lumo::Utf8ToShiftJis(text);
        EXPECT_EQ(result.error, EncodeError::kNotInCodePage) << ascii;
        EXPECT_EQ(result.position, ascii + 3) << ascii;
        const std::string cut = std::string(ascii, 'a') + "亜\xE4\xBA";
        EXPECT_EQ(lumo::Utf8ToShiftJis(cut).position, ascii + 3) << ascii;
        EXPECT_EQ(lumo::Utf8ToShiftJis(std::string(ascii, 'a') + "亜").text,
                  std::string(ascii, 'a') + "\x88\x9F")
            << ascii;
    }
    std::string keep = "keep";
    EXPECT_EQ(lumo::AppendUtf8AsShiftJis(utf8 + "é" + utf8, keep), utf8.size());
    EXPECT_EQ(keep, "keep");
}

// Seeded random texts of characters of every width, long enough for the 64-byte blocks of the
// fast loop and with lengths around their edges, convert as their characters do one by one;
// with one fault put in at a random place, the fault is found there, whatever precedes it.
TEST(Utf8ToShiftJis, RandomTextsConvertAsTheirCharactersAndFaultsAreFound) {
    const char* const characters[] = {
        "a", " ", "\\", "~",      "9",      "¥",  "¢",  "§",
        "Α", "Я", "ｱ",  "ﾟ",      "あ",     "亜", "熙", "－",
        "①", "ⅰ", "纊", "\uE000", "\uE757", "～", "〜", "xxxxxxxxxxxxxxxxxxxxxxxxx"};
    const struct {
        const char* bytes;
        EncodeError error;
    } faults[] = {
        {"\x80", EncodeError::kInvalidUtf8},
        {"\xBF", EncodeError::kInvalidUtf8},
        {"\xC0\xAF", EncodeError::kInvalidUtf8},
        {"\xC1\x81", EncodeError::kInvalidUtf8},
        {"\xE0\x80\x80", EncodeError::kInvalidUtf8},
        {"\xE0\x82\xA2", EncodeError::kInvalidUtf8},
        {"\xED\xA0\x80", EncodeError::kInvalidUtf8},
        {"\xF4\x90\x80\x80", EncodeError::kInvalidUtf8},
        {"\xE4\xBA", EncodeError::kInvalidUtf8},
        {"\xC3", EncodeError::kInvalidUtf8},
        {"\xF0\x9F\x98", EncodeError::kInvalidUtf8},
        {"\xFF", EncodeError::kInvalidUtf8},
        {"\xC2\x80", EncodeError::kNotInCodePage},
        {"é", EncodeError::kNotInCodePage},
        {"\xE0\xA4\x80", EncodeError::kNotInCodePage},
        {"\xED\x95\x9C", EncodeError::kNotInCodePage},
        {"😀", EncodeError::kNotInCodePage},
        {"\xEF\xBF\xBD", EncodeError::kNotInCodePage},
    };
    std::mt19937 random(20240515);
    for (int round = 0; round < 300; ++round) {
        const std::size_t count =
            round < 100 ? 20u + static_cast<unsigned>(round) : random() % 2000;
        std::string utf8;
        std::string expected = "keep";
        for (std::size_t n = 0; n < count; ++n) {
            const std::string character =
                characters[random() % (sizeof characters / sizeof characters[0])];
            utf8 += character;
            expected += lumo::Utf8ToShiftJis(character).text;
        }
        std::string out = "keep";
        ASSERT_EQ(lumo::AppendUtf8AsShiftJis(utf8, out), std::string::npos) << round;
        ASSERT_EQ(out, expected) << round;

        // A fault between two characters, or at the end.
        std::size_t at = random() % (utf8.size() + 1);
        while (at < utf8.size() &&
               lumo::detail::IsUtf8Continuation(static_cast<unsigned char>(utf8[at]))) {
            ++at;
        }
        const auto& fault = faults[random() % (sizeof faults / sizeof faults[0])];
        const std::string faulty = utf8.substr(0, at) + fault.bytes + utf8.substr(at);
        const lumo::EncodeResult result = lumo::Utf8ToShiftJis(faulty);
        ASSERT_EQ(result.error, fault.error) << round << ' ' << at;
        ASSERT_EQ(result.position, at) << round;
        ASSERT_EQ(result.text, "") << round;
        std::string kept = "keep";
        ASSERT_EQ(lumo::AppendUtf8AsShiftJis(faulty, kept), at) << round;
        ASSERT_EQ(kept, "keep") << round;
    }
}

// A sequence cut short by a byte that does not continue it, at every place of the 64-byte blocks
// of the fast loop, the last block of a text included: the fault is found where it begins, and
// nothing after it is read as its continuation.
TEST(Utf8ToShiftJis, CutSequencesAreFoundAtEveryPlace) {
    const char* const cuts[] = {"\xE4\xBA", "\xE4", "\xC3", "\xEF\xBD"};
    for (const char* cut : cuts) {
        for (std::size_t at = 0; at < 200; ++at) {
            for (std::size_t tail : {0u, 1u, 2u, 15u, 16u, 17u, 90u}) {
                const std::string text = std::string(at, 'a') + cut + "A" + std::string(tail, 'b');
                const lumo::EncodeResult result = lumo::Utf8ToShiftJis(text);
                ASSERT_EQ(result.error, EncodeError::kInvalidUtf8) << at << ' ' << tail;
                ASSERT_EQ(result.position, at) << at << ' ' << tail;
                // The same with a kanji before the cut, so that blocks have lead bytes.
                const std::string kanji =
                    std::string(at, 'a') + "亜" + cut + "A" + std::string(tail, 'b');
                ASSERT_EQ(lumo::Utf8ToShiftJis(kanji).position, at + 3) << at << ' ' << tail;
            }
        }
    }
}

// Every code of the code page comes back from its UTF-8 form: the same code, or for the
// second codes of a character the code that Windows writes, which reads as the same character.
TEST(Utf8ToShiftJis, RoundTripsEveryCode) {
    for (ShiftJisReading reading : {ShiftJisReading::kRenderedAmount, ShiftJisReading::kCodePage}) {
        std::size_t secondCodes = 0;
        for (unsigned code = 0; code <= 0xFCFC; ++code) {
            const unsigned lead = code >> 8;
            if (code > 0xFF && (lead < 0x81 || (lead >= 0xA0 && lead < 0xE0))) {
                continue;
            }
            std::string utf8;
            if (lumo::AppendShiftJisAsUtf8(Code(code), utf8, reading) != 0) {
                continue;
            }
            const lumo::EncodeResult back = lumo::Utf8ToShiftJis(utf8);
            ASSERT_TRUE(back.ok()) << std::hex << code;
            EXPECT_EQ(lumo::ShiftJisToUtf8(back.text, reading), utf8) << std::hex << code;
            // Only NEC row 13 and the extensions hold second codes.
            if (back.text != Code(code)) {
                EXPECT_TRUE(lead == 0x87 || lead == 0xED || lead == 0xEE || lead >= 0xFA)
                    << std::hex << code;
                ++secondCodes;
            }
        }
        // The second and third codes of the 396 characters that have more than one.
        EXPECT_EQ(secondCodes, 398u);
    }
}

#if defined(LUMONUMBER_TEST_HAVE_GLIBC_ICONV)

// glibc's conversion of UTF-8 to CP932; false when it fails.
class GlibcToCp932 {
public:
    GlibcToCp932() : cd_(iconv_open("CP932", "UTF-8")) {}
    ~GlibcToCp932() {
        if (ok()) {
            iconv_close(cd_);
        }
    }
    GlibcToCp932(const GlibcToCp932&) = delete;
    GlibcToCp932& operator=(const GlibcToCp932&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    bool Convert(const std::string& utf8, std::string& sjis) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::vector<char> in(utf8.begin(), utf8.end());
        char out[16];
        char* inPtr = in.data();
        char* outPtr = out;
        std::size_t inLeft = in.size();
        std::size_t outLeft = sizeof out;
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0) {
            return false;
        }
        sjis.assign(out, static_cast<std::size_t>(outPtr - out));
        return true;
    }

private:
    iconv_t cd_;
};

// Every code point from U+0000 to U+10FFFF but the surrogates: glibc and the library write
// the same code or both refuse. The library's choices (U+005C and U+00A5 -> 0x5C, U+2212 and
// U+FF0D -> 0x817C, U+203E -> 0x7E) are glibc's too, and so is its order for duplicates. The
// one intended difference: glibc drops the tag characters U+E0000..U+E007F without a word,
// where the library drops nothing and reports them as characters the code page lacks.
TEST(Utf8ToShiftJis, AgreesWithGlibcCp932OnEveryCodePoint) {
    GlibcToCp932 glibc;
    ASSERT_TRUE(glibc.ok()) << "glibc has no CP932 converter (gconv modules missing)";
    std::size_t converted = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        std::string utf8;
        lumo::detail::AppendUtf8(c, utf8);
        std::string want;
        const bool glibcHasIt = glibc.Convert(utf8, want);
        const lumo::EncodeResult ours = lumo::Utf8ToShiftJis(utf8);
        if (c >= 0xE0000 && c <= 0xE007F) {
            EXPECT_TRUE(glibcHasIt && want.empty()) << std::hex << static_cast<unsigned long>(c);
            EXPECT_EQ(ours.error, EncodeError::kNotInCodePage);
            continue;
        }
        ASSERT_EQ(ours.ok(), glibcHasIt) << std::hex << static_cast<unsigned long>(c);
        if (glibcHasIt) {
            ASSERT_EQ(ours.text, want) << std::hex << static_cast<unsigned long>(c);
            ++converted;
        } else {
            ASSERT_EQ(ours.error, EncodeError::kNotInCodePage)
                << std::hex << static_cast<unsigned long>(c);
        }
    }
    // ASCII, the half-width katakana, the 9604 double-byte codes less the 398 second and third
    // codes of a character, and the nine look-alikes: the whole code page.
    EXPECT_EQ(converted, 128u + 63 + 9604 - 398 + 9);
}

#endif  // LUMONUMBER_TEST_HAVE_GLIBC_ICONV

}  // namespace
