// Shift_JIS (code page 932) to UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "LumoNumberText.h"
#include "text/ShiftJisTable.h"

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// Input bytes converted per step of the output's growth: the output is sized for the worst case
// of the step (3 bytes of UTF-8 per byte) and trimmed after it, so that it never holds more than
// a step's worth of unused space.
constexpr std::size_t kStepBytes = 4096;

constexpr std::uint64_t kEachByte = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// True when one of the eight bytes of word needs more than a copy: a byte from 0x80 up, or
// 0x5C when it reads as the yen sign.
inline bool NeedsConversion(std::uint64_t word, bool yenReading) {
    std::uint64_t flagged = word & kHighBits;
    if (yenReading) {
        const std::uint64_t zeroWhereYen = word ^ (kEachByte * 0x5C);
        flagged |= (zeroWhereYen - kEachByte) & ~zeroWhereYen & kHighBits;
    }
    return flagged != 0;
}

// Writes code (below U+10000) as UTF-8 at out; returns the end of what it wrote.
inline char* PutUtf8(char32_t code, char* out) {
    if (code < 0x80) {
        *out = static_cast<char>(code);
        return out + 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return out + 2;
    }
    out[0] = static_cast<char>(0xE0 | (code >> 12));
    out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (code & 0x3F));
    return out + 3;
}

}  // namespace

namespace lumo {

std::size_t AppendShiftJisAsUtf8(std::string_view text, std::string& out, ShiftJisReading reading) {
    const bool yenReading = reading == ShiftJisReading::kRenderedAmount;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t written = out.size();
    std::size_t replaced = 0;
    std::size_t i = 0;
    while (i < size) {
        // Every character that starts before stepEnd writes at most 3 bytes per byte of its
        // own that lies before stepEnd (a pair across stepEnd writes 3 for its lead byte).
        const std::size_t stepEnd = size - i > kStepBytes ? i + kStepBytes : size;
        out.resize(written + 3 * (stepEnd - i));
        char* const start = &out[0];
        char* to = start + written;
        while (i < stepEnd) {
            // Runs of ASCII, the bulk of rendered text, are copied eight bytes at a time.
            while (stepEnd - i >= 8) {
                std::uint64_t word;
                std::memcpy(&word, in + i, sizeof word);
                if (NeedsConversion(word, yenReading)) {
                    break;
                }
                std::memcpy(to, &word, sizeof word);
                to += 8;
                i += 8;
            }
            while (i < stepEnd && in[i] < 0x80 && !(yenReading && in[i] == 0x5C)) {
                *to++ = static_cast<char>(in[i++]);
            }
            if (i == stepEnd) {
                break;
            }
            const unsigned char byte = in[i];
            if (byte < 0x80) {
                to = PutUtf8(U'\u00A5', to);  // 0x5C, the yen mark of NUM_YEN
                ++i;
            } else if (byte >= 0xA1 && byte <= 0xDF) {
                to = PutUtf8(U'\uFF61' + (byte - 0xA1u), to);  // half-width katakana
                ++i;
            } else if (detail::IsShiftJisLeadByte(byte) && i + 1 < size &&
                       detail::IsShiftJisTrailByte(in[i + 1])) {
                char32_t code = detail::ShiftJisDoubleByteToUnicode(byte, in[i + 1]);
                if (code == 0) {
                    code = kReplacement;
                    ++replaced;
                }
                to = PutUtf8(code, to);
                i += 2;
            } else {
                // 0x80, 0xA0, 0xFD..0xFF, or a lead byte without a trail byte: one byte, and
                // the next is read anew.
                to = PutUtf8(kReplacement, to);
                ++replaced;
                ++i;
            }
        }
        written = static_cast<std::size_t>(to - start);
    }
    out.resize(written);
    return replaced;
}

std::size_t AppendShiftJisAsUtf8(std::string_view text, std::string& out) {
    return AppendShiftJisAsUtf8(text, out, ShiftJisReading::kRenderedAmount);
}

std::string ShiftJisToUtf8(std::string_view text, ShiftJisReading reading) {
    std::string out;
    AppendShiftJisAsUtf8(text, out, reading);
    return out;
}

std::string ShiftJisToUtf8(std::string_view text) {
    return ShiftJisToUtf8(text, ShiftJisReading::kRenderedAmount);
}

}  // namespace lumo
