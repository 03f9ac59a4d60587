// Reading formatted amounts: the text is decoded into characters, the marks around the number
// are checked, and the number, brought to plain digits, is read by ParseStrict, so that digit
// counts and values follow the strict reader's rules; its positions are mapped back to the
// bytes of the original text.
#include <cstddef>
#include <string_view>
#include <vector>

#include "LumoNumberText.h"
#include "text/KanjiRead.h"
#include "text/ShiftJisBytes.h"
#include "text/ShiftJisTable.h"
#include "text/Utf8.h"

namespace {

using lumo::ParseError;
using lumo::ParseResult;
using lumo::TextEncoding;
using lumo::detail::DecodedChar;
using lumo::detail::DigitText;

// A byte that is no character of the encoding, and the end of the text.
constexpr char32_t kInvalid = 0xFFFFFFFFu;
constexpr char32_t kEnd = 0xFFFFFFFEu;

constexpr char32_t kKin = 0x91D1;   // 金
constexpr char32_t kEn = 0x5186;    // 円
constexpr char32_t kNari = 0x4E5F;  // 也

ParseResult Fail(ParseError error, std::size_t position) {
    ParseResult result;
    result.error = error;
    result.position = position;
    return result;
}

void DecodeShiftJis(std::string_view text, std::vector<DecodedChar>& out) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out.push_back(
                {byte == lumo::detail::kYenByte ? U'\u00A5' : static_cast<char32_t>(byte), i});
            ++i;
            continue;
        }
        if (lumo::detail::IsShiftJisLeadByte(byte) && i + 1 < size &&
            lumo::detail::IsShiftJisTrailByte(static_cast<unsigned char>(text[i + 1]))) {
            const char32_t code = lumo::detail::ShiftJisDoubleByteToUnicode(
                byte, static_cast<unsigned char>(text[i + 1]));
            out.push_back({code == 0 ? kInvalid : code, i});
            i += 2;
            continue;
        }
        out.push_back({kInvalid, i});
        ++i;
    }
}

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing beyond U+10FFFF; each byte
// that begins no character is a character of its own that matches nothing.
void DecodeUtf8(std::string_view text, std::vector<DecodedChar>& out) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const lumo::detail::Utf8Char decoded = lumo::detail::DecodeUtf8(bytes + i, size - i);
        if (decoded.length == 0) {
            out.push_back({kInvalid, i});
            ++i;
            continue;
        }
        out.push_back({decoded.code, i});
        i += decoded.length;
    }
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == 0x3000;
}

bool IsYenMark(char32_t c) {
    return c == 0x00A5 || c == 0xFFE5;  // ¥ ￥
}

bool IsOpenBracket(char32_t c) {
    return c == U'(' || c == 0xFF08;  // ( （
}

bool IsCloseBracket(char32_t c) {
    return c == U')' || c == 0xFF09;  // ) ）
}

bool IsHalfDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsFullDigit(char32_t c) {
    return c >= 0xFF10 && c <= 0xFF19;  // ０ .. ９
}

bool IsComma(char32_t c) {
    return c == U',' || c == 0xFF0C;  // , ，
}

bool IsPoint(char32_t c) {
    return c == U'.' || c == 0xFF0E;  // . ．
}

bool IsArabicNumberChar(char32_t c) {
    return IsHalfDigit(c) || IsFullDigit(c) || IsComma(c) || IsPoint(c);
}

// The characters of the sign mark at chars[i] (0: none), and whether it marks a negative value.
std::size_t SignMarkAt(const std::vector<DecodedChar>& chars, std::size_t i, bool& negative) {
    const char32_t c = chars[i].code;
    if (c == U'+' || c == 0xFF0B) {  // + ＋
        negative = false;
        return 1;
    }
    // - －, the minus sign U+2212, △ and ▲
    if (c == U'-' || c == 0xFF0D || c == 0x2212 || c == 0x25B3 || c == 0x25B2) {
        negative = true;
        return 1;
    }
    constexpr char32_t kMinusWord[4] = {0x30DE, 0x30A4, 0x30CA, 0x30B9};  // マイナス
    for (std::size_t k = 0; k < 4; ++k) {
        if (chars[i + k].code != kMinusWord[k]) {  // the end marker stops the comparison
            return 0;
        }
    }
    negative = true;
    return 4;
}

