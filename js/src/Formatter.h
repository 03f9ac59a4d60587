// A formatter as JavaScript holds it: the library's NumberFormatter and the encoding it writes.
#ifndef LUMONUMBER_JS_SRC_FORMATTER_H
#define LUMONUMBER_JS_SRC_FORMATTER_H

#include "LumoNumberFormat.h"

namespace lumo {
namespace js {

struct Formatter {
    explicit Formatter(const FormatOptions& options)
        : formatter(options), shiftJis(options.encoding == TextEncoding::kShiftJis) {}

    NumberFormatter formatter;
    bool shiftJis;
};

}  // namespace js
}  // namespace lumo

#endif  // LUMONUMBER_JS_SRC_FORMATTER_H
