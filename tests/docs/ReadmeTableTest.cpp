// The tables of edit flags, widths and rounding in README.md and README.ja.md: every row with a
// `GetString(...)` or `Round(...)` call is run on its value and must give the text it shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "LumoNumber.h"
#include "LumoNumberText.h"
#include "ReadmeText.h"

namespace {

struct NamedFlag {
    const char* name;
    short bit;
};

// Used twice: ParseFlags knows only these names, and EveryEditFlagHasAnExample wants each of them
// in both READMEs. A flag added here therefore needs a table row in each.
constexpr NamedFlag kFlags[] = {
    {"NUM_ABS", NUM_ABS},
    {"NUM_ZEROFILL", NUM_ZEROFILL},
    {"NUM_DECFILL", NUM_DECFILL},
    {"NUM_LEFT", NUM_LEFT},
    {"NUM_RIGHT", NUM_RIGHT},
    {"NUM_CENTER", NUM_CENTER},
    {"NUM_COMMA", NUM_COMMA},
    {"NUM_YEN", NUM_YEN},
    {"NUM_FLOOR", NUM_FLOOR},
    {"NUM_ROUNDUP", NUM_ROUNDUP},
    {"NUM_ROUNDHALF", NUM_ROUNDHALF},
    {"NUM_PLUS", NUM_PLUS},
    {"NUM_ZENKAKU", NUM_ZENKAKU},
    {"NUM_TRIANGLE", NUM_TRIANGLE},
};

// Strips spaces only; tabs stay.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// Gives at least one part: empty text yields one empty string, so callers may read the first part
// unchecked. Empty parts in the middle are kept.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        parts.push_back(Trimmed(text.substr(start, at - start)));
        start = at + 1;
    }
    parts.push_back(Trimmed(text.substr(start)));
    return parts;
}

bool ParseShort(const std::string& text, short& out) {
    // strtol would read nothing from empty text and leave `end` at the terminator, which would
    // pass the check below as 0.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Refuses trailing characters such as the x of `1x`, and values a short cannot hold. A number
    // too big for long is clamped by strtol to an end of its range and so fails here as well.
    if (*end != '\0' || value < -32768 || value > 32767) {
        return false;
    }
    out = static_cast<short>(value);
    return true;
}

// "NUM_ABS | NUM_COMMA" or "0".
bool ParseFlags(const std::string& text, short& out) {
    int flags = 0;
    for (const std::string& word : Split(text, '|')) {
        // `0` sets no bit but is a valid word. An empty word is not, so `GetString()` is refused
        // for its flags.
        bool known = word == "0";
        for (const NamedFlag& flag : kFlags) {
            if (word == flag.name) {
                flags |= flag.bit;
                known = true;
            }
        }
        if (!known) {
            return false;
        }
    }
    out = static_cast<short>(flags);
    return true;
}

// "Round(NUM_FLOOR, 0)" -> "Round", {"NUM_FLOOR", "0"}.
bool SplitCall(const std::string& call, std::string& function, std::vector<std::string>& args) {
    const std::size_t open = call.find('(');
    // back() needs a text that is not empty; the '(' found before it ensures that.
    if (open == std::string::npos || call.back() != ')') {
        return false;
    }
    function = call.substr(0, open);
    // Takes off the name and both parentheses. `Round(NUM_FLOOR, 0)` has 19 characters with '(' at
    // 5, so 19 - 5 - 2 = 12 remain: `NUM_FLOOR, 0`.
    args = Split(call.substr(open + 1, call.size() - open - 2), ',');
    return true;
}

// Runs `GetString(flags[, widths...])` or `Round(flags, position)` on the value and returns the
// text as UTF-8, or a message that starts with "bad call".
std::string RunCall(const CLumoNumber& value, const std::string& call) {
    std::string function;
    std::vector<std::string> args;
    if (!SplitCall(call, function, args)) {
        return "bad call: no argument list";
    }
    short flags = 0;
    if (!ParseFlags(args[0], flags)) {
        return "bad call: flags " + args[0];
    }
    short numbers[4] = {-1, -1, -1, 0};  // GetString's defaults
    // Must come before the loop: with five arguments at most, the last index written is
    // numbers[3], the end of the array.
    if (args.size() > (function == "Round" ? 2u : 5u)) {
        return "bad call: too many arguments";
    }
    // The flag word is args[0], so args[1] goes to numbers[0]. Arguments left out keep their
    // defaults.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (!ParseShort(args[i], numbers[i - 1])) {
            return "bad call: argument " + args[i];
        }
    }
    // TableCalls passes on only calls that start with `GetString(` or `Round(`, so what remains
    // after this branch is a Round.
    if (function == "GetString") {
        return lumo::ShiftJisToUtf8(
            value.GetString(flags, numbers[0], numbers[1], numbers[2], numbers[3]));
    }
    // Too many arguments were refused above, so this catches a missing position, as in
    // `Round(NUM_FLOOR)`.
    if (args.size() != 2) {
        return "bad call: Round takes a flag word and a position";
    }
    // Round changes the object it is called on, and `value` is const, so it works on a copy.
    CLumoNumber rounded = value;
    rounded.Round(flags, numbers[0]);
    return lumo::ShiftJisToUtf8(rounded.GetString());
}

