// Format options and formatters for JavaScript. An options object is read key by key into one
// pending set of options (lumo_js_options_begin, then lumo_js_option_* for each key, then
// lumo_js_formatter_new), the text form in one call; each fault's message, with the names in
// camelCase as the package's keys are written, is left in the output.
#include <emscripten/emscripten.h>

#include <cerrno>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "Exchange.h"
#include "Formatter.h"
#include "LumoNumberFormat.h"

namespace {

lumo::FormatOptions& Pending() {
    static lumo::FormatOptions options;
    return options;
}

// 0 for none, else the length of the message written to the output.
int Report(const lumo::FormatOptionError& error) {
    if (error.ok()) {
        return 0;
    }
    lumo::js::Output() = lumo::DescribeFormatOptionError(error, lumo::OptionSpelling::kCamelCase);
    return static_cast<int>(lumo::js::Output().size());
}

const lumo::FormatOptionInfo* OptionAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= lumo::FormatOptionCount()) {
        return nullptr;
    }
    return &lumo::FormatOptionTable()[index];
}

// A whole number written in decimal digits, with an optional '-'; false for anything else
// ("1.5", "1e+21", "NaN") and for numbers beyond long long.
bool ReadWholeNumber(const std::string& text, long long& number) {
    std::size_t digits = text.size() > 0 && text[0] == '-' ? 1 : 0;
    if (digits == text.size()) {
        return false;
    }
    for (std::size_t i = digits; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    errno = 0;
    number = std::strtoll(text.c_str(), nullptr, 10);
    return errno == 0;
}

const char* KindName(lumo::FormatOptionKind kind) {
    switch (kind) {
        case lumo::FormatOptionKind::kSwitch:
            return "switch";
        case lumo::FormatOptionKind::kCount:
            return "count";
        case lumo::FormatOptionKind::kFlagWord:
            return "flagWord";
        case lumo::FormatOptionKind::kChoice:
            return "choice";
    }
    return "";
}

// Appends text as a JSON string.
void AppendJsonString(const std::string& text, std::string& out) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    out += '"';
}

// The quick output of lumo_js_render: texts shorter than this are written here.
constexpr std::size_t kQuickOutput = 256;
char quickOutput[kQuickOutput];

}  // namespace

