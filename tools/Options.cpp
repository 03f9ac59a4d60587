// Command-line parsing of lumonum: a small table of options, read by hand.
#include "Options.h"

#include <bitset>
#include <cstddef>
#include <string>

#include "Diagnostics.h"
#include "LumoNumber.h"

namespace {

using lumo::cli::CommandLine;
using lumo::cli::Encoding;

// Options that ApplyOption treats alike share a kind: the on/off edit flags are all kFlag and
// differ in OptionEntry::flag. A new kind needs a case in ApplyOption, and a place in TakesValue
// if it has no value.
enum class Kind {
    kFlag,
    kRound,
    kFieldWidth,
    kIntegerWidth,
    kDecimalWidth,
    kIntegerPosition,
    kRawFlags,
    kEncoding,
    kTrim,
    kInput,
    kInputEncoding,
    kField,
    kDelimiter,
    kCsv,
    kHeader,
    kKanji,
    kUnit,
    kTriangleStyle,
    kHelp,
    kVersion,
};

struct OptionEntry {
    const char* name;  // the long name, without "--"
    char shortName;    // 0: none
    Kind kind;
    short flag;  // the edit flag of a kFlag option
};

// The position of an entry is its bit in Builder::given, worked out by pointer difference or by
// IndexOf, so entries may be reordered. The names are repeated as strings in CheckCombinations; a
// name changed here alone makes Given answer false there, without an error.
constexpr OptionEntry kOptions[] = {
    {"abs", 0, Kind::kFlag, NUM_ABS},
    {"zero-fill", 0, Kind::kFlag, NUM_ZEROFILL},
    {"dec-fill", 0, Kind::kFlag, NUM_DECFILL},
    {"left", 0, Kind::kFlag, NUM_LEFT},
    {"right", 0, Kind::kFlag, NUM_RIGHT},
    {"center", 0, Kind::kFlag, NUM_CENTER},
    {"comma", 0, Kind::kFlag, NUM_COMMA},
    {"yen", 0, Kind::kFlag, NUM_YEN},
    {"plus", 0, Kind::kFlag, NUM_PLUS},
    {"full-width", 0, Kind::kFlag, NUM_ZENKAKU},
    {"triangle", 0, Kind::kFlag, NUM_TRIANGLE},
    {"round", 0, Kind::kRound, 0},
    {"width", 'w', Kind::kFieldWidth, 0},
    {"int-digits", 0, Kind::kIntegerWidth, 0},
    {"decimals", 0, Kind::kDecimalWidth, 0},
    {"int-position", 0, Kind::kIntegerPosition, 0},
    {"flags", 0, Kind::kRawFlags, 0},
    {"encoding", 0, Kind::kEncoding, 0},
    {"trim", 0, Kind::kTrim, 0},
    {"input", 0, Kind::kInput, 0},
    {"input-encoding", 0, Kind::kInputEncoding, 0},
    {"field", 0, Kind::kField, 0},
    {"delimiter", 0, Kind::kDelimiter, 0},
    {"csv", 0, Kind::kCsv, 0},
    {"header", 0, Kind::kHeader, 0},
    {"kanji", 0, Kind::kKanji, 0},
    {"unit", 0, Kind::kUnit, 0},
    {"triangle-style", 0, Kind::kTriangleStyle, 0},
    {"help", 'h', Kind::kHelp, 0},
    {"version", 'V', Kind::kVersion, 0},
};
constexpr std::size_t kOptionCount = sizeof kOptions / sizeof kOptions[0];

constexpr unsigned long long kMaxCount = 32767;  // the widths are 16-bit
constexpr unsigned long long kMaxFlagWord = 0xFFFF;
// 10^15 leaves ParseUnsigned ample room below the 64-bit limit when it multiplies by the base
// before it compares.
constexpr unsigned long long kMaxHeaderLines = 1000000000000000ULL;

// Names the kinds without a value, so a kind added to the enum counts as taking one until it is
// listed here. The parser uses the answer both to fetch a missing value from the next argument and
// to refuse one that was attached.
bool TakesValue(Kind kind) {
    return kind != Kind::kFlag && kind != Kind::kTrim && kind != Kind::kCsv &&
           kind != Kind::kHelp && kind != Kind::kVersion;
}

// Compares ranges instead of calling isalpha, so the locale has no say and a negative char is no
// problem.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Lets the word values of options match in either letter case, as in --round HALF. A to Z change;
// bytes from 0x80 up stay as they are.
std::string Lower(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// Decimal digits only, or "0x" and hex digits when hex is allowed; at most max.
bool ParseUnsigned(const std::string& text, unsigned long long max, bool hex,
                   unsigned long long& out) {
    std::size_t i = 0;
    unsigned base = 10;
    // The size test asks for at least one character after the prefix. A bare "0x" therefore stays
    // in base 10 and fails at the 'x'.
    if (hex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        i = 2;
    }
    // True for an empty text, as "--width=" gives; without this test it would pass as 0.
    if (i == text.size()) {
        return false;
    }
    unsigned long long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // 16 means "not a digit": it is at least as large as either base, so the test below
        // refuses the character. A hex letter in base 10 keeps this 16 too.
        unsigned digit = 16;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        }
        if (digit >= base) {
            return false;
        }
        // Comparing after each digit keeps value from overflowing: it is at most max before the
        // step, and even 10^15 * 16 + 15 fits in 64 bits. With max 32767, "32768" goes 3, 32, 327,
        // 3276, then 32768 and is refused; "007" gives 7.
        value = value * base + digit;
        if (value > max) {
            return false;
        }
    }
    // Written on success alone; after a failure the caller's variable is as it was.
    out = value;
    return true;
}

