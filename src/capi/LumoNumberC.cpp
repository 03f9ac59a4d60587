// The C interface: each function converts its records, calls the C++ operation and converts back.
#include "LumoNumber_c.h"

#include <cstring>
#include <string>
#include <string_view>

#include "LumoNumber.h"
#include "LumoNumberExact.h"
#include "LumoNumberText.h"
#include "text/ShiftJisBytes.h"
#include "text/Utf8.h"

// Exposes decimal records, arithmetic, rounding, formatting, parsing and kanji text to C callers
// without C++ types or, from the text services, exceptions. Records pass by value through
// RecordFromC and RecordToC, so no call changes its caller's record and no state is shared between
// calls. Functions that build a std::string run inside a try block and turn whatever is thrown
// into a no-memory code. Their output goes through WriteText, which cuts the copy at a character
// boundary but returns the full length, so a caller can measure first and fetch afterwards. The
// assertions below hold the C constants to the C++ ones, because flags, styles and errors cross as
// plain numbers.
static_assert(sizeof(LumoNumberC) == sizeof(CLumoNumber), "the C record mirrors CLumoNumber");
// Flags are handed to Round, GetString and ToKanji without translation, so a differing value would
// select another format or rounding without any error.
static_assert(LUMO_NUM_ABS == NUM_ABS && LUMO_NUM_ZEROFILL == NUM_ZEROFILL &&
                  LUMO_NUM_DECFILL == NUM_DECFILL && LUMO_NUM_LEFT == NUM_LEFT &&
                  LUMO_NUM_RIGHT == NUM_RIGHT && LUMO_NUM_CENTER == NUM_CENTER &&
                  LUMO_NUM_COMMA == NUM_COMMA && LUMO_NUM_YEN == NUM_YEN &&
                  LUMO_NUM_FLOOR == NUM_FLOOR && LUMO_NUM_ROUNDUP == NUM_ROUNDUP &&
                  LUMO_NUM_ROUNDHALF == NUM_ROUNDHALF && LUMO_NUM_PLUS == NUM_PLUS &&
                  LUMO_NUM_ZENKAKU == NUM_ZENKAKU && LUMO_NUM_TRIANGLE == NUM_TRIANGLE,
              "the C flags are the NUM_* flags");
// ParseResultToC casts the enum to int and LumoNumberC_ParseErrorText casts it back, so both sides
// need the same numbers.
static_assert(LUMO_PARSE_EMPTY == static_cast<int>(lumo::ParseError::kEmpty) &&
                  LUMO_PARSE_TOO_MANY_DIGITS ==
                      static_cast<int>(lumo::ParseError::kTooManyDigits) &&
                  LUMO_PARSE_BAD_GROUPING == static_cast<int>(lumo::ParseError::kBadGrouping) &&
                  LUMO_PARSE_UNBALANCED_PARENTHESIS ==
                      static_cast<int>(lumo::ParseError::kUnbalancedParenthesis) &&
                  LUMO_PARSE_BAD_UNITS == static_cast<int>(lumo::ParseError::kBadUnits) &&
                  LUMO_PARSE_TEXT_AFTER_AMOUNT ==
                      static_cast<int>(lumo::ParseError::kTextAfterAmount),
              "the C parse errors are lumo::ParseError");
static_assert(LUMO_ENCODE_INVALID_UTF8 == static_cast<int>(lumo::EncodeError::kInvalidUtf8) &&
                  LUMO_ENCODE_NOT_IN_CODE_PAGE ==
                      static_cast<int>(lumo::EncodeError::kNotInCodePage),
              "the C encode errors are lumo::EncodeError");
// LumoNumberC_ToKanji casts the caller's style number straight to lumo::KanjiStyle, and its error
// straight back to int.
static_assert(LUMO_KANJI_RECEIPT == static_cast<int>(lumo::KanjiStyle::kReceipt) &&
                  LUMO_KANJI_DIGITS == static_cast<int>(lumo::KanjiStyle::kDigits) &&
                  LUMO_KANJI_TOO_LARGE == static_cast<int>(lumo::KanjiError::kTooLarge) &&
                  LUMO_KANJI_NOT_WHOLE_AMOUNT ==
                      static_cast<int>(lumo::KanjiError::kNotWholeAmount) &&
                  LUMO_KANJI_TOO_MANY_PLACES == static_cast<int>(lumo::KanjiError::kTooManyPlaces),
              "the C kanji styles and errors are lumo's");

