// Fuzz target: the check and the conversion of the bytes that lumonum passes through
// (tools/LineText.h).
//
// Input: any bytes, taken as a line in UTF-8 and in Shift_JIS. Invariants: the first invalid
// byte is inside the text and everything before it is valid; its message names that byte; a
// valid Shift_JIS line converts to valid UTF-8; a UTF-8 line converts to valid Shift_JIS or
// stops at the first character that Shift_JIS lacks, where the marked conversion puts its
// first '?'; converting a converted text back and forth again changes nothing more (the code
// page's duplicate codes settle after one round); text in its own encoding is copied as it is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "LineText.h"
#include "MemorySources.h"

namespace {

using lumo::TextEncoding;
using lumo::cli::AppendConverted;
using lumo::cli::FirstInvalidByte;
using lumo::detail::Escape;
constexpr std::size_t kNone = std::string_view::npos;

void CheckValidity(std::string_view text, TextEncoding encoding) {
    const std::size_t at = FirstInvalidByte(text, encoding);
    if (at == kNone) {
        return;
    }
    LUMO_FUZZ_CHECK(at < text.size(), "an invalid byte beyond the text: " + Escape(text));
    LUMO_FUZZ_CHECK(FirstInvalidByte(text.substr(0, at), encoding) == kNone,
                    "the text before the first invalid byte is not valid: " + Escape(text));
    const std::string message = lumo::cli::DescribeInvalidLine(text, encoding, at);
    LUMO_FUZZ_CHECK(message.find("at byte " + std::to_string(at + 1) + " ") != std::string::npos,
                    "the message does not name byte " + std::to_string(at + 1) + ": " + message);
}

void CheckSame(std::string_view text, TextEncoding encoding) {
    std::string out = "x";
    LUMO_FUZZ_CHECK(
        AppendConverted(text, encoding, encoding, out) == kNone && out == "x" + std::string(text),
        "text in its own encoding was changed: " + Escape(text));
}

// UTF-8 to Shift_JIS: all of it, or up to the first character that Shift_JIS lacks.
void CheckToShiftJis(std::string_view utf8) {
    std::string sjis;
    const std::size_t lacking =
        AppendConverted(utf8, TextEncoding::kUtf8, TextEncoding::kShiftJis, sjis);
    std::string marked;
    const std::size_t firstMarked = lumo::cli::AppendConvertedOrMarked(
        utf8, TextEncoding::kUtf8, TextEncoding::kShiftJis, marked);
    LUMO_FUZZ_CHECK(FirstInvalidByte(marked, TextEncoding::kShiftJis) == kNone,
                    "the marked conversion is not Shift_JIS: " + Escape(marked));
    LUMO_FUZZ_CHECK(firstMarked == lacking, "the first mark at " + std::to_string(firstMarked) +
                                                ", the first lacking character at " +
                                                std::to_string(lacking) + ": " + Escape(utf8));
    if (lacking != kNone) {
        LUMO_FUZZ_CHECK(lacking < utf8.size(), "a lacking character beyond " + Escape(utf8));
        return;
    }
    LUMO_FUZZ_CHECK(marked == sjis,
                    "the marked conversion differs without a mark: " + Escape(utf8));
    LUMO_FUZZ_CHECK(FirstInvalidByte(sjis, TextEncoding::kShiftJis) == kNone,
                    "the conversion is not Shift_JIS: " + Escape(sjis) + " of " + Escape(utf8));
    std::string back;
    AppendConverted(sjis, TextEncoding::kShiftJis, TextEncoding::kUtf8, back);
    std::string again;
    LUMO_FUZZ_CHECK(
        AppendConverted(back, TextEncoding::kUtf8, TextEncoding::kShiftJis, again) == kNone &&
            again == sjis,
        "Shift_JIS " + Escape(sjis) + " does not come back from UTF-8 " + Escape(back));
}

// Shift_JIS to UTF-8: always valid UTF-8, and stable after one round.
void CheckToUtf8(std::string_view sjis) {
    std::string utf8;
    LUMO_FUZZ_CHECK(
        AppendConverted(sjis, TextEncoding::kShiftJis, TextEncoding::kUtf8, utf8) == kNone,
        "Shift_JIS has no character that UTF-8 lacks: " + Escape(sjis));
    LUMO_FUZZ_CHECK(FirstInvalidByte(utf8, TextEncoding::kUtf8) == kNone,
                    "the conversion is not UTF-8: " + Escape(utf8) + " of " + Escape(sjis));
    std::string there;
    if (AppendConverted(utf8, TextEncoding::kUtf8, TextEncoding::kShiftJis, there) != kNone) {
        return;  // a code of no character (0x85 0x40) reads as U+FFFD, which has no code
    }
    std::string back;
    AppendConverted(there, TextEncoding::kShiftJis, TextEncoding::kUtf8, back);
    LUMO_FUZZ_CHECK(back == utf8, "UTF-8 " + Escape(utf8) + " does not come back from " +
                                      Escape(there) + " (from " + Escape(sjis) + ")");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckValidity(text, TextEncoding::kUtf8);
    CheckValidity(text, TextEncoding::kShiftJis);
    CheckSame(text, TextEncoding::kUtf8);
    CheckSame(text, TextEncoding::kShiftJis);
    if (FirstInvalidByte(text, TextEncoding::kUtf8) == kNone) {
        CheckToShiftJis(text);
    }
    if (FirstInvalidByte(text, TextEncoding::kShiftJis) == kNone) {
        CheckToUtf8(text);
    }
    return 0;
}
