// Fuzz target: text -> CLumoNumber (the lenient text constructor and ParseStrict) -> GetString.
//
// Input: render arguments (flags, field width, integer width, decimal width, integer
// position), then the text. Checks: both readers against readers of our own written from the
// documented rules (for ParseStrict its grammar, with the kind and byte offset of every
// fault), the strict reader against the exact decimal value of the text, and the rendering
// checks on every record read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "LumoNumber.h"
#include "LumoNumberText.h"
#include "Reference.h"
#include "RenderChecks.h"

namespace {

using lumo::detail::Describe;
using lumo::detail::Escape;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text constructor's rules: spaces (0x20 only), an optional sign, digits and at most one
// point, reading stops at anything else or after 18 digits, leading zeros counted. With more
// than 18 integer digits the leading zeros are dropped first; if more than 18 remain, the
// first 18 are kept at a negative place count with the flag set.
CLumoNumber LenientReference(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    CLumoNumber number;
    if (i == std::string::npos)
        return number;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    std::size_t integerDigits = 0;
    while (i + integerDigits < text.size() && IsDigit(text[i + integerDigits]))
        ++integerDigits;
    if (integerDigits > 18) {
        while (integerDigits > 0 && text[i] == '0') {
            ++i;
            --integerDigits;
        }
    }
    long long magnitude = 0;
    int digits = 0;
    int place = 0;
    if (integerDigits > 18) {
        for (int k = 0; k < 18; ++k)
            magnitude = magnitude * 10 + (text[i + static_cast<std::size_t>(k)] - '0');
        place = -static_cast<int>(integerDigits - 18);
        number.m_nOverflow = 1;
    } else {
        bool point = false;
        for (; i < text.size() && digits < 18; ++i) {
            if (text[i] == '.' && !point) {
                point = true;
            } else if (IsDigit(text[i])) {
                magnitude = magnitude * 10 + (text[i] - '0');
                ++digits;
                if (point)
                    ++place;
            } else {
                break;
            }
        }
    }
    number.m_llValue = negative ? -magnitude : magnitude;
    number.m_nPlace = place;
    return number;
}

// ParseStrict's grammar, with the kind and byte offset of the first fault:
//     [spaces] [+ or -] digits [. [digits]] [spaces]  or  [spaces] [+ or -] . digits [spaces]
// Spaces are 0x20. The number is read up to a space or the end: another byte there is
// unexpected, a second point is one; spaces after it must run to the end, else the first of
// them is unexpected ("1 2", "- 5" at 1); then a number without digits is reported at its
// start (the sign, or the point), then a 19th significant digit at its offset. Only text with
// no fault gets to the digit count; leading and trailing zeros, of the integer or the
// fraction, are not significant.
struct StrictExpectation {
    lumo::ParseError error = lumo::ParseError::kNone;
    std::size_t position = 0;
    std::string number;  // sign, digits and point, without the spaces around them
};

StrictExpectation ReadStrict(const std::string& text) {
    StrictExpectation expected;
    const auto fail = [&](lumo::ParseError error, std::size_t position) {
        expected.error = error;
        expected.position = position;
        return expected;
    };
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i == text.size())
        return fail(lumo::ParseError::kEmpty, text.size());
    const std::size_t start = i;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    bool point = false;
    std::vector<std::size_t> digitOffsets;
    for (; i < text.size() && text[i] != ' '; ++i) {
        if (IsDigit(text[i])) {
            digitOffsets.push_back(i);
        } else if (text[i] == '.' && !point) {
            point = true;
        } else if (text[i] == '.') {
            return fail(lumo::ParseError::kSecondPoint, i);
        } else {
            return fail(lumo::ParseError::kUnexpectedCharacter, i);
        }
    }
    const std::size_t end = i;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i != text.size())
        return fail(lumo::ParseError::kUnexpectedCharacter, end);
    if (digitOffsets.empty())
        return fail(lumo::ParseError::kNoDigits, start);
    // Significant: from the first non-zero digit to the last non-zero one.
    std::size_t first = digitOffsets.size();
    std::size_t last = 0;
    for (std::size_t k = 0; k < digitOffsets.size(); ++k) {
        if (text[digitOffsets[k]] != '0') {
            first = std::min(first, k);
            last = k;
        }
    }
    if (first < digitOffsets.size() && last - first + 1 > 18)
        return fail(lumo::ParseError::kTooManyDigits, digitOffsets[first + 18]);
    expected.number = text.substr(start, end - start);
    if (expected.number[0] == '+')
        expected.number.erase(0, 1);
    return expected;
}

