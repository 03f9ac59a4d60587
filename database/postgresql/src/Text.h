// Texts between the library and the server: the rendering of a record into server memory, and
// the conversions between the database's encoding and the UTF-8 the library reads and writes.
#ifndef LUMONUMBER_PG_TEXT_H
#define LUMONUMBER_PG_TEXT_H

#include <cstddef>
#include <new>

#include "LumoNumberFormat.h"
#include "Record.h"

namespace lumo::pg {

// The text of number as formatter renders it, UTF-8 and zero-terminated, in memory of the
// current context, or null with fault set: 22023 for kanji numerals that cannot be written,
// 22003 when the options' rounding overflows, 53200 when memory runs out, 54000 for a text
// beyond the server's 1 GB limit. *length receives the length without the zero.
char* RenderText(const NumberFormatter& formatter, const CLumoNumber& number, std::size_t* length,
                 SqlFault& fault);

namespace detail {
// FormattedTextDatum's other paths, out of line: the text of a formatter that may write other
// than ASCII (rendered on the stack and converted), and RenderText's text when the first
// rendering ran out of room or gave a fault (the fault raised).
Datum ConvertedText(const NumberFormatter& formatter, const CLumoNumber& number);
Datum RenderedAgain(const NumberFormatter& formatter, const CLumoNumber& number, bool outOfMemory,
                    const FormatNotes& notes);
}  // namespace detail

// The text datum of number as formatter renders it, in the database's encoding and in memory
// of the current context: RenderText and TextDatumFromUtf8 in one, with their faults, but
// allocated once (the path of every row of lumo_format). A formatter that writes ASCII only
// renders straight into the text when the text fits room bytes (its terminating zero
// included): a caller that formats many values keeps room, which starts at kTextRoom and grows
// to fit a longer text (up to kTextRoomLimit), so that the next text of that length fits.
// Other texts are rendered on the stack, or in the longer way when they do not fit there.
constexpr std::size_t kTextRoom = 28;  // with the text's header, a chunk of 32 bytes
constexpr std::size_t kTextRoomLimit = 1024;
inline Datum FormattedTextDatum(const NumberFormatter& formatter, const CLumoNumber& number,
                                std::size_t& room) {
    // No SqlFault on this path (its two messages would be cleared on every row) and no C++
    // object with a destructor: the server's errors unwind with longjmp.
    if (!formatter.WritesAsciiOnly()) {
        return detail::ConvertedText(formatter, number);
    }
    // ASCII is the same bytes in every server encoding: nothing to convert or check.
    auto* result = static_cast<text*>(palloc(VARHDRSZ + room));
    FormatNotes notes;
    std::size_t size = 0;
    bool outOfMemory = false;
    try {
        size = formatter.Format(number, VARDATA(result), room, notes);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    }
    if (unlikely(outOfMemory || !notes.ok() || notes.overflow || size >= room)) {
        pfree(result);
        if (!outOfMemory && notes.ok() && !notes.overflow && size < kTextRoomLimit) {
            room = size + 1;
        }
        return detail::RenderedAgain(formatter, number, outOfMemory, notes);
    }
    SET_VARSIZE(result, VARHDRSZ + size);
    return PointerGetDatum(result);
}

// A text datum of UTF-8 bytes, converted to the database's encoding (which raises when the
// database's encoding lacks a character).
Datum TextDatumFromUtf8(const char* utf8, std::size_t length);
// The formatter of the type's text output: the default options.
const NumberFormatter& PlainFormatter();
// The type's text output of number, in the current context (raises on a fault).
char* PlainText(const CLumoNumber& number);

// The UTF-8 form of a text argument, zero-terminated, in the current context.
char* Utf8FromTextDatum(Datum datum);

// The longest input a message quotes, in bytes.
constexpr std::size_t kQuotedBytes = 40;
// Input of length bytes in the server's encoding as a message quotes it, zero-terminated, in
// the current context: the whole when it has at most kQuotedBytes bytes, else its longest
// prefix of whole characters within them followed by "...". A zero byte ends the input.
char* QuotedPrefix(const char* input, std::size_t length);

}  // namespace lumo::pg

#endif  // LUMONUMBER_PG_TEXT_H
