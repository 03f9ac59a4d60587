// LumoNumberFormat: the format options that every front end of the library speaks (lumonum's
// options, the Python package's keywords, one-string option texts for SQL or configuration
// files), and the rendering of a number with them.
//
//  - FormatOptions holds one set of options as plain values. Its defaults render as
//    CLumoNumber::GetString(0) renders, with the decimals the value was written with.
//  - The option table (FormatOptionTable) names every option once: its name, the kind of value
//    it takes, the values it allows, a line of help. Front ends read their options through it
//    (ApplyFormatOption and its typed forms), then check the combination (CheckFormatOptions),
//    so that a name, a value or a refusal is the same in every front end.
//  - ParseFormatOptions reads the text form ("comma yen decimals=0 round=half");
//    FormatOptionsText writes it.
//  - NumberFormatter renders numbers with a set of options: GetString (or ToKanji) and what
//    the library's callers used to add around it (written decimals, units, the black triangle,
//    fields of any width, no negative zero, the output encoding), with notes on what happened.
//
// Everything lives in namespace lumo; the table is constant, and every function works on its
// arguments only, so all of it is safe to call from several threads at once.
#ifndef LUMONUMBER_LUMONUMBERFORMAT_H
#define LUMONUMBER_LUMONUMBERFORMAT_H

#include <cstddef>
#include <string>
#include <string_view>

#include "LumoNumber.h"
#include "LumoNumberText.h"

