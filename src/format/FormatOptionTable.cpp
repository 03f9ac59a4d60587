// The table of format options: every option's name, kind of value, allowed values and help,
// written once for every front end; its lookups and the spellings of its names.
#include <cstring>
#include <string>

#include "LumoNumberFormat.h"

namespace {

using lumo::FormatOptionChoice;
using lumo::FormatOptionId;
using lumo::FormatOptionInfo;
using lumo::FormatOptionKind;

// These values have no enumeration behind them. SetChoice compares them as plain numbers, 0 for
// left, 1 for right and anything else for center, so the two places must change together.
constexpr FormatOptionChoice kAlignChoices[] = {
    {"left", 0, false},
    {"right", 1, false},
    {"center", 2, false},
};

// The enumerators are stored as int so that one entry type serves every choice option; SetChoice
// casts them back.
constexpr FormatOptionChoice kTriangleStyleChoices[] = {
    {"white", static_cast<int>(lumo::TriangleStyle::kWhite), false},
    {"black", static_cast<int>(lumo::TriangleStyle::kBlack), false},
};

// RoundingMode::kNone is left out on purpose of the names: it is the state without the option, and
// FormatOptionsText writes nothing for it.
constexpr FormatOptionChoice kRoundChoices[] = {
    {"floor", static_cast<int>(lumo::RoundingMode::kFloor), false},
    {"up", static_cast<int>(lumo::RoundingMode::kUp), false},
    {"half", static_cast<int>(lumo::RoundingMode::kHalf), false},
};

// The kanji of each unit in UTF-8, as typed in most terminals, and in Shift_JIS, as a Japanese
// Windows passes them on its command line.
constexpr FormatOptionChoice kUnitChoices[] = {
    {"thousand", static_cast<int>(lumo::DisplayUnit::kThousand), false},
    {"\xE5\x8D\x83", static_cast<int>(lumo::DisplayUnit::kThousand), false},
    {"\x90\xE7", static_cast<int>(lumo::DisplayUnit::kThousand), true},
    {"ten-thousand", static_cast<int>(lumo::DisplayUnit::kTenThousand), false},
    {"\xE4\xB8\x87", static_cast<int>(lumo::DisplayUnit::kTenThousand), false},
    {"\x96\x9C", static_cast<int>(lumo::DisplayUnit::kTenThousand), true},
    {"million", static_cast<int>(lumo::DisplayUnit::kMillion), false},
    {"\xE7\x99\xBE\xE4\xB8\x87", static_cast<int>(lumo::DisplayUnit::kMillion), false},
    {"\x95\x53\x96\x9C", static_cast<int>(lumo::DisplayUnit::kMillion), true},
};

// Each style has a single name here. Where a value has several, as in the units and encodings, the
// first entry is the one FormatOptionsText writes, so the preferred name has to come first.
constexpr FormatOptionChoice kKanjiChoices[] = {
    {"plain", static_cast<int>(lumo::KanjiStyle::kPlain), false},
    {"financial", static_cast<int>(lumo::KanjiStyle::kFinancial), false},
    {"digits", static_cast<int>(lumo::KanjiStyle::kDigits), false},
    {"receipt", static_cast<int>(lumo::KanjiStyle::kReceipt), false},
};

// cp932 is the name Python's codecs and Windows give the same code page.
constexpr FormatOptionChoice kEncodingChoices[] = {
    {"utf-8", static_cast<int>(lumo::TextEncoding::kUtf8), false},
    {"utf8", static_cast<int>(lumo::TextEncoding::kUtf8), true},
    {"shift_jis", static_cast<int>(lumo::TextEncoding::kShiftJis), false},
    {"shift-jis", static_cast<int>(lumo::TextEncoding::kShiftJis), true},
    {"sjis", static_cast<int>(lumo::TextEncoding::kShiftJis), true},
    {"cp932", static_cast<int>(lumo::TextEncoding::kShiftJis), true},
};

// Takes the length from the array's type, so the count in a table row cannot drift from its list.
// A pointer does not compile here, which is why rows without choices give 0 themselves.
template <std::size_t N>
constexpr std::size_t CountOf(const FormatOptionChoice (&)[N]) {
    return N;
}

// Completes the sentence "... is not ..." in DescribeFormatOptionError. The upper bound repeats
// kMaxCount of the reading code and has to be changed along with it.
constexpr const char* kCountExpected = "a whole number from 0 to 32767";

// Help names other options in braces, so that each front end spells them its own way.
constexpr FormatOptionInfo kTable[] = {
    {FormatOptionId::kAbs, "abs", FormatOptionKind::kSwitch, "", nullptr, 0, "",
     "show the magnitude, without '-', triangle or '+'"},
    {FormatOptionId::kZeroFill, "zero-fill", FormatOptionKind::kSwitch, "", nullptr, 0, "",
     "fill with leading zeros up to {int-digits} (needs it)"},
    {FormatOptionId::kDecFill, "dec-fill", FormatOptionKind::kSwitch, "", nullptr, 0, "",
     "fill with trailing zeros up to {decimals}"},
    {FormatOptionId::kLeft, "left", FormatOptionKind::kSwitch, "", nullptr, 0, "",
     "place the text at the left of the {width} field"},
    {FormatOptionId::kRight, "right", FormatOptionKind::kSwitch, "", nullptr, 0, "",
     "... at the right (a width alone aligns right)"},
    {FormatOptionId::kCenter, "center", FormatOptionKind::kSwitch, "", nullptr, 0, "",
     "... in the middle ({left} wins over {right}, and\n{right} over {center})"},
    {FormatOptionId::kAlign, "align", FormatOptionKind::kChoice, "SIDE", kAlignChoices,
     CountOf(kAlignChoices), "left, right or center",
     "left, right or center: the same as {left},\n{right} or {center}"},
    {FormatOptionId::kComma, "comma", FormatOptionKind::kSwitch, "", nullptr, 0, "",
     "group the integer digits by three with ','"},
    {FormatOptionId::kYen, "yen", FormatOptionKind::kSwitch, "", nullptr, 0, "",
     "put the yen mark after the sign: -\xC2\xA5"
     "1,234"},
    {FormatOptionId::kPlus, "plus", FormatOptionKind::kSwitch, "", nullptr, 0, "",
     "put '+' before a positive value"},
    {FormatOptionId::kFullWidth, "full-width", FormatOptionKind::kSwitch, "", nullptr, 0, "",
     "full-width characters; {width} then counts them"},
    {FormatOptionId::kTriangle, "triangle", FormatOptionKind::kSwitch, "", nullptr, 0, "",
     "mark a negative value with \xE2\x96\xB3 instead of '-'"},
    {FormatOptionId::kTriangleStyle, "triangle-style", FormatOptionKind::kChoice, "STYLE",
     kTriangleStyleChoices, CountOf(kTriangleStyleChoices), "white or black",
     "white (\xE2\x96\xB3, the default) or black (\xE2\x96\xB2); turns\n{triangle} on"},
    {FormatOptionId::kNoNegativeZero, "no-negative-zero", FormatOptionKind::kSwitch, "", nullptr, 0,
     "", "a value that shows as zero shows no '-' or\ntriangle: -0.001 at {decimals} 2 is 0.00"},
    {FormatOptionId::kRound, "round", FormatOptionKind::kChoice, "MODE", kRoundChoices,
     CountOf(kRoundChoices), "floor, up or half",
     "round at {decimals}, at {int-position}, or else to\nwhole units: floor (toward zero), up "
     "(away from zero)\nor half (half away from zero); without it {decimals}\ncuts digits off"},
    {FormatOptionId::kWidth, "width", FormatOptionKind::kCount, "N", nullptr, 0, kCountExpected,
     "field width in columns, as Shift_JIS counts them: a\nfull-width character, a kanji and "
     "the triangle take two"},
    {FormatOptionId::kIntDigits, "int-digits", FormatOptionKind::kCount, "N", nullptr, 0,
     kCountExpected, "show the last N integer digits; cut digits are reported"},
    {FormatOptionId::kDecimals, "decimals", FormatOptionKind::kCount, "N", nullptr, 0,
     kCountExpected, "show N fraction digits"},
    {FormatOptionId::kIntPosition, "int-position", FormatOptionKind::kCount, "N", nullptr, 0,
     kCountExpected,
     "round at 10^N: tens, hundreds, ... (truncates\nwithout {round}); 0 means none"},
    {FormatOptionId::kTrim, "trim", FormatOptionKind::kSwitch, "", nullptr, 0, "",
     "drop trailing fraction zeros (19.90 -> 19.9); without\nit a number keeps the decimals it "
     "was written with"},
    {FormatOptionId::kUnit, "unit", FormatOptionKind::kChoice, "UNIT", kUnitChoices,
     CountOf(kUnitChoices),
     "thousand (\xE5\x8D\x83), ten-thousand (\xE4\xB8\x87) or million "
     "(\xE7\x99\xBE\xE4\xB8\x87)",
     "show the value in thousands (thousand or \xE5\x8D\x83),\nten-thousands (ten-thousand or "
     "\xE4\xB8\x87) or millions\n(million or \xE7\x99\xBE\xE4\xB8\x87): 1234567 -> 1234.567"},
    {FormatOptionId::kKanji, "kanji", FormatOptionKind::kChoice, "STYLE", kKanjiChoices,
     CountOf(kKanjiChoices), "plain, financial, digits or receipt",
     "kanji numerals: plain (\xE4\xB8\x80\xE4\xB8\x87\xE4\xBA\x8C\xE5\x8D\x83), financial "
     "(\xE5\xA3\xB1\xE8\x90\xAC\xE5\xBC\x90\xE5\x8D\x83),\ndigits "
     "(\xE4\xB8\x80\xE4\xBA\x8C\xE3\x80\x87\xE3\x80\x87\xE3\x80\x87) or receipt "
     "(\xE9\x87\x91\xE5\xA3\xB1\xE8\x90\xAC\xE5\xBC\x90\xE5\x8D\x83\xE5\x86\x86\xE4\xB9\x9F); "
     "with\n{round}, {decimals}, {int-position}, {abs}, {triangle},\n{width}, {unit}"},
    {FormatOptionId::kFlags, "flags", FormatOptionKind::kFlagWord, "WORD", nullptr, 0,
     "a flag word from 0 to 0xFFFF",
     "add a raw edit flag word, decimal or 0x hex (the\nNUM_* bits of LumoNumber.h)"},
    {FormatOptionId::kEncoding, "encoding", FormatOptionKind::kChoice, "ENC", kEncodingChoices,
     CountOf(kEncodingChoices), "utf-8 or shift_jis",
     "utf-8 (the default) or shift_jis: the library's bytes,\nunchanged (the yen mark is then "
     "the byte 0x5C)"},
};
// Worked out from the rows, so that adding one changes FormatOptionCount and the checks below by
// itself.
constexpr std::size_t kTableSize = sizeof kTable / sizeof kTable[0];

// The table's order is the enumeration's, so that an id indexes it.
constexpr bool InIdOrder() {
    for (std::size_t i = 0; i < kTableSize; ++i) {
        // Row i must carry the id with value i; a swapped, skipped or repeated id fails at the
        // first row that is off.
        if (static_cast<std::size_t>(kTable[i].id) != i) {
            return false;
        }
    }
    return true;
}
// FormatOptionOf indexes the table without comparing ids, so a row out of place would quietly give
// another option's entry. This makes it a compile error.
static_assert(InIdOrder(), "the option table is in the order of FormatOptionId");
// Relies on kEncoding being the last enumerator: its value is 23 and the table has 24 rows. An id
// added after it has to be named here, and in the matching check in ParseFormatOptions.
static_assert(static_cast<std::size_t>(FormatOptionId::kEncoding) + 1 == kTableSize,
              "every FormatOptionId has its entry");

// Changes A to Z alone and ignores the locale, unlike std::tolower, which also must not be given a
// negative char.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The table's name of a name in any front end's spelling: '_' for '-', or camel case.
std::string TableSpelling(std::string_view name) {
    std::string spelt;
    // Camel case grows by one '-' for each capital: "noNegativeZero" has 14 characters and becomes
    // 16. The 4 spare bytes only save a reallocation; a longer result still works.
    spelt.reserve(name.size() + 4);
    for (const char c : name) {
        if (c == '_') {
            spelt += '-';
        } else if (c >= 'A' && c <= 'Z') {
            // A capital starts a new word, so "zeroFill" becomes "zero-fill". One at the very
            // start would give a leading '-', which FindFormatOption rules out beforehand.
            spelt += '-';
            spelt += LowerAscii(c);
        } else {
            spelt += c;
        }
    }
    return spelt;
}

}  // namespace

