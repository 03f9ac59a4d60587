// Shift_JIS text of the renderer to UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

#include "LumoNumberText.h"
#include "text/ShiftJisTable.h"

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

void AppendUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        // Every code point of the table lies in the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

namespace lumo {

std::size_t AppendShiftJisAsUtf8(std::string_view text, std::string& out) {
    std::size_t replaced = 0;
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // Runs of plain ASCII, the bulk of rendered text, are copied in one step.
        std::size_t run = i;
        while (run < size && static_cast<unsigned char>(text[run]) < 0x80 && text[run] != 0x5C) {
            ++run;
        }
        out.append(text.data() + i, run - i);
        i = run;
        if (i == size) {
            break;
        }
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte == 0x5C) {
            AppendUtf8(U'\u00A5', out);
            ++i;
            continue;
        }
        if (detail::IsShiftJisLeadByte(byte) && i + 1 < size &&
            detail::IsShiftJisTrailByte(static_cast<unsigned char>(text[i + 1]))) {
            const char32_t code =
                detail::ShiftJisDoubleByteToUnicode(byte, static_cast<unsigned char>(text[i + 1]));
            if (code == 0) {
                ++replaced;
            }
            AppendUtf8(code == 0 ? kReplacement : code, out);
            i += 2;
            continue;
        }
        ++replaced;
        AppendUtf8(kReplacement, out);
        ++i;
    }
    return replaced;
}

std::string ShiftJisToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    AppendShiftJisAsUtf8(text, out);
    return out;
}

}  // namespace lumo
