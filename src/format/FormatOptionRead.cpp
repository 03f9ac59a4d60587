// Reading format options: one option from its value, the combination check, the text form
// both ways, and the sentences that describe a fault.
#include <bitset>
#include <string>

#include "LumoNumberFormat.h"

namespace {

using lumo::FormatOptionError;
using lumo::FormatOptionFault;
using lumo::FormatOptionId;
using lumo::FormatOptionInfo;
using lumo::FormatOptionKind;
using lumo::FormatOptionOf;
using lumo::FormatOptions;

// Largest value of every kCount option. ApplyFormatNumber checks against it before narrowing to
// short, so 32767 is stored and 32768 is refused instead of wrapping.
constexpr long long kMaxCount = 32767;  // the widths and the position are 16-bit
// Largest value that fits the unsigned short in options.flags; checked on reading and again in
// ApplyFormatNumber.
constexpr long long kMaxFlagWord = 0xFFFF;
// Counted in bytes, not characters, so the cut can fall inside a multibyte character. AppendQuoted
// writes such bytes as escapes, so the message stays plain ASCII all the same.
constexpr std::size_t kShownBytes = 60;  // of a value quoted in a message

// An option that needs another one, and what for.
struct NeedsRule {
    FormatOptionId option;
    FormatOptionId needed;
    // Ends the sentence of DescribeFormatOptionError after a comma, so it is a phrase without a
    // full stop.
    const char* why;
};
// CheckFormatOptions tests these rows and DescribeFormatOptionError looks up the reason in them.
// Both ids of a row must be ones IsSet can judge: a switch, kIntDigits or kFlags. For another id,
// such as kWidth, IsSet returns false even when the option is set.
constexpr NeedsRule kNeedsRules[] = {
    {FormatOptionId::kZeroFill, FormatOptionId::kIntDigits, "the digits to fill up to"},
};

// The options that do nothing beside kanji numerals, in the order they are checked.
constexpr FormatOptionId kNotForKanji[] = {
    FormatOptionId::kComma,     FormatOptionId::kYen,      FormatOptionId::kPlus,
    FormatOptionId::kFullWidth, FormatOptionId::kZeroFill, FormatOptionId::kDecFill,
    FormatOptionId::kIntDigits, FormatOptionId::kFlags,
};

// Starts an error about a known option. The option pointer refers to the static table, so it
// outlives the error. The position and the second option are left for the caller to fill in.
FormatOptionError Fault(FormatOptionFault fault, FormatOptionId option, std::string value = {}) {
    FormatOptionError error;
    error.fault = fault;
    error.option = &FormatOptionOf(option);
    error.value = std::move(value);
    return error;
}

// Decimal digits only, or with hex "0x" and hexadecimal digits; at most max.
bool ReadWholeNumber(std::string_view text, long long max, bool hex, long long& out) {
    std::size_t i = 0;
    long long base = 10;
    // A bare "0x" is too short to count as a prefix. It is read as decimal and fails at the 'x'.
    if (hex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        i = 2;
    }
    // Empty text is no number; without this test the loop would be skipped and 0 returned.
    if (i == text.size()) {
        return false;
    }
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // 16 is a digit in neither base, so a character that none of the branches below recognises
        // fails the test against base.
        long long digit = 16;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit >= base) {
            return false;
        }
        value = value * base + digit;
        // Testing after each digit keeps value from overflowing, however long the text is: it
        // never gets past max * base + 15. With max 32767, "32768" reaches 3276 and then 32768,
        // which is refused. Leading zeros do no harm: "007" is 7.
        if (value > max) {
            return false;
        }
    }
    // Written only on success, so a refused text leaves the caller's number as it was.
    out = value;
    return true;
}