// Reads the Arabic number from chars[i] on into out, checking digit widths and grouping; i
// ends on the first character after the number.
ParseError ReadArabicNumber(const std::vector<DecodedChar>& chars, std::size_t& i, DigitText& out,
                            std::size_t& errorOffset) {
    enum class Width { kUnknown, kHalf, kFull };
    Width width = Width::kUnknown;
    bool grouped = false;     // a comma seen
    bool point = false;       // the point seen
    std::size_t inGroup = 0;  // digits since the last comma, or since the start
    for (; IsArabicNumberChar(chars[i].code); ++i) {
        const char32_t c = chars[i].code;
        const std::size_t offset = chars[i].offset;
        if (IsHalfDigit(c) || IsFullDigit(c)) {
            const Width digitWidth = IsHalfDigit(c) ? Width::kHalf : Width::kFull;
            if (width != Width::kUnknown && digitWidth != width) {
                errorOffset = offset;
                return ParseError::kMixedWidth;
            }
            width = digitWidth;
            ++inGroup;
            if (grouped && !point && inGroup > 3) {
                errorOffset = offset;
                return ParseError::kBadGrouping;
            }
            out.Add(static_cast<char>('0' + (IsHalfDigit(c) ? c - U'0' : c - 0xFF10)), offset);
        } else if (IsComma(c)) {
            const bool fits = grouped ? inGroup == 3 : inGroup >= 1 && inGroup <= 3;
            if (point || !fits) {
                errorOffset = offset;
                return ParseError::kBadGrouping;
            }
            grouped = true;
            inGroup = 0;
        } else {
            if (point) {
                errorOffset = offset;
                return ParseError::kSecondPoint;
            }
            if (grouped && inGroup != 3) {
                errorOffset = offset;
                return ParseError::kBadGrouping;
            }
            point = true;
            out.Add('.', offset);
        }
    }
    if (grouped && !point && inGroup != 3) {
        errorOffset = chars[i].offset;
        return ParseError::kBadGrouping;
    }
    return ParseError::kNone;
}

