// Rendering of one value with the options of the command line.
#ifndef LUMONUMBER_TOOLS_RENDER_H
#define LUMONUMBER_TOOLS_RENDER_H

#include <string>

#include "LumoNumber.h"
#include "Options.h"

namespace lumo {
namespace cli {

// What rendering found beside the text.
struct RenderNotes {
    // The value shown carries the overflow flag: the value itself, or the value as the rounding
    // of the options leaves it (rounding 999999999999999999.5 up needs 19 digits).
    bool overflow = false;
    // --int-digits dropped integer digits that are not leading zeros (12345.67 at 3: 345.67).
    bool digitsCut = false;
    // Nothing could be rendered (a kanji style that cannot write the value); the reason.
    const char* error = nullptr;
};

// The warnings for the two notes, after "warning: ".
extern const char kOverflowWarning[];
std::string DigitsCutWarning(short integerWidth);

// Renders values as GetString (or ToKanji) with the options, and does what the library leaves
// to its callers: the decimals a number was written with, units, ▲, and fields of any width.
class Renderer {
public:
    explicit Renderer(const RenderOptions& options);

    // Appends the Shift_JIS text of value to out.
    //   1990 at 2, written decimals, NUM_COMMA                -> "19.90"
    //   1234567, unit 3, NUM_ROUNDHALF | NUM_COMMA            -> "1,235"
    //   1234, NUM_COMMA | NUM_RIGHT, field 100                -> 95 spaces, "1,234"
    //   -5, NUM_TRIANGLE, black triangle                      -> "\x81\xA3" "5"
    RenderNotes Render(const CLumoNumber& value, std::string& out) const;

private:
    void PadField(std::string& out, std::size_t start) const;

    RenderOptions options_;
    int fieldBytes_ = -1;    // the field in Shift_JIS bytes, or -1
    bool padHere_ = false;   // the field is one that GetString leaves unpadded
    bool rounding_ = false;  // a rounding bit is set
    short libraryFieldWidth_ = -1;
};

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_RENDER_H
