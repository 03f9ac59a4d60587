// The formatter's quick render: the buffer form of the library's NumberFormatter, and for UTF-8
// texts beyond ASCII the Shift_JIS buffer form converted as NumberFormatter converts it
// (AppendShiftJisAsUtf8), ASCII and the yen mark here.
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
    std::size_t yenMarks = 0;
    bool ascii = true;
    for (std::size_t i = 0; i < length && ascii; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        ascii = byte < 0x80U;
        yenMarks += byte == 0x5CU ? 1U : 0U;
    }
    if (ascii) {
        // Each byte its own character, 0x5C as U+00A5, the yen mark: what NumberFormatter
        // copies, or converts when a yen mark shows.
        if (length + yenMarks < size) {
            char* out = buffer;
            for (std::size_t i = 0; i < length; ++i) {
                if (text[i] == '\x5C') {
                    *out++ = '\xC2';
                    *out++ = '\xA5';
                } else {
                    *out++ = text[i];
                }
            }
        }
        return length + yenMarks;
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