// The parser's state: bits of the flag options, of --round and of --flags kept apart, so that
// a later --round replaces an earlier one; and which options were given.
struct Builder {
    // Collects the bits of the kFlag options, and NUM_TRIANGLE from --triangle-style. Bits are
    // added and not taken back, so repeating an option changes nothing.
    int namedFlags = 0;
    int roundFlags = 0;
    int rawFlags = 0;
    // Bit i stands for kOptions[i]. It records that an option was typed, which the stored values
    // cannot tell when the typed value equals the default.
    std::bitset<kOptionCount> given;
    bool encodingGiven = false;
    // Holds --input-encoding until CheckCombinations knows whether --field is there as well; it
    // counts only when that option was given.
    Encoding inputLineEncoding = Encoding::kUtf8;
};

std::size_t IndexOf(const char* name) {
    for (std::size_t i = 0; i < kOptionCount; ++i) {
        if (std::string(kOptions[i].name) == name) {
            return i;
        }
    }
    // One past the last valid index, meaning that no option has this name.
    return kOptionCount;
}

bool Given(const Builder& builder, const char* name) {
    const std::size_t index = IndexOf(name);
    // The bound comes first because bitset::test throws for a position outside the set.
    return index < kOptionCount && builder.given.test(index);
}

// Stores one option in line, or in builder when its meaning depends on options that may still
// follow. shown is the option as typed, "-w" or "--width", so that messages name what the user
// wrote. Repeated flags and flag words add up, while a repeated width, encoding or style replaces
// the earlier one. On false, error is set and the parse ends.
bool ApplyOption(const OptionEntry& entry, const std::string& shown, const std::string& value,
                 CommandLine& line, Builder& builder, std::string& error) {
    // Returns false so that a case can set the message and leave in one statement.
    auto badValue = [&](const std::string& expected) {
        error = "option " + shown + ": " + lumo::cli::Quote(value) + " is not " + expected;
        return false;
    };
    unsigned long long number = 0;
    switch (entry.kind) {
        case Kind::kFlag:
            builder.namedFlags |= entry.flag;
            return true;
        case Kind::kRound: {
            const std::string mode = Lower(value);
            if (mode == "floor") {
                builder.roundFlags = NUM_FLOOR;
            } else if (mode == "up") {
                builder.roundFlags = NUM_ROUNDUP;
            } else if (mode == "half") {
                builder.roundFlags = NUM_ROUNDHALF;
            } else {
                return badValue("floor, up or half");
            }
            return true;
        }
        case Kind::kFieldWidth:
        case Kind::kIntegerWidth:
        case Kind::kDecimalWidth:
        case Kind::kIntegerPosition: {
            if (!ParseUnsigned(value, kMaxCount, false, number)) {
                return badValue("a whole number from 0 to 32767");
            }
            // The range check has bounded number by 32767, so the cast loses nothing. The default
            // of -1 for the three widths means "not given" and cannot be typed: "--width -1" takes
            // "-1" as its value, and '-' is no digit.
            const short count = static_cast<short>(number);
            if (entry.kind == Kind::kFieldWidth) {
                line.render.fieldWidth = count;
            } else if (entry.kind == Kind::kIntegerWidth) {
                line.render.integerWidth = count;
            } else if (entry.kind == Kind::kDecimalWidth) {
                line.render.decimalWidth = count;
            } else {
                line.render.integerPosition = count;
            }
            return true;
        }
        case Kind::kRawFlags:
            // The one option that allows hex: "0x1F" and "31" give the same word. Repeated --flags
            // are combined by OR.
            if (!ParseUnsigned(value, kMaxFlagWord, true, number)) {
                return badValue("a flag word from 0 to 0xFFFF");
            }
            builder.rawFlags |= static_cast<int>(number);
            return true;
        case Kind::kEncoding:
        case Kind::kInputEncoding: {
            const std::string name = Lower(value);
            Encoding encoding = Encoding::kUtf8;
            if (name == "utf-8" || name == "utf8") {
                encoding = Encoding::kUtf8;
            } else if (name == "shift_jis" || name == "shift-jis" || name == "sjis") {
                encoding = Encoding::kShiftJis;
            } else {
                return badValue("utf-8 or shift_jis");
            }
            // --encoding goes straight to the output settings, but --input-encoding waits in
            // builder, since with --field it also decides the output encoding.
            if (entry.kind == Kind::kEncoding) {
                line.render.encoding = encoding;
                builder.encodingGiven = true;
            } else {
                builder.inputLineEncoding = encoding;
            }
            return true;
        }
        case Kind::kTrim:
        case Kind::kCsv:
            // Nothing to store: the bit in Builder::given is enough, and CheckCombinations turns
            // it into settings once the whole line has been read.
            return true;
        case Kind::kInput: {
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
        case Kind::kField: {
            std::string reason;
            if (!line.input.fields.Parse(value, reason)) {
                error = "option " + shown + ": " + lumo::cli::Quote(value) +
                        " is not a field list such as 2 or 2,4-5 (" + reason + ")";
                return false;
            }
            return true;
        }
        case Kind::kDelimiter: {
            // 0xFF stands for a value that is not exactly one byte, so the range test below
            // refuses it with the same message. ";" is 0x3B and passes; an empty value, or a
            // backslash followed by 't', does not. The unsigned type matters, as bytes from 0x80
            // up would be negative in a signed char.
            const unsigned char byte =
                value.size() == 1 ? static_cast<unsigned char>(value[0]) : 0xFF;
            if (byte >= 0x80 || byte == '\n' || byte == '\r' || byte == 0) {
                return badValue("one ASCII character other than a line end");
            }
            line.input.delimiter = value[0];
            return true;
        }
        case Kind::kHeader:
            if (!ParseUnsigned(value, kMaxHeaderLines, false, number)) {
                return badValue("a whole number from 0 to 10^15");
            }
            line.input.headerLines = number;
            return true;
        case Kind::kKanji: {
            const std::string style = Lower(value);
            line.render.kanji = true;
            if (style == "plain") {
                line.render.kanjiStyle = lumo::KanjiStyle::kPlain;
            } else if (style == "financial") {
                line.render.kanjiStyle = lumo::KanjiStyle::kFinancial;
            } else if (style == "digits") {
                line.render.kanjiStyle = lumo::KanjiStyle::kDigits;
            } else if (style == "receipt") {
                line.render.kanjiStyle = lumo::KanjiStyle::kReceipt;
            } else {
                return badValue("plain, financial, digits or receipt");
            }
            return true;
        }
        case Kind::kUnit: {
            // UTF-8 as typed in most terminals, and the Shift_JIS bytes of a Japanese Windows.
            const std::string unit = Lower(value);
            if (unit == "thousand" || unit == "\xE5\x8D\x83" || unit == "\x90\xE7") {
                line.render.unitExponent = 3;
            } else if (unit == "ten-thousand" || unit == "\xE4\xB8\x87" || unit == "\x96\x9C") {
                line.render.unitExponent = 4;
            } else if (unit == "million" || unit == "\xE7\x99\xBE\xE4\xB8\x87" ||
                       unit == "\x95\x53\x96\x9C") {
                line.render.unitExponent = 6;
            } else {
                return badValue(
                    "thousand (\xE5\x8D\x83), ten-thousand (\xE4\xB8\x87) or million "
                    "(\xE7\x99\xBE\xE4\xB8\x87)");
            }
            return true;
        }
        case Kind::kTriangleStyle: {
            const std::string style = Lower(value);
            if (style == "white") {
                line.render.blackTriangle = false;
            } else if (style == "black") {
                line.render.blackTriangle = true;
            } else {
                return badValue("white or black");
            }
            // Choosing a style turns the triangle on, so --triangle need not be given too. The bit
            // for "triangle" in Builder::given stays clear.
            builder.namedFlags |= NUM_TRIANGLE;
            return true;
        }
        case Kind::kHelp:
            // Replaces a command that was already named, so "calc --help" shows the help.
            // ParseCommandLine stops as soon as it sees this.
            line.command = lumo::cli::Command::kHelp;
            return true;
        case Kind::kVersion:
            line.command = lumo::cli::Command::kVersion;
            return true;
    }
    return true;
}

// Matches the full name, with no abbreviations: "wid" does not find "width". The pointer leads
// into kOptions, which the caller relies on to compute the index.
const OptionEntry* FindLong(const std::string& name) {
    for (const OptionEntry& entry : kOptions) {
        if (name == entry.name) {
            return &entry;
        }
    }
    return nullptr;
}

const OptionEntry* FindShort(char name) {
    for (const OptionEntry& entry : kOptions) {
        // Entries without a short name hold 0, which must not count as a match.
        if (entry.shortName != 0 && entry.shortName == name) {
            return &entry;
        }
    }
    return nullptr;
}

bool AddOperand(const std::string& argument, CommandLine& line, std::string& error) {
    // The first operand names the command and later ones are its arguments, so in "calc format"
    // the second word is an operand. Options may come before the command, because they do not
    // touch this state, apart from --help and --version.
    if (line.command != lumo::cli::Command::kNone) {
        line.operands.push_back(argument);
        return true;
    }
    if (argument == "calc") {
        line.command = lumo::cli::Command::kCalc;
    } else if (argument == "format") {
        line.command = lumo::cli::Command::kFormat;
    } else if (argument == "help") {
        // Unlike --help, the word does not end the parse at once: an unknown option after it is
        // still a usage error.
        line.command = lumo::cli::Command::kHelp;
    } else {
        error =
            "unknown command " + lumo::cli::Quote(argument) + " (the commands are calc and format)";
        return false;
    }
    return true;
}

// Options that would do nothing where they stand are refused, each with what it needs.
bool CheckCombinations(CommandLine& line, const Builder& builder, std::string& error) {
    auto given = [&](const char* name) { return Given(builder, name); };
    if (given("zero-fill") && !given("int-digits")) {
        error = "option --zero-fill needs --int-digits N, the digits to fill up to";
        return false;
    }
    // Runs before the split by command, so it holds for calc and format alike. Alignment, --width,
    // --decimals and --round are not in the list and stay allowed.
    if (line.render.kanji) {
        for (const char* name : {"comma", "yen", "plus", "full-width", "zero-fill", "dec-fill",
                                 "int-digits", "flags"}) {
            if (given(name)) {
                error = std::string("option --") + name + " does not apply to --kanji";
                return false;
            }
        }
    }
    const char* const formatOnly[] = {"trim",      "input", "input-encoding", "field",
                                      "delimiter", "csv",   "header"};
    if (line.command == lumo::cli::Command::kCalc) {
        for (const char* name : formatOnly) {
            if (given(name)) {
                error = std::string("option --") + name + " applies to format only";
                return false;
            }
        }
        // calc is done here, so its input settings and writtenDecimals keep their defaults. What
        // follows concerns format alone.
        return true;
    }
    for (const char* name : {"delimiter", "csv"}) {
        if (given(name) && !given("field")) {
            error = std::string("option --") + name + " needs --field LIST, the fields to render";
            return false;
        }
    }
    // Operands are the numbers to format, so options about the lines of standard input have
    // nothing to act on. --trim and --input remain valid with them.
    if (!line.operands.empty()) {
        for (const char* name : {"field", "header"}) {
            if (given(name)) {
                error = std::string("option --") + name +
                        " reads standard input: give no NUMBER after format";
                return false;
            }
        }
    }
    // Tests the setting and not given("input"), because "--input strict" is given as well and
    // still leaves the encoding without use.
    if (given("input-encoding") && !line.input.formatted && !given("field")) {
        error = "option --input-encoding needs --input formatted or --field";
        return false;
    }
    if (given("csv")) {
        line.input.csv = true;
        // Settled after the whole line is read, so --csv and --delimiter may come in either order
        // and a typed delimiter wins over the comma.
        if (!given("delimiter")) {
            line.input.delimiter = ',';
        } else if (line.input.delimiter == '"') {
            error = "option --delimiter: '\"' is the quote of --csv";
            return false;
        }
    }
    if (given("field")) {
        // The other bytes of a line pass through unchanged, so the rendered fields are written
        // in the encoding of the line.
        if (given("input-encoding")) {
            // encodingGiven separates a typed --encoding from the UTF-8 default. "--field 2
            // --input-encoding sjis" renders in Shift_JIS; adding "--encoding utf-8" is a
            // conflict, and adding "--encoding sjis" is not.
            if (builder.encodingGiven && line.render.encoding != builder.inputLineEncoding) {
                error =
                    "options --encoding and --input-encoding differ, but with --field the "
                    "rest of each line passes through unchanged: give one encoding";
                return false;
            }
            line.render.encoding = builder.inputLineEncoding;
        }
    }
    // With --field, one encoding serves the whole line, so --encoding alone also tells how to read
    // it. Without --field, "--encoding sjis" changes the output and the input is still taken as
    // UTF-8.
    const Encoding lineEncoding = given("input-encoding") ? builder.inputLineEncoding
                                  : given("field")        ? line.render.encoding
                                                          : Encoding::kUtf8;
    line.input.encoding = lineEncoding == Encoding::kShiftJis ? lumo::TextEncoding::kShiftJis
                                                              : lumo::TextEncoding::kUtf8;
    // --trim is the one option consulted here; --decimals, --int-position and --round do not clear
    // this setting.
    line.render.writtenDecimals = line.command == lumo::cli::Command::kFormat && !given("trim");
    return true;
}

}  // namespace

