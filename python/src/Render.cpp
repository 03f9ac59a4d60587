// The rendering options of Number.format and format_many, and the rendering itself, as
// lumonum format renders: the library's GetString or ToKanji, with lumonum's additions (the
// written decimals kept, a width alone right-aligning, wide fields filled, ▲, units).
#include "Render.h"

#include <climits>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace lumo {
namespace python {

namespace {

// Tested as a group to tell whether rounding was asked for, by name or through flags=.
constexpr short kRoundingBits = NUM_FLOOR | NUM_ROUNDUP | NUM_ROUNDHALF;
constexpr short kAlignmentBits = NUM_LEFT | NUM_RIGHT | NUM_CENTER;
constexpr long long kMaxCount = 32767;  // the widths and positions are 16-bit
// Room enough for every text of an amount that fits a field of the direct renderer.
constexpr std::size_t kQuickRoom = 128;
constexpr long long kMaxFlagWord = 0xFFFF;
constexpr int kLibraryFieldLimit = 64;  // GetString leaves a field this wide or wider alone

struct FlagOption {
    const char* name;
    short flag;
};

// A name is looked up in kOptionNames before this table is searched, so a new switch needs an
// entry in both; without the first it is refused as an unexpected keyword.
constexpr FlagOption kFlagOptions[] = {
    {"abs", NUM_ABS},          {"zero_fill", NUM_ZEROFILL},
    {"dec_fill", NUM_DECFILL}, {"left", NUM_LEFT},
    {"right", NUM_RIGHT},      {"center", NUM_CENTER},
    {"comma", NUM_COMMA},      {"yen", NUM_YEN},
    {"plus", NUM_PLUS},        {"full_width", NUM_ZENKAKU},
};

// Every option name, the flag options above included.
constexpr const char* kOptionNames[] = {
    "abs",   "zero_fill", "dec_fill", "left",       "right",    "center",
    "comma", "yen",       "plus",     "full_width", "triangle", "triangle_style",
    "align", "round",     "width",    "int_digits", "decimals", "int_position",
    "flags", "trim",      "unit",     "kanji",      "encoding"};

// The options that lumonum refuses beside --kanji: they do nothing there.
constexpr const char* kNotForKanji[] = {"comma",     "yen",      "plus",       "full_width",
                                        "zero_fill", "dec_fill", "int_digits", "flags"};

// Changes ASCII letters only and ignores the locale. Bytes of 0x80 and above pass through, so the
// UTF-8 names of the units still match afterwards.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Sets the Python exception and then throws error_already_set, which takes the pending exception
// over. The noreturn attribute lets functions such as UnitExponentNamed end in Fail without a
// return value.
[[noreturn]] void Fail(PyObject* type, const std::string& message) {
    PyErr_SetString(type, message.c_str());
    throw py::error_already_set();
}

std::string Prefix(const char* function, const std::string& name) {
    return std::string(function) + "(): " + name;
}

// An int passes as well as a bool, so comma=1 works. A str such as "no" is refused, since by its
// truth value it would switch the option on.
bool ReadSwitch(py::handle value, const char* function, const std::string& name) {
    if (!PyBool_Check(value.ptr()) && !PyLong_Check(value.ptr())) {
        Fail(PyExc_TypeError, Prefix(function, name) + " must be True or False");
    }
    return PyObject_IsTrue(value.ptr()) == 1;
}

// expected is the end of the error message. The text comes back in lower case, so the comparisons
// in the callers work for "Half" as for "half".
std::string ReadText(py::handle value, const char* function, const std::string& name,
                     const char* expected) {
    if (!PyUnicode_Check(value.ptr())) {
        Fail(PyExc_TypeError, Prefix(function, name) + " must be " + expected);
    }
    return Lower(value.cast<std::string>());
}

long long ReadCount(py::handle value, const char* function, const std::string& name, long long max,
                    const char* expected) {
    // bool is a subclass of int, so without this test width=True would be read as a width of 1.
    if (PyBool_Check(value.ptr()) || !PyIndex_Check(value.ptr())) {
        Fail(PyExc_TypeError, Prefix(function, name) + " must be " + expected);
    }
    const py::object integer = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
    if (!integer) {
        throw py::error_already_set();
    }
    int overflow = 0;
    const long long count = PyLong_AsLongLongAndOverflow(integer.ptr(), &overflow);
    // A negative count, one above max and one beyond 64 bits share a message, since expected
    // already states the range.
    if (overflow != 0 || count < 0 || count > max) {
        Fail(PyExc_ValueError, Prefix(function, name) + " must be " + expected);
    }
    return count;
}

bool ReadBlack(const std::string& style, const char* function, const std::string& name,
               const char* expected) {
    if (style != "white" && style != "black") {
        Fail(PyExc_ValueError, Prefix(function, name) + " must be " + expected);
    }
    return style == "black";
}

// Gives the power of ten that AppendRenderedTo adds to the decimal places, so "thousand" gives 3.
// Unknown names raise ValueError.
int UnitExponentNamed(const std::string& unit, const char* function) {
    // The names of lumonum's --unit, with the kanji of each unit in UTF-8.
    if (unit == "thousand" || unit == "\xE5\x8D\x83") {
        return 3;
    }
    if (unit == "ten-thousand" || unit == "\xE4\xB8\x87") {
        return 4;
    }
    if (unit == "million" || unit == "\xE7\x99\xBE\xE4\xB8\x87") {
        return 6;
    }
    Fail(PyExc_ValueError, Prefix(function, "unit") +
                               " must be \"thousand\" (千), \"ten-thousand\" (万) or "
                               "\"million\" (百万)");
}

// ▲ in place of the △ that the library writes for a negative value.
void Blacken(char* text, std::size_t length) {
    // The bound keeps the look at the second byte inside the text and ends the loop at once for an
    // empty one.
    for (std::size_t i = 0; i + 1 < length; ++i) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The pair is tested only where a character starts, so the second byte of one character
        // followed by the first of the next is not taken for it. The two triangles differ in one
        // byte, so the length stays the same. A number has one sign, hence the return.
        if (lead == 0x81 && static_cast<unsigned char>(text[i + 1]) == 0xA2) {
            text[i + 1] = static_cast<char>(0xA3);
            return;
        }
        // These ranges are the first bytes of two-byte characters, whose second byte is skipped.
        // The bytes from 0xA1 to 0xDF, left out here, are single-byte katakana.
        if ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) {
            ++i;
        }
    }
}

