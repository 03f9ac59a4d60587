// A formatter as JavaScript holds it: the library's NumberFormatter, the encoding it writes, and
// for UTF-8 texts that are not ASCII the same options in Shift_JIS, whose buffer form writes the
// commonest of them (the yen mark, the triangle, full width) without allocating.
#ifndef LUMONUMBER_JS_SRC_FORMATTER_H
#define LUMONUMBER_JS_SRC_FORMATTER_H

#include <cstddef>
#include <memory>

#include "LumoNumberFormat.h"

namespace lumo {
namespace js {

struct Formatter {
    explicit Formatter(const FormatOptions& options);

    // The text of value, as formatter.Append writes it, into buffer: returns its length when
    // it is below size (the bytes written, no terminating zero), or a length of size or more
    // when it does not fit, the buffer's content then undefined (the caller takes Append). A
    // UTF-8 text beyond ASCII whose Shift_JIS form is 128 bytes or more counts as not fitting
    // even where its UTF-8 would, and returns size: Append's text may then be shorter than
    // size. On a kanji fault returns 0 with the fault in notes.
    std::size_t Render(const CLumoNumber& value, char* buffer, std::size_t size,
                       FormatNotes& notes) const;

    NumberFormatter formatter;
    bool shiftJis;
    bool asciiOnly;
    // The options in Shift_JIS when the UTF-8 texts are not all ASCII, else null: the UTF-8
    // text is the UTF-8 form of its Shift_JIS text, as NumberFormatter converts it.
    std::unique_ptr<NumberFormatter> shiftJisForm;
};

}  // namespace js
}  // namespace lumo

#endif  // LUMONUMBER_JS_SRC_FORMATTER_H