// Ties each switch to its field, and gives null for an option of another kind. ApplyFormatSwitch,
// IsSet and FormatOptionsText all rely on it, so a switch without a case here would be refused
// when applied and left out of the text form.
bool* SwitchOf(FormatOptions& options, FormatOptionId id) {
    switch (id) {
        case FormatOptionId::kAbs:
            return &options.abs;
        case FormatOptionId::kZeroFill:
            return &options.zeroFill;
        case FormatOptionId::kDecFill:
            return &options.decFill;
        case FormatOptionId::kLeft:
            return &options.left;
        case FormatOptionId::kRight:
            return &options.right;
        case FormatOptionId::kCenter:
            return &options.center;
        case FormatOptionId::kComma:
            return &options.comma;
        case FormatOptionId::kYen:
            return &options.yen;
        case FormatOptionId::kPlus:
            return &options.plus;
        case FormatOptionId::kFullWidth:
            return &options.fullWidth;
        case FormatOptionId::kTriangle:
            return &options.triangle;
        case FormatOptionId::kNoNegativeZero:
            return &options.noNegativeZero;
        case FormatOptionId::kTrim:
            return &options.trim;
        default:
            return nullptr;
    }
}

// The same for the four counts. Null tells ApplyFormatNumber to refuse the number, and
// FormatOptionsText to go on to the choices and the flag word.
short* CountOf(FormatOptions& options, FormatOptionId id) {
    switch (id) {
        case FormatOptionId::kWidth:
            return &options.width;
        case FormatOptionId::kIntDigits:
            return &options.intDigits;
        case FormatOptionId::kDecimals:
            return &options.decimals;
        case FormatOptionId::kIntPosition:
            return &options.intPosition;
        default:
            return nullptr;
    }
}

// Stores a choice already found in the table; value is the number in its entry, so the casts only
// undo those made there. An id that is no choice changes nothing.
void SetChoice(FormatOptions& options, FormatOptionId id, int value) {
    switch (id) {
        // Sets the same fields as the three switches: 0 is left, 1 is right, 2 is center. It does
        // not clear the other two, so "left align=right" leaves both left and right set.
        case FormatOptionId::kAlign:
            (value == 0 ? options.left : value == 1 ? options.right : options.center) = true;
            break;
        // Naming a style is enough to turn the triangle on; the switch need not be given as well.
        case FormatOptionId::kTriangleStyle:
            options.triangleStyle = static_cast<lumo::TriangleStyle>(value);
            options.triangle = true;
            break;
        case FormatOptionId::kRound:
            options.round = static_cast<lumo::RoundingMode>(value);
            break;
        case FormatOptionId::kUnit:
            options.unit = static_cast<lumo::DisplayUnit>(value);
            break;
        // The flag is what CheckFormatOptions and FormatOptionsText test, so setting the style
        // alone would not count as kanji.
        case FormatOptionId::kKanji:
            options.kanji = true;
            options.kanjiStyle = static_cast<lumo::KanjiStyle>(value);
            break;
        case FormatOptionId::kEncoding:
            options.encoding = static_cast<lumo::TextEncoding>(value);
            break;
        default:
            break;
    }
}

// Whether an option does something as it stands in options: the options that kanji refuses.
bool IsSet(const FormatOptions& options, FormatOptionId id) {
    switch (id) {
        case FormatOptionId::kIntDigits:
            // 0 is a count that was asked for; only a negative value, normally -1, means none.
            return options.intDigits >= 0;
        case FormatOptionId::kFlags:
            return options.flags != 0;
        default: {
            // SwitchOf takes a mutable reference, so the lookup runs on a copy and options stays
            // const.
            FormatOptions copy = options;
            const bool* on = SwitchOf(copy, id);
            // An option that is neither a switch nor handled above has no field here and counts as
            // not set.
            return on != nullptr && *on;
        }
    }
}

// Appends text in double quotes using printable ASCII only, so that a message can carry any bytes.
// The UTF-8 bytes E5 8D 83 come out as \xE5\x8D\x83, and a quote or backslash gets a backslash
// before it.
void AppendQuoted(std::string_view text, std::string& out) {
    const char digits[] = "0123456789ABCDEF";
    out += '"';
    // The limit is on bytes read, not written: 60 bytes that all need an escape give 240
    // characters.
    const std::size_t shown = text.size() > kShownBytes ? kShownBytes : text.size();
    for (std::size_t i = 0; i < shown; ++i) {
        // Plain char may be signed; a byte from 0x80 up would then be negative, and byte >> 4
        // would index outside digits.
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += static_cast<char>(byte);
        } else {
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 0x0F];
        }
    }
    // The dots stand outside the closing quote, so they cannot be taken for part of the value. A
    // value of exactly 60 bytes gets none; one of 61 does.
    out += shown < text.size() ? "\"..." : "\"";
}

