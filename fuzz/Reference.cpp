#include "Reference.h"

#include <cstdio>

namespace lumo {
namespace detail {
namespace {

enum class RoundRule { kUnchanged, kTruncate, kUp, kHalf };

RoundRule RuleFor(short flags, bool integerPosition) {
    if (flags & NUM_ROUNDUP)
        return RoundRule::kUp;
    if (flags & NUM_ROUNDHALF)
        return RoundRule::kHalf;
    if ((flags & NUM_FLOOR) || integerPosition)
        return RoundRule::kTruncate;
    return RoundRule::kUnchanged;
}

SlowDecimal RoundMagnitude(const SlowDecimal& magnitude, RoundRule rule, int unitExponent) {
    const SlowDecimal kept = magnitude.TruncateAt(unitExponent);
    const SlowDecimal rest = magnitude - kept;
    const SlowDecimal unit = SlowDecimal::PowerOfTen(unitExponent);
    switch (rule) {
        case RoundRule::kUnchanged:
            return magnitude;
        case RoundRule::kTruncate:
            return kept;
        case RoundRule::kUp:
            return rest.IsZero() ? magnitude : kept + unit;
        case RoundRule::kHalf: {
            const SlowDecimal half = SlowDecimal::FromMagnitude(5, false, 1 - unitExponent);
            return Compare(rest, half) >= 0 ? kept + unit : kept;
        }
    }
    return magnitude;
}

// Part of GetString after the digits: integer width and zero fill, decimal width and fill.
std::string ApplyWidths(const std::string& plain, short flags, int integerWidth, int decimalWidth) {
    std::string sign;
    std::string body = plain;
    if (!body.empty() && body[0] == '-') {
        sign = "-";
        body.erase(0, 1);
    }
    const std::size_t point = body.find('.');
    const bool hasPoint = point != std::string::npos;
    const std::string integer = hasPoint ? body.substr(0, point) : body;
    const std::string fraction = hasPoint ? body.substr(point + 1) : "";
    const int integerDigits = static_cast<int>(integer.size());
    const int fractionDigits = static_cast<int>(fraction.size());

    std::string text = sign;
    if (integerWidth != -1 && integerDigits > integerWidth) {
        text += integer.substr(static_cast<std::size_t>(integerDigits - integerWidth));
    } else {
        if (integerWidth != -1 && (flags & NUM_ZEROFILL))
            text.append(static_cast<std::size_t>(integerWidth - integerDigits), '0');
        text += integer;
    }
    if ((hasPoint && decimalWidth != 0) || (!hasPoint && decimalWidth > 0 && (flags & NUM_DECFILL)))
        text += '.';
    if (decimalWidth != -1 && fractionDigits > decimalWidth) {
        text += fraction.substr(0, static_cast<std::size_t>(decimalWidth));
    } else {
        text += fraction;
        if (decimalWidth > 0 && (flags & NUM_DECFILL))
            text.append(static_cast<std::size_t>(decimalWidth - fractionDigits), '0');
    }
    return text;
}

std::string GroupDigits(const std::string& text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t end = text.find('.');
    if (end == std::string::npos)
        end = text.size();
    std::string grouped = text.substr(0, start);
    const std::size_t digits = end - start;
    for (std::size_t i = 0; i < digits; ++i) {
        if (i != 0 && (digits - i) % 3 == 0)
            grouped += ',';
        grouped += text[start + i];
    }
    return grouped + text.substr(end);
}

std::string AddMarks(const std::string& text, short flags) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string rest = negative ? text.substr(1) : text;
    std::string marked;
    if (flags & NUM_ABS) {
        // No mark at all.
    } else if (negative) {
        marked = (flags & NUM_TRIANGLE) ? "\x81\xA2" : "-";
    } else if ((flags & NUM_PLUS) && rest.find_first_of("123456789") != std::string::npos) {
        marked = "+";
    }
    if (flags & NUM_YEN)
        marked += '\x5C';
    return marked + rest;
}

std::string ToFullWidth(const std::string& text) {
    std::size_t i = 0;
    std::string wide;
    if (text.compare(0, 2, "\x81\xA2") == 0) {
        wide = "\x81\xA2";
        i = 2;
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            wide += '\x82';
            wide += static_cast<char>(0x4F + (c - '0'));
        } else if (c == '.') {
            wide += "\x81\x44";
        } else if (c == ',') {
            wide += "\x81\x43";
        } else if (c == '-') {
            wide += "\x81\x7C";
        } else if (c == '+') {
            wide += "\x81\x7B";
        } else if (c == '\x5C') {
            wide += "\x81\x8F";
        } else {
            wide += "?";  // GetString never gets here: the text holds only the bytes above
        }
    }
    return wide;
}

std::string Align(const std::string& text, short flags, int fieldWidth) {
    const int field = (flags & NUM_ZENKAKU) ? 2 * fieldWidth : fieldWidth;
    const int length = static_cast<int>(text.size());
    if (field >= 64 || length >= field)
        return text;
    const auto spaces = [](int count) { return std::string(static_cast<std::size_t>(count), ' '); };
    if (flags & NUM_LEFT)
        return text + spaces(field - length);
    if (flags & NUM_RIGHT)
        return spaces(field - length) + text;
    if (flags & NUM_CENTER) {
        const int before = (field - length) / 2;
        return spaces(before) + text + spaces(field - length - before);
    }
    return text;
}

int WidthOrNone(short width) {
    return width < -1 ? -1 : width;
}

}  // namespace