// Spaces around the Shift_JIS text as GetString places them in narrower fields: an odd
// surplus puts the extra space after a centred text.
void Pad(std::string& text, int fieldBytes, short flags) {
    // A negative field means that no padding is wanted. A text that fills the field or exceeds it
    // stays whole and is not cut.
    if (fieldBytes < 0 || text.size() >= static_cast<std::size_t>(fieldBytes)) {
        return;
    }
    // Six bytes in a field of 11 leave a surplus of 5: centred text gets 2 spaces before and 3
    // after, right-aligned text 5 before, left-aligned text 5 after.
    const std::size_t surplus = static_cast<std::size_t>(fieldBytes) - text.size();
    std::size_t before = surplus / 2;
    // When several alignment bits are set, left wins over right and right over centre.
    if ((flags & NUM_LEFT) != 0) {
        before = 0;
    } else if ((flags & NUM_RIGHT) != 0) {
        before = surplus;
    }
    text.insert(0, before, ' ');
    text.append(surplus - before, ' ');
}

void AppendBytes(const std::string& text, std::string& out) {
    out.append(text);
}

void AppendBytes(const std::string& text, TextArena& out) {
    out.Append(text.data(), text.size());
}

void AppendAsUtf8(const std::string& text, std::string& out) {
    lumo::AppendShiftJisAsUtf8(text, out);
}

void AppendAsUtf8(const std::string& text, TextArena& out) {
    const std::string utf8 = lumo::ShiftJisToUtf8(text);
    out.Append(utf8.data(), utf8.size());
}

template <typename Out>
void AppendInEncoding(std::string& text, const RenderOptions& options, Out& out) {
    // The order is fixed: Blacken matches Shift_JIS bytes and Pad counts them, so both come before
    // the conversion. In UTF-8 △ takes three bytes instead of two, and the field would come out a
    // column short.
    if (options.blackTriangle) {
        Blacken(&text[0], text.size());
    }
    Pad(text, options.paddedField, options.flags);
    // ASCII text has the same bytes in both encodings, so the conversion can be left out; the
    // spaces that Pad adds do not change that.
    if (options.shiftJis || RendersAscii(options)) {
        AppendBytes(text, out);
    } else {
        AppendAsUtf8(text, out);
    }
}

}  // namespace

lumo::KanjiStyle KanjiStyleNamed(const std::string& name) {
    const std::string style = Lower(name);
    if (style == "plain") {
        return lumo::KanjiStyle::kPlain;
    }
    if (style == "financial") {
        return lumo::KanjiStyle::kFinancial;
    }
    if (style == "digits") {
        return lumo::KanjiStyle::kDigits;
    }
    if (style == "receipt") {
        return lumo::KanjiStyle::kReceipt;
    }
    Fail(PyExc_ValueError,
         "kanji style \"" + name + "\" is not plain, financial, digits or receipt");
}

