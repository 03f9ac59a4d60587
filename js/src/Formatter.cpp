// The formatter's quick render: the buffer form of the library's NumberFormatter, and for UTF-8
// texts beyond ASCII the Shift_JIS buffer form converted as NumberFormatter converts it.
#include "Formatter.h"

#include <cstring>
#include <string>
#include <string_view>

#include "LumoNumberText.h"

namespace lumo {
namespace js {

namespace {

// The Shift_JIS texts of the quick render; longer ones take Append.
constexpr std::size_t kShiftJisRoom = 128;

// Whether a Shift_JIS text reads differently in UTF-8 (a byte beyond ASCII, or the yen mark
// 0x5C): NumberFormatter converts only such texts and copies the others as they are.
bool NeedsUtf8Form(const char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80U || byte == 0x5CU) {
            return true;
        }
    }
    return false;
}

FormatOptions InShiftJis(FormatOptions options) {
    options.encoding = TextEncoding::kShiftJis;
    return options;
}

}  // namespace

Formatter::Formatter(const FormatOptions& options)
    : formatter(options),
      shiftJis(options.encoding == TextEncoding::kShiftJis),
      asciiOnly(formatter.WritesAsciiOnly()) {
    if (!shiftJis && !asciiOnly) {
        shiftJisForm = std::make_unique<NumberFormatter>(InShiftJis(options));
    }
}

std::size_t Formatter::Render(const CLumoNumber& value, char* buffer, std::size_t size,
                              FormatNotes& notes) const {
    if (!shiftJisForm) {
        return formatter.Format(value, buffer, size, notes);
    }
    char text[kShiftJisRoom];
    const std::size_t length = shiftJisForm->Format(value, text, sizeof text, notes);
    if (!notes.ok()) {
        return 0;
    }
    if (length >= sizeof text) {
        return size;
    }
    if (!NeedsUtf8Form(text, length)) {
        if (length < size) {
            std::memcpy(buffer, text, length);
        }
        return length;
    }
    static std::string utf8;
    utf8.clear();
    AppendShiftJisAsUtf8(std::string_view(text, length), utf8);
    if (utf8.size() < size) {
        std::memcpy(buffer, utf8.data(), utf8.size());
    }
    return utf8.size();
}

}  // namespace js
}  // namespace lumo