namespace lumo {

// ---------------------------------------------------------------------------------------------
// The options as values
// ---------------------------------------------------------------------------------------------

enum class RoundingMode {
    kNone,   // no rounding: --decimals and --int-position cut digits off
    kFloor,  // NUM_FLOOR: toward zero
    kUp,     // NUM_ROUNDUP: away from zero
    kHalf,   // NUM_ROUNDHALF: half away from zero
};

enum class TriangleStyle {
    kWhite,  // △ (Shift_JIS 0x81A2), as NUM_TRIANGLE writes it
    kBlack,  // ▲ (0x81A3), as many Japanese accounts write it
};

// The unit the value is shown in: its exponent of ten.
enum class DisplayUnit {
    kOne = 0,
    kThousand = 3,     // 千
    kTenThousand = 4,  // 万
    kMillion = 6,      // 百万
};

struct FormatOptions {
    bool abs = false;        // NUM_ABS: the magnitude, without '-', triangle or '+'
    bool zeroFill = false;   // NUM_ZEROFILL: leading zeros up to intDigits (needs it)
    bool decFill = false;    // NUM_DECFILL: trailing zeros up to decimals
    bool left = false;       // NUM_LEFT: in the field, at the left (wins over right and center)
    bool right = false;      // NUM_RIGHT (wins over center); a width alone aligns right
    bool center = false;     // NUM_CENTER
    bool comma = false;      // NUM_COMMA: integer digits grouped by three
    bool yen = false;        // NUM_YEN: the yen mark after the sign
    bool plus = false;       // NUM_PLUS: '+' before a positive value
    bool fullWidth = false;  // NUM_ZENKAKU: full-width characters; width counts them
    bool triangle = false;   // NUM_TRIANGLE: a triangle instead of '-'
    TriangleStyle triangleStyle = TriangleStyle::kWhite;
    RoundingMode round = RoundingMode::kNone;
    short width = -1;          // the field in columns (-1: none), up to 32767, every one padded
    short intDigits = -1;      // show the last N integer digits (-1: all)
    short decimals = -1;       // show N fraction digits (-1: as written, or none with trim)
    short intPosition = 0;     // round at 10^N (0: none)
    unsigned short flags = 0;  // a raw word of NUM_* bits, added to those of the other options
    bool trim = false;         // drop trailing fraction zeros: 19.90 -> 19.9
    DisplayUnit unit = DisplayUnit::kOne;
    bool kanji = false;  // kanji numerals (ToKanji) in kanjiStyle instead of GetString
    KanjiStyle kanjiStyle = KanjiStyle::kPlain;
    bool noNegativeZero = false;  // a value that shows as zero shows no '-' or triangle
    TextEncoding encoding = TextEncoding::kUtf8;  // the bytes of the text
};

// ---------------------------------------------------------------------------------------------
// The option table
// ---------------------------------------------------------------------------------------------

// Every option, in the table's order.
enum class FormatOptionId {
    kAbs,
    kZeroFill,
    kDecFill,
    kLeft,
    kRight,
    kCenter,
    kAlign,
    kComma,
    kYen,
    kPlus,
    kFullWidth,
    kTriangle,
    kTriangleStyle,
    kNoNegativeZero,
    kRound,
    kWidth,
    kIntDigits,
    kDecimals,
    kIntPosition,
    kTrim,
    kUnit,
    kKanji,
    kFlags,
    kEncoding,
};

enum class FormatOptionKind {
    kSwitch,    // on when given; takes no value
    kCount,     // a whole number from 0 to 32767, in decimal digits
    kFlagWord,  // a whole number from 0 to 0xFFFF, decimal or 0x hexadecimal
    kChoice,    // one of the names of `choices`, ASCII letters in any case
};

// One name a kChoice option accepts, and what it stands for (the value of the enumeration that
// the option sets). An alias is accepted but left out of help and of FormatOptionsText.
struct FormatOptionChoice {
    const char* name;
    int value;
    bool alias;
};

struct FormatOptionInfo {
    FormatOptionId id;
    const char* name;  // lower case, words joined by '-': "zero-fill"
    FormatOptionKind kind;
    const char* valueName;              // for help: "N", "MODE"; "" for a switch
    const FormatOptionChoice* choices;  // kChoice only, else null
    std::size_t choiceCount;
    const char* expected;  // what a value must be, for messages: "floor, up or half"
    // Lines of help, '\n' between them, each at most 54 columns, as lumonum --help shows them;
    // other options named in braces ({int-digits}). FormatOptionHelp spells them out.
    const char* help;
};

// The table: FormatOptionCount() entries, in the order of FormatOptionId.
LUMONUMBER_API const FormatOptionInfo* FormatOptionTable();
LUMONUMBER_API std::size_t FormatOptionCount();
// The entry of an option.
LUMONUMBER_API const FormatOptionInfo& FormatOptionOf(FormatOptionId id);
// The entry named `name` in the spelling of any front end ("zero-fill", "zero_fill",
// "zeroFill"), or null. Names are matched exactly otherwise: "Comma" is no option.
LUMONUMBER_API const FormatOptionInfo* FindFormatOption(std::string_view name);
// The choice of a kChoice option named `name` (ASCII letters in any case), or null.
LUMONUMBER_API const FormatOptionChoice* FindFormatChoice(const FormatOptionInfo& option,
                                                          std::string_view name);

// How a front end writes an option's name in its messages.
enum class OptionSpelling {
    kText,         // zero-fill, as the text form and the table write it
    kCommandLine,  // --zero-fill
    kKeyword,      // zero_fill, Python's keywords
    kCamelCase,    // zeroFill, JavaScript's keys
};
// The name of option in a spelling: "--zero-fill", "zero_fill".
LUMONUMBER_API std::string SpellFormatOption(const FormatOptionInfo& option,
                                             OptionSpelling spelling);
// The help of option, with the options it names spelt as `spelling` spells them.
LUMONUMBER_API std::string FormatOptionHelp(const FormatOptionInfo& option,
                                            OptionSpelling spelling);

// ---------------------------------------------------------------------------------------------
// Reading options, and what can be wrong with them
// ---------------------------------------------------------------------------------------------

enum class FormatOptionFault {
    kNone = 0,
    kUnknownOption,    // no option of that name (text form only; front ends name theirs)
    kBadValue,         // a value the option does not allow
    kMissingValue,     // an option that takes a value, given none (text form)
    kUnexpectedValue,  // a switch given a value (text form)
    kGivenTwice,       // the same option twice (text form)
    kNeedsOption,      // option needs other: zero-fill without int-digits
    kDoesNotApply,     // option does nothing beside other: comma with kanji
};

struct FormatOptionError {
    FormatOptionFault fault = FormatOptionFault::kNone;
    const FormatOptionInfo* option = nullptr;  // the option at fault, when there is one
    const FormatOptionInfo* other = nullptr;   // kNeedsOption, kDoesNotApply: the other option
    std::string value;                         // kBadValue, kUnknownOption: the text given
    std::size_t position = 0;  // the text form: byte offset (0-based) where the fault starts

