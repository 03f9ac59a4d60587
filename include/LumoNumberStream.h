// Writing a CLumoNumber to a C++ output stream.
#ifndef LUMONUMBER_LUMONUMBERSTREAM_H
#define LUMONUMBER_LUMONUMBERSTREAM_H

#include <ostream>

#include "LumoNumber.h"

// Writes number.GetString() with no options: an optional '-', the digits and a point where the
// value has decimal places, no trailing fractional zero; the flag is ignored. The text is
// written as a std::string is, so the stream's width, fill and adjustment apply.
//   1250 at 2 -> "12.5";  -5 at 1 -> "-0.5";  5 at -2 -> "500"
//   std::setw(8) << 1250 at 2 -> "    12.5"
LUMONUMBER_API std::ostream& operator<<(std::ostream& stream, const CLumoNumber& number);

#endif  // LUMONUMBER_LUMONUMBERSTREAM_H
