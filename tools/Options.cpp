// Command-line parsing of lumonum: a small table of options, read by hand.
#include "Options.h"

#include <string>

#include "LumoNumber.h"

namespace {

using lumo::cli::CommandLine;
using lumo::cli::Encoding;

enum class Kind {
    kFlag,
    kRound,
    kFieldWidth,
    kIntegerWidth,
    kDecimalWidth,
    kIntegerPosition,
    kRawFlags,
    kEncoding,
    kHelp,
    kVersion,
};

struct OptionEntry {
    const char* name;  // the long name, without "--"
    char shortName;    // 0: none
    Kind kind;
    short flag;  // the edit flag of a kFlag option
};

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
    {"help", 'h', Kind::kHelp, 0},
    {"version", 'V', Kind::kVersion, 0},
};

constexpr long kMaxCount = 32767;  // the widths are 16-bit
constexpr long kMaxFlagWord = 0xFFFF;

bool TakesValue(Kind kind) {
    return kind != Kind::kFlag && kind != Kind::kHelp && kind != Kind::kVersion;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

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
bool ParseUnsigned(const std::string& text, long max, bool hex, long& out) {
    std::size_t i = 0;
    int base = 10;
    if (hex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        i = 2;
    }
    if (i == text.size()) {
        return false;
    }
    long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0) {
            return false;
        }
        value = value * base + digit;
        if (value > max) {
            return false;
        }
    }
    out = value;
    return true;
}

// The parser's state: bits of the flag options, of --round and of --flags kept apart, so that
// a later --round replaces an earlier one.
struct Builder {
    int namedFlags = 0;
    int roundFlags = 0;
    int rawFlags = 0;
};

bool ApplyOption(const OptionEntry& entry, const std::string& shown, const std::string& value,
                 CommandLine& line, Builder& builder, std::string& error) {
    auto badValue = [&](const char* expected) {
        error = "option " + shown + ": \"" + value + "\" is not " + expected;
        return false;
    };
    long number = 0;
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
            if (!ParseUnsigned(value, kMaxFlagWord, true, number)) {
                return badValue("a flag word from 0 to 0xFFFF");
            }
            builder.rawFlags |= static_cast<int>(number);
            return true;
        case Kind::kEncoding: {
            const std::string name = Lower(value);
            if (name == "utf-8" || name == "utf8") {
                line.render.encoding = Encoding::kUtf8;
            } else if (name == "shift_jis" || name == "shift-jis" || name == "sjis") {
                line.render.encoding = Encoding::kShiftJis;
            } else {
                return badValue("utf-8 or shift_jis");
            }
            return true;
        }
        case Kind::kHelp:
            line.command = lumo::cli::Command::kHelp;
            return true;
        case Kind::kVersion:
            line.command = lumo::cli::Command::kVersion;
            return true;
    }
    return true;
}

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
        if (entry.shortName != 0 && entry.shortName == name) {
            return &entry;
        }
    }
    return nullptr;
}

bool AddOperand(const std::string& argument, CommandLine& line, std::string& error) {
    if (line.command != lumo::cli::Command::kNone) {
        line.operands.push_back(argument);
        return true;
    }
    if (argument == "calc") {
        line.command = lumo::cli::Command::kCalc;
    } else if (argument == "format") {
        line.command = lumo::cli::Command::kFormat;
    } else if (argument == "help") {
        line.command = lumo::cli::Command::kHelp;
    } else {
        error = "unknown command \"" + argument + "\" (the commands are calc and format)";
        return false;
    }
    return true;
}

}  // namespace

namespace lumo {
namespace cli {

bool ParseCommandLine(int argc, const char* const* argv, CommandLine& line, std::string& error) {
    Builder builder;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-' ||
            (argument[1] != '-' && !IsAsciiLetter(argument[1]))) {
            if (!AddOperand(argument, line, error)) {
                return false;
            }
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }

        const OptionEntry* entry = nullptr;
        std::string shown;
        std::string value;
        bool hasValue = false;
        if (argument[1] == '-') {
            const std::size_t equals = argument.find('=');
            shown = argument.substr(0, equals);
            entry = FindLong(shown.substr(2));
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
                hasValue = true;
            }
        } else {
            shown = argument.substr(0, 2);
            entry = FindShort(argument[1]);
            if (argument.size() > 2) {
                value = argument.substr(2);
                hasValue = true;
            }
        }
        if (entry == nullptr) {
            error = "unknown option " + shown;
            return false;
        }
        if (TakesValue(entry->kind) && !hasValue) {
            if (i + 1 >= argc) {
                error = "option " + shown + " needs a value";
                return false;
            }
            value = argv[++i];
            hasValue = true;
        } else if (!TakesValue(entry->kind) && hasValue) {
            error = "option " + shown + " takes no value";
            return false;
        }
        if (!ApplyOption(*entry, shown, value, line, builder, error)) {
            return false;
        }
        if (line.command == Command::kHelp || line.command == Command::kVersion) {
            return true;
        }
    }
    const int word = builder.namedFlags | builder.roundFlags | builder.rawFlags;
    // The flag word is 16 bits wide; the top bit makes it negative as a short.
    line.render.flags = static_cast<short>(word >= 0x8000 ? word - 0x10000 : word);
    return true;
}

}  // namespace cli
}  // namespace lumo
