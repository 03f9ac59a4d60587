#include "RenderChecks.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "LumoNumberText.h"

namespace lumo {
namespace detail {
namespace {

bool SameRecord(const CLumoNumber& a, const CLumoNumber& b) {
    return a.m_llValue == b.m_llValue && a.m_nPlace == b.m_nPlace && a.m_nOverflow == b.m_nOverflow;
}

std::string DescribeCall(const CLumoNumber& number, const RenderArguments& args) {
    return Describe(number) + ".GetString(" + std::to_string(args.flags) + ", " +
           std::to_string(args.fieldWidth) + ", " + std::to_string(args.integerWidth) + ", " +
           std::to_string(args.decimalWidth) + ", " + std::to_string(args.integerPos) + ")";
}

}  // namespace

RenderArguments ReadRenderArguments(FuzzInput& input) {
    RenderArguments args;
    args.flags = input.Short();
    args.fieldWidth = input.Width();
    args.integerWidth = input.Width();
    args.decimalWidth = input.Width();
    args.integerPos = input.Width();
    return args;
}

void CheckRendering(const CLumoNumber& number, const RenderArguments& args) {
    const CLumoNumber before = number;
    const std::string text = number.GetString(args.flags, args.fieldWidth, args.integerWidth,
                                              args.decimalWidth, args.integerPos);
    LUMO_FUZZ_CHECK(SameRecord(number, before),
                    DescribeCall(before, args) + " changed the record to " + Describe(number));
    std::string utf8;
    LUMO_FUZZ_CHECK(
        lumo::AppendShiftJisAsUtf8(text, utf8) == 0,
        DescribeCall(number, args) + " gave bytes outside its character set: " + Escape(text));

    std::string expected;
    if ((WithinLimit(number) || !RenderRounds(args)) && RenderReference(number, args, expected)) {
        LUMO_FUZZ_CHECK(text == expected, DescribeCall(number, args) + " gave \"" + Escape(text) +
                                              "\", expected \"" + Escape(expected) + "\"");
    }
}

void CheckReadBack(const CLumoNumber& number) {
    if (number.m_nOverflow != 0)
        return;
    const std::string text = number.GetString();
    const SlowDecimal expected = NumberOf(number);

    const lumo::ParseResult strict = lumo::ParseStrict(text);
    if (expected.SignificantDigits() <= 18) {
        LUMO_FUZZ_CHECK(strict.ok(),
                        Describe(number) + " renders \"" + Escape(text) +
                            "\", which ParseStrict rejects: " + lumo::ParseErrorText(strict.error));
        LUMO_FUZZ_CHECK(NumberOf(strict.value) == expected, Describe(number) + " renders \"" +
                                                                Escape(text) + "\", read back as " +
                                                                Describe(strict.value));
        LUMO_FUZZ_CHECK(strict.value == number, Describe(number) + " and its read-back " +
                                                    Describe(strict.value) + " compare unequal");
    } else {
        LUMO_FUZZ_CHECK(
            strict.error == lumo::ParseError::kTooManyDigits,
            Describe(number) + " renders \"" + Escape(text) +
                "\", which ParseStrict finds malformed: " + lumo::ParseErrorText(strict.error));
    }

    const auto digits =
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits <= 18) {
        const CLumoNumber lenient(text.c_str());
        LUMO_FUZZ_CHECK(NumberOf(lenient) == expected && lenient.m_nOverflow == 0,
                        Describe(number) + " renders \"" + Escape(text) +
                            "\", which the text constructor reads as " + Describe(lenient));
    }
}

}  // namespace detail
}  // namespace lumo
