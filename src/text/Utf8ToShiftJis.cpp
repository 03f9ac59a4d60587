// UTF-8 to Shift_JIS (code page 932).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "LumoNumberText.h"
#include "text/ShiftJisTable.h"

namespace {

// Input bytes converted per step of the output's growth; see ShiftJisToUtf8.cpp.
constexpr std::size_t kStepBytes = 4096;

constexpr std::uint64_t kHighBits = 0x8080808080808080u;

struct Fault {
    lumo::EncodeError error;
    std::size_t position;
};

inline bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Converts text and appends it to out; on a fault, out is left as it was.
Fault AppendEncoded(std::string_view text, std::string& out) {
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    const std::size_t original = out.size();
    std::size_t written = original;
    std::size_t i = 0;
    auto fail = [&out, original](lumo::EncodeError error, std::size_t position) {
        out.resize(original);
        return Fault{error, position};
    };
    while (i < size) {
        // No character takes more bytes in Shift_JIS than in UTF-8; one that starts before
        // stepEnd may end up to 3 bytes after it.
        const std::size_t stepEnd = size - i > kStepBytes ? i + kStepBytes : size;
        out.resize(written + (stepEnd - i) + 3);
        char* const start = &out[0];
        char* to = start + written;
        while (i < stepEnd) {
            // ASCII is its own code, U+005C included.
            while (stepEnd - i >= 8) {
                std::uint64_t word;
                std::memcpy(&word, in + i, sizeof word);
                if ((word & kHighBits) != 0) {
                    break;
                }
                std::memcpy(to, &word, sizeof word);
                to += 8;
                i += 8;
            }
            while (i < stepEnd && in[i] < 0x80) {
                *to++ = static_cast<char>(in[i++]);
            }
            if (i == stepEnd) {
                break;
            }
            // The shortest form only: no overlong form (C0, C1, E0 80..9F, F0 80..8F), no
            // surrogate (ED A0..BF), nothing above U+10FFFF (F4 90.., F5..FF).
            const unsigned char lead = in[i];
            const std::size_t left = size - i;
            char32_t codePoint;
            std::size_t length;
            if (lead >= 0xC2 && lead <= 0xDF) {
                if (left < 2 || !IsContinuation(in[i + 1])) {
                    return fail(lumo::EncodeError::kInvalidUtf8, i);
                }
                codePoint = (lead & 0x1Fu) << 6 | (in[i + 1] & 0x3Fu);
                length = 2;
            } else if (lead >= 0xE0 && lead <= 0xEF) {
                const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
                const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
                if (left < 3 || in[i + 1] < low || in[i + 1] > high || !IsContinuation(in[i + 2])) {
                    return fail(lumo::EncodeError::kInvalidUtf8, i);
                }
                codePoint = (lead & 0x0Fu) << 12 | (in[i + 1] & 0x3Fu) << 6 | (in[i + 2] & 0x3Fu);
                length = 3;
            } else if (lead >= 0xF0 && lead <= 0xF4) {
                const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
                const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
                if (left < 4 || in[i + 1] < low || in[i + 1] > high || !IsContinuation(in[i + 2]) ||
                    !IsContinuation(in[i + 3])) {
                    return fail(lumo::EncodeError::kInvalidUtf8, i);
                }
                // Well formed, but the code page has nothing beyond U+FFFF.
                return fail(lumo::EncodeError::kNotInCodePage, i);
            } else {
                return fail(lumo::EncodeError::kInvalidUtf8, i);
            }
            const unsigned code = lumo::detail::UnicodeToShiftJis(codePoint);
            if (code == 0) {
                return fail(lumo::EncodeError::kNotInCodePage, i);
            }
            if (code < 0x100) {
                *to++ = static_cast<char>(code);
            } else {
                to[0] = static_cast<char>(code >> 8);
                to[1] = static_cast<char>(code & 0xFF);
                to += 2;
            }
            i += length;
        }
        written = static_cast<std::size_t>(to - start);
    }
    out.resize(written);
    return Fault{lumo::EncodeError::kNone, 0};
}

}  // namespace

namespace lumo {

std::size_t AppendUtf8AsShiftJis(std::string_view text, std::string& out) {
    const Fault fault = AppendEncoded(text, out);
    return fault.error == EncodeError::kNone ? std::string::npos : fault.position;
}

EncodeResult Utf8ToShiftJis(std::string_view text) {
    EncodeResult result;
    const Fault fault = AppendEncoded(text, result.text);
    result.error = fault.error;
    result.position = fault.position;
    return result;
}

const char* EncodeErrorText(EncodeError error) {
    switch (error) {
        case EncodeError::kNone:
            return "";
        case EncodeError::kInvalidUtf8:
            return "invalid UTF-8";
        case EncodeError::kNotInCodePage:
            return "character not in Shift_JIS";
    }
    return "";
}

}  // namespace lumo
