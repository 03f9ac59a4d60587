// Messages of lumonum on standard error.
#include "Diagnostics.h"

#include <cstdio>
#include <string>

#include "text/Utf8.h"

namespace {

// Counts bytes taken from the text, not characters written: 60 control bytes come out as 240
// characters of \xHH.
constexpr std::size_t kShownBytes = 60;

bool IsPrintable(unsigned char byte) {
    return byte >= 0x20 && byte < 0x7F;
}

void AppendHex(unsigned char byte, std::string& out) {
    const char digits[] = "0123456789ABCDEF";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

// The escaped text, at most kShownBytes bytes of it; true when text is longer. Characters of
// valid UTF-8 beyond ASCII are shown as they are (but for the C1 controls); control bytes and
// bytes of no character as \xHH.
bool AppendEscaped(std::string_view text, std::string& out) {
    const std::size_t shown = text.size() > kShownBytes ? kShownBytes : text.size();
    std::size_t i = 0;
    while (i < shown) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            const lumo::detail::Utf8Char c = lumo::detail::DecodeUtf8(text, i);
            // A character that would cross the cut is not copied: a three-byte one starting at
            // offset 58 would end at 61, past 60, so its first two bytes come out as \xHH instead.
            if (c.length != 0 && c.code >= 0xA0 && i + c.length <= shown) {
                out.append(text.substr(i, c.length));
                i += c.length;
                continue;
            }
        }
        // The backslash is escaped too, so that a literal \x41 in the text cannot be taken for an
        // escaped byte.
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (IsPrintable(byte)) {
            out += static_cast<char>(byte);
        } else {
            out += "\\x";
            AppendHex(byte, out);
        }
        ++i;
    }
    return shown < text.size();
}

}  // namespace

namespace lumo {
namespace cli {

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    const bool cut = AppendEscaped(text, quoted);
    // The dots go outside the closing quote, which tells a cut text from one that itself ends in
    // dots.
    quoted += cut ? "\"..." : "\"";
    return quoted;
}

std::string FormattedHint(std::string_view text, TextEncoding encoding) {
    // Only the formatted reading is tried here; call this once the strict one has failed.
    return ParseFormatted(text, encoding).ok() ? "; --input formatted reads it" : "";
}

std::string QuoteInput(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::kUtf8) {
        return Quote(text);
    }
    // Converted before the cut, so the 60-byte limit applies to the UTF-8 text, not to the input
    // bytes.
    return Quote(ShiftJisToUtf8(text, ShiftJisReading::kCodePage));
}

std::string Escape(std::string_view text) {
    std::string escaped;
    if (AppendEscaped(text, escaped)) {
        escaped += "...";
    }
    return escaped;
}

std::string DescribeByte(unsigned char byte) {
    if (IsPrintable(byte)) {
        return std::string("'") + static_cast<char>(byte) + "'";
    }
    std::string described = "0x";
    AppendHex(byte, described);
    return described;
}

std::string DescribeParseError(const ParseResult& result, std::string_view text) {
    if (result.error == ParseError::kEmpty) {
        return text.empty() ? "no number (empty text)" : "no number (only spaces)";
    }
    std::string message = ParseErrorText(result.error);
    // An error at the end of the text has no byte to show, so only its position is given.
    if (result.error == ParseError::kUnexpectedCharacter && result.position < text.size()) {
        const detail::Utf8Char c = detail::DecodeUtf8(text, result.position);
        message += " ";
        message += c.length > 1 && c.code >= 0xA0
                       ? "'" + std::string(text.substr(result.position, c.length)) + "'"
                       : DescribeByte(static_cast<unsigned char>(text[result.position]));
    }
    // The position counts bytes from 0: in "12円" the fault at position 2 reads '円' at byte 3.
    return message + " at byte " + std::to_string(result.position + 1);
}

void Report(const std::string& message) {
    // Nothing is escaped here: input text goes through Quote, QuoteInput or Escape before it joins
    // a message.
    const std::string line = "lumonum: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace cli
}  // namespace lumo
