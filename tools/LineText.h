// The bytes that lumonum passes through, in the input's encoding: checked, and converted when
// the output is in another one.
#ifndef LUMONUMBER_TOOLS_LINETEXT_H
#define LUMONUMBER_TOOLS_LINETEXT_H

#include <cstddef>
#include <string>
#include <string_view>

#include "LumoNumberText.h"

namespace lumo {
namespace cli {

// The offset of the first byte of text that is no character of the encoding (malformed UTF-8;
// in Shift_JIS a lead byte without its trail byte, or 0x80, 0xA0, 0xFD..0xFF), or npos.
std::size_t FirstInvalidByte(std::string_view text, TextEncoding encoding);

// The message for a line that is not valid in its encoding, with what to do about it: a
// UTF-8 line that reads as Shift_JIS suggests --input-encoding shift_jis, and the other way.
std::string DescribeInvalidLine(std::string_view text, TextEncoding encoding, std::size_t offset);

// Appends text, valid in `from`, to out in `to`: Shift_JIS read as the code page reads it (0x5C
// a backslash; rendered amounts are converted by Output). Returns the offset of the first
// character that `to` lacks, or npos; out is left as it was then.
std::size_t AppendConverted(std::string_view text, TextEncoding from, TextEncoding to,
                            std::string& out);

// The same, with each character that `to` lacks written as '?'; returns the offset of the
// first of them, or npos.
std::size_t AppendConvertedOrMarked(std::string_view text, TextEncoding from, TextEncoding to,
                                    std::string& out);

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_LINETEXT_H
