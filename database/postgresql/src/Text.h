// Texts between the library and the server: the rendering of a record into server memory, and
// the conversions between the database's encoding and the UTF-8 the library reads and writes.
#ifndef LUMONUMBER_PG_TEXT_H
#define LUMONUMBER_PG_TEXT_H

#include <cstddef>

#include "LumoNumberFormat.h"
#include "Record.h"

namespace lumo::pg {

// The text of number as formatter renders it, UTF-8 and zero-terminated, in memory of the
// current context, or null with fault set: 22023 for kanji numerals that cannot be written,
// 22003 when the options' rounding overflows, 53200 when memory runs out, 54000 for a text
// beyond the server's 1 GB limit. *length receives the length without the zero.
char* RenderText(const NumberFormatter& formatter, const CLumoNumber& number, std::size_t* length,
                 SqlFault& fault);

// A text datum of UTF-8 bytes, converted to the database's encoding (which raises when the
// database's encoding lacks a character).
Datum TextDatumFromUtf8(const char* utf8, std::size_t length);
// The formatter of the type's text output: the default options.
const NumberFormatter& PlainFormatter();
// The type's text output of number, in the current context (raises on a fault).
char* PlainText(const CLumoNumber& number);

// The UTF-8 form of a text argument, zero-terminated, in the current context.
char* Utf8FromTextDatum(Datum datum);

}  // namespace lumo::pg

#endif  // LUMONUMBER_PG_TEXT_H