// Serves the round option and Number.round alike. Case does not matter, and an unknown name raises
// ValueError, so the result is one rounding bit and not zero.
short RoundingFlagNamed(const std::string& name) {
    const std::string mode = Lower(name);
    if (mode == "floor") {
        return NUM_FLOOR;
    }
    if (mode == "up") {
        return NUM_ROUNDUP;
    }
    if (mode == "half") {
        return NUM_ROUNDHALF;
    }
    Fail(PyExc_ValueError, "rounding mode \"" + name + "\" is not floor, up or half");
}

// Records the keywords in one pass, then checks combinations, then builds the flag word. The
// checks have to wait for the end of the loop because keywords come in the caller's order.
RenderOptions ReadRenderOptions(const py::dict& options, const char* function) {
    RenderOptions result;
    // Flags are gathered as int because a raw word may reach 0xFFFF, more than a short holds.
    int namedFlags = 0;
    int roundFlags = 0;
    int rawFlags = 0;
    bool triangle = false;
    std::set<std::string> given;

    for (const auto& item : options) {
        const std::string name = py::str(item.first);
        const py::handle value = item.second;
        bool named = false;
        for (const char* option : kOptionNames) {
            named = named || name == option;
        }
        // The name is tested before the value is looked at, so a misspelt option is reported even
        // when its value is None.
        if (!named) {
            Fail(PyExc_TypeError,
                 std::string(function) + "() got an unexpected keyword argument '" + name + "'");
        }
        if (value.is_none()) {
            continue;  // None stands for an option not given
        }
        // The set records what was given, not what was switched on: comma=False beside kanji is
        // refused just as comma=True is.
        given.insert(name);
        bool known = false;
        for (const FlagOption& option : kFlagOptions) {
            if (name == option.name) {
                known = true;
                // True adds the bit and False removes none, so left=False does not cancel
                // align="left".
                if (ReadSwitch(value, function, name)) {
                    namedFlags |= option.flag;
                }
            }
        }
        if (known) {
            continue;
        }
        if (name == "triangle") {
            // Both "white" and "black" turn the triangle on. triangle=True leaves blackTriangle
            // alone, so triangle_style works whether it comes before or after.
            if (PyUnicode_Check(value.ptr())) {
                triangle = true;
                result.blackTriangle = ReadBlack(ReadText(value, function, name, ""), function,
                                                 name, "True, False, \"white\" or \"black\"");
            } else {
                triangle = ReadSwitch(value, function, name);
            }
        } else if (name == "triangle_style") {
            const char* expected = "\"white\" or \"black\"";
            result.blackTriangle =
                ReadBlack(ReadText(value, function, name, expected), function, name, expected);
        } else if (name == "align") {
            const char* expected = "\"left\", \"right\" or \"center\"";
            const std::string side = ReadText(value, function, name, expected);
            if (side == "left") {
                namedFlags |= NUM_LEFT;
            } else if (side == "right") {
                namedFlags |= NUM_RIGHT;
            } else if (side == "center") {
                namedFlags |= NUM_CENTER;
            } else {
                Fail(PyExc_ValueError, Prefix(function, name) + " must be " + expected);
            }
        } else if (name == "round") {
            roundFlags =
                RoundingFlagNamed(ReadText(value, function, name, "\"floor\", \"up\" or \"half\""));
        } else if (name == "width" || name == "int_digits" || name == "decimals" ||
                   name == "int_position") {
            // ReadCount has already held the value to 32767, so the cast to short keeps it.
            const short count = static_cast<short>(
                ReadCount(value, function, name, kMaxCount, "a whole number from 0 to 32767"));
            if (name == "width") {
                result.fieldWidth = count;
            } else if (name == "int_digits") {
                result.integerWidth = count;
            } else if (name == "decimals") {
                result.decimalWidth = count;
            } else {
                result.integerPosition = count;
            }
        } else if (name == "flags") {
            // The raw word may also carry rounding and alignment bits; they join the named ones in
            // word below and count there as if given by name.
            rawFlags |= static_cast<int>(
                ReadCount(value, function, name, kMaxFlagWord, "a flag word from 0 to 0xFFFF"));
        } else if (name == "trim") {
            // The sense is turned round: trim=True clears writtenDecimals, and AppendRenderedTo
            // then no longer asks for the places of the value.
            result.writtenDecimals = !ReadSwitch(value, function, name);
        } else if (name == "unit") {
            result.unitExponent = UnitExponentNamed(
                ReadText(value, function, name, "\"thousand\", \"ten-thousand\" or \"million\""),
                function);
        } else if (name == "kanji") {
            result.kanji = true;
            result.kanjiStyle = KanjiStyleNamed(ReadText(
                value, function, name, "\"plain\", \"financial\", \"digits\" or \"receipt\""));
        } else if (name == "encoding") {
            const char* expected = "\"utf-8\" or \"shift_jis\"";
            const std::string encoding = ReadText(value, function, name, expected);
            if (encoding == "utf-8" || encoding == "utf8") {
                result.shiftJis = false;
            } else if (encoding == "shift_jis" || encoding == "shift-jis" || encoding == "sjis" ||
                       encoding == "cp932") {
                result.shiftJis = true;
            } else {
                Fail(PyExc_ValueError, Prefix(function, name) + " must be " + expected);
            }
        }
    }

    // The combinations that lumonum refuses, for they would do nothing.
    if (result.kanji) {
        // Without this refusal the options would be dropped silently, since AppendRenderedTo hands
        // ToKanji no more than the rounding and triangle bits.
        for (const char* name : kNotForKanji) {
            if (given.count(name) != 0) {
                Fail(PyExc_ValueError,
                     std::string(function) + "(): " + name + " does not apply to kanji numerals");
            }
        }
    }
    // A negative integerWidth means that int_digits was not given; int_digits=0 is accepted.
    if (given.count("zero_fill") != 0 && result.integerWidth < 0) {
        Fail(PyExc_ValueError,
             std::string(function) + "(): zero_fill needs int_digits, the digits to fill up to");
    }
    // Only the triangle option counts here. A NUM_TRIANGLE bit passed through flags= does not set
    // the variable.
    if (given.count("triangle_style") != 0 && !triangle) {
        Fail(PyExc_ValueError, std::string(function) + "(): triangle_style needs triangle=True");
    }

    if (triangle) {
        namedFlags |= NUM_TRIANGLE;
    }
    int word = namedFlags | roundFlags | rawFlags;
    if (result.fieldWidth >= 0) {
        if ((word & kAlignmentBits) == 0) {
            word |= NUM_RIGHT;  // a width alone right-aligns, as printf does
        }
        // With full-width text width counts characters, and each takes two bytes in Shift_JIS:
        // width=10 makes a field of 20 bytes.
        const int fieldBytes =
            !result.kanji && (word & NUM_ZENKAKU) != 0 ? 2 * result.fieldWidth : result.fieldWidth;
        // These fields are filled by Pad after rendering, as the call of ToKanji passes no width
        // and GetString does not fill wide ones. A full-width field of 40 is 80 bytes and is
        // padded here, while 40 plain columns stay with GetString. Resetting fieldWidth leaves one
        // of the two in charge.
        if (result.kanji || fieldBytes >= kLibraryFieldLimit) {
            result.paddedField = fieldBytes;
            result.fieldWidth = -1;
        }
    }
    // The flag word is 16 bits wide; the top bit makes it negative as a short.
    result.flags = static_cast<short>(word >= 0x8000 ? word - 0x10000 : word);
    return result;
}

