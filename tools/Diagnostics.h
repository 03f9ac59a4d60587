// Messages of lumonum on standard error.
#ifndef LUMONUMBER_TOOLS_DIAGNOSTICS_H
#define LUMONUMBER_TOOLS_DIAGNOSTICS_H

#include <cstddef>
#include <string>
#include <string_view>

#include "LumoNumberText.h"

namespace lumo {
namespace cli {

// The text in double quotes, its UTF-8 characters as they are, control bytes and bytes of no
// character as \xHH, '"' and '\' escaped, and cut after 60 bytes ("...") so that a long line
// does not flood the terminal.
std::string Quote(std::string_view text);
// The same without the quotes, for names typed on the command line: "--fr\x1B[2J".
std::string Escape(std::string_view text);

// The fault of a strict parse of text, counting bytes from 1:
// "unexpected character 'a' at byte 3", "second decimal point at byte 4", "no number".
std::string DescribeParseError(const ParseResult& result, std::string_view text);

// "'a'" for a printable ASCII byte, otherwise "0xE3".
std::string DescribeByte(unsigned char byte);

// "; --input formatted reads it" when the strict reading of text failed and the formatted one
// reads it (¥1,234, 1,234円, △500), else "".
std::string FormattedHint(std::string_view text, TextEncoding encoding);

// Quote for a text of standard input: Shift_JIS input is shown converted to UTF-8.
std::string QuoteInput(std::string_view text, TextEncoding encoding);

// Writes "lumonum: " and the message and a line end to standard error.
void Report(const std::string& message);

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_DIAGNOSTICS_H