    bool ok() const { return fault == FormatOptionFault::kNone; }
};

// Sets one option from the text of its value, as the command line and the text form give it:
// a switch takes "" (and is then on), a count decimal digits, a flag word decimal or 0x
// hexadecimal digits, a choice one of its names. A later value replaces an earlier one, but
// flag words add up. triangle-style turns the triangle on; align sets left, right or center.
// On a fault, options is left as it was.
LUMONUMBER_API FormatOptionError ApplyFormatOption(FormatOptions& options,
                                                   const FormatOptionInfo& option,
                                                   std::string_view value);
// The typed forms, for front ends whose values carry a type: a switch on or off (a kSwitch
// option only), a whole number (kCount and kFlagWord only; a number out of range is a
// kBadValue fault with its decimal digits as the value). A call for an option of another kind
// is a kBadValue fault.
LUMONUMBER_API FormatOptionError ApplyFormatSwitch(FormatOptions& options,
                                                   const FormatOptionInfo& option, bool on);
LUMONUMBER_API FormatOptionError ApplyFormatNumber(FormatOptions& options,
                                                   const FormatOptionInfo& option,
                                                   long long number);

// The first combination that front ends refuse, for it would do nothing, in this order:
// zero-fill without int-digits (kNeedsOption), then comma, yen, plus, full-width, zero-fill,
// dec-fill, int-digits and flags beside kanji (kDoesNotApply). Also a width, int-digits or
// decimals below -1 or an int-position below 0, set on the structure by hand (kBadValue).
LUMONUMBER_API FormatOptionError CheckFormatOptions(const FormatOptions& options);

// Reads the text form of a set of options, starting from the defaults:
//
//     options := [spaces] [option (spaces option)*] [spaces]
//     option  := name | name "=" value
//
// spaces are the bytes 0x20 and 0x09; a name is an option's name as the table writes it
// (zero-fill, not zero_fill); a value runs to the next space, so it holds none (every allowed
// value is one word). A switch takes no value, every other option needs one; an option may be
// given once. The combination is checked as CheckFormatOptions checks it. The first fault is
// the one reported, with its byte offset: the start of the option for a name, a missing value,
// a repeat or a combination (the later option of the two), the start of the value for a bad
// value. On a fault, out is left as it was.
//   "comma yen decimals=0 round=half" -> comma, yen, 0 decimals, rounded half up
//   "comma  comas"        -> kUnknownOption at 7     "decimals=x"  -> kBadValue at 9
//   "decimals"            -> kMissingValue at 0      "comma=1"     -> kUnexpectedValue at 0
//   "kanji=plain comma"   -> kDoesNotApply at 12 (comma, beside kanji)
LUMONUMBER_API FormatOptionError ParseFormatOptions(std::string_view text, FormatOptions& out);

// The text form of options, which ParseFormatOptions reads back to the same options: the
// options that differ from the defaults, in the table's order, one space between them
// ("" for the defaults). align is written as left, right and center.
LUMONUMBER_API std::string FormatOptionsText(const FormatOptions& options);

// An English sentence for a fault, with the names spelt as the front end spells them and
// without a prefix or a final stop; the text form adds where the fault is:
//   kBadValue        round: "sideways" is not floor, up or half
//   kNeedsOption     --zero-fill needs --int-digits N, the digits to fill up to
//                    (zero_fill needs int_digits, ... in the keyword spelling)
//   kDoesNotApply    --comma does not apply to --kanji
//   kUnknownOption   unknown option "comas"
//   kMissingValue    decimals needs a value (decimals=N)
//   kUnexpectedValue comma takes no value
//   kGivenTwice      round is given twice
// The given value is quoted with '"' and '\\' escaped, bytes outside printable ASCII as \xHH
// and at most 64 bytes of it shown. `shownName`, when not empty, stands for the option's
// name (lumonum names an option as it was typed: -w).
LUMONUMBER_API std::string DescribeFormatOptionError(const FormatOptionError& error,
                                                     OptionSpelling spelling,
                                                     std::string_view shownName = {});
// The same, for the text form: the description followed by " at byte N" (N counted from 1).
LUMONUMBER_API std::string DescribeFormatOptionTextError(const FormatOptionError& error);

// ---------------------------------------------------------------------------------------------
// Rendering
// ---------------------------------------------------------------------------------------------

// What rendering found beside the text. Nothing here throws.
struct FormatNotes {
    // The value shown carries the overflow flag: the value itself, or the value as the rounding
    // of the options leaves it (rounding 999999999999999999.5 up needs 19 digits).
    bool overflow = false;
    // intDigits dropped integer digits that are not leading zeros (12345.67 at 3: 345.67).
    bool digitsCut = false;
    // Kanji numerals that could not be written (KanjiErrorText says why); no text then.
    KanjiError kanjiError = KanjiError::kNone;