// Gives a message without a subject, which Number.format and to_kanji put after their name. kNone
// gives an empty text.
const char* KanjiFaultText(lumo::KanjiError error) {
    switch (error) {
        case lumo::KanjiError::kTooLarge:
            return "kanji numerals are written for at most 20 integer digits";
        case lumo::KanjiError::kNotWholeAmount:
            return "the receipt style is for whole amounts of zero or more";
        case lumo::KanjiError::kTooManyPlaces:
            return "kanji numerals are written for at most 4096 decimal places";
        case lumo::KanjiError::kNone:
            break;
    }
    return "";
}

// Decides both whether the conversion to UTF-8 can be skipped and whether text may go straight
// into the arena. A flag that brings in another mark outside ASCII has to join this mask, or its
// Shift_JIS bytes would be passed off as UTF-8.
bool RendersAscii(const RenderOptions& options) {
    // Without these marks GetString writes digits, signs, point, commas and spaces only.
    return !options.kanji && (options.flags & (NUM_YEN | NUM_TRIANGLE | NUM_ZENKAKU)) == 0;
}

namespace {

// The library's text, which is the result as it stands, written straight into the arena: with
// room for the texts of amounts, and once more with room for the whole text when that is
// longer.
void WriteIntoArena(const CLumoNumber& shown, short flags, short decimals, short position,
                    const RenderOptions& options, TextArena& out) {
    char* room = out.Room(kQuickRoom);
    std::size_t length = shown.GetString(flags, options.fieldWidth, options.integerWidth, decimals,
                                         position, room, out.room());
    // GetString returns the length of the whole text even when it did not fit, and one more byte
    // is needed for its end. With a room of 128, a length of 127 fits and 128 leads to a second
    // call with 129.
    if (length >= out.room()) {
        // Here length + 1 would wrap round to zero and ask for no room at all.
        if (length == SIZE_MAX) {
            throw std::length_error("a text longer than memory");
        }
        // The pointer is taken anew, since the larger room need not be where the first one was.
        room = out.Room(length + 1);
        length = shown.GetString(flags, options.fieldWidth, options.integerWidth, decimals,
                                 position, room, out.room());
    }
    out.Commit(length);
}

// The rendering into a string (Number.format) or an arena (format_many); only the arena takes
// the library's text straight into its block.
template <typename Out>
bool AppendRenderedTo(const CLumoNumber& number, const RenderOptions& options, Out& out,
                      lumo::KanjiError& error) {
    CLumoNumber shown = number;
    // Raising the places divides the value without touching its digits: 1234567 with 0 places in
    // thousands becomes 1234.567. The guard keeps the sum within int, and the copy keeps the
    // caller's number as it was.
    if (options.unitExponent != 0 && shown.m_nPlace <= INT_MAX - options.unitExponent) {
        shown.m_nPlace += options.unitExponent;
    }
    const bool rounding = (options.flags & kRoundingBits) != 0;
    short flags = options.flags;
    short decimals = options.decimalWidth;
    const short position = options.integerPosition;
    // Reached when neither keyword gave a position; int_position=0 counts as not given.
    if (decimals < 0 && position == 0) {
        if (rounding) {
            decimals = 0;  // rounding with no position rounds to whole units
        } else if (options.writtenDecimals && !options.kanji && shown.m_nPlace > 0 &&
                   shown.m_nPlace <= kMaxCount) {
            // The places of the value become the decimals to show, zeros included, so 19.90 stays
            // '19.90'. A unit has already been added, so its places are shown as well. The upper
            // bound in the test makes the cast to short fit.
            decimals = static_cast<short>(shown.m_nPlace);
            flags = static_cast<short>(flags | NUM_DECFILL);
        }
    }

    if (options.kanji) {
        // abs is carried out here by negation because NUM_ABS is not among the bits passed to
        // ToKanji.
        if ((flags & NUM_ABS) != 0 && shown.m_llValue < 0) {
            shown = -shown;
        }
        short kanjiFlags = static_cast<short>(flags & (kRoundingBits | NUM_TRIANGLE));
        short kanjiPosition = position;
        // ToKanji takes one signed position, as Round does: decimals=2 becomes -2. A nonzero
        // int_position takes precedence over decimals.
        if (kanjiPosition == 0 && decimals >= 0) {
            kanjiPosition = static_cast<short>(-decimals);
            if (!rounding) {
                kanjiFlags = static_cast<short>(kanjiFlags | NUM_FLOOR);  // decimals alone cut
            }
        }
        lumo::KanjiResult kanji =
            lumo::ToKanji(shown, options.kanjiStyle, kanjiFlags, kanjiPosition);
        // On failure nothing has been added to out, so the caller can report the error without
        // undoing anything.
        if (!kanji.ok()) {
            error = kanji.error;
            return false;
        }
        AppendInEncoding(kanji.text, options, out);
        return true;
    }
    if constexpr (std::is_same<Out, TextArena>::value) {
        // The direct way is open only when the library's text needs no further work: no black
        // triangle, no padding of its own and no conversion. Other texts are built in a string
        // first, because those steps change it in place or change its length.
        if (!options.blackTriangle && options.paddedField < 0 &&
            (options.shiftJis || RendersAscii(options))) {
            WriteIntoArena(shown, flags, decimals, position, options, out);
            return true;
        }
    }
    std::string text =
        shown.GetString(flags, options.fieldWidth, options.integerWidth, decimals, position);
    AppendInEncoding(text, options, out);
    return true;
}

}  // namespace

// Both overloads run the same template, so Number.format and the batch call render alike. On
// false, error holds the cause.
bool AppendRendered(const CLumoNumber& number, const RenderOptions& options, TextArena& out,
                    lumo::KanjiError& error) {
    return AppendRenderedTo(number, options, out, error);
}

bool AppendRendered(const CLumoNumber& number, const RenderOptions& options, std::string& out,
                    lumo::KanjiError& error) {
    return AppendRenderedTo(number, options, out, error);
}

}  // namespace python
}  // namespace lumo
