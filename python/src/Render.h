// The rendering options of Number.format and format_many, and the rendering itself.
#ifndef LUMONUMBER_PYTHON_RENDER_H
#define LUMONUMBER_PYTHON_RENDER_H

#include <pybind11/pybind11.h>

#include <string>

#include "LumoNumber.h"
#include "LumoNumberText.h"
#include "TextArena.h"

namespace lumo {
namespace python {

namespace py = pybind11;

// What Number.format and format_many render, as lumonum format renders it: the arguments of
// CLumoNumber::GetString (or of lumo::ToKanji), and what lumonum adds around them.
struct RenderOptions {
    short flags = 0;
    short fieldWidth = -1;  // as given: columns, full-width characters with NUM_ZENKAKU
    short integerWidth = -1;
    short decimalWidth = -1;
    short integerPosition = 0;
    bool writtenDecimals = true;  // show the places of the value (19.90) unless trim=True
    int unitExponent = 0;         // unit=: the value in units of 10^3, 10^4 or 10^6
    bool blackTriangle = false;   // ▲ (0x81A3) in place of the △ (0x81A2) of NUM_TRIANGLE
    bool kanji = false;           // lumo::ToKanji instead of GetString
    lumo::KanjiStyle kanjiStyle = lumo::KanjiStyle::kPlain;
    bool shiftJis = false;  // bytes in Shift_JIS instead of str
    // The field in Shift_JIS bytes, filled here where GetString leaves it (64 bytes or more,
    // and kanji numerals); -1 for none.
    int paddedField = -1;
};

// The options from keyword arguments named as lumonum's long options (dashes become
// underscores): abs, zero_fill, dec_fill, left, right, center, align, comma, yen, plus,
// full_width, triangle, triangle_style, round, width, int_digits, decimals, int_position, trim,
// unit, kanji, flags, encoding; None means not given. Raises TypeError for an unknown name or
// a value of the wrong type, ValueError for a value out of range and for a combination that
// lumonum refuses (comma with kanji, zero_fill without int_digits, ...). `function` names the
// caller in messages.
RenderOptions ReadRenderOptions(const py::dict& options, const char* function);

// Why a record could not be rendered: only kanji numerals fail (lumo::KanjiError).
const char* KanjiFaultText(lumo::KanjiError error);

// Appends the rendering of number to out, in Shift_JIS or UTF-8 as options say; returns false
// (out unchanged) with the kanji error when ToKanji refuses the value. Pure C++: safe without
// the GIL. Throws std::bad_alloc when memory runs out. The arena form writes the commonest
// texts (no kanji, no ▲, ASCII or Shift_JIS, fields GetString fills) straight into the arena.
bool AppendRendered(const CLumoNumber& number, const RenderOptions& options, TextArena& out,
                    lumo::KanjiError& error);
bool AppendRendered(const CLumoNumber& number, const RenderOptions& options, std::string& out,
                    lumo::KanjiError& error);

// True when every text rendered with these options is ASCII (the same bytes in Shift_JIS and
// UTF-8).
bool RendersAscii(const RenderOptions& options);

// A kanji style from its name: "plain", "financial", "digits" or "receipt"; ValueError else.
lumo::KanjiStyle KanjiStyleNamed(const std::string& name);

// A rounding mode from its name: "floor", "up" or "half" (lumonum's --round); ValueError else.
short RoundingFlagNamed(const std::string& name);

}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_RENDER_H
