// lumonum --help and --version.
#include <cstdio>

#include "Commands.h"
#include "LumoNumberVersion.h"

namespace {

const char kHelp[] = R"(Usage: lumonum calc [OPTION]... EXPRESSION...
       lumonum format [OPTION]... [NUMBER]...
       lumonum --help | --version

Decimal fixed-point arithmetic and rendering of business amounts with the
LumoNumber library: at most 18 significant digits, exact while a result fits,
truncated beyond it, rounded only when asked.

Commands:
  calc     Evaluate an expression and print its result. Numbers, + - * / %,
           unary - and +, parentheses, the usual precedence; the arguments are
           joined with spaces, so 1234.5 '*' 3 and '1234.5*3' are the same.
           Division and remainder by zero are errors.
  format   Print each NUMBER rendered. With no NUMBER, read standard input, one
           number a line, and write one result a line (streamed, any size).
           A line that is not a number is reported with its line number and
           gives an empty output line; the run goes on.

Numbers are read strictly: an optional sign, digits and at most one point
(.5 and 5. are fine), spaces before and after, nothing else, and at most 18
significant digits. 12abc, 1e5, 1,234 and "" are errors, never read as
something else. A '\r' before the line end of standard input is ignored.

Rendering options (all may be combined):
      --abs             show the magnitude, without '-', triangle or '+'
      --zero-fill       fill with leading zeros up to --int-digits
      --dec-fill        fill with trailing zeros up to --decimals
      --left            place the text at the left of the --width field
      --right           ... at the right
      --center          ... in the middle (--left wins over --right, and
                        --right over --center)
      --comma           group the integer digits by three with ','
      --yen             put the yen mark after the sign: -¥1,234
      --plus            put '+' before a positive value
      --full-width      full-width characters; --width then counts them
      --triangle        mark a negative value with △ instead of '-'
      --round MODE      round at --decimals, or at --int-position: floor
                        (toward zero), up (away from zero) or half (half away
                        from zero); without it --decimals cuts digits off
  -w, --width N         field width in columns, as Shift_JIS counts them: a
                        full-width character and the triangle take two
      --int-digits N    show the last N integer digits
      --decimals N      show N fraction digits
      --int-position N  round at 10^N: tens, hundreds, ... (truncates
                        without --round); 0 means none
      --flags WORD      add a raw edit flag word, decimal or 0x hex (the
                        NUM_* bits of LumoNumber.h)
      --encoding ENC    utf-8 (the default) or shift_jis: the library's bytes,
                        unchanged (the yen mark is then the byte 0x5C)
  -h, --help            show this help and exit
  -V, --version         show the version and exit
N is a whole number from 0 to 32767. Options may stand before or after the
operands; "--" ends them. An argument that starts with '-' and then a digit,
a point or '(' is an operand: lumonum format -5, lumonum calc -(1+2)*3.

Exit status:
  0  success
  1  bad input: an expression, a NUMBER or a line could not be read
  2  usage error: unknown command or option, bad option value
  3  a result overflowed 18 digits (printed all the same, with a warning)
  4  standard input could not be read or standard output written
  Of several, 4 wins over 1, and 1 over 3.

Examples:
  $ lumonum calc --comma --yen --round half --decimals 0 1234.5 '*' 3
  ¥3,704
  $ lumonum calc '(100 - 8) * 1.1'
  101.2
  $ lumonum calc 1 / 3
  0.333333333333333333
  $ lumonum format --comma --triangle -- -1234567.5
  △1,234,567.5
  $ lumonum format --dec-fill --decimals 2 --width 10 --right 1234.5 7
     1234.50
        7.00
  $ lumonum format --round half --int-position 3 --comma 1234567
  1,235,000
  $ lumonum format --full-width --comma --yen 1234
  ￥１，２３４
  $ printf '1000\n12abc\n2500000\n' | lumonum format --comma
  1,000

  2,500,000
  (standard error: lumonum: format: line 2 "12abc": unexpected character
  'a' at byte 3; exit status 1)
)";

}  // namespace

namespace lumo {
namespace cli {

void PrintHelp(std::FILE* file) {
    std::fputs(kHelp, file);
}

void PrintVersion(std::FILE* file) {
    // The tool is released with the library: its version is that of the library that runs.
    std::fprintf(file, "lumonum %s\n", LumoNumberVersion());
}

}  // namespace cli
}  // namespace lumo