// An option that needs another, as the message names the other: with what it takes.
std::string SpellNeeded(const FormatOptionInfo& option, lumo::OptionSpelling spelling) {
    std::string spelt = lumo::SpellFormatOption(option, spelling);
    // Switches have an empty valueName and are spelt by name alone. Otherwise the command line
    // gives "--int-digits N" and the text form "int-digits=N"; the other two spellings show just
    // the name.
    if (option.valueName[0] != '\0') {
        if (spelling == lumo::OptionSpelling::kCommandLine) {
            spelt += std::string(" ") + option.valueName;
        } else if (spelling == lumo::OptionSpelling::kText) {
            spelt += std::string("=") + option.valueName;
        }
    }
    return spelt;
}

// Only blanks and tabs part the options; a line break becomes part of the name or value it
// touches.
bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

namespace lumo {

// Reads the value according to the option's kind, then hands it to the setter for that kind. On a
// fault options is left unchanged and the error has no position yet. Combinations are not looked
// at here: options can come in any order, so CheckFormatOptions has to run after the last one.
FormatOptionError ApplyFormatOption(FormatOptions& options, const FormatOptionInfo& option,
                                    std::string_view value) {
    const FormatOptionId id = option.id;
    long long number = 0;
    switch (option.kind) {
        case FormatOptionKind::kSwitch:
            if (!value.empty()) {
                return Fault(FormatOptionFault::kUnexpectedValue, id, std::string(value));
            }
            // Text can only turn a switch on; turning one off takes a direct call of
            // ApplyFormatSwitch.
            return ApplyFormatSwitch(options, option, true);
        case FormatOptionKind::kCount:
        case FormatOptionKind::kFlagWord: {
            // Hexadecimal is for the flag word alone: "0x10" is 16 for flags but a bad value for
            // width.
            const bool word = option.kind == FormatOptionKind::kFlagWord;
            if (!ReadWholeNumber(value, word ? kMaxFlagWord : kMaxCount, word, number)) {
                return Fault(FormatOptionFault::kBadValue, id, std::string(value));
            }
            return ApplyFormatNumber(options, option, number);
        }
        case FormatOptionKind::kChoice: {
            const FormatOptionChoice* choice = FindFormatChoice(option, value);
            if (choice == nullptr) {
                return Fault(FormatOptionFault::kBadValue, id, std::string(value));
            }
            // The entry's value is stored, not its name, so several names can stand for one
            // setting.
            SetChoice(options, id, choice->value);
            return {};
        }
    }
    return {};
}

// Sets a switch either way, for a caller that holds a bool instead of text. For an option that is
// no switch, the bool goes into the error as a word, giving for width: "true" is not a whole
// number from 0 to 32767.
FormatOptionError ApplyFormatSwitch(FormatOptions& options, const FormatOptionInfo& option,
                                    bool on) {
    bool* target = SwitchOf(options, option.id);
    if (target == nullptr) {
        return Fault(FormatOptionFault::kBadValue, option.id, on ? "true" : "false");
    }
    *target = on;
    return {};
}

// Sets a count or adds a flag word from a number the caller already has. It checks the range
// itself, since such a number need not have come through ReadWholeNumber.
FormatOptionError ApplyFormatNumber(FormatOptions& options, const FormatOptionInfo& option,
                                    long long number) {
    // A flag word out of range falls through to the code below, where CountOf has no field for it
    // and the fault is returned.
    if (option.kind == FormatOptionKind::kFlagWord && number >= 0 && number <= kMaxFlagWord) {
        // Bits are added, never cleared: 0x1 and then 0x4 leave 0x5.
        options.flags = static_cast<unsigned short>(options.flags | number);
        return {};
    }
    short* count = CountOf(options, option.id);
    // Negative numbers are refused, so the -1 that stands for none cannot be set this way.
    if (count == nullptr || number < 0 || number > kMaxCount) {
        return Fault(FormatOptionFault::kBadValue, option.id, std::to_string(number));
    }
    *count = static_cast<short>(number);
    return {};
}

// Checks a finished set of options, whether it was parsed or filled in field by field, and returns
// the first fault found: counts, then missing partners, then kanji. The error has no position;
// ParseFormatOptions adds it.
FormatOptionError CheckFormatOptions(const FormatOptions& options) {
    // The least value of each count: -1 stands for none, but 0 is none for the position.
    const struct {
        FormatOptionId id;
        short value;
        short least;
    } counts[] = {
        {FormatOptionId::kWidth, options.width, -1},
        {FormatOptionId::kIntDigits, options.intDigits, -1},
        {FormatOptionId::kDecimals, options.decimals, -1},
        {FormatOptionId::kIntPosition, options.intPosition, 0},
    };
    for (const auto& count : counts) {
        // A width of -1 passes and -2 does not, while an int-position of -1 is already a fault.
        // Options set through ApplyFormatNumber never fail here.
        if (count.value < count.least) {
            return Fault(FormatOptionFault::kBadValue, count.id, std::to_string(count.value));
        }
    }
    for (const NeedsRule& rule : kNeedsRules) {
        // This runs before the kanji test, so zero-fill with kanji but without int-digits is
        // reported as needing int-digits.
        if (IsSet(options, rule.option) && !IsSet(options, rule.needed)) {
            FormatOptionError error = Fault(FormatOptionFault::kNeedsOption, rule.option);
            error.other = &FormatOptionOf(rule.needed);
            return error;
        }
    }
    if (options.kanji) {
        for (const FormatOptionId id : kNotForKanji) {
            // The order of kNotForKanji decides which option is named: with both comma and yen
            // set, it is comma.
            if (IsSet(options, id)) {
                FormatOptionError error = Fault(FormatOptionFault::kDoesNotApply, id);
                error.other = &FormatOptionOf(FormatOptionId::kKanji);
                return error;
            }
        }
    }
    return {};
}

// Reads options parted by blanks, as "name" or "name=value", into a local set that is copied to
// out only when everything holds. On a fault out keeps its contents; on success it is replaced,
// not merged, so an empty text gives the defaults. Error positions are byte offsets from 0.
FormatOptionError ParseFormatOptions(std::string_view text, FormatOptions& out) {
    FormatOptions options;
    std::size_t positions[32] = {};
    static_assert(sizeof positions / sizeof positions[0] >=
                      static_cast<std::size_t>(FormatOptionId::kEncoding) + 1,
                  "a position for every option");
    // Needed beside positions, because offset 0 can be either the first option or one that was not
    // given.
    std::bitset<32> given;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && IsSpace(text[i])) {
            ++i;
        }
        if (i == text.size()) {
            break;
        }
        const std::size_t start = i;
        // A name ends at a blank or at '='. Blanks around '=' are therefore not allowed: "width =
        // 5" stops after "width", which then lacks its value.
        while (i < text.size() && !IsSpace(text[i]) && text[i] != '=') {
            ++i;
        }
        const std::string_view name = text.substr(start, i - start);
        const FormatOptionInfo* option = FindFormatOption(name);
        // FindFormatOption also knows the spellings of other front ends. Comparing with the
        // table's own name keeps the text form to one of them, so "zero_fill" is unknown here.
        if (option == nullptr || name != option->name) {
            FormatOptionError error;
            error.fault = FormatOptionFault::kUnknownOption;
            error.value = std::string(name);
            error.position = start;
            return error;
        }
        const std::size_t index = static_cast<std::size_t>(option->id);
        // Repeats are judged by id, so "left align=left" is not one, although both set the same
        // field.
        if (given.test(index)) {
            FormatOptionError error = Fault(FormatOptionFault::kGivenTwice, option->id);
            error.position = start;
            return error;
        }
        given.set(index);
        positions[index] = start;
        const bool hasValue = i < text.size() && text[i] == '=';
        // Without '=' the value is the empty range at i, which is what ApplyFormatOption expects
        // for a switch.
        std::size_t valueStart = i;
        if (hasValue) {
            valueStart = ++i;
            // Only a blank ends the value, so it may contain '=' but no space.
            while (i < text.size() && !IsSpace(text[i])) {
                ++i;
            }
        }
        // "abs=" must be caught here: ApplyFormatOption would see just an empty value and turn the
        // switch on.
        if (option->kind == FormatOptionKind::kSwitch && hasValue) {
            FormatOptionError error = Fault(FormatOptionFault::kUnexpectedValue, option->id,
                                            std::string(text.substr(valueStart, i - valueStart)));
            error.position = start;
            return error;
        }
        // Tells "width", which lacks a value, from "width=", whose empty value goes on and is
        // refused as a bad one.
        if (option->kind != FormatOptionKind::kSwitch && !hasValue) {
            FormatOptionError error = Fault(FormatOptionFault::kMissingValue, option->id);
            error.position = start;
            return error;
        }
        FormatOptionError error =
            ApplyFormatOption(options, *option, text.substr(valueStart, i - valueStart));
        if (!error.ok()) {
            // Points at the value instead of the name: for "width=x" the position is 6.
            error.position = valueStart;
            return error;
        }
    }
    // Only now are all options known, so "zero-fill int-digits=5" is as good as the other order.
    FormatOptionError error = CheckFormatOptions(options);
    if (!error.ok()) {
        // Where the later of the two options stands: the fault shows once both are read.
        const std::size_t at = positions[static_cast<std::size_t>(error.option->id)];
        const std::size_t other =
            error.other != nullptr && given.test(static_cast<std::size_t>(error.other->id))
                ? positions[static_cast<std::size_t>(error.other->id)]
                : 0;
        // In "kanji=plain comma" the fault is at comma, 12; in "comma kanji=plain" it is at kanji,
        // 6. A needed option is absent and has no position, so the one that needs it is used.
        error.position = error.fault == FormatOptionFault::kNeedsOption || at > other ? at : other;
        return error;
    }
    out = options;
    return {};
}