namespace lumo {
namespace detail {

// Copies field by field, with no trimming or normalization: value 1500 at place 2 arrives as
// exactly that. A field added to the record has to be added here and in RecordToC, or it is lost
// at the boundary.
inline CLumoNumber RecordFromC(const LumoNumberC& number) {
    CLumoNumber record;
    record.m_llValue = number.value;
    record.m_nPlace = number.place;
    record.m_nOverflow = number.overflow;
    return record;
}

inline LumoNumberC RecordToC(const CLumoNumber& record) {
    LumoNumberC number;
    number.value = record.m_llValue;
    number.place = record.m_nPlace;
    number.overflow = record.m_nOverflow;
    return number;
}

// A width or position of the C interface as the short of the C++ API: values outside the
// range that has a meaning there become `none`.
inline short WidthOrNone(int width, int lowest, short none) {
    // The range test comes before the cast because a short cannot hold more than 32767. With
    // lowest -1 and none -1, a width of 40000 or -7 becomes -1, while 0 and 12 pass unchanged.
    return width < lowest || width > 32767 ? none : static_cast<short>(width);
}

std::string_view TextOf(const char* text, size_t length) {
    // A null pointer gives an empty view whatever the length says, so the length is not used to
    // read through it. Otherwise exactly length bytes are viewed, without looking for a zero byte,
    // and the caller's text must outlive the view.
    return text == nullptr ? std::string_view() : std::string_view(text, length);
}

LumoNumberC_ParseResult ParseResultToC(const ParseResult& result) {
    LumoNumberC_ParseResult c;
    c.value = RecordToC(result.value);
    c.error = static_cast<int>(result.error);
    c.position = result.position;
    return c;
}

// Built from plain integers only, so that it can be returned from a catch block without allocating
// again.
LumoNumberC_ParseResult NoMemoryParseResult() {
    LumoNumberC_ParseResult c;
    c.value = LumoNumberC{0, 0, 0};
    c.error = LUMO_PARSE_NO_MEMORY;
    c.position = 0;
    return c;
}

// The length of the longest prefix of a UTF-8 text within limit bytes that ends between
// characters: before a byte that does not continue a sequence.
size_t WholeUtf8Prefix(const std::string& text, size_t limit) {
    // Returning here also keeps text[length] below inside the text.
    if (limit >= text.size()) {
        return text.size();
    }
    size_t length = limit;
    // Steps back while the first byte left out continues a character. For two characters of three
    // bytes each and a limit of 4, byte 4 is a continuation and byte 3 starts the second
    // character, so the prefix is 3 bytes.
    while (length > 0 &&
           lumo::detail::IsUtf8Continuation(static_cast<unsigned char>(text[length]))) {
        --length;
    }
    return length;
}

// Writes the whole-character prefix of text that buffer holds, and the zero byte; returns the
// length of the whole text.
size_t WriteText(const std::string& text, size_t prefix, char* buffer, size_t bufferSize) {
    // The prefix must be at most bufferSize - 1, which leaves room for the zero byte; the callers
    // work it out that way. A null buffer or a size of 0 writes nothing and still gives the
    // length, and a returned length of bufferSize or more means the text was cut.
    if (buffer != nullptr && bufferSize > 0) {
        std::memcpy(buffer, text.data(), prefix);
        buffer[prefix] = '\0';
    }
    return text.size();
}

size_t ShiftJisPrefix(const std::string& text, size_t bufferSize) {
    // The test for 0 keeps bufferSize - 1 from wrapping round to the largest size_t. One byte is
    // held back for the terminator.
    return bufferSize == 0 ? 0 : WholeCharacterPrefix(text.data(), text.size(), bufferSize - 1);
}

void WriteEmpty(char* buffer, size_t bufferSize) {
    if (buffer != nullptr && bufferSize > 0) {
        buffer[0] = '\0';
    }
}

// Lets a caller pass null for an error or position it does not want.
template <typename T>
void Report(T* out, T value) {
    if (out != nullptr) {
        *out = value;
    }
}

}  // namespace detail
}  // namespace lumo

using lumo::detail::RecordFromC;
using lumo::detail::RecordToC;