// The record ParseStrict holds for a well-formed number ([-]digits[.digits], at most 18
// significant digits): the digits from the first non-zero one on, at the count of fraction
// digits; beyond 18 of them only the 18 leading ones, the place count lowered by the rest
// (zeros all), so that trailing integer zeros make it negative.
CLumoNumber RecordForm(const std::string& number) {
    long long magnitude = 0;
    long long kept = 0;
    long long beyond = 0;
    long long fraction = 0;
    bool point = false;
    for (const char c : number) {
        if (c == '.') {
            point = true;
            continue;
        }
        if (!IsDigit(c))
            continue;
        fraction += point ? 1 : 0;
        if (kept == 0 && c == '0')
            continue;
        if (kept < 18) {
            magnitude = magnitude * 10 + (c - '0');
            ++kept;
        } else {
            ++beyond;
        }
    }
    CLumoNumber form;
    form.m_llValue = number[0] == '-' ? -magnitude : magnitude;
    form.m_nPlace = static_cast<int>(fraction - beyond);
    form.m_nOverflow = 0;
    return form;
}

void CheckLenient(const std::string& text) {
    const CLumoNumber number(text.c_str());
    const CLumoNumber expected = LenientReference(text.substr(0, text.find('\0')));
    LUMO_FUZZ_CHECK(number.m_llValue == expected.m_llValue &&
                        number.m_nPlace == expected.m_nPlace &&
                        number.m_nOverflow == expected.m_nOverflow,
                    "\"" + Escape(text) + "\" read as " + Describe(number) + ", expected " +
                        Describe(expected));
    CLumoNumber assigned(1000000000000000000LL, 0);  // flagged
    assigned = text.c_str();
    LUMO_FUZZ_CHECK(assigned.m_llValue == number.m_llValue &&
                        assigned.m_nPlace == number.m_nPlace &&
                        assigned.m_nOverflow == number.m_nOverflow,
                    "assigning \"" + Escape(text) + "\" gave " + Describe(assigned));
}

lumo::ParseResult CheckStrict(const std::string& text) {
    const lumo::ParseResult result = lumo::ParseStrict(std::string_view(text));
    const StrictExpectation expected = ReadStrict(text);
    const std::string context = "ParseStrict(\"" + Escape(text) + "\") gave " +
                                lumo::ParseErrorText(result.error) + " at " +
                                std::to_string(result.position) + ", " + Describe(result.value);
    LUMO_FUZZ_CHECK(result.value.m_nOverflow == 0, context);
    LUMO_FUZZ_CHECK(result.error == expected.error && result.position == expected.position,
                    context + ", expected " + lumo::ParseErrorText(expected.error) + " at " +
                        std::to_string(expected.position));
    if (expected.error == lumo::ParseError::kNone) {
        const auto exact = lumo::detail::SlowDecimal::FromPlainText(expected.number);
        LUMO_FUZZ_CHECK(lumo::detail::NumberOf(result.value) == exact,
                        context + "; the text says " + exact.PlainText());
        const CLumoNumber form = RecordForm(expected.number);
        LUMO_FUZZ_CHECK(
            result.value.m_llValue == form.m_llValue && result.value.m_nPlace == form.m_nPlace,
            context + ", expected " + Describe(form));
        std::size_t digits = 0;
        for (const char c : expected.number)
            digits += IsDigit(c) ? 1U : 0U;
        if (digits <= 18) {
            const CLumoNumber lenient(text.c_str());
            LUMO_FUZZ_CHECK(result.value.m_llValue == lenient.m_llValue &&
                                result.value.m_nPlace == lenient.m_nPlace,
                            context + "; the text constructor gives " + Describe(lenient));
        }
    }
    if (!result.ok()) {
        LUMO_FUZZ_CHECK(result.value.m_llValue == 0 && result.value.m_nPlace == 0, context);
    }
    // The zero-terminated form reads the text up to its first zero byte.
    const lumo::ParseResult terminated = lumo::ParseStrict(text.c_str());
    const lumo::ParseResult prefix = lumo::ParseStrict(std::string_view(text.c_str()));
    LUMO_FUZZ_CHECK(terminated.error == prefix.error && terminated.position == prefix.position &&
                        terminated.value.m_llValue == prefix.value.m_llValue &&
                        terminated.value.m_nPlace == prefix.value.m_nPlace,
                    context + "; the const char* form differs");
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumo::detail::FuzzInput input(data, size);
    const lumo::detail::RenderArguments args = lumo::detail::ReadRenderArguments(input);
    std::string text;
    while (!input.Empty() && text.size() < 400)
        text += static_cast<char>(input.Byte());

    CheckLenient(text);
    const CLumoNumber lenient(text.c_str());
    lumo::detail::CheckRendering(lenient, args);
    lumo::detail::CheckReadBack(lenient);

    const lumo::ParseResult strict = CheckStrict(text);
    if (strict.ok()) {
        lumo::detail::CheckRendering(strict.value, args);
        lumo::detail::CheckReadBack(strict.value);
    }
    return 0;
}
