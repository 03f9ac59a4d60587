// NumberFormatter: the steps around GetString (written decimals, units, wide fields, the black
// triangle, no negative zero, the encoding), its notes, and its buffer form.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "LumoNumberFormat.h"

namespace {

using lumo::FormatNotes;
using lumo::FormatOptions;
using lumo::NumberFormatter;

// Runs NumberFormatter from option texts and compares whole output bytes, so the expected strings
// spell out UTF-8 and Shift_JIS characters in hex. Options turns a text into a FormatOptions and
// fails the test if the text is refused; Formatted builds on it for cases where only the text
// matters. The other tests keep a formatter and read its FormatNotes, which tell of cut digits,
// overflow and kanji errors. The last part holds the buffer form to the string form on random
// values.
FormatOptions Options(const char* text) {
    FormatOptions options;
    const lumo::FormatOptionError error = lumo::ParseFormatOptions(text, options);
    EXPECT_TRUE(error.ok()) << text << ": " << lumo::DescribeFormatOptionTextError(error);
    return options;
}

CLumoNumber Record(long long value, int place) {
    CLumoNumber number;
    number.SetLONGLONG(value, place);
    return number;
}

std::string Formatted(const CLumoNumber& value, const char* options) {
    FormatNotes notes;
    return NumberFormatter(Options(options)).Format(value, notes);
}

TEST(NumberFormatter, RendersWhatTheOptionsSay) {
    struct Case {
        const char* value;
        const char* options;
        // A std::string rather than a char pointer, because some cases build their padding from a
        // repeated blank.
        std::string expected;
    };
    // Units divide before rounding: 1234567 in thousands is 1234.567, which rounds to 1,235.
    // Centering 4 characters in 65 leaves 61 blanks, 30 before and 31 after, so the odd one goes
    // right. Width counts columns, not bytes: the black triangle and the kanji five take two each,
    // leaving 2 blanks of 6. Literals are split after a hex escape because a digit that follows
    // would be read as part of the escape.
    const Case cases[] = {
        {"19.90", "comma", "19.90"},
        {"19.90", "trim", "19.9"},
        {"1234567", "unit=thousand round=half comma", "1,235"},
        {"1234567", "unit=\xE4\xB8\x87", "123.4567"},
        {"1234", "comma right width=100", std::string(95, ' ') + "1,234"},
        {"1234", "width=8", "    1234"},
        {"1234", "center width=65", std::string(30, ' ') + "1234" + std::string(31, ' ')},
        {"-5", "triangle-style=black",
         "\xE2\x96\xB2"
         "5"},
        {"-5", "triangle",
         "\xE2\x96\xB3"
         "5"},
        {"-1234", "yen comma",
         "-\xC2\xA5"
         "1,234"},
        {"-1234", "yen comma encoding=shift_jis",
         "-\x5C"
         "1,234"},
        {"-5", "triangle-style=black encoding=sjis",
         "\x81\xA3"
         "5"},
        {"12", "full-width", "\xEF\xBC\x91\xEF\xBC\x92"},
        {"12", "full-width encoding=shift_jis", "\x82\x50\x82\x51"},
        {"12345", "kanji=financial",
         "\xE5\xA3\xB1\xE8\x90\xAC\xE5\xBC\x90\xE5\x8D\x83\xE5\x8F\x82"
         "\xE7\x99\xBE\xE5\x9B\x9B\xE6\x8B\xBE\xE4\xBC\x8D"},
        {"1234.5678", "kanji=plain decimals=1",
         "\xE5\x8D\x83\xE4\xBA\x8C\xE7\x99\xBE\xE4\xB8\x89\xE5\x8D\x81\xE5\x9B\x9B\xE3\x83\xBB"
         "\xE4\xBA\x94"},
        {"-5", "kanji=plain triangle-style=black width=6", "  \xE2\x96\xB2\xE4\xBA\x94"},
        {"0.5", "round=half", "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Formatted(CLumoNumber(c.value), c.options), c.expected)
            << c.value << " with " << c.options;
    }
}

TEST(NumberFormatter, NoNegativeZeroDropsTheSignOfWhatShowsAsZero) {
    struct Case {
        const char* value;
        const char* options;
        const char* without;  // the library's text, the default
        const char* with;     // with no-negative-zero
    };
    // What counts is the digits shown, not the value. -1000 with three integer digits shows 000
    // and loses its sign, while -0.005 rounds to -0.01 and keeps it. Cutting -0.004 to two
    // decimals leaves a signed zero, but rounding it first gives a plain 0 with nothing to drop.
    // With plus, the zero gets no plus sign in place of the minus.
    const Case cases[] = {
        {"-0.001", "decimals=2 dec-fill", "-0.00", "0.00"},
        {"-0.4", "triangle decimals=0",
         "\xE2\x96\xB3"
         "0",
         "0"},
        {"-0.004", "decimals=2 dec-fill plus", "-0.00", "0.00"},
        {"-0.004", "round=half decimals=2", "0", "0"},
        {"-0.005", "round=half decimals=2", "-0.01", "-0.01"},
        {"-1000", "int-digits=3", "-000", "000"},
        {"-0.001", "decimals=0 full-width yen", "\xEF\xBC\x8D\xEF\xBF\xA5\xEF\xBC\x90",
         "\xEF\xBF\xA5\xEF\xBC\x90"},
        // Kanji numerals round the value itself: a zero has no sign to drop.
        {"-0.04", "kanji=plain decimals=1", "\xE3\x80\x87", "\xE3\x80\x87"},
        {"-7", "decimals=0", "-7", "-7"},
        {"0.001", "decimals=2 dec-fill", "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        // Copied into a std::string so that the extra option can be joined on below; two char
        // pointers cannot be added.
        const std::string options = c.options;
        EXPECT_EQ(Formatted(CLumoNumber(c.value), options.c_str()), c.without)
            << c.value << " with " << c.options;
        EXPECT_EQ(Formatted(CLumoNumber(c.value), (options + " no-negative-zero").c_str()), c.with)
            << c.value << " with " << c.options;
    }
}

TEST(NumberFormatter, NotesSayWhatTheTextDoesNot) {
    NumberFormatter cut(Options("int-digits=3"));
    FormatNotes notes;
    // The three lowest integer digits stay and 12 is lost, which only the note reveals. The
    // decimals are not affected.
    EXPECT_EQ(cut.Format(CLumoNumber("12345.67"), notes), "345.67");
    EXPECT_TRUE(notes.digitsCut);
    EXPECT_FALSE(notes.overflow);
    // The same notes object is passed again, so this also checks that Format clears a digitsCut
    // left by the call before.
    EXPECT_EQ(cut.Format(CLumoNumber("00345"), notes), "345");
    EXPECT_FALSE(notes.digitsCut) << "leading zeros are no digits";

    NumberFormatter up(Options("round=up int-position=1"));
    // Eighteen nines are rounded up to a one followed by eighteen zeros, one digit more than fits.
    up.Format(CLumoNumber("999999999999999999"), notes);
    EXPECT_TRUE(notes.overflow) << "rounding up needs a 19th digit";
    up.Format(CLumoNumber("99999.5"), notes);
    EXPECT_FALSE(notes.overflow);

    NumberFormatter receipt(Options("kanji=receipt"));
    std::string out = "kept";
    // Append adds to the caller's string, so on a kanji error it must leave the earlier content
    // alone.
    notes = receipt.Append(CLumoNumber("0.5"), out);
    EXPECT_EQ(notes.kanjiError, lumo::KanjiError::kNotWholeAmount);
    EXPECT_EQ(out, "kept");
    EXPECT_EQ(std::string(lumo::KanjiErrorText(notes.kanjiError)),
              "the receipt style writes whole amounts of zero or more only");
    // The buffer starts with "x" to show that a failed call still ends it at the first byte. A
    // caller that ignores the returned 0 then reads an empty string, not old content.
    char buffer[8] = "x";
    EXPECT_EQ(receipt.Format(CLumoNumber("0.5"), buffer, sizeof buffer, notes), 0U);
    EXPECT_EQ(std::string(buffer), "");
    EXPECT_EQ(std::string(lumo::KanjiErrorText(lumo::KanjiError::kNone)), "");
}

// The buffer form writes Append's text, cut to whole characters of its encoding, for random
// records and option sets drawn from the table.
TEST(NumberFormatter, BufferFormIsTheTextCutToWholeCharacters) {
    std::mt19937_64 random(7);
    const char* const optionSets[] = {
        "comma",
        "comma yen triangle",
        "full-width yen comma width=12",
        "triangle-style=black decimals=2",
        "kanji=plain",
        "center width=70 yen",
        "full-width encoding=shift_jis",
        "no-negative-zero decimals=1 triangle",
        "unit=million round=half plus",
    };
    for (const char* text : optionSets) {
        const NumberFormatter formatter(Options(text));
        const bool utf8 = formatter.options().encoding == lumo::TextEncoding::kUtf8;
        for (int round = 0; round < 300; ++round) {
            // Shifting by 0 to 63 bits spreads the values from one digit to the full range.
            // Without it nearly all would be very long. The place argument runs from -8 to 21.
            const CLumoNumber value = Record(
                static_cast<long long>(random() >> (random() % 64)) * (random() % 2 == 0 ? 1 : -1),
                static_cast<int>(random() % 30) - 8);
            FormatNotes notes;
            const std::string whole = formatter.Format(value, notes);
            // The terminator needs a byte of its own, so whole.size() is one too small and cuts
            // the text, while whole.size() + 1 is the smallest room that holds all of it.
            for (std::size_t size :
                 {std::size_t{0}, std::size_t{1}, std::size_t{4}, whole.size(), whole.size() + 1}) {
                // One byte longer than the size passed on. If the formatter left out the
                // terminator, the text read back would be longer than size - 1 and fail below.
                std::string buffer(size + 1, '#');
                FormatNotes bufferNotes;
                const std::size_t length =
                    formatter.Format(value, size == 0 ? nullptr : &buffer[0], size, bufferNotes);
                // The result is the length of the full text, not of what fitted, so a caller can
                // learn the room it needs even from a null buffer of size 0.
                EXPECT_EQ(length, notes.ok() ? whole.size() : 0U) << text;
                EXPECT_EQ(bufferNotes.ok(), notes.ok());
                // Nothing was written for size 0, and size - 1 would wrap around to a huge
                // unsigned number.
                if (size == 0) {
                    continue;
                }
                const std::string written = buffer.c_str();
                ASSERT_LE(written.size(), size - 1);
                EXPECT_EQ(whole.compare(0, written.size(), written), 0) << text;
                // In UTF-8 a byte of the form 10xxxxxx continues a character, so the first byte
                // left out must not be one. Cutting the yen sign C2 A5 in the middle would leave
                // A5, and A5 & C0 is 80. Shift_JIS has no such mark on its second bytes, so it is
                // not tested this way.
                if (written.size() < whole.size() && utf8) {
                    EXPECT_NE(static_cast<unsigned char>(whole[written.size()]) & 0xC0, 0x80)
                        << "cut inside a character: " << text;
                }
            }
        }
    }
}

TEST(NumberFormatter, AsciiOnlyOptionsWriteAscii) {
    // The answer comes from the options alone, before any value is known. Digits, commas, signs
    // and blanks are ASCII, whereas each option below can bring in a character that is not.
    EXPECT_TRUE(NumberFormatter(Options("comma width=10 plus")).WritesAsciiOnly());
    for (const char* text : {"yen", "triangle", "full-width", "kanji=plain"}) {
        EXPECT_FALSE(NumberFormatter(Options(text)).WritesAsciiOnly()) << text;
    }
}

}  // namespace