// Writes the options that differ from unset in table order, in the form ParseFormatOptions reads:
// a width of 8 with comma gives "comma width=8". No branch below writes align, since its effect is
// held in left, right and center.
std::string FormatOptionsText(const FormatOptions& options) {
    const FormatOptions defaults;
    std::string text;
    auto add = [&](FormatOptionId id, const std::string& value) {
        if (!text.empty()) {
            text += ' ';
        }
        text += FormatOptionOf(id).name;
        if (!value.empty()) {
            text += '=';
            text += value;
        }
    };
    auto choiceName = [](FormatOptionId id, int value) {
        const FormatOptionInfo& option = FormatOptionOf(id);
        for (std::size_t i = 0; i < option.choiceCount; ++i) {
            // The first entry with the value wins, so the table's order picks the name written:
            // "thousand" and not its kanji.
            if (option.choices[i].value == value) {
                return std::string(option.choices[i].name);
            }
        }
        return std::string();
    };
    for (std::size_t i = 0; i < FormatOptionCount(); ++i) {
        const FormatOptionInfo& option = FormatOptionTable()[i];
        const FormatOptionId id = option.id;
        // SwitchOf and CountOf need a mutable object; they also tell by a null result which kind
        // of option this is.
        FormatOptions copy = options;
        if (const bool* on = SwitchOf(copy, id)) {
            if (*on) {
                add(id, "");
            }
        } else if (const short* count = CountOf(copy, id)) {
            // A width of 0 is written as "width=0", but an int-position of 0 means none and is
            // left out.
            const short unset = id == FormatOptionId::kIntPosition ? 0 : -1;
            if (*count > unset) {
                add(id, std::to_string(*count));
            }
        } else if (id == FormatOptionId::kTriangleStyle) {
            // The triangle switch has already written "triangle", which implies the default style,
            // so only another style needs its own entry.
            if (options.triangle && options.triangleStyle != defaults.triangleStyle) {
                add(id, choiceName(id, static_cast<int>(options.triangleStyle)));
            }
        } else if (id == FormatOptionId::kRound) {
            // kNone has no name among the choices; leaving the option out is how it is written.
            // The same goes for kOne below.
            if (options.round != RoundingMode::kNone) {
                add(id, choiceName(id, static_cast<int>(options.round)));
            }
        } else if (id == FormatOptionId::kUnit) {
            if (options.unit != DisplayUnit::kOne) {
                add(id, choiceName(id, static_cast<int>(options.unit)));
            }
        } else if (id == FormatOptionId::kKanji) {
            // Written even for the default style, because nothing else in the text turns kanji on.
            if (options.kanji) {
                add(id, choiceName(id, static_cast<int>(options.kanjiStyle)));
            }
        } else if (id == FormatOptionId::kFlags) {
            if (options.flags != 0) {
                // Always decimal, so flags given as 0x10 come back as "flags=16".
                add(id, std::to_string(options.flags));
            }
        } else if (id == FormatOptionId::kEncoding) {
            if (options.encoding != defaults.encoding) {
                add(id, choiceName(id, static_cast<int>(options.encoding)));
            }
        }
    }
    return text;
}

