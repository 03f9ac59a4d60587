// Construction from decimal text, lenient as the original: reading stops at the first
// character that does not belong to the number.
#include <climits>

#include "core/LumoInternal.h"

namespace {

constexpr int kMaxDigits = 18;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int DigitValue(char c) {
    return c - '0';
}

}  // namespace

// Not through the default constructor: it lives in another file, and the call would be a
// noticeable part of reading a short text.
CLumoNumber::CLumoNumber(const char* text) : m_llValue(0), m_nPlace(0), m_nOverflow(0) {
    *this = text;
}

CLumoNumber& CLumoNumber::operator=(const char* text) {
    if (text == nullptr) {
        _ZeroClear();
        return *this;
    }
    while (*text == ' ') {
        ++text;
    }
    if (*text == '\0') {
        _ZeroClear();
        return *this;
    }
    _ConvertDecimal(text);
    return *this;
}

// One pass over the text. Leading zeros are skipped first and counted: they carry no value,
// and whether they count toward the 18 digits depends only on how many integer digits follow.
// Then up to 18 significant integer digits are read; a 19th means more than 18 integer digits
// without the leading zeros, kept as the first 18 at a negative place count, flagged, instead
// of a value silently too small by a power of ten. Otherwise the leading zeros count toward
// the 18 digits when the integer part has at most 18 digits with them (the lenient reading
// stops after 18 digits, leading zeros included), and the fraction takes the digits left.
void CLumoNumber::_ConvertDecimal(const char* text) {
    bool negative = false;
    if (*text == '+') {
        ++text;
    } else if (*text == '-') {
        negative = true;
        ++text;
    }
    const char* const zerosStart = text;
    while (*text == '0') {
        ++text;
    }
    const long long zeros = text - zerosStart;
    const char* const significant = text;
    unsigned long long value = 0;
    for (unsigned digit;
         text - significant < kMaxDigits && (digit = static_cast<unsigned>(*text - '0')) < 10;
         ++text) {
        value = value * 10 + digit;
    }
    const long long integerDigits = text - significant;
    if (integerDigits == kMaxDigits && IsDigit(*text)) {
        const char* end = text;
        while (IsDigit(*end)) {
            ++end;
        }
        m_llValue = lumo::detail::WithSign(negative, value);
        m_nPlace = lumo::detail::AddPlace(kMaxDigits, -(end - significant));
        m_nOverflow = 1;
        return;
    }
    const long long counted =
        zeros + integerDigits <= kMaxDigits ? zeros + integerDigits : integerDigits;
    int place = 0;
    if (*text == '.') {
        ++text;
        const int room = static_cast<int>(kMaxDigits - counted);
        for (unsigned digit;
             place < room && (digit = static_cast<unsigned>(text[place] - '0')) < 10; ++place) {
            value = value * 10 + digit;
        }
    }
    m_llValue = lumo::detail::WithSign(negative, value);
    m_nPlace = place;
    m_nOverflow = 0;
}

int CLumoNumber::_ChangeValue(const char* text, int* out) const {
    if (out != nullptr) {
        *out = 0;
    }
    if (text == nullptr || out == nullptr) {
        return 0;
    }
    int consumed = 0;
    bool negative = false;
    if (!IsDigit(*text)) {
        if (*text == '+') {
            ++text;
            ++consumed;
        } else if (*text == '-') {
            negative = true;
            ++text;
            ++consumed;
        } else {
            return 0;
        }
    }
    // Accumulated in 64 bits and held at the int range, so long digit runs saturate.
    long long magnitude = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; IsDigit(*text); ++text) {
        ++consumed;
        magnitude = magnitude * 10 + DigitValue(*text);
        if (magnitude > limit) {
            magnitude = limit;
        }
    }
    *out = static_cast<int>(negative ? -magnitude : magnitude);
    return consumed;
}
