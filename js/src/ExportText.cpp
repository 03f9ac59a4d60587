// Reading numbers from text, kanji numerals and the Shift_JIS conversions, for JavaScript: the
// text in the input buffer (UTF-8 from JavaScript strings), the text made in the output.
#include <emscripten/emscripten.h>

#include "Exchange.h"
#include "LumoNumberText.h"

bool lumo::js::MeasuredTooLong(const CLumoNumber& value) {
    return value.GetString(0, -1, -1, -1, 0, nullptr, 0) > kLongestPlainText;
}

extern "C" {

// GetString(0) of a, the plain digits, into the output; returns the length, or -1 for a text
// longer than kLongestPlainText.
EMSCRIPTEN_KEEPALIVE int lumo_js_plain() {
    const CLumoNumber& a = lumo::js::TheExchange().a;
    std::string& out = lumo::js::Output();
    const std::size_t length = a.GetString(0, -1, -1, -1, 0, nullptr, 0);
    if (length > lumo::js::kLongestPlainText) {
        return -1;
    }
    out.resize(length + 1);
    a.GetString(0, -1, -1, -1, 0, &out[0], out.size());
    out.resize(length);
    return static_cast<int>(length);
}

// Reads the input as ParseStrict reads it (ParseFormatted with formatted non-zero, as UTF-8)
// into result; returns the ParseError (0 for none), its position in the exchange.
EMSCRIPTEN_KEEPALIVE int lumo_js_parse(std::size_t length, int formatted) {
    lumo::js::Exchange& io = lumo::js::TheExchange();
    const std::string_view text = lumo::js::InputText(length);
    const lumo::ParseResult read = formatted != 0
                                       ? lumo::ParseFormatted(text, lumo::TextEncoding::kUtf8)
                                       : lumo::ParseStrict(text);
    io.result = read.value;
    io.status = static_cast<int>(read.error);
    io.position = read.ok() ? 0 : lumo::js::Utf16Offset(text, read.position);
    return io.status;
}

// ParseErrorText, KanjiErrorText and EncodeErrorText of a kind, into the output; returns its
// length. family: 0 parse, 1 kanji, 2 encode.
EMSCRIPTEN_KEEPALIVE std::size_t lumo_js_error_text(int family, int kind) {
    const char* text = "";
    switch (family) {
        case 0:
            text = lumo::ParseErrorText(static_cast<lumo::ParseError>(kind));
            break;
        case 1:
            text = lumo::KanjiErrorText(static_cast<lumo::KanjiError>(kind));
            break;
        case 2:
            text = lumo::EncodeErrorText(static_cast<lumo::EncodeError>(kind));
            break;
        default:
            break;
    }
    lumo::js::Output() = text;
    return lumo::js::Output().size();
}

// The kanji numeral of a (ToKanji with style, flags and position), UTF-8, into the output;
// returns its length, or -1 with the KanjiError in the exchange's status.
EMSCRIPTEN_KEEPALIVE int lumo_js_kanji(int style, int flags, int position) {
    lumo::js::Exchange& io = lumo::js::TheExchange();
    const lumo::KanjiResult kanji =
        lumo::ToKanji(io.a, static_cast<lumo::KanjiStyle>(style), static_cast<short>(flags),
                      static_cast<short>(position));
    io.status = static_cast<int>(kanji.error);
    if (!kanji.ok()) {
        return -1;
    }
    lumo::js::Output() = lumo::ShiftJisToUtf8(kanji.text);
    return static_cast<int>(lumo::js::Output().size());
}

// The Shift_JIS bytes of the UTF-8 input into the output; returns their length, or -1 with
// the EncodeError in status and the character at fault in position.
EMSCRIPTEN_KEEPALIVE int lumo_js_to_shift_jis(std::size_t length) {
    lumo::js::Exchange& io = lumo::js::TheExchange();
    const std::string_view text = lumo::js::InputText(length);
    lumo::EncodeResult encoded = lumo::Utf8ToShiftJis(text);
    io.status = static_cast<int>(encoded.error);
    if (!encoded.ok()) {
        io.position = lumo::js::Utf16Offset(text, encoded.position);
        return -1;
    }
    lumo::js::Output() = std::move(encoded.text);
    return static_cast<int>(lumo::js::Output().size());
}

// The UTF-8 form of the Shift_JIS input into the output (0x5C as the yen mark, or with
// codePage non-zero as the backslash); returns its length, and in status how many characters
// became U+FFFD.
EMSCRIPTEN_KEEPALIVE int lumo_js_from_shift_jis(std::size_t length, int codePage) {
    lumo::js::Exchange& io = lumo::js::TheExchange();
    std::string& out = lumo::js::Output();
    out.clear();
    const std::size_t replaced = lumo::AppendShiftJisAsUtf8(
        lumo::js::InputText(length), out,
        codePage != 0 ? lumo::ShiftJisReading::kCodePage : lumo::ShiftJisReading::kRenderedAmount);
    io.status = static_cast<int>(replaced);
    return static_cast<int>(out.size());
}

}  // extern "C"
