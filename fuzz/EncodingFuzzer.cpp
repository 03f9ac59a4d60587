// Fuzz target: the conversions between Shift_JIS (code page 932) and UTF-8, both ways, on
// arbitrary bytes, against a table of the code page built at start-up from iconv's CP932
// converter, one code at a time, and a UTF-8 decoder of our own.
//
// Input: a byte of options, then the text. Bits 0-1 of the options repeat the text (once, once,
// 5 or 70 times, so that long texts cross the converters' blocks of 64 bytes and steps of
// 4096); the text is read as Shift_JIS and, separately, as UTF-8; bits 2-7 cut that many bytes
// off the end of the text's UTF-8 form, which is read back as well. Checks:
//  - ShiftJisToUtf8 and AppendShiftJisAsUtf8 in both readings against the reading rules of
//    LumoNumberText.h on the table: lead and trail byte ranges, U+FFFD for each code the page
//    leaves empty (one character of two bytes) and for each other stray byte (one byte), 0x5C
//    as the yen mark or the backslash; the count of replacements; what `out` held kept;
//  - Utf8ToShiftJis and AppendUtf8AsShiftJis against the decoder and the table's way back:
//    the first fault in text order, its kind and the offset of its first byte; on success the
//    code of each character (for a character with two codes, the one iconv writes, which is
//    the one the header names; the look-alikes ¥ − ‾ — 〜 ‖ ¢ £ ¬ as iconv writes them);
//  - the round trip: the UTF-8 of any text converts back, unless it holds U+FFFD, and then
//    to bytes that read as the same UTF-8 again.
// Where the platform has no iconv (MinGW), only the decoder and the round trip are checked.
// The byte classes, the UTF-8 decoder and encoder here are the oracle's own, independent of
// text/ShiftJisBytes.h and text/Utf8.h, which the converters under test use.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "LumoNumberText.h"
#include "Reference.h"

#if defined(__has_include)
#if __has_include(<iconv.h>) && !defined(_WIN32)
#include <iconv.h>
#define LUMO_FUZZ_HAVE_ICONV 1
#endif
#endif

namespace {

using lumo::detail::Escape;

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kNone = 0xFFFFFFFF;

bool IsLead(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsTrail(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

void PutUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The code page: single bytes, double-byte codes, and the way back for every code point of
// the Basic Multilingual Plane. kNone where iconv has no mapping.
struct CodePage {
    bool available = false;
    std::vector<char32_t> single = std::vector<char32_t>(256, kNone);
    std::vector<char32_t> pair = std::vector<char32_t>(65536, kNone);
    std::vector<std::uint16_t> back = std::vector<std::uint16_t>(65536, 0);
    std::vector<bool> hasBack = std::vector<bool>(65536, false);
};

#if LUMO_FUZZ_HAVE_ICONV
// One conversion of a few bytes; false when iconv rejects them or leaves some unconverted.
bool Convert(iconv_t converter, const std::string& in, std::string& out) {
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string source = in;
    char buffer[16];
    char* from = &source[0];
    std::size_t fromLeft = source.size();
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    if (iconv(converter, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1) ||
        fromLeft != 0)
        return false;
    out.assign(buffer, static_cast<std::size_t>(to - buffer));
    return true;
}

// The one code point of a UTF-8 text of one character, or kNone.
char32_t SingleCodePoint(const std::string& utf8) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    if (utf8.size() == 1 && byte(0) < 0x80)
        return byte(0);
    if (utf8.size() == 2)
        return static_cast<char32_t>(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
    if (utf8.size() == 3) {
        return static_cast<char32_t>(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) |
                                     (byte(2) & 0x3F));
    }
    return kNone;
}
#endif

CodePage BuildCodePage() {
    CodePage page;
#if LUMO_FUZZ_HAVE_ICONV
    iconv_t toUtf8 = iconv_open("UTF-8", "CP932");
    iconv_t fromUtf8 = iconv_open("CP932", "UTF-8");
    LUMO_FUZZ_CHECK(
        toUtf8 != reinterpret_cast<iconv_t>(-1) && fromUtf8 != reinterpret_cast<iconv_t>(-1),
        "iconv has no CP932 converter");
    std::string out;
    for (int b = 0; b < 256; ++b) {
        if (Convert(toUtf8, std::string(1, static_cast<char>(b)), out))
            page.single[static_cast<std::size_t>(b)] = SingleCodePoint(out);
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (!IsLead(static_cast<unsigned char>(lead)) ||
                !IsTrail(static_cast<unsigned char>(trail)))
                continue;
            const std::string code = {static_cast<char>(lead), static_cast<char>(trail)};
            if (Convert(toUtf8, code, out))
                page.pair[static_cast<std::size_t>(lead << 8 | trail)] = SingleCodePoint(out);
        }
    }
    for (char32_t code = 0; code < 0x10000; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        std::string utf8;
        PutUtf8(code, utf8);
        if (!Convert(fromUtf8, utf8, out) || out.empty() || out.size() > 2)
            continue;
        page.hasBack[code] = true;
        page.back[code] = static_cast<std::uint16_t>(
            out.size() == 1
                ? static_cast<unsigned char>(out[0])
                : (static_cast<unsigned char>(out[0]) << 8 | static_cast<unsigned char>(out[1])));
    }
    iconv_close(toUtf8);
    iconv_close(fromUtf8);
    page.available = true;
#endif
    return page;
}

const CodePage& Page() {
    static const CodePage page = BuildCodePage();
    return page;
}

// Shift_JIS to UTF-8 by the reading rules; counts the replacements.
std::string ReadShiftJis(const std::string& text, bool yenReading, std::size_t& replaced) {
    const CodePage& page = Page();
    std::string out;
    replaced = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        char32_t code = kReplacement;
        if (IsLead(byte) && i + 1 < text.size() &&
            IsTrail(static_cast<unsigned char>(text[i + 1]))) {
            const char32_t mapped = page.pair[static_cast<std::size_t>(
                byte << 8 | static_cast<unsigned char>(text[i + 1]))];
            code = mapped == kNone ? kReplacement : mapped;
            i += 2;
        } else {
            const char32_t mapped = page.single[byte];
            code = mapped == kNone || IsLead(byte) ? kReplacement : mapped;
            if (byte == 0x5C && yenReading)
                code = 0xA5;
            ++i;
        }
        replaced += code == kReplacement ? 1U : 0U;
        PutUtf8(code, out);
    }
    return out;
}

