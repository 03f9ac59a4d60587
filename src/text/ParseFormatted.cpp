// Reading formatted amounts: the characters are decoded where they are read, the marks around
// the number are checked, and the number's digits go one at a time to the reader of plain
// digits that ParseStrict uses, so that digit counts and values follow the strict reader's
// rules, with positions that are byte offsets of the original text. Nothing is copied: the
// memory used is the same for a text of a few bytes or of gigabytes.
#include <cstddef>
#include <string_view>

#include "LumoNumberText.h"
#include "text/ArabicRead.h"
#include "text/DecodedText.h"
#include "text/KanjiRead.h"
#include "text/PlainDigits.h"

namespace {

using lumo::ParseError;
using lumo::ParseResult;
using lumo::TextEncoding;
using lumo::detail::DecodedText;
using lumo::detail::IsArabicNumberChar;
using lumo::detail::kEndOfText;
using lumo::detail::PlainDigits;

constexpr char32_t kKin = 0x91D1;   // 金
constexpr char32_t kEn = 0x5186;    // 円
constexpr char32_t kNari = 0x4E5F;  // 也
constexpr char32_t kByteOrderMark = 0xFEFF;

ParseResult Fail(ParseError error, std::size_t position) {
    ParseResult result;
    result.error = error;
    result.position = position;
    return result;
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

// The minus signs that may also stand right after a number in Arabic digits, as accounting
// exports write negative amounts ("1,234-"): - － and U+2212.
bool IsMinus(char32_t c) {
    return c == U'-' || c == 0xFF0D || c == 0x2212;
}

// The bytes of the sign mark at offset at (0: none), and whether it marks a negative value.
std::size_t SignMarkAt(const DecodedText& text, std::size_t at, bool& negative) {
    const lumo::detail::DecodedChar mark = text.At(at);
    const char32_t c = mark.code;
    if (c == U'+' || c == 0xFF0B) {  // + ＋
        negative = false;
        return mark.length;
    }
    // - －, the minus sign U+2212, △ and ▲
    if (c == U'-' || c == 0xFF0D || c == 0x2212 || c == 0x25B3 || c == 0x25B2) {
        negative = true;
        return mark.length;
    }
    constexpr char32_t kMinusWord[4] = {0x30DE, 0x30A4, 0x30CA, 0x30B9};  // マイナス
    std::size_t next = at;
    for (const char32_t expected : kMinusWord) {
        if (text.At(next).code != expected) {  // the end of the text stops the comparison
            return 0;
        }
        next = text.Next(next);
    }
    negative = true;
    return next - at;
}

// Whether a character may stand right after a number: the end, 円, a closing bracket, 也 or
// a space.
bool MayFollowNumber(char32_t c) {
    return c == kEndOfText || c == kEn || c == kNari || IsCloseBracket(c) || IsSpace(c);
}

ParseResult ParseText(const DecodedText& text) {
    const std::size_t size = text.size();
    // A byte order mark, as editors and spreadsheets start UTF-8 files with; no Shift_JIS
    // character decodes to U+FEFF.
    std::size_t at = text.At(0).code == kByteOrderMark ? text.Next(0) : 0;
    while (IsSpace(text.At(at).code)) {
        at = text.Next(at);
    }
    if (text.At(at).code == kEndOfText) {
        return Fail(ParseError::kEmpty, size);
    }
    const std::size_t start = at;
    if (text.At(at).code == kKin) {
        at = text.Next(at);
    }

    // The marks before the number: one yen mark and one sign (a bracket counts as a sign), and
    // one space after any of them or 金 but the bracket ("¥ 1,234", "- ¥1,234").
    bool yen = false;
    bool signed_ = false;
    bool negative = false;
    bool bracket = false;
    bool spaced = false;
    bool afterMark = at != start;  // a space may follow
    std::size_t signOffset = 0;
    for (;;) {
        const char32_t c = text.At(at).code;
        bool markNegative = false;
        const std::size_t signLength = SignMarkAt(text, at, markNegative);
        if (IsYenMark(c)) {
            if (yen) {
                return Fail(ParseError::kUnexpectedCharacter, at);
            }
            yen = true;
            afterMark = true;
            at = text.Next(at);
        } else if (signLength != 0 || IsOpenBracket(c)) {
            if (signed_) {
                return Fail(ParseError::kSecondSign, at);
            }
            signed_ = true;
            bracket = signLength == 0;
            negative = bracket || markNegative;
            signOffset = at;
            afterMark = !bracket;
            at = bracket ? text.Next(at) : at + signLength;
        } else if (IsSpace(c) && afterMark && !spaced) {
            spaced = true;
            afterMark = false;
            at = text.Next(at);
        } else {
            break;
        }
    }

    PlainDigits digits;
    if (signed_) {
        digits.Sign(negative, signOffset);
    }
    std::size_t errorOffset = 0;
    ParseError error = ParseError::kNone;
    lumo::detail::KanjiReading kanji;
    bool arabic = false;
    bool endsInPoint = false;
    const char32_t first = text.At(at).code;
    if (IsArabicNumberChar(first)) {
        arabic = true;
        const std::size_t begin = at;
        lumo::detail::ArabicReading number = lumo::detail::ReadArabicNumber(text, begin, digits);
        if (number.error == ParseError::kNone && number.withUnits) {
            digits = PlainDigits();
            if (signed_) {
                digits.Sign(negative, signOffset);
            }
            number = lumo::detail::ReadArabicWithUnits(text, begin, digits);
        }
        error = number.error;
        errorOffset = number.errorOffset;
        at = number.end;
        endsInPoint = number.endsInPoint;
    } else if (lumo::detail::IsKanjiNumeralChar(first)) {
        const std::size_t begin = at;
        while (lumo::detail::IsKanjiNumeralChar(text.At(at).code)) {
            at = text.Next(at);
        }
        kanji = lumo::detail::ReadKanjiNumeral(text, begin, at, digits);
        error = kanji.error;
        errorOffset = kanji.errorOffset;
    } else if (IsSpace(first)) {
        // More than one space between the marks and the number, or one after a bracket.
        const std::size_t space = at;
        while (IsSpace(text.At(at).code)) {
            at = text.Next(at);
        }
        const bool end = text.At(at).code == kEndOfText;
        return Fail(end ? ParseError::kNoDigits : ParseError::kUnexpectedCharacter,
                    end ? start : space);
    } else if (first == kEndOfText || first == kEn || first == kNari || IsCloseBracket(first)) {
        return Fail(ParseError::kNoDigits, start);
    } else {
        return Fail(ParseError::kUnexpectedCharacter, at);
    }
    if (error != ParseError::kNone) {
        return Fail(error, errorOffset);
    }
    // A kanji point without fraction digits is the fault where the numeral could end there
    // (三点 and 三点円 read as "three items"); a character that may not follow a number at all
    // is the fault itself, found below as after any number (三・*八 at the *).
    if (kanji.fractionMissing && MayFollowNumber(text.At(at).code)) {
        return Fail(ParseError::kBadKanji, kanji.point);
    }
    const std::size_t numberEnd = at;

    // A minus right after Arabic digits: the negative amounts of accounting exports, "1,234-";
    // right after their point, the "no fraction" ending of prices, "¥1,000.-", positive.
    if (arabic && IsMinus(text.At(at).code)) {
        if (!endsInPoint) {
            if (signed_) {
                return Fail(ParseError::kSecondSign, at);
            }
            signed_ = true;
            digits.Sign(true, at);
        }
        at = text.Next(at);
    }
    // One space before 円: "1,234 円".
    if (IsSpace(text.At(at).code) && text.At(text.Next(at)).code == kEn) {
        at = text.Next(at);
    }

    // After the number: 円 and the closing bracket in either order, then 也, then spaces.
    bool en = false;
    bool closed = false;
    for (;; at = text.Next(at)) {
        const char32_t c = text.At(at).code;
        if (c == kEn && !en) {
            en = true;
        } else if (IsCloseBracket(c) && !closed) {
            if (!bracket) {
                return Fail(ParseError::kUnbalancedParenthesis, at);
            }
            closed = true;
        } else {
            break;
        }
    }
    if (text.At(at).code == kNari) {
        at = text.Next(at);
    }
    // As in ParseStrict, text after the spaces is unexpected where the spaces begin.
    const std::size_t trailing = at;
    while (IsSpace(text.At(at).code)) {
        at = text.Next(at);
    }
    if (text.At(at).code != kEndOfText) {
        bool ignored = false;
        if (SignMarkAt(text, at, ignored) != 0) {
            return Fail(signed_ ? ParseError::kSecondSign : ParseError::kSignAfterNumber, at);
        }
        // A closing bracket past the spaces that closes nothing has no partner; one that would
        // close the open bracket has one, and the fault is the spaces before it.
        const bool whole = !bracket || closed;
        if (IsCloseBracket(text.At(at).code) && whole) {
            return Fail(ParseError::kUnbalancedParenthesis, at);
        }
        // Past a whole amount, ended by a mark or a space, the rest is text after it; right
        // after the number's digits, the character itself is the fault ("1e5", "1x").
        const bool ended = trailing != numberEnd || at != trailing;
        return Fail(
            whole && ended ? ParseError::kTextAfterAmount : ParseError::kUnexpectedCharacter,
            trailing);
    }
    if (bracket && !closed) {
        return Fail(ParseError::kUnbalancedParenthesis, signOffset);
    }
    if (kanji.fractionMissing) {
        // The checks above have refused every character that MayFollowNumber does not allow;
        // kept so that the point can never pass without its digits.
        return Fail(ParseError::kBadKanji, kanji.point);
    }
    return digits.Finish();
}

}  // namespace

namespace lumo {

ParseResult ParseFormatted(std::string_view text, TextEncoding encoding) {
    return ParseText(DecodedText(text, encoding));
}

ParseResult ParseFormatted(const char* text, TextEncoding encoding) {
    if (text == nullptr) {
        return Fail(ParseError::kEmpty, 0);
    }
    return ParseFormatted(std::string_view(text), encoding);
}

}  // namespace lumo
