// The format option table and its readers: names in every spelling, values, combinations, the
// text form both ways, and the messages of each fault.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "LumoNumberFormat.h"

namespace {

using lumo::FormatOptionError;
using lumo::FormatOptionFault;
using lumo::FormatOptionId;
using lumo::FormatOptionInfo;
using lumo::FormatOptionKind;
using lumo::FormatOptions;
using lumo::OptionSpelling;

// Checks the format option table from both ends: finding an option by name and applying a value to
// it, then reading and writing whole option sets as text. The tests look an entry up by id and
// pass it to the typed or text setters, which change a FormatOptions or return a fault.
// CheckFormatOptions judges a finished set, and ParseFormatOptions reports the same kinds of fault
// with a byte position. The last test joins these paths by sending random valid sets through text
// and back. Each test starts from its own options, so the tests can run in any order.
const FormatOptionInfo& Option(FormatOptionId id) {
    return lumo::FormatOptionOf(id);
}

TEST(FormatOptionTable, EveryOptionIsFoundByEachSpellingOfItsName) {
    // Inserting a name that is already in the set gives false in second, so two options that share
    // a name fail here.
    std::set<std::string> names;
    for (std::size_t i = 0; i < lumo::FormatOptionCount(); ++i) {
        const FormatOptionInfo& option = lumo::FormatOptionTable()[i];
        EXPECT_TRUE(names.insert(option.name).second) << option.name;
        // Addresses are compared, not contents: looking up by id must return the table entry
        // itself. Later tests depend on this when they compare error.option with a table entry.
        EXPECT_EQ(&lumo::FormatOptionOf(option.id), &option);
        EXPECT_NE(std::string(option.help), "") << option.name;
        // Only choices carry a choice list, and it is never empty. The random test below takes a
        // remainder by choiceCount, which would divide by zero otherwise.
        EXPECT_EQ(option.kind == FormatOptionKind::kChoice, option.choiceCount > 0) << option.name;
        // The command-line spelling is left out because the finder takes names without leading
        // dashes; "--comma" is among the refused names below.
        for (const OptionSpelling spelling :
             {OptionSpelling::kText, OptionSpelling::kKeyword, OptionSpelling::kCamelCase}) {
            EXPECT_EQ(lumo::FindFormatOption(lumo::SpellFormatOption(option, spelling)), &option)
                << lumo::SpellFormatOption(option, spelling);
        }
    }
    EXPECT_EQ(lumo::SpellFormatOption(Option(FormatOptionId::kNoNegativeZero),
                                      OptionSpelling::kCommandLine),
              "--no-negative-zero");
    EXPECT_EQ(lumo::SpellFormatOption(Option(FormatOptionId::kNoNegativeZero),
                                      OptionSpelling::kCamelCase),
              "noNegativeZero");
    // A name must keep to one spelling throughout. "zero_Fill" mixes underscore with camel case
    // and "zero-Fill" mixes hyphen with camel case, so neither is found, and case matters even for
    // a one-word name such as "Comma".
    for (const char* wrong : {"Comma", "comas", "zero_Fill", "zero-Fill", "zero_fill-x", "--comma",
                              "_comma", "", "ZeroFill"}) {
        EXPECT_EQ(lumo::FindFormatOption(wrong), nullptr) << wrong;
    }
}

TEST(FormatOptionTable, HelpSpellsTheOptionsItNames) {
    const FormatOptionInfo& zeroFill = Option(FormatOptionId::kZeroFill);
    // The help of one option can mention another, and that mention follows the spelling asked for:
    // the same text shows --int-digits here and int_digits below.
    EXPECT_EQ(lumo::FormatOptionHelp(zeroFill, OptionSpelling::kCommandLine),
              "fill with leading zeros up to --int-digits (needs it)");
    EXPECT_EQ(lumo::FormatOptionHelp(zeroFill, OptionSpelling::kKeyword),
              "fill with leading zeros up to int_digits (needs it)");
    for (std::size_t i = 0; i < lumo::FormatOptionCount(); ++i) {
        const std::string help =
            lumo::FormatOptionHelp(lumo::FormatOptionTable()[i], OptionSpelling::kText);
        EXPECT_EQ(help.find('{'), std::string::npos) << help;
    }
}

TEST(FormatOptionRead, ValuesAreReadAsTheTableSays) {
    struct Case {
        FormatOptionId id;
        const char* value;
        bool ok;
    };
    // The cases sit on the edges of each kind. A count takes decimal 0 to 32767 with no sign,
    // blank or hex. A flag word also takes hex with either case of x and reaches 65535, so 0x8000
    // passes although it is above a count's limit. Choice names ignore case and may have aliases.
    // A switch accepts an empty value, but not a word.
    const Case cases[] = {
        {FormatOptionId::kWidth, "0", true},
        {FormatOptionId::kWidth, "32767", true},
        {FormatOptionId::kWidth, "32768", false},
        {FormatOptionId::kWidth, "-1", false},
        {FormatOptionId::kWidth, "", false},
        {FormatOptionId::kWidth, "0x10", false},
        {FormatOptionId::kWidth, " 1", false},
        {FormatOptionId::kFlags, "0x8000", true},
        {FormatOptionId::kFlags, "0XfFfF", true},
        {FormatOptionId::kFlags, "65536", false},
        {FormatOptionId::kFlags, "0x", false},
        {FormatOptionId::kRound, "HALF", true},
        {FormatOptionId::kRound, "nearest", false},
        {FormatOptionId::kEncoding, "CP932", true},
        {FormatOptionId::kEncoding, "utf8", true},
        {FormatOptionId::kEncoding, "latin1", false},
        {FormatOptionId::kUnit, "\xE4\xB8\x87", true},
        {FormatOptionId::kUnit, "billion", false},
        {FormatOptionId::kComma, "", true},
        {FormatOptionId::kComma, "yes", false},
    };
    for (const Case& c : cases) {
        FormatOptions options;
        // Width starts at 7, a value that none of the cases asks for, so a refused width that was
        // stored anyway would show.
        options.width = 7;
        const FormatOptions before = options;
        const FormatOptionError error = lumo::ApplyFormatOption(options, Option(c.id), c.value);
        EXPECT_EQ(error.ok(), c.ok) << Option(c.id).name << " " << c.value;
        if (!c.ok) {
            EXPECT_EQ(error.option, &Option(c.id));
            EXPECT_EQ(options.width, before.width) << "a fault leaves the options as they were";
        }
    }
}

TEST(FormatOptionRead, ChoicesSetWhatTheyStandFor) {
    FormatOptions options;
    ASSERT_TRUE(
        lumo::ApplyFormatOption(options, Option(FormatOptionId::kTriangleStyle), "black").ok());
    // Choosing a style is enough on its own: the caller need not switch the triangle on as well.
    EXPECT_TRUE(options.triangle) << "triangle-style turns the triangle on";
    EXPECT_EQ(options.triangleStyle, lumo::TriangleStyle::kBlack);
    ASSERT_TRUE(lumo::ApplyFormatOption(options, Option(FormatOptionId::kAlign), "center").ok());
    // One choice drives three separate fields, so setting center must also leave left and right
    // off.
    EXPECT_TRUE(options.center && !options.left && !options.right);
    ASSERT_TRUE(lumo::ApplyFormatOption(options, Option(FormatOptionId::kKanji), "Receipt").ok());
    EXPECT_TRUE(options.kanji);
    EXPECT_EQ(options.kanjiStyle, lumo::KanjiStyle::kReceipt);
    ASSERT_TRUE(lumo::ApplyFormatOption(options, Option(FormatOptionId::kUnit), "million").ok());
    EXPECT_EQ(options.unit, lumo::DisplayUnit::kMillion);
    // Flag words add up; other values replace.
    ASSERT_TRUE(lumo::ApplyFormatNumber(options, Option(FormatOptionId::kFlags), 0x10).ok());
    ASSERT_TRUE(lumo::ApplyFormatNumber(options, Option(FormatOptionId::kFlags), 0x01).ok());
    // 0x10 and 0x01 share no bit, so 0x11 proves that the second call kept the first word;
    // replacing it would leave 0x01.
    EXPECT_EQ(options.flags, 0x11);
    ASSERT_TRUE(lumo::ApplyFormatNumber(options, Option(FormatOptionId::kDecimals), 3).ok());
    ASSERT_TRUE(lumo::ApplyFormatNumber(options, Option(FormatOptionId::kDecimals), 2).ok());
    EXPECT_EQ(options.decimals, 2);
    // The typed forms refuse what the option does not take.
    EXPECT_EQ(lumo::ApplyFormatNumber(options, Option(FormatOptionId::kDecimals), 40000).fault,
              FormatOptionFault::kBadValue);
    // The typed setters do not convert between kinds: a switch refuses even the number 1, and a
    // count refuses true.
    EXPECT_EQ(lumo::ApplyFormatNumber(options, Option(FormatOptionId::kComma), 1).fault,
              FormatOptionFault::kBadValue);
    EXPECT_EQ(lumo::ApplyFormatSwitch(options, Option(FormatOptionId::kWidth), true).fault,
              FormatOptionFault::kBadValue);
}

TEST(FormatOptionCheck, RefusesWhatWouldDoNothingInItsOrder) {
    FormatOptions options;
    EXPECT_TRUE(lumo::CheckFormatOptions(options).ok());
    options.zeroFill = true;
    FormatOptionError error = lumo::CheckFormatOptions(options);
    // The fault carries the option and what it needs, and the wording is made later. That lets one
    // error be described in several spellings, with "N" shown in the command-line form but not in
    // the keyword form.
    EXPECT_EQ(error.fault, FormatOptionFault::kNeedsOption);
    EXPECT_EQ(lumo::DescribeFormatOptionError(error, OptionSpelling::kCommandLine),
              "--zero-fill needs --int-digits N, the digits to fill up to");
    EXPECT_EQ(lumo::DescribeFormatOptionError(error, OptionSpelling::kKeyword),
              "zero_fill needs int_digits, the digits to fill up to");
    // zero-fill without int-digits comes first, even beside kanji.
    options.kanji = true;
    // Kanji is now on as well, yet the result stays kNeedsOption, which fixes the order in which
    // the checks report.
    EXPECT_EQ(lumo::CheckFormatOptions(options).fault, FormatOptionFault::kNeedsOption);
    options.zeroFill = false;
    options.yen = true;
    options.comma = true;
    // One call returns one fault. Yen is set here too, but the report names comma.
    error = lumo::CheckFormatOptions(options);
    EXPECT_EQ(error.fault, FormatOptionFault::kDoesNotApply);
    EXPECT_EQ(lumo::DescribeFormatOptionError(error, OptionSpelling::kCommandLine),
              "--comma does not apply to --kanji");
    options.comma = false;
    options.yen = false;
    options.flags = 0;  // a flag word of nothing does nothing beside kanji either way
    // These options still have an effect on kanji numerals, so they must pass beside kanji.
    options.abs = options.triangle = options.trim = true;
    options.width = 10;
    EXPECT_TRUE(lumo::CheckFormatOptions(options).ok());
    FormatOptions byHand;
    // Writing the field directly goes around the range check of the setters, so CheckFormatOptions
    // has to catch it. The default is -1, meaning no decimals were given, which makes -2 the
    // nearest value that is wrong.
    byHand.decimals = -2;
    error = lumo::CheckFormatOptions(byHand);
    EXPECT_EQ(error.fault, FormatOptionFault::kBadValue);
    EXPECT_EQ(lumo::DescribeFormatOptionError(error, OptionSpelling::kText),
              "decimals: \"-2\" is not a whole number from 0 to 32767");
}

TEST(FormatOptionText, ReadsTheGrammarAndReportsTheFirstFaultWhereItIs) {
    FormatOptions options;
    // Blanks and tabs both separate options, and extra ones at either end are ignored.
    ASSERT_TRUE(lumo::ParseFormatOptions("  comma yen\tdecimals=0 round=half ", options).ok());
    EXPECT_TRUE(options.comma && options.yen);
    EXPECT_EQ(options.decimals, 0);
    EXPECT_EQ(options.round, lumo::RoundingMode::kHalf);
    EXPECT_TRUE(lumo::ParseFormatOptions("", options).ok());
    EXPECT_FALSE(options.comma) << "the text starts from the defaults";

    struct Case {
        const char* text;
        FormatOptionFault fault;
        // Counted in bytes from 0, while the message counts from 1. In "comma  comas" the word
        // takes bytes 0 to 4 and the blanks 5 and 6, so the fault is at 7 and the message says
        // byte 8.
        std::size_t position;
        const char* message;
    };
    // A bad value is reported where the value starts, even when it is empty: "round=" gives 6, the
    // end of the text. A missing or unexpected value points at the option's name, and a repeat
    // points at the second one. When two options clash, the position is that of the later one: 12
    // is comma in "kanji=plain comma", but 6 is kanji in "comma kanji=plain". The message still
    // names comma both times. An escape byte is printed as \x1B, so the message holds no raw
    // control character.
    const Case cases[] = {
        {"comma  comas", FormatOptionFault::kUnknownOption, 7,
         "unknown option \"comas\" at byte 8"},
        {"zero_fill", FormatOptionFault::kUnknownOption, 0,
         "unknown option \"zero_fill\" at byte 1"},
        {"decimals=x", FormatOptionFault::kBadValue, 9,
         "decimals: \"x\" is not a whole number from 0 to 32767 at byte 10"},
        {"decimals", FormatOptionFault::kMissingValue, 0,
         "decimals needs a value (decimals=N) at byte 1"},
        {"round=", FormatOptionFault::kBadValue, 6,
         "round: \"\" is not floor, up or half at byte 7"},
        {"comma=1", FormatOptionFault::kUnexpectedValue, 0, "comma takes no value at byte 1"},
        {"round=up yen round=half", FormatOptionFault::kGivenTwice, 13,
         "round is given twice at byte 14"},
        {"kanji=plain comma", FormatOptionFault::kDoesNotApply, 12,
         "comma does not apply to kanji at byte 13"},
        {"comma kanji=plain", FormatOptionFault::kDoesNotApply, 6,
         "comma does not apply to kanji at byte 7"},
        {"zero-fill comma", FormatOptionFault::kNeedsOption, 0,
         "zero-fill needs int-digits=N, the digits to fill up to at byte 1"},
        {"unit=\x1B[2J", FormatOptionFault::kBadValue, 5,
         "unit: \"\\x1B[2J\" is not thousand (\xE5\x8D\x83), ten-thousand (\xE4\xB8\x87) or "
         "million (\xE7\x99\xBE\xE4\xB8\x87) at byte 6"},
    };
    for (const Case& c : cases) {
        FormatOptions out;
        // A successful parse starts from the defaults and would clear this, so comma still being
        // set after a fault shows that nothing was written to out.
        out.comma = true;
        const FormatOptionError error = lumo::ParseFormatOptions(c.text, out);
        EXPECT_EQ(error.fault, c.fault) << c.text;
        EXPECT_EQ(error.position, c.position) << c.text;
        EXPECT_EQ(lumo::DescribeFormatOptionTextError(error), c.message) << c.text;
        EXPECT_TRUE(out.comma && out.decimals == -1) << "a fault leaves out as it was";
    }
}

// Random option sets, drawn from the table, written as text and read back.
TEST(FormatOptionText, WritesWhatItReadsBack) {
    // A fixed seed repeats the same option sets on each run, so a failure can be reproduced.
    std::mt19937 random(20270103);
    EXPECT_EQ(lumo::FormatOptionsText(FormatOptions()), "");
    for (int round = 0; round < 2000; ++round) {
        FormatOptions options;
        for (std::size_t i = 0; i < lumo::FormatOptionCount(); ++i) {
            const FormatOptionInfo& option = lumo::FormatOptionTable()[i];
            // Each option is drawn with a chance of about one in three, which mixes sparse and
            // crowded sets.
            if (random() % 3 != 0) {
                continue;
            }
            switch (option.kind) {
                case FormatOptionKind::kSwitch:
                    lumo::ApplyFormatSwitch(options, option, true);
                    break;
                case FormatOptionKind::kCount:
                case FormatOptionKind::kFlagWord:
                    // Values from 0 to 39 are inside the range of both counts and flag words, and
                    // they keep the padded texts short.
                    lumo::ApplyFormatNumber(options, option, static_cast<long long>(random() % 40));
                    break;
                case FormatOptionKind::kChoice:
                    lumo::ApplyFormatOption(options, option,
                                            option.choices[random() % option.choiceCount].name);
                    break;
            }
        }
        // Random sets often combine options that clash or lack a partner. The parser refuses such
        // texts, so they cannot make the round trip and are skipped.
        if (!lumo::CheckFormatOptions(options).ok()) {
            continue;
        }
        const std::string text = lumo::FormatOptionsText(options);
        FormatOptions back;
        const FormatOptionError error = lumo::ParseFormatOptions(text, back);
        ASSERT_TRUE(error.ok()) << text << ": " << lumo::DescribeFormatOptionTextError(error);
        // Equal text alone would miss a field that the writer leaves out, since it would be absent
        // both times. Formatting the samples with both sets below exposes such a loss whenever it
        // changes the output.
        EXPECT_EQ(lumo::FormatOptionsText(back), text);
        const CLumoNumber samples[] = {CLumoNumber("-1234.5"), CLumoNumber("0.25"),
                                       CLumoNumber(12345678)};
        for (const CLumoNumber& sample : samples) {
            lumo::FormatNotes notes;
            lumo::FormatNotes backNotes;
            EXPECT_EQ(lumo::NumberFormatter(options).Format(sample, notes),
                      lumo::NumberFormatter(back).Format(sample, backNotes))
                << text;
        }
    }
}

}  // namespace