extern "C" {

LumoNumberC LumoNumberC_FromInt(int value) {
    return RecordToC(CLumoNumber(value));
}

LumoNumberC LumoNumberC_FromLongLong(long long value, int place) {
    return RecordToC(CLumoNumber(value, place));
}

LumoNumberC LumoNumberC_FromDouble(double value) {
    return RecordToC(CLumoNumber(value));
}

LumoNumberC LumoNumberC_FromFloat(float value) {
    return RecordToC(CLumoNumber(value));
}

LumoNumberC LumoNumberC_FromText(const char* text) {
    return RecordToC(CLumoNumber(text));
}

LumoNumberC LumoNumberC_Add(LumoNumberC a, LumoNumberC b) {
    return RecordToC(RecordFromC(a) + RecordFromC(b));
}

LumoNumberC LumoNumberC_Sub(LumoNumberC a, LumoNumberC b) {
    return RecordToC(RecordFromC(a) - RecordFromC(b));
}

namespace {

// The flags become exactly 0 or 1, since the C struct carries them as numbers.
LumoNumberC_CheckedSum CheckedToC(const lumo::CheckedSum& checked) {
    LumoNumberC_CheckedSum out;
    out.result = RecordToC(checked.result);
    out.digitsCut = checked.digitsCut ? 1 : 0;
    out.exactFits = checked.exactFits ? 1 : 0;
    out.exact = RecordToC(checked.exact);
    return out;
}

}  // namespace

LumoNumberC_CheckedSum LumoNumberC_AddChecked(LumoNumberC a, LumoNumberC b) {
    return CheckedToC(lumo::AddChecked(RecordFromC(a), RecordFromC(b)));
}

LumoNumberC_CheckedSum LumoNumberC_SubChecked(LumoNumberC a, LumoNumberC b) {
    return CheckedToC(lumo::SubtractChecked(RecordFromC(a), RecordFromC(b)));
}

LumoNumberC LumoNumberC_Mul(LumoNumberC a, LumoNumberC b) {
    return RecordToC(RecordFromC(a) * RecordFromC(b));
}

LumoNumberC LumoNumberC_Div(LumoNumberC a, LumoNumberC b) {
    return RecordToC(RecordFromC(a) / RecordFromC(b));
}

LumoNumberC LumoNumberC_Mod(LumoNumberC a, LumoNumberC b) {
    return RecordToC(RecordFromC(a) % RecordFromC(b));
}

LumoNumberC LumoNumberC_Neg(LumoNumberC a) {
    return RecordToC(-RecordFromC(a));
}

int LumoNumberC_Compare(LumoNumberC a, LumoNumberC b) {
    const CLumoNumber x = RecordFromC(a);
    const CLumoNumber y = RecordFromC(b);
    // Gives -1, 0 or 1; 0 means that neither operator< nor operator> holds.
    if (x < y)
        return -1;
    return x > y ? 1 : 0;
}

int LumoNumberC_Equal(LumoNumberC a, LumoNumberC b) {
    return RecordFromC(a) == RecordFromC(b);
}

LumoNumberC LumoNumberC_Round(LumoNumberC value, short flags, short position) {
    // Round works in place, so it is applied to a local copy and the rounded copy is returned.
    CLumoNumber record = RecordFromC(value);
    record.Round(flags, position);
    return RecordToC(record);
}

size_t LumoNumberC_GetString(LumoNumberC value, short flags, int fieldWidth, int integerWidth,
                             int decimalWidth, int integerPos, char* buffer, size_t bufferSize) {
    using lumo::detail::WidthOrNone;
    // The buffer form allocates nothing and throws nothing.
    return RecordFromC(value).GetString(
        flags, WidthOrNone(fieldWidth, -1, -1), WidthOrNone(integerWidth, -1, -1),
        WidthOrNone(decimalWidth, -1, -1), WidthOrNone(integerPos, 0, 0), buffer, bufferSize);
}

// The text services build std::strings: an allocation that fails must not cross into C.

LumoNumberC_ParseResult LumoNumberC_ParseStrict(const char* text, size_t length) {
    try {
        // The view refers to the caller's bytes, which need to stay valid only during the call.
        return lumo::detail::ParseResultToC(lumo::ParseStrict(lumo::detail::TextOf(text, length)));
    } catch (...) {
        return lumo::detail::NoMemoryParseResult();
    }
}

LumoNumberC_ParseResult LumoNumberC_ParseFormatted(const char* text, size_t length, int encoding) {
    // Any number other than LUMO_ENCODING_UTF8 is read as Shift-JIS; an unknown encoding is not
    // reported.
    const lumo::TextEncoding which =
        encoding == LUMO_ENCODING_UTF8 ? lumo::TextEncoding::kUtf8 : lumo::TextEncoding::kShiftJis;
    try {
        return lumo::detail::ParseResultToC(
            lumo::ParseFormatted(lumo::detail::TextOf(text, length), which));
    } catch (...) {
        return lumo::detail::NoMemoryParseResult();
    }
}

const char* LumoNumberC_ParseErrorText(int error) {
    // Answered here, ahead of the range check and the cast, because this code is produced by the C
    // layer's catch blocks. Numbers outside the parse errors give an empty string, never null.
    if (error == LUMO_PARSE_NO_MEMORY) {
        return "out of memory";
    }
    if (error < LUMO_PARSE_OK || error > LUMO_PARSE_TEXT_AFTER_AMOUNT) {
        return "";
    }
    return lumo::ParseErrorText(static_cast<lumo::ParseError>(error));
}

size_t LumoNumberC_ShiftJisToUtf8(const char* text, size_t length, int reading, char* buffer,
                                  size_t bufferSize) {
    try {
        // A reading of 1 selects the code page; every other number selects the rendered amount.
        const std::string utf8 =
            lumo::ShiftJisToUtf8(lumo::detail::TextOf(text, length),
                                 reading == 1 ? lumo::ShiftJisReading::kCodePage
                                              : lumo::ShiftJisReading::kRenderedAmount);
        // The output is UTF-8, so the cut follows UTF-8 continuation bytes rather than
        // ShiftJisPrefix.
        const size_t prefix =
            bufferSize == 0 ? 0 : lumo::detail::WholeUtf8Prefix(utf8, bufferSize - 1);
        return lumo::detail::WriteText(utf8, prefix, buffer, bufferSize);
    } catch (...) {
        // Leaves a terminated empty string, so a caller that ignores the return value does not
        // read old buffer contents.
        lumo::detail::WriteEmpty(buffer, bufferSize);
        return LUMO_NO_MEMORY;
    }
}

size_t LumoNumberC_Utf8ToShiftJis(const char* text, size_t length, char* buffer, size_t bufferSize,
                                  int* error, size_t* position) {
    try {
        const lumo::EncodeResult result = lumo::Utf8ToShiftJis(lumo::detail::TextOf(text, length));
        // Reported before the ok() test, so that success overwrites an old error value too. A
        // refused text writes an empty string and returns 0; the error, not the length, tells the
        // caller why.
        lumo::detail::Report(error, static_cast<int>(result.error));
        lumo::detail::Report(position, result.position);
        if (!result.ok()) {
            lumo::detail::WriteEmpty(buffer, bufferSize);
            return 0;
        }
        return lumo::detail::WriteText(
            result.text, lumo::detail::ShiftJisPrefix(result.text, bufferSize), buffer, bufferSize);
    } catch (...) {
        // Replaces whatever was reported before the exception, so error and return value agree.
        lumo::detail::Report(error, static_cast<int>(LUMO_ENCODE_NO_MEMORY));
        lumo::detail::Report(position, static_cast<size_t>(0));
        lumo::detail::WriteEmpty(buffer, bufferSize);
        return LUMO_NO_MEMORY;
    }
}

size_t LumoNumberC_ToKanji(LumoNumberC value, int style, short flags, short position, char* buffer,
                           size_t bufferSize, int* error) {
    // Checked before the cast, so that only numbers from LUMO_KANJI_PLAIN to LUMO_KANJI_RECEIPT
    // reach ToKanji. Another style yields an empty string, a length of 0 and LUMO_KANJI_BAD_STYLE.
    if (style < LUMO_KANJI_PLAIN || style > LUMO_KANJI_RECEIPT) {
        lumo::detail::Report(error, static_cast<int>(LUMO_KANJI_BAD_STYLE));
        lumo::detail::WriteEmpty(buffer, bufferSize);
        return 0;
    }
    try {
        const lumo::KanjiResult result = lumo::ToKanji(
            RecordFromC(value), static_cast<lumo::KanjiStyle>(style), flags, position);
        lumo::detail::Report(error, static_cast<int>(result.error));
        if (!result.ok()) {
            lumo::detail::WriteEmpty(buffer, bufferSize);
            return 0;
        }
        // The kanji text is cut by the Shift-JIS rule, so a two-byte character is not split when
        // the buffer is short.
        return lumo::detail::WriteText(
            result.text, lumo::detail::ShiftJisPrefix(result.text, bufferSize), buffer, bufferSize);
    } catch (...) {
        lumo::detail::Report(error, static_cast<int>(LUMO_KANJI_NO_MEMORY));
        lumo::detail::WriteEmpty(buffer, bufferSize);
        return LUMO_NO_MEMORY;
    }
}

}  // extern "C"