    bool ok() const { return kanjiError == KanjiError::kNone; }
};

// Renders numbers with one set of options, worked out once. The options are taken as they
// are: a front end checks them first (CheckFormatOptions); options that do not apply are
// ignored (comma with kanji) and widths below -1 count as -1, as GetString counts them.
//
// The text is what CLumoNumber::GetString renders for the NUM_* bits of the options, with:
//  - the decimals the value was written with (19.90 stays 19.90, with NUM_DECFILL) unless
//    decimals, intPosition, round or trim say otherwise; rounding with no position rounds to
//    whole units;
//  - the value divided by the unit first (1234567 in thousands is 1234.567);
//  - a width alone aligning right; fields of 64 bytes and more, which GetString leaves
//    unpadded, padded all the same (as GetString pads narrower ones: an odd surplus puts the
//    extra space after a centred text); with fullWidth the width counts full-width columns;
//  - ▲ in place of △ for TriangleStyle::kBlack;
//  - with noNegativeZero, the text of the magnitude when no digit other than 0 shows
//    (-0.001 at 2 decimals: "0.00", not "-0.00"; with triangle: "0", not "△0");
//  - kanji numerals with kanji: ToKanji of the value, rounded as round and intPosition or
//    decimals say (decimals alone cut), with abs, triangle and its style, the unit and a field
//    of width columns;
//  - in the encoding: the library's Shift_JIS bytes, or their UTF-8 form (¥ for the yen mark).
//   1990 at 2, comma                       -> "19.90"
//   1234567, unit thousand, round half, comma -> "1,235"
//   1234, comma, right, width 100          -> 95 spaces, "1,234"
//   -5, triangle, black                    -> "▲5"
//   -0.001, decimals 2, noNegativeZero     -> "0.00"
class LUMONUMBER_API NumberFormatter {
public:
    explicit NumberFormatter(const FormatOptions& options);

    // Appends the text of value to out; on a kanji fault appends nothing. Throws only
    // std::bad_alloc, when out cannot grow.
    FormatNotes Append(const CLumoNumber& value, std::string& out) const;
    // The text, as Append writes it.
    std::string Format(const CLumoNumber& value, FormatNotes& notes) const;
    // The text into buffer, as GetString's buffer form writes: at most size - 1 bytes, the
    // longest prefix of whole characters of the encoding, then a terminating zero (nothing for
    // size 0 or a null buffer). Returns the length of the whole text (0 on a kanji fault, when
    // buffer holds ""), so a return of size or more means the text was cut. Allocates only for
    // kanji numerals, the black triangle, fields of 64 bytes or more and UTF-8 texts that are
    // not ASCII.
    std::size_t Format(const CLumoNumber& value, char* buffer, std::size_t size,
                       FormatNotes& notes) const {
        // Inline for the commonest texts, GetString's own with no note to make: batch callers
        // pay no call beyond GetString's.
        notes = FormatNotes();
        if (!direct_ || options_.unit != DisplayUnit::kOne || watched_ || value.m_nOverflow != 0) {
            return FormatInBuffer(value, buffer, size, notes);
        }
        short flags = flags_;
        short decimals = decimals_;
        if (writtenDecimals_ && value.m_nPlace > 0 && value.m_nPlace <= 32767) {
            flags = static_cast<short>(flags | NUM_DECFILL);
            decimals = static_cast<short>(value.m_nPlace);
        }
        return value.GetString(flags, libraryFieldWidth_, options_.intDigits, decimals,
                               options_.intPosition, buffer, size);
    }

    const FormatOptions& options() const { return options_; }
    // True when every text is ASCII (the same bytes in either encoding): no yen mark, triangle,
    // full width or kanji.
    bool WritesAsciiOnly() const { return asciiOnly_; }

private:
    std::size_t FormatInBuffer(const CLumoNumber& value, char* buffer, std::size_t size,
                               FormatNotes& notes) const;
    bool Render(const CLumoNumber& value, std::string& out, FormatNotes& notes) const;
    short Decimals(const CLumoNumber& shown, short& flags) const;
    CLumoNumber Shown(const CLumoNumber& value) const;
    void Note(const CLumoNumber& shown, short flags, short decimals, FormatNotes& notes) const;
    bool RenderKanji(const CLumoNumber& shown, short flags, short decimals, std::string& out,
                     FormatNotes& notes) const;
    void Finish(std::string& out, std::size_t start) const;

    FormatOptions options_;
    short flags_ = 0;               // the GetString flag word
    short libraryFieldWidth_ = -1;  // the width GetString pads, or -1
    int paddedField_ = -1;          // the field in Shift_JIS bytes padded here, or -1
    bool rounding_ = false;         // a rounding bit is set
    short decimals_ = -1;           // the decimal width, unless written decimals are shown
    bool writtenDecimals_ = false;  // show the decimals each value was written with
    bool watched_ = false;          // options that round or cut, which notes watch
    bool asciiOnly_ = false;
    bool direct_ = false;  // GetString's own text is the result
};

// One number with options: NumberFormatter(options).Append(value, out).
LUMONUMBER_API FormatNotes FormatNumber(const CLumoNumber& value, const FormatOptions& options,
                                        std::string& out);

}  // namespace lumo

#endif  // LUMONUMBER_LUMONUMBERFORMAT_H
