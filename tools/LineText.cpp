// The bytes that lumonum passes through: checked in their encoding, and converted.
#include "LineText.h"

#include <cstring>

#include "Diagnostics.h"
#include "text/ShiftJisBytes.h"
#include "text/Utf8.h"

namespace {

// Whether the 8 bytes at text are all ASCII: the common case, checked a word at a time.
bool AllAscii(const char* text) {
    unsigned long long word = 0;
    // Copied with memcpy because text may sit at any alignment. The caller must make sure that 8
    // bytes can be read from it.
    std::memcpy(&word, text, sizeof word);
    // The mask keeps the top bit of each byte, which is clear in ASCII, so the result does not
    // depend on the machine's byte order.
    return (word & 0x8080808080808080ULL) == 0;
}

// Walks whole characters, so i always stands at the start of one and the offset returned is where
// the malformed sequence begins. The last 7 bytes or fewer go through the decoder one character at
// a time, since AllAscii would read past the end.
std::size_t FirstInvalidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (i + 8 <= text.size() && AllAscii(text.data() + i)) {
            i += 8;
            continue;
        }
        const lumo::detail::Utf8Char c = lumo::detail::DecodeUtf8(text, i);
        if (c.length == 0) {
            return i;
        }
        i += c.length;
    }
    return std::string_view::npos;
}

// Pairs can only be told apart from the start of the text: a byte in the middle may be a trail
// byte or a character of its own. What is neither ASCII, a lead byte nor one of the refused values
// counts as a one-byte character.
std::size_t FirstInvalidShiftJis(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            continue;
        }
        if (lumo::detail::IsShiftJisLeadByte(byte)) {
            if (i + 1 >= text.size() ||
                !lumo::detail::IsShiftJisTrailByte(static_cast<unsigned char>(text[i + 1]))) {
                return i;
            }
            // Steps over the trail byte, which must not be judged alone: it can have the value of
            // an ASCII character or of a lead byte.
            ++i;
        } else if (byte == 0x80 || byte == 0xA0 || byte >= 0xFD) {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace

namespace lumo {
namespace cli {

std::size_t FirstInvalidByte(std::string_view text, TextEncoding encoding) {
    return encoding == TextEncoding::kUtf8 ? FirstInvalidUtf8(text) : FirstInvalidShiftJis(text);
}

// The offset must lie inside text, since the byte there is read for the message; it is shown
// counted from 1.
std::string DescribeInvalidLine(std::string_view text, TextEncoding encoding, std::size_t offset) {
    const bool utf8 = encoding == TextEncoding::kUtf8;
    std::string message = std::string(utf8 ? "not UTF-8" : "not Shift_JIS") + " at byte " +
                          std::to_string(offset + 1) + " (" +
                          DescribeByte(static_cast<unsigned char>(text[offset])) + ")";
    const TextEncoding other = utf8 ? TextEncoding::kShiftJis : TextEncoding::kUtf8;
    // The other encoding is suggested only when the whole line is valid in it.
    if (FirstInvalidByte(text, other) == std::string_view::npos) {
        message += utf8 ? "; it reads as Shift_JIS: try --input-encoding shift_jis"
                        : "; it reads as UTF-8: try --input-encoding utf-8";
    }
    return message + "; the line is not written";
}

std::size_t AppendConverted(std::string_view text, TextEncoding from, TextEncoding to,
                            std::string& out) {
    if (from == to) {
        out.append(text);
        return std::string_view::npos;
    }
    if (from == TextEncoding::kShiftJis) {
        AppendShiftJisAsUtf8(text, out, ShiftJisReading::kCodePage);
        return std::string_view::npos;
    }
    return AppendUtf8AsShiftJis(text, out);
}

std::size_t AppendConvertedOrMarked(std::string_view text, TextEncoding from, TextEncoding to,
                                    std::string& out) {
    std::size_t first = std::string_view::npos;
    std::size_t done = 0;
    while (done < text.size()) {
        // The offset returned counts from done, not from the start of text, so done is added
        // wherever a position in text is needed.
        const std::size_t lacking = AppendConverted(text.substr(done), from, to, out);
        if (lacking == std::string_view::npos) {
            break;
        }
        // Only UTF-8 has characters that Shift_JIS lacks: the valid text is converted up to
        // the character, which is then skipped.
        AppendConverted(text.substr(done, lacking), from, to, out);
        out += '?';
        const lumo::detail::Utf8Char c = lumo::detail::DecodeUtf8(text, done + lacking);
        first = first == std::string_view::npos ? done + lacking : first;
        // With 3 ASCII bytes, a 3-byte character that is lacking and more text, lacking is 3 and
        // done moves from 0 to 6. The 1 for an undecodable byte keeps the loop moving.
        done += lacking + (c.length == 0 ? 1 : c.length);
    }
    return first;
}

}  // namespace cli
}  // namespace lumo