ParseResult ParseDecoded(const std::vector<DecodedChar>& chars, std::size_t size) {
    std::size_t i = 0;
    while (IsSpace(chars[i].code)) {
        ++i;
    }
    if (chars[i].code == kEnd) {
        return Fail(ParseError::kEmpty, size);
    }
    const std::size_t start = chars[i].offset;
    if (chars[i].code == kKin) {
        ++i;
    }

    // The marks before the number: one yen mark and one sign (a bracket counts as a sign).
    bool yen = false;
    bool signed_ = false;
    bool negative = false;
    bool bracket = false;
    std::size_t signOffset = 0;
    for (;;) {
        const char32_t c = chars[i].code;
        bool markNegative = false;
        const std::size_t signLength = SignMarkAt(chars, i, markNegative);
        if (IsYenMark(c)) {
            if (yen) {
                return Fail(ParseError::kUnexpectedCharacter, chars[i].offset);
            }
            yen = true;
            ++i;
        } else if (signLength != 0 || IsOpenBracket(c)) {
            if (signed_) {
                return Fail(ParseError::kSecondSign, chars[i].offset);
            }
            signed_ = true;
            bracket = signLength == 0;
            negative = bracket || markNegative;
            signOffset = chars[i].offset;
            i += bracket ? 1 : signLength;
        } else {
            break;
        }
    }

    DigitText digits;
    if (signed_) {
        digits.Add(negative ? '-' : '+', signOffset);
    }
    std::size_t errorOffset = 0;
    ParseError error = ParseError::kNone;
    const char32_t first = chars[i].code;
    if (IsArabicNumberChar(first)) {
        error = ReadArabicNumber(chars, i, digits, errorOffset);
    } else if (lumo::detail::IsKanjiNumeralChar(first)) {
        const std::size_t begin = i;
        while (lumo::detail::IsKanjiNumeralChar(chars[i].code)) {
            ++i;
        }
        error = lumo::detail::ReadKanjiNumeral(chars.data() + begin, i - begin, chars[i].offset,
                                               digits, errorOffset);
    } else if (IsSpace(first)) {
        // Marks and number are written together: "- 5", like ParseStrict, and "¥ 1" are refused.
        const std::size_t space = chars[i].offset;
        while (IsSpace(chars[i].code)) {
            ++i;
        }
        return Fail(
            chars[i].code == kEnd ? ParseError::kNoDigits : ParseError::kUnexpectedCharacter,
            chars[i].code == kEnd ? start : space);
    } else if (first == kEnd || first == kEn || first == kNari || IsCloseBracket(first)) {
        return Fail(ParseError::kNoDigits, start);
    } else {
        return Fail(ParseError::kUnexpectedCharacter, chars[i].offset);
    }
    if (error != ParseError::kNone) {
        return Fail(error, errorOffset);
    }
    const std::size_t numberEnd = chars[i].offset;

    // After the number: 円 and the closing bracket in either order, then 也, then spaces.
    bool en = false;
    bool closed = false;
    for (;;) {
        const char32_t c = chars[i].code;
        if (c == kEn && !en) {
            en = true;
        } else if (IsCloseBracket(c) && !closed) {
            if (!bracket) {
                return Fail(ParseError::kUnbalancedParenthesis, chars[i].offset);
            }
            closed = true;
        } else {
            break;
        }
        ++i;
    }
    if (chars[i].code == kNari) {
        ++i;
    }
    // As in ParseStrict, text after the spaces is unexpected where the spaces begin.
    const std::size_t trailing = chars[i].offset;
    while (IsSpace(chars[i].code)) {
        ++i;
    }
    if (chars[i].code != kEnd) {
        bool ignored = false;
        if (SignMarkAt(chars, i, ignored) != 0) {
            return Fail(ParseError::kSignAfterNumber, chars[i].offset);
        }
        // A closing bracket past the spaces that closes nothing has no partner; one that would
        // close the open bracket has one, and the fault is the spaces before it.
        if (IsCloseBracket(chars[i].code) && (!bracket || closed)) {
            return Fail(ParseError::kUnbalancedParenthesis, chars[i].offset);
        }
        return Fail(ParseError::kUnexpectedCharacter, trailing);
    }
    if (bracket && !closed) {
        return Fail(ParseError::kUnbalancedParenthesis, signOffset);
    }

    ParseResult result = lumo::ParseStrict(digits.text);
    if (!result.ok()) {
        result.position =
            result.position < digits.offsets.size() ? digits.offsets[result.position] : numberEnd;
    }
    return result;
}

}  // namespace

namespace lumo {

ParseResult ParseFormatted(std::string_view text, TextEncoding encoding) {
    std::vector<DecodedChar> chars;
    chars.reserve(text.size() + 4);
    if (encoding == TextEncoding::kUtf8) {
        DecodeUtf8(text, chars);
    } else {
        DecodeShiftJis(text, chars);
    }
    // End markers: SignMarkAt looks up to three characters ahead.
    for (int k = 0; k < 4; ++k) {
        chars.push_back({kEnd, text.size()});
    }
    return ParseDecoded(chars, text.size());
}

ParseResult ParseFormatted(const char* text, TextEncoding encoding) {
    if (text == nullptr) {
        return Fail(ParseError::kEmpty, 0);
    }
    return ParseFormatted(std::string_view(text), encoding);
}

}  // namespace lumo
