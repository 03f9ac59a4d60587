// Messages of lumonum on standard error.
#include "Diagnostics.h"

#include <cstdio>
#include <string>

namespace {

// Builds the wording of messages and writes them to standard error. Quoted and escaped text share
// one routine, which limits how many input bytes are shown and turns control bytes into visible
// hex, so that they cannot act on the terminal.
constexpr std::size_t kShownBytes = 60;

// A fixed range, unlike isprint, does not depend on the locale; 0x7F (DEL) and everything above it
// count as unprintable.
bool IsPrintable(unsigned char byte) {
    return byte >= 0x20 && byte < 0x7F;
}

void AppendHex(unsigned char byte, std::string& out) {
    const char digits[] = "0123456789ABCDEF";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

// The escaped bytes of text, at most kShownBytes of them; true when text is longer.
bool AppendEscaped(std::string_view text, std::string& out) {
    // The limit counts input bytes, not characters written: 60 bytes of 0xE3 become 240 characters
    // of "\xE3".
    const std::size_t shown = text.size() > kShownBytes ? kShownBytes : text.size();
    for (std::size_t i = 0; i < shown; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (IsPrintable(byte)) {
            out += static_cast<char>(byte);
        } else {
            out += "\\x";
            AppendHex(byte, out);
        }
    }
    return shown < text.size();
}

}  // namespace

namespace lumo {
namespace cli {

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    const bool cut = AppendEscaped(text, quoted);
    // The dots follow the closing quote, so they cannot be mistaken for part of the text.
    quoted += cut ? "\"..." : "\"";
    return quoted;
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
    // The bounds check keeps a position at the end of text from being read as a byte.
    if (result.error == ParseError::kUnexpectedCharacter && result.position < text.size()) {
        message += " " + DescribeByte(static_cast<unsigned char>(text[result.position]));
    }
    return message + " at byte " + std::to_string(result.position + 1);
}

void Report(const std::string& message) {
    // Joined first so that the whole line goes out in one fwrite call.
    const std::string line = "lumonum: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace cli
}  // namespace lumo
