// Format options and formatters for JavaScript. An options object is read key by key into one
// pending set of options (lumo_js_options_begin, then lumo_js_option_* for each key, then
// lumo_js_formatter_new), the text form in one call; each fault's message, with the names in
// camelCase as the package's keys are written, is left in the output.
#include <emscripten/emscripten.h>

#include <cerrno>
#include <cstdlib>
#include <new>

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

// The text of a with the formatter, into the output; returns its length, or -1 with the
// KanjiError in status. The exchange's position gets 1 when the value carried the overflow
// flag and 2 when int digits cut digits off (FormatNotes), bits added.
EMSCRIPTEN_KEEPALIVE int lumo_js_format(const lumo::js::Formatter* formatter) {
    lumo::js::Exchange& io = lumo::js::TheExchange();
    std::string& out = lumo::js::Output();
    out.clear();
    const lumo::FormatNotes notes = formatter->formatter.Append(io.a, out);
    io.status = static_cast<int>(notes.kanjiError);
    io.position = (notes.overflow ? 1 : 0) | (notes.digitsCut ? 2 : 0);
    return notes.ok() ? static_cast<int>(out.size()) : -1;
}

}  // extern "C"
