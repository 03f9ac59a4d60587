// Command-line parsing of lumonum: the library's format options through its table, and the
// options of the tool's own (input, fields, help) in a table of their own.
#include "Options.h"

#include <bitset>
#include <cstddef>
#include <string>

#include "Diagnostics.h"
#include "LumoNumber.h"

namespace {

using lumo::FormatOptionId;
using lumo::FormatOptionInfo;
using lumo::cli::CommandLine;

// The options of the tool beside the format options, in the order of kToolOptions.
enum class ToolOption {
    // The position here is also the index in kToolOptions and the bit in Given. It decides the
    // help section too: kInput to kAppend are listed by InputOptionsHelp, kHelp and kVersion by
    // OtherOptionsHelp.
    kInput,
    kInputEncoding,
    kField,
    kDelimiter,
    kCsv,
    kHeader,
    kEmpty,
    kGroupBy,
    kExpr,
    kAppend,
    kHelp,
    kVersion,
};

// One row serves the parser, the error messages and --help, so a change to a name reaches all
// three.
struct ToolOptionEntry {
    ToolOption id;
    const char* name;       // the long name, without "--"
    char shortName;         // 0: none
    const char* valueName;  // "" for an option that takes no value
    const char* help;       // lines, '\n' between them
};

// Some literals are split right after a \x escape: a digit or a letter from a to f that followed
// directly would be read as part of the escape. The "[N]" of --header counts as a value name, so
// the parser lets that option take a value.
constexpr ToolOptionEntry kToolOptions[] = {
    {ToolOption::kInput, "input", 0, "MODE",
     "strict (the default) or formatted: also \xC2\xA5"
     "1,234,\n\xE2\x96\xB3"
     "1,234, \xE2\x96\xB2"
     "1,234, (1,234), full-width digits and kanji\nnumerals "
     "(\xE5\x8D\x83\xE4\xBA\x8C\xE7\x99\xBE\xE4\xB8\x89\xE5\x8D\x81\xE5\x9B\x9B, "
     "\xE9\x87\x91\xE5\xA3\xB1\xE8\x90\xAC\xE5\x86\x86\xE4\xB9\x9F), as lumonum writes them"},
    {ToolOption::kInputEncoding, "input-encoding", 0, "ENC",
     "utf-8 (the default) or shift_jis: the encoding of\nstandard input; its lines are "
     "checked in it, and the\nbytes passed through converted when --encoding differs"},
    {ToolOption::kField, "field", 'f', "LIST",
     "render only these fields of each line, counted from 1:\n2, 2,4-5, -3 (1 to 3), 3- (3 on), "
     "or by the name in\nthe header line (--header): 2,Amount; every other byte\nof the line, "
     "its line end included, is passed through"},
    {ToolOption::kDelimiter, "delimiter", 'd', "C",
     "the one-byte field delimiter of --field (tab)"},
    {ToolOption::kCsv, "csv", 0, "",
     "CSV (RFC 4180) for --field: ',' unless --delimiter,\nquoted fields, \"\" for a quote, "
     "delimiters and line ends\ninside quotes; a rendered field that holds the\ndelimiter or a "
     "quote is quoted"},
    {ToolOption::kHeader, "header", 0, "[N]",
     "pass the first N lines (with --csv, records) through;\nN is 1 when no number follows; the "
     "first one names the\nfields"},
    {ToolOption::kEmpty, "empty", 0, "WHAT",
     "an empty field or line (or spaces only): keep (the\ndefault: passed through, no error), "
     "error, or zero"},
    {ToolOption::kGroupBy, "group-by", 0, "FIELD",
     "sum: one total per value of this field (a number or a\nname), in the order the values "
     "first appear"},
    {ToolOption::kExpr, "expr", 0, "EXPR",
     "calc: evaluate EXPR on each line (record) of standard\ninput, its fields named $N or by "
     "their header name"},
    {ToolOption::kAppend, "append", 0, "NAME",
     "calc --expr: add the result as a last field, named NAME\nin the header line (without it, "
     "only results are written)"},
    {ToolOption::kHelp, "help", 'h', "", "show this help and exit"},
    {ToolOption::kVersion, "version", 'V', "", "show the version and exit"},
};
constexpr std::size_t kToolOptionCount = sizeof kToolOptions / sizeof kToolOptions[0];

// Evaluated at compile time. Spelt and ToolOptionsHelp index the table by id without a search, so
// a row out of place would show another option's name or help.
constexpr bool InIdOrder() {
    for (std::size_t i = 0; i < kToolOptionCount; ++i) {
        if (static_cast<std::size_t>(kToolOptions[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InIdOrder(), "kToolOptions is in the order of ToolOption");

// The one-letter names of format options.
struct ShortFormatName {
    char shortName;
    FormatOptionId id;
};
// Read in both directions: the parser goes from letter to id, ShortNameOf from id to letter. A
// letter used here must not also be a shortName in kToolOptions.
constexpr ShortFormatName kShortFormatNames[] = {{'w', FormatOptionId::kWidth}};

constexpr unsigned long long kMaxHeaderLines = 1000000000000000ULL;

// Compares ranges itself, so the locale has no say in which arguments count as options.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Changes A to Z only and leaves other bytes alone; it lets words such as "Strict" and "KEEP"
// match.
std::string Lower(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// Decimal digits only, at most max.
bool ParseUnsigned(const std::string& text, unsigned long long max, unsigned long long& out) {
    if (text.empty()) {
        return false;
    }
    unsigned long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
        // Checked after each digit, so value is at most max before the next multiplication. With
        // max at 10^15 the product stays near 10^16, far below the 64-bit limit, and a longer run
        // of digits is refused before it can wrap.
        if (value > max) {
            return false;
        }
    }
    // Written only on success; a refused text leaves out as it was.
    out = value;
    return true;
}

// Which options were given, by the id of their table: a misspelt name does not compile.
struct Given {
    std::bitset<32> format;
    std::bitset<kToolOptionCount> tool;
    // Kept here while parsing; CheckCombinations copies it to line.input.encoding once the options
    // are known to fit together.
    lumo::TextEncoding inputLineEncoding = lumo::TextEncoding::kUtf8;

    // The two overloads choose the bitset by the type of the id, so equal numbers in the two enums
    // cannot be mixed up.
    bool operator()(FormatOptionId id) const { return format.test(static_cast<std::size_t>(id)); }
    bool operator()(ToolOption id) const { return tool.test(static_cast<std::size_t>(id)); }
};
static_assert(static_cast<std::size_t>(FormatOptionId::kEncoding) < 32, "a bit for each option");

std::string Spelt(FormatOptionId id) {
    return lumo::SpellFormatOption(lumo::FormatOptionOf(id), lumo::OptionSpelling::kCommandLine);
}

// Gives the long name even when the short one was typed, since the checks that use it run after
// the arguments are gone.
std::string Spelt(ToolOption id) {
    return std::string("--") + kToolOptions[static_cast<std::size_t>(id)].name;
}

// Stores the value of one option in line, or returns false with error filled. The text in shown is
// the option as typed, so a message about -d says -d. Rules between options wait for
// CheckCombinations, because the order on the command line is free.
bool ApplyToolOption(const ToolOptionEntry& entry, const std::string& shown,
                     const std::string& value, CommandLine& line, Given& given,
                     std::string& error) {
    // Returns false after filling error, so that a case can refuse its value in a single return
    // statement.
    auto badValue = [&](const std::string& expected) {
        error = "option " + shown + ": " + lumo::cli::Quote(value) + " is not " + expected;
        return false;
    };
    std::string reason;
    switch (entry.id) {
        case ToolOption::kInput: {
            const std::string mode = Lower(value);
            if (mode == "strict") {
                line.input.formatted = false;
            } else if (mode == "formatted") {
                line.input.formatted = true;
            } else {
                return badValue("strict or formatted");
            }
            return true;
        }
        case ToolOption::kInputEncoding: {
            // The names of the output encoding, read through the same table.
            const FormatOptionInfo& encoding = lumo::FormatOptionOf(FormatOptionId::kEncoding);
            const lumo::FormatOptionChoice* choice = lumo::FindFormatChoice(encoding, value);
            if (choice == nullptr) {
                return badValue(encoding.expected);
            }
            // The cast relies on the choices of the encoding option carrying TextEncoding values.
            given.inputLineEncoding = static_cast<lumo::TextEncoding>(choice->value);
            return true;
        }
        case ToolOption::kField: {
            if (!line.input.fields.Parse(value, reason)) {
                error = "option " + shown + ": " + lumo::cli::Quote(value) +
                        " is not a field list such as 2 or 2,4-5 (" + reason + ")";
                return false;
            }
            return true;
        }
        case ToolOption::kDelimiter: {
            // A value that is not exactly one byte becomes 0xFF, which the next test refuses along
            // with non-ASCII bytes. So an empty value, "ab" and a backslash followed by t all end
            // in the same message.
            const unsigned char byte =
                value.size() == 1 ? static_cast<unsigned char>(value[0]) : 0xFF;
            if (byte >= 0x80 || byte == '\n' || byte == '\r' || byte == 0) {
                return badValue("one ASCII character other than a line end");
            }
            line.input.delimiter = value[0];
            return true;
        }
        case ToolOption::kHeader: {
            unsigned long long number = 0;
            // Zero is accepted, and a minus sign is refused because it is no digit.
            if (!ParseUnsigned(value, kMaxHeaderLines, number)) {
                return badValue("a whole number from 0 to 10^15");
            }
            line.input.headerLines = number;
            return true;
        }
        case ToolOption::kEmpty: {
            const std::string what = Lower(value);
            if (what == "keep") {
                line.input.empty = lumo::cli::EmptyCells::kKeep;
            } else if (what == "error") {
                line.input.empty = lumo::cli::EmptyCells::kError;
            } else if (what == "zero") {
                line.input.empty = lumo::cli::EmptyCells::kZero;
            } else {
                return badValue("keep, error or zero");
            }
            return true;
        }
        case ToolOption::kGroupBy:
            // The order of the tests matters: the first entry is read only once the list is known
            // to hold exactly one. The parser is that of --field, so lists and open ranges have to
            // be turned away here.
            if (!line.input.groupBy.Parse(value, reason) ||
                line.input.groupBy.InListOrder().size() != 1 ||
                line.input.groupBy.InListOrder()[0] == lumo::cli::FieldSelection::kOpenEnd) {
                error = "option " + shown + ": " + lumo::cli::Quote(value) +
                        " is not one field, a number or a name";
                return false;
            }
            return true;
        case ToolOption::kExpr:
            // Stored as typed; the expression is not examined during parsing.
            line.input.expression = value;
            return true;
        case ToolOption::kAppend:
            line.input.appendName = value;
            return true;
        // Only the bit in Given records it. CheckCombinations sets line.input.csv, since the
        // default delimiter depends on whether --delimiter was given, before or after.
        case ToolOption::kCsv:
            return true;
        case ToolOption::kHelp:
            // Replaces a command already named, so "calc --help" shows the help; ParseCommandLine
            // stops as soon as it sees this.
            line.command = lumo::cli::Command::kHelp;
            return true;
        case ToolOption::kVersion:
            line.command = lumo::cli::Command::kVersion;
            return true;
    }
    return true;
}

// The first operand names the command and the later ones are kept for it: "calc 1 2" sets kCalc
// and leaves "1" and "2" in operands. Command names are compared exactly, without Lower.
bool AddOperand(const std::string& argument, CommandLine& line, std::string& error) {
    if (line.command != lumo::cli::Command::kNone) {
        line.operands.push_back(argument);
        return true;
    }
    if (argument == "calc") {
        line.command = lumo::cli::Command::kCalc;
    } else if (argument == "format") {
        line.command = lumo::cli::Command::kFormat;
    } else if (argument == "sum") {
        line.command = lumo::cli::Command::kSum;
    } else if (argument == "help") {
        line.command = lumo::cli::Command::kHelp;
    } else {
        error = "unknown command " + lumo::cli::Quote(argument) +
                " (the commands are calc, format and sum)";
        return false;
    }
    return true;
}

// The options of the tool that each command reads.
bool CommandTakes(lumo::cli::Command command, bool rows, ToolOption id) {
    // Here rows means that --expr was given. Without it calc works on its operands, so the options
    // that describe input lines would have no effect and are refused.
    switch (id) {
        case ToolOption::kInput:
        case ToolOption::kInputEncoding:
        case ToolOption::kDelimiter:
        case ToolOption::kCsv:
        case ToolOption::kHeader:
        case ToolOption::kEmpty:
            return command != lumo::cli::Command::kCalc || rows;
        case ToolOption::kField:
            // Refused for calc even with --expr, where the expression itself names the fields it
            // uses.
            return command != lumo::cli::Command::kCalc;
        case ToolOption::kGroupBy:
            return command == lumo::cli::Command::kSum;
        case ToolOption::kExpr:
        case ToolOption::kAppend:
            return command == lumo::cli::Command::kCalc;
        case ToolOption::kHelp:
        case ToolOption::kVersion:
            return true;
    }
    return true;
}

// Completes the message when CommandTakes says no. The two switches state the same rules, so a
// change to one needs the matching change in the other.
const char* WhereItApplies(ToolOption id) {
    switch (id) {
        case ToolOption::kGroupBy:
            return "applies to sum only";
        case ToolOption::kExpr:
            return "applies to calc only";
        case ToolOption::kAppend:
            return "needs calc --expr EXPR";
        case ToolOption::kField:
            return "applies to format and sum only";
        default:
            return "applies to format, sum and calc --expr only";
    }
}

// Options that would do nothing where they stand are refused, each with what it needs: the
// format options' own rules first, then those of the commands and the input.
bool CheckCombinations(CommandLine& line, const Given& given, std::string& error) {
    using lumo::cli::Command;
    const lumo::FormatOptionError fault = lumo::CheckFormatOptions(line.format);
    if (!fault.ok()) {
        error =
            "option " + lumo::DescribeFormatOptionError(fault, lumo::OptionSpelling::kCommandLine);
        return false;
    }
    // Says only that --expr was given, with whatever command. The loop below refuses it for format
    // and sum, so after the loop rows also means that the command is calc.
    const bool rows = given(ToolOption::kExpr);  // calc over the lines of standard input
    // CommandTakes allows --append for calc in general, so the need for --expr has to be tested
    // separately.
    if (given(ToolOption::kAppend) && !rows) {
        error = "option --append needs calc --expr EXPR";
        return false;
    }
    // Goes through the options in table order, so with several misplaced ones the message names
    // the first in the table, not the first typed.
    for (std::size_t i = 0; i < kToolOptionCount; ++i) {
        const ToolOption id = static_cast<ToolOption>(i);
        if (given(id) && !CommandTakes(line.command, rows, id)) {
            error = "option " + Spelt(id) + " " + WhereItApplies(id);
            return false;
        }
    }
    if (line.command != Command::kFormat) {
        // Tested before trim is set below, and by the given bit, so that only a --trim typed by
        // the user is refused.
        if (given(FormatOptionId::kTrim)) {
            error = "option " + Spelt(FormatOptionId::kTrim) + " applies to format only";
            return false;
        }
        // calc and sum show their results without trailing fraction zeros.
        line.format.trim = true;
    }
    // True when the options alone already require lines from standard input; the check of
    // --input-encoding uses it.
    const bool reads = line.command == Command::kSum || rows || given(ToolOption::kField);
    if (line.command == Command::kSum && !given(ToolOption::kField)) {
        error = "sum needs --field LIST, the fields to add up";
        return false;
    }
    // Calc on its operands is finished here: the rules below concern input lines, and CommandTakes
    // has already refused the options for them.
    if (line.command == Command::kCalc && !rows) {
        return true;
    }
    if (line.command == Command::kFormat) {
        // Only format needs this test. Sum cannot get here without --field, and calc --expr splits
        // its lines without it.
        for (const ToolOption id : {ToolOption::kDelimiter, ToolOption::kCsv}) {
            if (given(id) && !given(ToolOption::kField)) {
                error = "option " + Spelt(id) + " needs --field LIST, the fields to render";
                return false;
            }
        }
    }
    // A number given as an operand and lines from standard input exclude each other: "format
    // --field 2 100" is refused with a message that names --field.
    if (!line.operands.empty()) {
        for (const ToolOption id : {ToolOption::kField, ToolOption::kHeader, ToolOption::kExpr}) {
            if (given(id)) {
                error = "option " + Spelt(id) + " reads standard input: give no " +
                        (line.command == Command::kCalc ? "EXPRESSION after calc"
                                                        : "NUMBER after format");
                return false;
            }
        }
        if (line.command == Command::kSum) {
            error = "sum reads standard input: give no operand";
            return false;
        }
    }
    // Strict input that is not split into fields has no use for another encoding, so the option is
    // refused rather than ignored.
    if (given(ToolOption::kInputEncoding) && !line.input.formatted && !reads) {
        error = "option --input-encoding needs --input formatted or --field";
        return false;
    }
    const bool named = !line.input.fields.names().empty() || !line.input.groupBy.names().empty();
    // Tests the count and not the given bit, so names are refused with --header 0 as well: no line
    // would be there to define them.
    if (named && line.input.headerLines == 0) {
        error = "option --field: fields named by the header line need --header";
        return false;
    }
    // Settles csv and the delimiter before the Shift_JIS test below, which reads both. With --csv
    // alone the comma set here passes that test, being below 0x40.
    if (given(ToolOption::kCsv)) {
        line.input.csv = true;
        if (!given(ToolOption::kDelimiter)) {
            line.input.delimiter = ',';
        } else if (line.input.delimiter == '"') {
            error = "option --delimiter: '\"' is the quote of --csv";
            return false;
        }
    }
    // The CSV reader of sum and calc --expr splits bytes: in Shift_JIS a delimiter from 0x40 up
    // can be the second byte of a character ('|' is that of "－"), which it would split.
    if (line.input.csv && (line.command == Command::kSum || rows) &&
        given(ToolOption::kInputEncoding) &&
        given.inputLineEncoding == lumo::TextEncoding::kShiftJis &&
        static_cast<unsigned char>(line.input.delimiter) >= 0x40) {
        error =
            "option --delimiter: with --csv and Shift_JIS input, sum and calc --expr take a "
            "delimiter below 0x40 (',', ';', a tab, a space)";
        return false;
    }
    // The input is UTF-8 unless --input-encoding says otherwise; the bytes passed through are
    // converted when the output is in another encoding.
    line.input.encoding =
        given(ToolOption::kInputEncoding) ? given.inputLineEncoding : lumo::TextEncoding::kUtf8;
    return true;
}

// One option of --help: "  -w, --width N", then its help from column 25, or two spaces after
// a longer name.
void AppendHelpEntry(char shortName, const char* name, const char* valueName,
                     const std::string& help, std::string& out) {
    constexpr std::size_t kHelpColumn = 24;
    // Without a short name six spaces stand in for "  -w, ", so the long names line up.
    std::string entry = shortName != 0 ? std::string("  -") + shortName + ", " : "      ";
    entry += std::string("--") + name;
    if (valueName[0] != '\0') {
        entry += std::string(" ") + valueName;
    }
    // "  -w, --width N" is 15 characters and gets 9 spaces. "      --input-encoding ENC" is 26,
    // already past the column, so it gets two spaces and its help starts further right.
    entry += entry.size() < kHelpColumn ? std::string(kHelpColumn - entry.size(), ' ') : "  ";
    for (const char c : help) {
        entry += c;
        // Every further line of the help is indented to the column, also after a long name; the
        // table text therefore holds bare line ends.
        if (c == '\n') {
            entry += std::string(kHelpColumn, ' ');
        }
    }
    out += entry + "\n";
}

// Both ends are included. The ids are used as row numbers, which InIdOrder guarantees.
std::string ToolOptionsHelp(ToolOption first, ToolOption last) {
    std::string help;
    for (std::size_t i = static_cast<std::size_t>(first); i <= static_cast<std::size_t>(last);
         ++i) {
        const ToolOptionEntry& entry = kToolOptions[i];
        AppendHelpEntry(entry.shortName, entry.name, entry.valueName, entry.help, help);
    }
    return help;
}

}  // namespace

namespace lumo {
namespace cli {

// Reads the arguments from left to right and stops at the first fault, with its message in error.
// Values are stored as they are met; rules that involve several options are checked at the end, so
// options and operands may be mixed in any order.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& line, std::string& error) {
    Given given;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // A lone "-" and a dash followed by neither a dash nor a letter are operands, so that
        // negative numbers such as -1234 or -.5 need no "--" before them.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-' ||
            (argument[1] != '-' && !IsAsciiLetter(argument[1]))) {
            if (!AddOperand(argument, line, error)) {
                return false;
            }
            continue;
        }
        // Ends the options but is not an operand itself. The command may still follow it, since
        // AddOperand takes the first operand as the command.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }

        const ToolOptionEntry* tool = nullptr;
        const FormatOptionInfo* format = nullptr;
        std::string shown;
        std::string value;
        bool hasValue = false;
        if (argument[1] == '-') {
            // Splits at the first '=' only, so "--expr=$1=2" has the value "$1=2". Without a '='
            // the whole argument is the name.
            const std::size_t equals = argument.find('=');
            shown = argument.substr(0, equals);
            const std::string name = shown.substr(2);
            for (const ToolOptionEntry& entry : kToolOptions) {
                tool = name == entry.name ? &entry : tool;
            }
            // The table's own spelling only: --zero_fill is no option.
            format = lumo::FindFormatOption(name);
            if (format != nullptr && name != format->name) {
                format = nullptr;
            }
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
                // Kept apart from value because "--field=" does give a value, an empty one, and
                // must not take the next argument instead.
                hasValue = true;
            }
        } else {
            shown = argument.substr(0, 2);
            for (const ToolOptionEntry& entry : kToolOptions) {
                tool = entry.shortName != 0 && entry.shortName == argument[1] ? &entry : tool;
            }
            for (const ShortFormatName& entry : kShortFormatNames) {
                format = entry.shortName == argument[1] ? &lumo::FormatOptionOf(entry.id) : format;
            }
            // The rest of the argument is the value: "-f2,4" gives "2,4", and "-f=2" gives "=2".
            // Letters cannot be joined, so "-hV" is -h with the value "V" and is refused.
            if (argument.size() > 2) {
                value = argument.substr(2);
                hasValue = true;
            }
        }
        if (tool == nullptr && format == nullptr) {
            error = "unknown option " + Escape(shown);
            return false;
        }
        // For a tool option the table's value name decides, so a new row that takes a value must
        // not leave it empty.
        const bool takesValue = format != nullptr ? format->kind != FormatOptionKind::kSwitch
                                                  : tool->valueName[0] != '\0';
        if (tool != nullptr && tool->id == ToolOption::kHeader && !hasValue) {
            // --header alone is one line; a number after it is its count.
            // A negative number is taken too, to be refused as a count.
            const std::string next = i + 1 < argc ? argv[i + 1] : "";
            // Skips one leading minus in the digit test. "-3" thus counts as the number and is
            // refused later by ParseUnsigned; a lone "-" keeps from at 0, fails the test and stays
            // an operand.
            const std::size_t from = next.size() > 1 && next[0] == '-' ? 1 : 0;
            const bool count = next.size() > from &&
                               next.find_first_not_of("0123456789", from) == std::string::npos;
            // The index advances only when the number is used. In "--header format" the count is
            // "1" and "format" is read next as an operand.
            value = count ? argv[++i] : "1";
        } else if (takesValue && !hasValue) {
            if (i + 1 >= argc) {
                error = "option " + shown + " needs a value";
                return false;
            }
            // Taken whatever it looks like, so "--field -3" works as a range although -3 begins
            // with a dash.
            value = argv[++i];
        } else if (!takesValue && hasValue) {
            error = "option " + shown + " takes no value";
            return false;
        }
        if (format != nullptr) {
            // The bit tells an option that was typed from a default, which the value in
            // line.format alone cannot show.
            given.format.set(static_cast<std::size_t>(format->id));
            // Judges this one value; how the format options go together is left to
            // CheckFormatOptions after the loop.
            const FormatOptionError fault = ApplyFormatOption(line.format, *format, value);
            if (!fault.ok()) {
                error = "option " +
                        DescribeFormatOptionError(fault, OptionSpelling::kCommandLine, shown);
                return false;
            }
            continue;
        }
        given.tool.set(static_cast<std::size_t>(tool->id));
        if (!ApplyToolOption(*tool, shown, value, line, given, error)) {
            return false;
        }
        // Stops without looking at the rest, so "--help --nonsense" still shows the help, while a
        // fault before --help is reported first.
        if (line.command == Command::kHelp || line.command == Command::kVersion) {
            return true;
        }
    }
    // Help and version need no further checks. With no command the result is also true, and the
    // caller has to handle kNone.
    if (line.command == Command::kCalc || line.command == Command::kFormat ||
        line.command == Command::kSum) {
        return CheckCombinations(line, given, error);
    }
    return true;
}

// Returns 0 when the option has only a long name; AppendHelpEntry takes 0 in the same sense.
char ShortNameOf(FormatOptionId id) {
    for (const ShortFormatName& entry : kShortFormatNames) {
        if (entry.id == id) {
            return entry.shortName;
        }
    }
    return 0;
}

// Follows the library's table, so an option added there appears in the help without a change here.
std::string FormatOptionsHelp() {
    std::string help;
    for (std::size_t i = 0; i < FormatOptionCount(); ++i) {
        const FormatOptionInfo& option = FormatOptionTable()[i];
        AppendHelpEntry(ShortNameOf(option.id), option.name, option.valueName,
                        FormatOptionHelp(option, OptionSpelling::kCommandLine), help);
    }
    return help;
}

std::string InputOptionsHelp() {
    // An option added between these two ids is listed automatically; one placed after kAppend
    // would be missing from this section.
    return ToolOptionsHelp(ToolOption::kInput, ToolOption::kAppend);
}

std::string OtherOptionsHelp() {
    return ToolOptionsHelp(ToolOption::kHelp, ToolOption::kVersion);
}

}  // namespace cli
}  // namespace lumo
