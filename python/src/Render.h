// The format options of Number.format and format_many, read from keyword arguments through
// the library's option table, and the rendering itself.
#ifndef LUMONUMBER_PYTHON_RENDER_H
#define LUMONUMBER_PYTHON_RENDER_H

#include <pybind11/pybind11.h>

#include <string>

#include "LumoNumber.h"
#include "LumoNumberFormat.h"
#include "LumoNumberText.h"
#include "TextArena.h"

namespace lumo {
namespace python {

namespace py = pybind11;

// The library's formatter of the options a call was given.
struct RenderOptions {
    NumberFormatter formatter{FormatOptions()};

    bool shiftJis() const { return formatter.options().encoding == TextEncoding::kShiftJis; }
};

// The options from keyword arguments, named as the library's table names them with '_' for
// '-' (zero_fill, no_negative_zero); None means not given. A switch takes a bool (or an int),
// a count or flag word an int, a choice a str. Raises TypeError for an unknown name or a value
// of the wrong type, ValueError for a value the option does not allow and for a combination
// that the library refuses (comma with kanji, zero_fill without int_digits, ...), with the
// library's message. `function` names the caller in messages.
RenderOptions ReadRenderOptions(const py::dict& options, const char* function);

// Appends the rendering of number to out, in Shift_JIS or UTF-8 as options say; returns false
// (out unchanged) with the kanji error when ToKanji refuses the value. Pure C++: safe without
// the GIL. Throws std::bad_alloc when memory runs out. The arena form writes the text straight
// into the arena.
bool AppendRendered(const CLumoNumber& number, const RenderOptions& options, TextArena& out,
                    lumo::KanjiError& error);
bool AppendRendered(const CLumoNumber& number, const RenderOptions& options, std::string& out,
                    lumo::KanjiError& error);

// True when every text rendered with these options is ASCII (the same bytes in Shift_JIS and
// UTF-8).
inline bool RendersAscii(const RenderOptions& options) {
    return options.formatter.WritesAsciiOnly();
}

// The rounding flag (NUM_FLOOR, NUM_ROUNDUP, NUM_ROUNDHALF) of a mode named as the option
// round takes it ("floor", "up", "half"); ValueError else.
short RoundingFlagNamed(const std::string& name);

// The table as Python sees it: a tuple of dicts with "name" (the keyword), "kind" ("switch",
// "count", "flag_word" or "choice"), "values" (the names a choice takes, aliases included, but for
// the Shift_JIS spellings of the units, which are no str) and "help" (with the other options named
// as keywords).
py::tuple FormatOptionTableForPython();

// The option list of Number.format's docstring, made from the table.
std::string FormatOptionsDocstring();

}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_RENDER_H