// Builds the sentence for a fault, with names spelt as the caller's front end writes them. The
// result is empty for kNone, and for an error that lacks an option its sentence would name.
std::string DescribeFormatOptionError(const FormatOptionError& error, OptionSpelling spelling,
                                      std::string_view shownName) {
    std::string name;
    // A caller's own name for the option takes the place of the spelt one, though only for the
    // option at fault, not for the second one.
    if (!shownName.empty()) {
        name = std::string(shownName);
    } else if (error.option != nullptr) {
        name = SpellFormatOption(*error.option, spelling);
    }
    std::string text;
    // Every fault but an unknown name is about an option, and the two-option faults name both.
    const bool complete =
        error.fault == FormatOptionFault::kUnknownOption ||
        (error.option != nullptr && ((error.fault != FormatOptionFault::kNeedsOption &&
                                      error.fault != FormatOptionFault::kDoesNotApply) ||
                                     error.other != nullptr));
    // The cases below follow error.option and error.other without testing them, so an incomplete
    // error has to stop here.
    if (!complete) {
        return text;
    }
    switch (error.fault) {
        case FormatOptionFault::kNone:
            break;
        case FormatOptionFault::kUnknownOption:
            text = "unknown option ";
            AppendQuoted(error.value, text);
            break;
        case FormatOptionFault::kBadValue:
            text = name + ": ";
            AppendQuoted(error.value, text);
            text += " is not ";
            // A switch has an empty expected text in the table, so its words are supplied here.
            text += error.option->kind == FormatOptionKind::kSwitch ? "a switch"
                                                                    : error.option->expected;
            break;
        case FormatOptionFault::kMissingValue:
            // The hint uses the text form in every spelling, as in: --width needs a value
            // (width=N).
            text =
                name + " needs a value (" + SpellNeeded(*error.option, OptionSpelling::kText) + ")";
            break;
        case FormatOptionFault::kUnexpectedValue:
            text = name + " takes no value";
            break;
        case FormatOptionFault::kGivenTwice:
            text = name + " is given twice";
            break;
        case FormatOptionFault::kNeedsOption: {
            const char* why = "";
            for (const NeedsRule& rule : kNeedsRules) {
                if (rule.option == error.option->id) {
                    why = rule.why;
                }
            }
            // On the command line this reads: --zero-fill needs --int-digits N, the digits to fill
            // up to.
            text = name + " needs " + SpellNeeded(*error.other, spelling) + ", " + why;
            break;
        }
        case FormatOptionFault::kDoesNotApply:
            text = name + " does not apply to " + SpellFormatOption(*error.other, spelling);
            break;
    }
    return text;
}

// Adds the place for a fault from ParseFormatOptions, counting bytes from 1. "width=x" gives:
// width: "x" is not a whole number from 0 to 32767 at byte 7. Call it only for a real fault: for
// kNone the sentence is empty and just the byte remains.
std::string DescribeFormatOptionTextError(const FormatOptionError& error) {
    return DescribeFormatOptionError(error, OptionSpelling::kText) + " at byte " +
           std::to_string(error.position + 1);
}

}  // namespace lumo