std::vector<lumo_docs::TableCall> CallsOf(const std::string& file) {
    std::vector<std::string> lines;
    EXPECT_TRUE(lumo_docs::ReadLines(lumo_docs::RepositoryPath(file), lines)) << file;
    return lumo_docs::TableCalls(lines);
}

// Returns void so that ASSERT can be used. A malformed row ends the check of its file, while a
// wrong text is only recorded and the next rows still run. A file without rows passes here, but
// fails in EveryEditFlagHasAnExample.
void ExpectRowsHold(const std::string& file) {
    for (const lumo_docs::TableCall& row : CallsOf(file)) {
        SCOPED_TRACE(file + ":" + std::to_string(row.line) + ": " + row.call);
        const lumo::ParseResult value = lumo::ParseStrict(row.value);
        ASSERT_TRUE(value.ok()) << "the value cell must be a number: " << row.value;
        // The shown text is a quoted code span, so that its spaces stay visible.
        ASSERT_GE(row.result.size(), 4u) << row.result;
        // TableCalls leaves the backticks on the result cell. The size check before this keeps the
        // two opening and two closing characters from overlapping, which would make the length
        // below wrap around.
        ASSERT_EQ(row.result.substr(0, 2), "`\"") << row.result;
        ASSERT_EQ(row.result.substr(row.result.size() - 2), "\"`") << row.result;
        // Drops two characters at each end: a cell of 9 characters, `"1,234"` in backticks, leaves
        // the 5 of 1,234.
        EXPECT_EQ(RunCall(value.value, row.call), row.result.substr(2, row.result.size() - 4));
    }
}

TEST(ReadmeTables, EveryRowGivesTheTextItShows) {
    ExpectRowsHold("README.md");
}

TEST(ReadmeTables, EveryRowOfTheJapaneseReadmeGivesTheTextItShows) {
    ExpectRowsHold("README.ja.md");
}

// Looks only at the flag argument of each call, which comes first in both functions, so a Round
// row counts as an example too.
TEST(ReadmeTables, EveryEditFlagHasAnExample) {
    for (const char* file : {"README.md", "README.ja.md"}) {
        const std::vector<lumo_docs::TableCall> calls = CallsOf(file);
        for (const NamedFlag& flag : kFlags) {
            bool shown = false;
            for (const lumo_docs::TableCall& row : calls) {
                std::string function;
                std::vector<std::string> args;
                ASSERT_TRUE(SplitCall(row.call, function, args)) << row.call;
                for (const std::string& word : Split(args[0], '|')) {
                    shown = shown || word == flag.name;
                }
            }
            EXPECT_TRUE(shown) << file << " shows no example of " << flag.name;
        }
    }
}

TEST(ReadmeTables, TheJapaneseReadmeShowsTheSameRows) {
    const std::vector<lumo_docs::TableCall> english = CallsOf("README.md");
    const std::vector<lumo_docs::TableCall> japanese = CallsOf("README.ja.md");
    // ASSERT, as the loop reads the Japanese rows with the index of the English ones.
    ASSERT_EQ(japanese.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        SCOPED_TRACE("README.md:" + std::to_string(english[i].line) +
                     ", README.ja.md:" + std::to_string(japanese[i].line));
        // Only these three cells are compared, in row order; other columns may differ, as a
        // translation needs.
        EXPECT_EQ(japanese[i].value, english[i].value);
        EXPECT_EQ(japanese[i].call, english[i].call);
        EXPECT_EQ(japanese[i].result, english[i].result);
    }
}

TEST(ReadmeTables, RunRefusesCallsItCannotRead) {
    const CLumoNumber one(1);
    // A call that works comes first, so the refusals below are due to the calls and not to the
    // value.
    EXPECT_EQ(RunCall(one, "GetString(NUM_COMMA)"), "1");
    for (const char* call : {"GetString(NUM_COMA)", "GetString(0, x)", "GetString(0, 99999)",
                             "Round(NUM_FLOOR)", "GetString(0, 1, 2, 3, 4, 5)", "Round"}) {
        EXPECT_EQ(RunCall(one, call).rfind("bad call", 0), 0u) << call;
    }
}

}  // namespace