namespace lumo {
namespace cli {

// Makes one pass from left to right, then merges the flag bits and checks the combinations, which
// need the full set of options. line must arrive freshly constructed, since a command already in
// it would turn the first word into an operand. After a failure it may be partly filled.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& line, std::string& error) {
    Builder builder;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // The size test sends "" and a lone "-" to the operands and also guards the reading of
        // argument[1]. optionsEnded comes first, so that after "--" even "--width" is an operand.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-' ||
            (argument[1] != '-' && !IsAsciiLetter(argument[1]))) {
            if (!AddOperand(argument, line, error)) {
                return false;
            }
            continue;
        }
        // The first "--" is dropped; a second one is an operand, as optionsEnded is then already
        // true.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }

        const OptionEntry* entry = nullptr;
        std::string shown;
        std::string value;
        bool hasValue = false;
        if (argument[1] == '-') {
            // Splits at the first '=', so "--delimiter==" has the value "=". "--width=" counts as
            // having an empty value and does not reach for the next argument. Without '=', equals
            // is npos and substr takes the whole argument.
            const std::size_t equals = argument.find('=');
            shown = argument.substr(0, equals);
            entry = FindLong(shown.substr(2));
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
                hasValue = true;
            }
        } else {
            // Whatever follows the letter is its value: "-w12" means 12. Short options cannot be
            // bundled, so "-hV" fails because -h takes no value.
            shown = argument.substr(0, 2);
            entry = FindShort(argument[1]);
            if (argument.size() > 2) {
                value = argument.substr(2);
                hasValue = true;
            }
        }
        if (entry == nullptr) {
            // Escaped because an unknown name can hold any bytes. Past this point shown matches a
            // table entry, which is plain ASCII.
            error = "unknown option " + Escape(shown);
            return false;
        }
        if (TakesValue(entry->kind) && !hasValue) {
            if (i + 1 >= argc) {
                error = "option " + shown + " needs a value";
                return false;
            }
            // Takes the next argument whatever it looks like: "--delimiter -" works, and "--round
            // --trim" fails because "--trim" is no rounding mode. Advancing i keeps the loop from
            // reading the value again as an argument.
            value = argv[++i];
            hasValue = true;
        } else if (!TakesValue(entry->kind) && hasValue) {
            error = "option " + shown + " takes no value";
            return false;
        }
        // entry points into kOptions, so the difference is its index and thus its bit.
        builder.given.set(static_cast<std::size_t>(entry - kOptions));
        if (!ApplyOption(*entry, shown, value, line, builder, error)) {
            return false;
        }
        // Leaves before the flags are merged and the combinations checked, so errors further along
        // do not hide the help: "--help --bogus" succeeds. After the word "help", the next valid
        // option also ends the parse here.
        if (line.command == Command::kHelp || line.command == Command::kVersion) {
            return true;
        }
    }
    // The three groups are joined by OR, so a later --round does not remove rounding bits that
    // came in through --flags.
    const int word = builder.namedFlags | builder.roundFlags | builder.rawFlags;
    // The flag word is 16 bits wide; the top bit makes it negative as a short.
    line.render.flags = static_cast<short>(word >= 0x8000 ? word - 0x10000 : word);
    // With no command the result is still true and the combinations go unchecked; the caller sees
    // kNone and reports it.
    if (line.command == Command::kCalc || line.command == Command::kFormat) {
        return CheckCombinations(line, builder, error);
    }
    return true;
}

}  // namespace cli
}  // namespace lumo