SlowDecimal RoundReference(const SlowDecimal& value, short flags, int decimalPosition,
                           int integerPosition) {
    int unitExponent = 0;
    RoundRule rule = RoundRule::kUnchanged;
    if (integerPosition > 0) {
        unitExponent = integerPosition;
        rule = RuleFor(flags, true);
    } else if (decimalPosition >= 0) {
        unitExponent = -decimalPosition;
        rule = RuleFor(flags, false);
    }
    const SlowDecimal magnitude = RoundMagnitude(value.Abs(), rule, unitExponent);
    return value.IsNegative() ? magnitude.Negated() : magnitude;
}

bool RenderRounds(const RenderArguments& args) {
    if (args.integerPos > 0)
        return true;
    return args.decimalWidth >= 0 && (args.flags & (NUM_FLOOR | NUM_ROUNDUP | NUM_ROUNDHALF));
}

bool RenderReference(const CLumoNumber& number, const RenderArguments& args, std::string& text) {
    const SlowDecimal value = NumberOf(number);
    const SlowDecimal shown = (args.flags & NUM_ABS) ? value.Abs() : value;
    if (number.m_llValue == 0 && number.m_nPlace < 0) {
        if (RenderRounds(args))
            return false;
        text = "0" +
               std::string(static_cast<std::size_t>(-static_cast<long long>(number.m_nPlace)), '0');
    } else {
        text = RoundReference(shown, args.flags, args.decimalWidth, args.integerPos).PlainText();
    }
    const int integerWidth = WidthOrNone(args.integerWidth);
    const int decimalWidth = WidthOrNone(args.decimalWidth);
    if (integerWidth != -1 || decimalWidth != -1)
        text = ApplyWidths(text, args.flags, integerWidth, decimalWidth);
    if (args.flags & NUM_COMMA)
        text = GroupDigits(text);
    text = AddMarks(text, args.flags);
    if (args.flags & NUM_ZENKAKU)
        text = ToFullWidth(text);
    if (args.fieldWidth != -1)
        text = Align(text, args.flags, args.fieldWidth);
    return true;
}

std::string Escape(const std::string& bytes) {
    std::string printable;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            printable += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            printable += hex;
        }
    }
    return printable;
}

std::string Describe(const CLumoNumber& number) {
    char text[96];
    std::snprintf(text, sizeof text, "{%lld at %d, flag %d}", number.m_llValue, number.m_nPlace,
                  number.m_nOverflow);
    return text;
}

}  // namespace detail
}  // namespace lumo