// One step of a strict UTF-8 decoder: the code point at i and its length, or false for a
// malformed sequence starting at i (a stray continuation byte, C0, C1, F5..FF, a sequence cut
// short, an overlong form, a surrogate, beyond U+10FFFF).
bool DecodeUtf8(const std::string& text, std::size_t i, char32_t& code, std::size_t& length) {
    const auto byte = static_cast<unsigned char>(text[i]);
    char32_t lowest = 0;
    if (byte < 0x80) {
        code = byte;
        length = 1;
        return true;
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        code = byte & 0x1F;
        length = 2;
        lowest = 0x80;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        code = byte & 0x0F;
        length = 3;
        lowest = 0x800;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        code = byte & 0x07;
        length = 4;
        lowest = 0x10000;
    } else {
        return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= text.size())
            return false;
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return false;
        code = code << 6 | (next & 0x3F);
    }
    return code >= lowest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

struct Encoded {
    lumo::EncodeError error = lumo::EncodeError::kNone;
    std::size_t position = 0;
    std::string text;
};

// UTF-8 to Shift_JIS: the first fault in text order, or every character's code. Without a
// table, characters are not mapped and only malformed sequences are faults.
Encoded WriteShiftJis(const std::string& text, bool mapCharacters) {
    const CodePage& page = Page();
    Encoded result;
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        std::size_t length = 0;
        if (!DecodeUtf8(text, i, code, length)) {
            result = Encoded{lumo::EncodeError::kInvalidUtf8, i, ""};
            return result;
        }
        if (mapCharacters) {
            if (code >= 0x10000 || !page.hasBack[code]) {
                result = Encoded{lumo::EncodeError::kNotInCodePage, i, ""};
                return result;
            }
            const std::uint16_t sjis = page.back[code];
            if (sjis > 0xFF)
                result.text += static_cast<char>(sjis >> 8);
            result.text += static_cast<char>(sjis & 0xFF);
        }
        i += length;
    }
    return result;
}

std::string Describe(const lumo::EncodeResult& result) {
    return std::string(lumo::EncodeErrorText(result.error)) + " at " +
           std::to_string(result.position) + ", \"" + Escape(result.text) + "\"";
}