extern "C" {

// The option table as JSON, into the output: an array of {name (camelCase), kind ("switch",
// "count", "flagWord", "choice"), values (the names a choice accepts, in UTF-8; the table's
// Shift_JIS spellings, for command lines, are left out), help}; returns its length.
EMSCRIPTEN_KEEPALIVE std::size_t lumo_js_option_table() {
    std::string& out = lumo::js::Output();
    out = "[";
    for (std::size_t i = 0; i < lumo::FormatOptionCount(); ++i) {
        const lumo::FormatOptionInfo& option = lumo::FormatOptionTable()[i];
        out += i == 0 ? "{\"name\":" : ",{\"name\":";
        AppendJsonString(lumo::SpellFormatOption(option, lumo::OptionSpelling::kCamelCase), out);
        out += ",\"kind\":\"";
        out += KindName(option.kind);
        out += "\",\"values\":[";
        bool first = true;
        for (std::size_t k = 0; k < option.choiceCount; ++k) {
            const std::string name = option.choices[k].name;
            if (lumo::Utf8ToShiftJis(name).error == lumo::EncodeError::kInvalidUtf8) {
                continue;
            }
            if (!first) {
                out += ',';
            }
            first = false;
            AppendJsonString(name, out);
        }
        out += "],\"help\":";
        AppendJsonString(lumo::FormatOptionHelp(option, lumo::OptionSpelling::kCamelCase), out);
        out += '}';
    }
    out += ']';
    return out.size();
}

EMSCRIPTEN_KEEPALIVE void lumo_js_options_begin() {
    Pending() = lumo::FormatOptions();
}

// Sets switch option `index` on or off.
EMSCRIPTEN_KEEPALIVE int lumo_js_option_switch(int index, int on) {
    const lumo::FormatOptionInfo* option = OptionAt(index);
    return option == nullptr ? -1 : Report(lumo::ApplyFormatSwitch(Pending(), *option, on != 0));
}

// Sets count or flag-word option `index` from the JavaScript number whose text (String(x)) is
// the input: a whole number in range, or a kBadValue fault naming the text.
EMSCRIPTEN_KEEPALIVE int lumo_js_option_number(int index, std::size_t length) {
    const lumo::FormatOptionInfo* option = OptionAt(index);
    if (option == nullptr) {
        return -1;
    }
    const std::string text(lumo::js::InputText(length));
    long long number = 0;
    if (ReadWholeNumber(text, number)) {
        lumo::FormatOptionError error = lumo::ApplyFormatNumber(Pending(), *option, number);
        return Report(error);
    }
    lumo::FormatOptionError error;
    error.fault = lumo::FormatOptionFault::kBadValue;
    error.option = option;
    error.value = text;
    return Report(error);
}

// Sets choice option `index` to the name in the input.
EMSCRIPTEN_KEEPALIVE int lumo_js_option_choice(int index, std::size_t length) {
    const lumo::FormatOptionInfo* option = OptionAt(index);
    return option == nullptr
               ? -1
               : Report(lumo::ApplyFormatOption(Pending(), *option, lumo::js::InputText(length)));
}

// Replaces the pending options with those of the text form in the input; on a fault returns
// the length of its message, which says at which byte (counted from 1) of the text it is.
EMSCRIPTEN_KEEPALIVE int lumo_js_options_text(std::size_t length) {
    const lumo::FormatOptionError error =
        lumo::ParseFormatOptions(lumo::js::InputText(length), Pending());
    if (error.ok()) {
        return 0;
    }
    lumo::js::Output() = lumo::DescribeFormatOptionTextError(error);
    return static_cast<int>(lumo::js::Output().size());
}

// A formatter of the pending options, after CheckFormatOptions, or null with the message of
// the refused combination in the output and its length in the exchange's status.
EMSCRIPTEN_KEEPALIVE lumo::js::Formatter* lumo_js_formatter_new() {
    const int fault = Report(lumo::CheckFormatOptions(Pending()));
    if (fault != 0) {
        lumo::js::TheExchange().status = fault;
        return nullptr;
    }
    return new lumo::js::Formatter(Pending());
}

EMSCRIPTEN_KEEPALIVE void lumo_js_formatter_free(lumo::js::Formatter* formatter) {
    delete formatter;
}

// 1 when the formatter writes Shift_JIS bytes (encoding shift_jis), 0 for UTF-8.
EMSCRIPTEN_KEEPALIVE int lumo_js_formatter_shift_jis(const lumo::js::Formatter* formatter) {
    return formatter->shiftJis ? 1 : 0;
}

// Where lumo_js_render writes a text shorter than 256 bytes; the address never changes.
EMSCRIPTEN_KEEPALIVE const char* lumo_js_quick_output() {
    return quickOutput;
}

// The text of a number with the formatter: of the record a for fromInput 0, else of the input
// text read as ParseStrict reads it. Returns the text's length, the text at lumo_js_quick_output
// when it is shorter than 256 bytes (whichever way it was made) and in the output otherwise; -1
// for a parse fault (its kind in the exchange's status, its position in UTF-16 code units in
// position); -2 for a kanji fault (the KanjiError in status); -3 for a number whose plain text
// is longer than kLongestPlainText, as lumo_js_plain refuses it.
EMSCRIPTEN_KEEPALIVE int lumo_js_render(const lumo::js::Formatter* formatter, int fromInput,
                                        std::size_t length) {
    lumo::js::Exchange& io = lumo::js::TheExchange();
    CLumoNumber value = io.a;
    if (fromInput != 0) {
        const std::string_view text = lumo::js::InputText(length);
        const lumo::ParseResult read = lumo::ParseStrict(text);
        if (!read.ok()) {
            io.status = static_cast<int>(read.error);
            io.position = lumo::js::Utf16Offset(text, read.position);
            return -1;
        }
        value = read.value;
    }
    if (lumo::js::PlainTextTooLong(value)) {
        return -3;
    }
    lumo::FormatNotes notes;
    std::size_t written = formatter->Render(value, quickOutput, kQuickOutput, notes);
    if (notes.ok() && written >= kQuickOutput) {
        // Render says "does not fit" for some texts that do (a Shift_JIS form of 128 bytes or
        // more whose UTF-8 is shorter than 256): those are copied where short texts are.
        std::string& out = lumo::js::Output();
        out.clear();
        notes = formatter->formatter.Append(value, out);
        written = out.size();
        if (written < kQuickOutput) {
            out.copy(quickOutput, written);
        }
    }
    if (!notes.ok()) {
        io.status = static_cast<int>(notes.kanjiError);
        return -2;
    }
    return static_cast<int>(written);
}

}  // extern "C"
