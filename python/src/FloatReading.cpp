// Floats read by their shortest round-trip text (std::to_chars) or the library's conversion.
#include "FloatReading.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

#include "LumoNumberText.h"

namespace lumo {
namespace python {

namespace {

constexpr long long kMaxDigits = 18;

bool Fail(Fault& fault, const char* kind) {
    fault.kind = kind;
    fault.position = -1;
    return false;
}

// The shortest round-trip text in scientific form ("-1.15e+00", at most 17 digits) read into
// its digits and the exponent of the last one.
template <typename Floating>
bool ReadShortest(Floating value, CLumoNumber& out, Fault& fault) {
    char text[40];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    if (written.ec != std::errc()) {
        return Fail(fault, kNotFiniteNumber);  // no finite float needs more room
    }
    unsigned char digits[24];
    std::size_t count = 0;
    const char* next = text;
    const bool negative = *next == '-';
    if (negative) {
        ++next;
    }
    for (; next < written.ptr && *next != 'e'; ++next) {
        if (*next != '.' && count < sizeof digits) {
            digits[count++] = static_cast<unsigned char>(*next - '0');
        }
    }
    long long exponent = 0;
    bool exponentNegative = false;
    if (next < written.ptr) {
        ++next;  // 'e'
        exponentNegative = *next == '-';
        for (++next; next < written.ptr; ++next) {
            exponent = exponent * 10 + (*next - '0');
        }
    }
    // The exponent is that of the first digit; the record's is that of the last.
    exponent = (exponentNegative ? -exponent : exponent) - static_cast<long long>(count - 1);
    return RecordOfDigits(negative, digits, count, exponent, out, fault);
}

}  // namespace

bool RecordOfDigits(bool negative, const unsigned char* digits, std::size_t count,
                    long long exponent, CLumoNumber& out, Fault& fault) {
    std::size_t first = 0;
    while (first < count && digits[first] == 0) {
        ++first;
    }
    long long kept = static_cast<long long>(count - first);
    long long place = exponent < 0 ? -exponent : 0;
    long long appended = 0;  // zeros of a positive exponent, after the digits
    if (exponent > 0 && kept != 0) {
        if (kept + exponent > kMaxDigits) {
            return Fail(fault, lumo::ParseErrorText(lumo::ParseError::kTooManyDigits));
        }
        appended = exponent;
    }
    while (place > 0 && kept > 0 && digits[first + static_cast<std::size_t>(kept) - 1] == 0 &&
           (kept > kMaxDigits || place > INT_MAX)) {
        --kept;
        --place;
    }
    if (kept > kMaxDigits) {
        return Fail(fault, lumo::ParseErrorText(lumo::ParseError::kTooManyDigits));
    }
    if (place > INT_MAX) {
        return Fail(fault, kExponentOutOfRange);
    }
    long long magnitude = 0;
    for (long long i = 0; i < kept; ++i) {
        magnitude = magnitude * 10 + digits[first + static_cast<std::size_t>(i)];
    }
    for (long long i = 0; i < appended; ++i) {
        magnitude *= 10;
    }
    // As ParseStrict gives the same digits: unflagged, not normalized.
    out.m_llValue = negative ? -magnitude : magnitude;
    out.m_nPlace = static_cast<int>(place);
    out.m_nOverflow = 0;
    return true;
}

bool ReadDouble(double value, FloatReading reading, CLumoNumber& out, Fault& fault) {
    if (!std::isfinite(value)) {
        return Fail(fault, kNotFiniteNumber);
    }
    if (reading == FloatReading::kBinary) {
        out = CLumoNumber(value);
        return true;
    }
    return ReadShortest(value, out, fault);
}

bool ReadSingle(float value, FloatReading reading, CLumoNumber& out, Fault& fault) {
    if (!std::isfinite(value)) {
        return Fail(fault, kNotFiniteNumber);
    }
    if (reading == FloatReading::kBinary) {
        out = CLumoNumber(value);
        return true;
    }
    return ReadShortest(value, out, fault);
}

}  // namespace python
}  // namespace lumo
