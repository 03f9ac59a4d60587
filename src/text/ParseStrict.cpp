// Strict reading of decimal text: the whole text is one number, held exactly, or an error
// with its position.
#include <cstddef>
#include <string_view>

#include "LumoNumberText.h"
#include "text/PlainDigits.h"

namespace {

constexpr std::size_t kMaxSignificantDigits = 18;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

lumo::ParseResult Fail(lumo::ParseError error, std::size_t position) {
    lumo::ParseResult result;
    result.error = error;
    result.position = position;
    return result;
}

// The commonest texts in one pass: an optional sign, then at most 18 digits with at most one
// point among or around them, and nothing else (no spaces). Such a text is well formed when it
// has a digit, holds at most 18 significant digits and needs no trailing zero dropped, so its
// record is its digits at the count of digits after the point, as the general reading gives.
// Returns false, with result untouched, for every other text.
bool ReadPlainNumber(std::string_view text, lumo::ParseResult& result) {
    constexpr std::size_t kLongestPlain = kMaxSignificantDigits + 2;  // a sign and a point
    if (text.size() > kLongestPlain) {
        return false;
    }
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    unsigned long long value = 0;  // wraps harmlessly for the texts of 19 or 20 digits refused
    std::size_t digits = 0;
    const char* point = nullptr;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
        if (digit < 10) {
            value = value * 10 + digit;
            ++digits;
        } else if (*p == '.' && point == nullptr) {
            point = p;
        } else {
            return false;
        }
    }
    if (digits == 0 || digits > kMaxSignificantDigits) {
        return false;
    }
    const long long magnitude = static_cast<long long>(value);  // below 10^18
    result.value.m_llValue = negative ? -magnitude : magnitude;
    result.value.m_nPlace = point == nullptr ? 0 : static_cast<int>(end - point - 1);
    result.value.m_nOverflow = 0;
    return true;
}

}  // namespace

namespace lumo {

ParseResult ParseStrict(std::string_view text) {
    ParseResult plain;
    if (ReadPlainNumber(text, plain)) {
        return plain;
    }
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ') {
        ++i;
    }
    if (i == size) {
        return Fail(ParseError::kEmpty, size);
    }

    detail::PlainDigits digits;
    if (text[i] == '+' || text[i] == '-') {
        digits.Sign(text[i] == '-', i);
        ++i;
    }
    bool point = false;
    for (; i < size; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits.Digit(c - '0', i);
        } else if (c == '.') {
            if (point) {
                return Fail(ParseError::kSecondPoint, i);
            }
            point = true;
            digits.Point(i);
        } else {
            break;
        }
    }
    // The syntax first: anything but spaces after the number is where the text goes wrong.
    const std::size_t end = i;
    while (i < size && text[i] == ' ') {
        ++i;
    }
    if (i != size) {
        return Fail(ParseError::kUnexpectedCharacter, end);
    }
    return digits.Finish();
}

ParseResult ParseStrict(const char* text) {
    if (text == nullptr) {
        return Fail(ParseError::kEmpty, 0);
    }
    return ParseStrict(std::string_view(text));
}

const char* ParseErrorText(ParseError error) {
    switch (error) {
        case ParseError::kNone:
            return "";
        case ParseError::kEmpty:
            return "no number";
        case ParseError::kUnexpectedCharacter:
            return "unexpected character";
        case ParseError::kSecondPoint:
            return "second decimal point";
        case ParseError::kNoDigits:
            return "sign or point without digits";
        case ParseError::kTooManyDigits:
            return "more than 18 significant digits";
        case ParseError::kBadGrouping:
            return "commas not between groups of three digits";
        case ParseError::kSecondSign:
            return "second sign";
        case ParseError::kSignAfterNumber:
            return "sign after the number";
        case ParseError::kMixedWidth:
            return "half-width and full-width digits mixed";
        case ParseError::kBadKanji:
            return "kanji numeral out of order";
        case ParseError::kUnbalancedParenthesis:
            return "bracket without its partner";
        case ParseError::kBadUnits:
            return "kanji units out of order";
        case ParseError::kTextAfterAmount:
            return "text after the amount";
    }
    return "unknown error";
}

}  // namespace lumo
