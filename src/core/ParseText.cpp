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

void CLumoNumber::_ConvertDecimal(const char* text) {
    bool negative = false;
    if (*text == '+') {
        ++text;
    } else if (*text == '-') {
        negative = true;
        ++text;
    }

    // More than 18 integer digits: leading zeros carry no value, so they go first; if more
    // than 18 digits remain, the first 18 are kept at a negative place count, flagged, instead
    // of a value silently too small by a power of ten.
    const char* integerEnd = text;
    while (IsDigit(*integerEnd)) {
        ++integerEnd;
    }
    if (integerEnd - text > kMaxDigits) {
        while (*text == '0') {
            ++text;
        }
        const long long integerDigits = integerEnd - text;
        if (integerDigits > kMaxDigits) {
            long long leading = 0;
            for (int i = 0; i < kMaxDigits; ++i) {
                leading = leading * 10 + DigitValue(text[i]);
            }
            m_llValue = negative ? -leading : leading;
            m_nPlace = lumo::detail::AddPlace(kMaxDigits, -integerDigits);
            m_nOverflow = 1;
            return;
        }
    }

    long long value = 0;
    int digitCount = 0;
    int pointPosition = -1;
    for (;;) {
        const char c = *text;
        if (c == '.') {
            if (pointPosition >= 0) {
                break;
            }
            pointPosition = digitCount;
        } else if (IsDigit(c)) {
            value = value * 10 + DigitValue(c);
            ++digitCount;
        } else {
            break;
        }
        ++text;
        if (digitCount == kMaxDigits) {
            break;
        }
    }
    m_llValue = negative ? -value : value;
    m_nPlace = pointPosition >= 0 ? digitCount - pointPosition : 0;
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