namespace lumo {

// Points to the first of FormatOptionCount() entries. The table is static and constant, so
// pointers into it stay valid for the whole run, and errors keep them.
const FormatOptionInfo* FormatOptionTable() {
    return kTable;
}

// The bound for walking FormatOptionTable(), which has no end marker.
std::size_t FormatOptionCount() {
    return kTableSize;
}

// A direct index, which the order check above makes right. The id must be a real enumerator, since
// the range is not tested.
const FormatOptionInfo& FormatOptionOf(FormatOptionId id) {
    return kTable[static_cast<std::size_t>(id)];
}

// Finds an option by its name in any one spelling: "zero-fill", "zero_fill" and "zeroFill" all
// give the same entry. Returns null if there is none. A caller that accepts just one spelling has
// to compare the name itself, as ParseFormatOptions does.
const FormatOptionInfo* FindFormatOption(std::string_view name) {
    // Only one spelling of a front end: "zero_Fill" or "zero-fill_x" are no names.
    const bool dashes = name.find('-') != std::string_view::npos;
    const bool underscores = name.find('_') != std::string_view::npos;
    bool upper = false;
    for (const char c : name) {
        upper = upper || (c >= 'A' && c <= 'Z');
    }
    // Each flag marks one spelling, so a sum above 1 means a mixture. One-word names such as "abs"
    // set none and are the same everywhere. A leading '-' is refused too, so a command line has to
    // strip its "--" before asking. The test for an empty name guards front().
    if (static_cast<int>(dashes) + static_cast<int>(underscores) + static_cast<int>(upper) > 1 ||
        (!name.empty() && (name.front() == '-' || name.front() == '_' ||
                           (name.front() >= 'A' && name.front() <= 'Z')))) {
        return nullptr;
    }
    const std::string spelt = TableSpelling(name);
    for (const FormatOptionInfo& option : kTable) {
        // The whole name must match; a shortened one such as "dec" is not completed.
        if (spelt == option.name) {
            return &option;
        }
    }
    return nullptr;
}

// Finds the choice for a value, taking capitals in the given name as small letters, so "LEFT"
// finds "left". Returns null if none fits, which includes every option without choices, as their
// choiceCount is 0.
const FormatOptionChoice* FindFormatChoice(const FormatOptionInfo& option, std::string_view name) {
    for (std::size_t i = 0; i < option.choiceCount; ++i) {
        const char* choice = option.choices[i].name;
        // Equal lengths keep the index k within both strings. They also rule out a mere beginning:
        // "half" does not match "hal".
        if (std::strlen(choice) != name.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t k = 0; k < name.size() && same; ++k) {
            // A string_view need not end in a zero byte, so the bytes are compared one by one up
            // to its size.
            same = LowerAscii(name[k]) == choice[k];
        }
        if (same) {
            // Returns the entry inside the table, so the pointer stays valid after the call.
            return &option.choices[i];
        }
    }
    return nullptr;
}

// Turns the table's name into a front end's spelling, the reverse of TableSpelling: "int-digits"
// becomes "--int-digits" on the command line, "int_digits" as a keyword and "intDigits" in camel
// case. The text form keeps it as it is.
std::string SpellFormatOption(const FormatOptionInfo& option, OptionSpelling spelling) {
    std::string spelt;
    if (spelling == OptionSpelling::kCommandLine) {
        spelt = "--";
    }
    bool capital = false;
    for (const char* c = option.name; *c != '\0'; ++c) {
        if (*c != '-') {
            // The shift to a capital is right only for a small letter, so in the table each '-'
            // must be followed by one.
            spelt += capital ? static_cast<char>(*c - 'a' + 'A') : *c;
            capital = false;
        } else if (spelling == OptionSpelling::kKeyword) {
            spelt += '_';
        } else if (spelling == OptionSpelling::kCamelCase) {
            // The dash itself is dropped and only remembered, to be used up by the next letter.
            capital = true;
        } else {
            spelt += '-';
        }
    }
    return spelt;
}

// Gives the option's help with each name in braces spelt for the front end: "{int-digits}" reads
// "--int-digits" on the command line and "intDigits" in camel case. Line breaks in the help are
// kept, so any indenting is up to the caller.
std::string FormatOptionHelp(const FormatOptionInfo& option, OptionSpelling spelling) {
    std::string help;
    for (const char* c = option.help; *c != '\0'; ++c) {
        // A '{' with no '}' after it leaves end null and is copied like any other character.
        const char* end = *c == '{' ? std::strchr(c, '}') : nullptr;
        if (end == nullptr) {
            help += *c;
            continue;
        }
        // The view covers what lies between the braces, without them.
        const FormatOptionInfo* named =
            FindFormatOption(std::string_view(c + 1, static_cast<std::size_t>(end - c - 1)));
        // If the braces hold no option name, they are copied with their contents; end + 1 takes in
        // the closing one.
        help += named != nullptr ? SpellFormatOption(*named, spelling) : std::string(c, end + 1);
        // Leaves c on the '}', so that the loop's own step moves to the character after it.
        c = end;
    }
    return help;
}

}  // namespace lumo
