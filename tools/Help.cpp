// lumonum --help and --version.
#include <cstdio>

#include "Commands.h"
#include "LumoNumberVersion.h"

namespace {

// Holds the help text as one constant and prints it, or the version line, to a stream the caller
// picks. The text is a raw string literal, so the backslashes in '\r' and in the printf examples
// are printed as typed, and line breaks and column alignment appear exactly as laid out here. A
// ')' directly followed by a double quote would end the literal early. Limits and exit statuses
// are written out by hand, not taken from constants, so a change to ExitStatus.h or to
// LineReader::kMaxLineBytes needs the matching edit here.
const char kHelp[] = R"(Usage: lumonum calc [OPTION]... [EXPRESSION]...
       lumonum format [OPTION]... [NUMBER]...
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
With no operand and standard input a terminal, a one-line hint is printed on
standard error and each result as soon as its line is typed.

Numbers are read strictly: an optional sign, digits and at most one point
(.5 and 5. are fine), spaces before and after, nothing else, and at most 18
significant digits. 12abc, 1e5, 1,234 and "" are errors, never read as
something else. A '\r' before the line end of standard input is ignored.

Rendering options (all may be combined):
      --abs             show the magnitude, without '-', triangle or '+'
      --zero-fill       fill with leading zeros up to --int-digits (needs it)
      --dec-fill        fill with trailing zeros up to --decimals
      --left            place the text at the left of the --width field
      --right           ... at the right (a width alone aligns right)
      --center          ... in the middle (--left wins over --right, and
                        --right over --center)
      --comma           group the integer digits by three with ','
      --yen             put the yen mark after the sign: -¥1,234
      --plus            put '+' before a positive value
      --full-width      full-width characters; --width then counts them
      --triangle        mark a negative value with △ instead of '-'
      --triangle-style STYLE  white (△, the default) or black (▲); turns
                        --triangle on
      --round MODE      round at --decimals, at --int-position, or else to
                        whole units: floor (toward zero), up (away from zero)
                        or half (half away from zero); without it --decimals
                        cuts digits off
  -w, --width N         field width in columns, as Shift_JIS counts them: a
                        full-width character, a kanji and the triangle take two
      --int-digits N    show the last N integer digits; cut digits are reported
      --decimals N      show N fraction digits
      --int-position N  round at 10^N: tens, hundreds, ... (truncates
                        without --round); 0 means none
      --trim            format only: drop trailing fraction zeros (19.90 ->
                        19.9), as calc shows its results
      --unit UNIT       show the value in thousands (thousand or 千),
                        ten-thousands (ten-thousand or 万) or millions
                        (million or 百万): 1234567 -> 1234.567
      --kanji STYLE     kanji numerals: plain (一万二千), financial (壱萬弐千),
                        digits (一二〇〇〇) or receipt (金壱萬弐千円也); with
                        --round, --decimals, --int-position, --abs, --triangle,
                        --width, --unit
      --flags WORD      add a raw edit flag word, decimal or 0x hex (the
                        NUM_* bits of LumoNumber.h)
      --encoding ENC    utf-8 (the default) or shift_jis: the library's bytes,
                        unchanged (the yen mark is then the byte 0x5C)
N is a whole number from 0 to 32767; every width up to 32767 is padded.

Input options (format):
      --input MODE      strict (the default) or formatted: also ¥1,234,
                        △1,234, ▲1,234, (1,234), full-width digits and kanji
                        numerals (千二百三十四, 金壱萬円也), as lumonum writes them
      --input-encoding ENC  utf-8 (the default) or shift_jis, for formatted
                        input and --field lines; with --field the output
                        follows it
      --field LIST      render only these fields of each line, counted from 1:
                        2, 2,4-5, -3 (1 to 3), 3- (3 on); every other byte of
                        the line, its line end included, is passed through
      --delimiter C     the one-byte field delimiter of --field (tab)
      --csv             CSV (RFC 4180) for --field: ',' unless --delimiter,
                        quoted fields, "" for a quote, delimiters and line ends
                        inside quotes; a rendered field that holds the
                        delimiter or a quote is quoted
      --header N        pass the first N lines (with --csv, records) through
A field that cannot be read is reported with its line and field number and
left unchanged; so is a line or record over 1 MiB with --field.

  -h, --help            show this help and exit
  -V, --version         show the version and exit
Options may stand before or after the operands; "--" ends them. An argument
that starts with '-' and then a digit, a point or '(' is an operand:
lumonum format -5, lumonum calc -(1+2)*3.

Exit status:
  0  success
  1  bad input: an expression, a NUMBER, a line or a field could not be read
  2  usage error: unknown command or option, bad option value, an option that
     needs another one or does not apply
  3  a result reached the 18-digit limit (any digits beyond it are cut), or
     --int-digits cut digits; the result is printed all the same, with a
     warning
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

// The caller chooses the stream, so the same text can go to standard output when help is asked for
// or to standard error beside a message. The stream must be open for writing, and it is neither
// flushed nor closed here. Nothing is returned, so a caller that cares about a failed write has to
// ask the stream itself, with ferror or a checked fflush.
void PrintHelp(std::FILE* file) {
    // The text goes out with fputs and not as a printf format, because it contains '%' as an
    // operator and "%," would be taken for a conversion. fputs adds no line end of its own, so the
    // last line break has to stay inside the literal. The text does not pass through Output
    // either, so --encoding has no effect on it.
    std::fputs(kHelp, file);
}

// Writes a single line, the word lumonum, a space and the version, which scripts can split at the
// space. The version is fetched by a call when the line is printed, so no number is kept in this
// code and none has to be raised here for a release. As with PrintHelp, the stream stays open and
// the result of the write is not returned.
void PrintVersion(std::FILE* file) {
    // The tool is released with the library: its version is that of the library that runs.
    std::fprintf(file, "lumonum %s\n", LumoNumberVersion());
}

}  // namespace cli
}  // namespace lumo