void CheckToUtf8(const std::string& text) {
    for (const bool yen : {true, false}) {
        const lumo::ShiftJisReading reading =
            yen ? lumo::ShiftJisReading::kRenderedAmount : lumo::ShiftJisReading::kCodePage;
        const std::string got = lumo::ShiftJisToUtf8(text, reading);
        // Messages are built only on failure: the texts run to tens of kilobytes.
        const auto context = [&] {
            return std::string("ShiftJisToUtf8(\"") + Escape(text) + "\", " +
                   (yen ? "rendered amount" : "code page") + ") gave \"" + Escape(got) + "\"";
        };
        std::string appended = "kept";
        const std::size_t replaced = lumo::AppendShiftJisAsUtf8(text, appended, reading);
        LUMO_FUZZ_CHECK(appended.compare(0, 4, "kept") == 0 && appended.substr(4) == got,
                        context() + "; AppendShiftJisAsUtf8 appended \"" + Escape(appended) + "\"");
        if (yen) {
            LUMO_FUZZ_CHECK(lumo::ShiftJisToUtf8(text) == got,
                            context() + "; the default reading differs");
        }
        if (Page().available) {
            std::size_t expectedReplaced = 0;
            const std::string expected = ReadShiftJis(text, yen, expectedReplaced);
            LUMO_FUZZ_CHECK(got == expected, context() + ", expected \"" + Escape(expected) + "\"");
            LUMO_FUZZ_CHECK(replaced == expectedReplaced,
                            context() + ": " + std::to_string(replaced) +
                                " replacements counted, " + std::to_string(expectedReplaced) +
                                " made");
        }
        // The way back: U+FFFD has no code, anything else converts, and reads the same again.
        const lumo::EncodeResult back = lumo::Utf8ToShiftJis(got);
        const std::size_t firstReplacement = got.find("\xEF\xBF\xBD");
        if (firstReplacement == std::string::npos) {
            LUMO_FUZZ_CHECK(back.ok(), context() + ", which converts back to " + Describe(back));
            LUMO_FUZZ_CHECK(lumo::ShiftJisToUtf8(back.text, reading) == got,
                            context() + ", which converts back to \"" + Escape(back.text) +
                                "\", read differently");
        } else {
            LUMO_FUZZ_CHECK(back.error == lumo::EncodeError::kNotInCodePage &&
                                back.position == firstReplacement,
                            context() + ", which converts back to " + Describe(back));
        }
    }
}

void CheckFromUtf8(const std::string& text) {
    const lumo::EncodeResult got = lumo::Utf8ToShiftJis(text);
    const auto context = [&] {
        return "Utf8ToShiftJis(\"" + Escape(text) + "\") gave " + Describe(got);
    };
    const bool mapped = Page().available;
    const Encoded expected = WriteShiftJis(text, mapped);
    if (mapped) {
        LUMO_FUZZ_CHECK(got.error == expected.error && got.position == expected.position &&
                            got.text == expected.text,
                        context() + ", expected " + lumo::EncodeErrorText(expected.error) + " at " +
                            std::to_string(expected.position) + ", \"" + Escape(expected.text) +
                            "\"");
    } else if (expected.error == lumo::EncodeError::kInvalidUtf8) {
        // Unmapped characters before the malformed sequence may fail the text first.
        LUMO_FUZZ_CHECK(
            got.error != lumo::EncodeError::kNone && (got.error == lumo::EncodeError::kNotInCodePage
                                                          ? got.position < expected.position
                                                          : got.position == expected.position),
            context() + ", expected invalid UTF-8 at " + std::to_string(expected.position));
    } else {
        LUMO_FUZZ_CHECK(got.error != lumo::EncodeError::kInvalidUtf8, context() + ": it is UTF-8");
    }
    LUMO_FUZZ_CHECK(got.ok() || (got.text.empty() && got.position < text.size()),
                    context() + ": a failure keeps no text");
    LUMO_FUZZ_CHECK(!got.ok() || got.position == 0, context() + ": a position without a fault");

    std::string out = "kept";
    const std::size_t result = lumo::AppendUtf8AsShiftJis(text, out);
    if (got.ok()) {
        LUMO_FUZZ_CHECK(result == std::string::npos && out == "kept" + got.text,
                        context() + "; AppendUtf8AsShiftJis gave \"" + Escape(out) + "\"");
    } else {
        LUMO_FUZZ_CHECK(result == got.position && out == "kept",
                        context() + "; AppendUtf8AsShiftJis returned " + std::to_string(result) +
                            " and \"" + Escape(out) + "\"");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const int kRepeats[] = {1, 1, 5, 70};
    const std::string once(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string text;
    for (int k = 0; k < kRepeats[data[0] & 3]; ++k)
        text += once;
    CheckToUtf8(text);
    CheckFromUtf8(text);
    // The UTF-8 of the text, cut at a byte the options choose, reaches the characters of the
    // code page and the sequences cut short that random bytes seldom form.
    const std::string utf8 = lumo::ShiftJisToUtf8(text);
    CheckFromUtf8(utf8.substr(0, utf8.size() - std::min<std::size_t>(utf8.size(), data[0] >> 2)));
    return 0;
}
