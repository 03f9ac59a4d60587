// Rendering into server memory and the encoding conversions.
#include "Text.h"

#include <algorithm>
#include <new>
#include <string>

namespace lumo::pg {

namespace {

// The stack buffer of a rendering: most texts fit it, a longer one is rendered again at its
// length.
constexpr std::size_t kShortText = 128;

// Writes the note of a rendering that gave no text, or whose value overflowed, into fault.
bool NoteFault(const FormatNotes& notes, SqlFault& fault) {
    if (!notes.ok()) {
        fault.Set(ERRCODE_INVALID_PARAMETER_VALUE, KanjiErrorText(notes.kanjiError));
        return true;
    }
    if (notes.overflow) {
        fault.Set(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE,
                  "lumonumber out of range: the rounded value needs more than 18 integer digits");
        return true;
    }
    return false;
}

char* Allocate(std::size_t size, SqlFault& fault) {
    // Tested before the call because palloc_extended raises for such a size even with
    // MCXT_ALLOC_NO_OOM, which only turns exhausted memory into null; callers expect a fault, not
    // a longjmp.
    if (size > MaxAllocSize) {
        fault.Set(ERRCODE_PROGRAM_LIMIT_EXCEEDED,
                  "the text of a lumonumber would exceed the 1 GB limit of a value");
        return nullptr;
    }
    auto* out = static_cast<char*>(palloc_extended(size, MCXT_ALLOC_NO_OOM));
    if (out == nullptr) {
        fault.Set(ERRCODE_OUT_OF_MEMORY, "out of memory");
    }
    return out;
}

}  // namespace

char* RenderText(const NumberFormatter& formatter, const CLumoNumber& number, std::size_t* length,
                 SqlFault& fault) {
    try {
        char small[kShortText];
        FormatNotes notes;
        std::size_t size = formatter.Format(number, small, sizeof small, notes);
        if (NoteFault(notes, fault)) {
            return nullptr;
        }
        char* out = Allocate(size + 1, fault);
        if (out == nullptr) {
            return nullptr;
        }
        // Format returns the whole text's length without its zero even when the buffer was too
        // small: 127 fits the 128 bytes, while 128 is rendered a second time into the exact
        // allocation.
        if (size < sizeof small) {
            std::memcpy(out, small, size + 1);
        } else {
            formatter.Format(number, out, size + 1, notes);
        }
        *length = size;
        return out;
    } catch (const std::bad_alloc&) {
        fault.Set(ERRCODE_OUT_OF_MEMORY, "out of memory");
        return nullptr;
    }
}

namespace detail {

Datum RenderedAgain(const NumberFormatter& formatter, const CLumoNumber& number, bool outOfMemory,
                    const FormatNotes& notes) {
    SqlFault fault;
    // Memory comes first, as a Format that threw leaves no notes to rely on. With neither this nor
    // a noted fault, the text was merely too long for the caller's buffer.
    if (outOfMemory) {
        fault.Set(ERRCODE_OUT_OF_MEMORY, "out of memory");
    } else if (!NoteFault(notes, fault)) {
        std::size_t length = 0;
        char* out = RenderText(formatter, number, &length, fault);
        if (out != nullptr) {
            return TextDatumFromUtf8(out, length);
        }
    }
    // Does not return: RenderText gives null only after setting fault, and the other branches set
    // it too.
    RaiseIfFailed(fault);
    pg_unreachable();
}

Datum ConvertedText(const NumberFormatter& formatter, const CLumoNumber& number) {
    char small[kShortText];
    FormatNotes notes;
    std::size_t size = 0;
    bool outOfMemory = false;
    try {
        size = formatter.Format(number, small, sizeof small, notes);
    } catch (const std::bad_alloc&) {
        // Only a flag is set here, since raising inside the handler would leave it by longjmp with
        // the exception still held.
        outOfMemory = true;
    }
    if (unlikely(outOfMemory || !notes.ok() || notes.overflow || size >= sizeof small)) {
        return RenderedAgain(formatter, number, outOfMemory, notes);
    }
    return TextDatumFromUtf8(small, size);
}

}  // namespace detail

Datum TextDatumFromUtf8(const char* utf8, std::size_t length) {
    char* server = pg_any_to_server(utf8, static_cast<int>(length), PG_UTF8);
    // The same pointer back means nothing was converted and length still holds; a converted text
    // is a new zero-terminated string whose length may differ, so it is measured again.
    return PointerGetDatum(server == utf8 ? cstring_to_text_with_len(utf8, static_cast<int>(length))
                                          : cstring_to_text(server));
}

char* Utf8FromTextDatum(Datum datum) {
    text* value = DatumGetTextPP(datum);
    char* plain = text_to_cstring(value);
    return pg_server_to_any(plain, static_cast<int>(std::strlen(plain)), PG_UTF8);
}

char* QuotedPrefix(const char* input, std::size_t length) {
    // One byte past the limit is enough to tell a longer input from one of exactly 40 bytes.
    const std::size_t shown = strnlen(input, std::min(length, kQuotedBytes + 1));
    if (shown <= kQuotedBytes) {
        return pnstrdup(input, shown);
    }
    // Clips at a character boundary: of 41 bytes of three-byte characters, 13 characters or 39
    // bytes are kept, as a fourteenth would end at 42.
    const int kept = pg_mbcliplen(input, static_cast<int>(shown), static_cast<int>(kQuotedBytes));
    return psprintf("%.*s...", kept, input);
}

}  // namespace lumo::pg
