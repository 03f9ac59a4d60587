// lumonum --help and --version.
#include <cstdio>
#include <string>

#include "Commands.h"
#include "LumoNumberVersion.h"
#include "Options.h"

namespace {

// The text ends with the heading of the rendering options and no blank line, because PrintHelp
// puts the lines of FormatOptionsHelp straight after it. In a raw string a backslash is printed as
// typed, so '\r' shows as two characters, and the text must never hold a closing parenthesis
// followed by a double quote, which would end it early. The line limit is written out by hand: 1
// MiB is LineReader::kMaxLineBytes, 1 << 20 = 1048576, so a change there must be made here too.
const char kBeforeFormatOptions[] = R"(Usage: lumonum calc [OPTION]... [EXPRESSION]...
       lumonum calc --expr EXPR [OPTION]...  (over the lines of standard input)
       lumonum format [OPTION]... [NUMBER]...
       lumonum sum --field LIST [OPTION]...
       lumonum --help | --version

Decimal fixed-point arithmetic and rendering of business amounts with the
LumoNumber library: at most 18 significant digits, exact while a result fits,
truncated beyond it, rounded only when asked.

Commands:
  calc     Evaluate an expression and print its result. Numbers, + - * / %,
           unary - and +, parentheses, the usual precedence; the arguments are
           joined with spaces, so 1234.5 '*' 3 and '1234.5*3' are the same.
           Division and remainder by zero are errors. With no EXPRESSION, read
           standard input, one expression a line, as format reads numbers.
  format   Print each NUMBER rendered, with the decimals it was written with
           (19.90 stays 19.90). With no NUMBER, read standard input, one number
           a line, and write one result a line, streamed in blocks; a line may
           hold up to 1 MiB (1048576 bytes). A line that cannot be read is
           reported with its line number and gives an empty output line; the
           run goes on. With --field, only the chosen fields of each line are
           rendered.
  sum      Add up the chosen --field fields of standard input exactly, and
           print one total a field (its name first with --header), or with
           --csv a line of names and one of totals; with --group-by one line
           a key. A + that cuts digits to align is reported as calc does.
With no operand and standard input a terminal, a one-line hint is printed on
standard error and each result as soon as its line is typed.

Numbers are read strictly: an optional sign, digits and at most one point
(.5 and 5. are fine), spaces before and after, nothing else, and at most 18
significant digits. 12abc, 1e5 and 1,234 are errors, never read as something
else; an empty line or field is kept as it is (see --empty). A '\r' before the
line end of standard input is ignored.

Rendering options (all may be combined):
)";

// Closes the rendering options with the range of their N and opens the input options. It starts
// with no line end of its own, so the block before it must end with one.
const char kAfterFormatOptions[] =
    R"(N is a whole number from 0 to 32767; every width up to 32767 is padded.

Input options (format, sum, calc --expr):
)";

// Left unchanged holds because FormatDelimited and FormatCsv move past a field only once it is
// rendered; otherwise its bytes go out with the next stretch copied. The blank line at the end
// sets off the lines of OtherOptionsHelp, which get no heading here.
const char kAfterInputOptions[] =
    R"(A field that cannot be read is reported with its line and field number and
left unchanged; so is a line or record over 1 MiB with --field.

)";

const char kAfterOtherOptions[] =
    R"(Options may stand before or after the operands; "--" ends them. An argument
that starts with '-' and then a digit, a point or '(' is an operand:
lumonum format -5, lumonum calc -(1+2)*3.

Exit status:
  0  success
  1  bad input: an expression, a NUMBER, a line or a field could not be read
  2  usage error: unknown command or option, bad option value, an option that
     needs another one or does not apply
  3  a result reached the 18-digit limit (any digits beyond it are cut),
     --int-digits cut digits, or a + or - cut digits off an operand to align
     the two within 18 digits (the warning gives the exact result where it
     fits); the result is printed all the same, with a warning
  4  standard input could not be read or standard output written (the run
     stops at the first failed write)
  Of several, 4 wins over 1, and 1 over 3.

Examples:
  $ lumonum calc --comma --yen --round half --decimals 0 1234.5 '*' 3
  ¥3,704
  $ lumonum calc '(100 - 8) * 1.1'
  101.2
  $ lumonum calc 1 / 3
  0.333333333333333333
  $ lumonum format --comma 19.90 1234.50 100.00
  19.90
  1,234.50
  100.00
  $ lumonum format --comma --triangle -- -1234567.5
  △1,234,567.5
  $ lumonum format --dec-fill --decimals 2 --width 10 1234.5 7
     1234.50
        7.00
  $ lumonum format --round half --int-position 3 --comma 1234567
  1,235,000
  $ lumonum format --unit thousand --round half --comma 1234567
  1,235
  $ lumonum format --full-width --comma --yen 1234
  ￥１，２３４
  $ lumonum format --kanji financial 12345
  壱萬弐千参百四拾伍
  $ printf '▲1,234\n金壱萬円也\n' | lumonum format --input formatted --comma
  -1,234
  10,000
  $ printf 'Paper,12800\nToner,-1500\n' | lumonum format --csv --field 2 --comma
  Paper,"12,800"
  Toner,"-1,500"
  $ printf '1000\n12abc\n2500000\n' | lumonum format --comma
  1,000

  2,500,000
  (standard error: lumonum: format: line 2 "12abc": unexpected character
  'a' at byte 3; exit status 1)
)";

}  // namespace

namespace lumo {
namespace cli {

// The caller chooses the stream and keeps it: it is neither flushed nor closed here.
void PrintHelp(std::FILE* file) {
    // The option lines come from the option tables, so that every option is in the help.
    const std::string help = kBeforeFormatOptions + FormatOptionsHelp() + kAfterFormatOptions +
                             InputOptionsHelp() + kAfterInputOptions + OtherOptionsHelp() +
                             kAfterOtherOptions;
    // The text holds a bare '%' among the operators of calc, so it must not be used as a printf
    // format; fputs writes it as it is.
    std::fputs(help.c_str(), file);
}

// Writes a single line, the tool name and the version, and like PrintHelp leaves the stream open.
void PrintVersion(std::FILE* file) {
    // The tool is released with the library: its version is that of the library that runs.
    std::fprintf(file, "lumonum %s\n", LumoNumberVersion());
}

}  // namespace cli
}  // namespace lumo
