// The rendering reference is an oracle independent of the library: its Shift_JIS lead byte
// test, UTF-8 continuation test and mark bytes are its own, not text/ShiftJisBytes.h or
// text/Utf8.h, so that a fault there cannot show in the library and in its check alike.
#include "Reference.h"

#include <algorithm>
#include <cstdio>

namespace lumo {
namespace detail {
namespace {

// Computes, by slow exact decimal arithmetic, the text a number should have for a given set of
// flags and widths. RenderReference builds it as a plain string in a fixed order: rounding,
// widths, commas, marks, full-width characters, alignment, each step taking the text the one
// before it left. RenderRunReference takes the same steps on RunText, where repeated digits stay a
// piece and a count, so that places near 2^31 need no string of that size. Both share
// RoundReference, the mark bytes and Align, so a change to one step usually has to be made in both
// renderers. The prefix functions give what remains of a text cut to a limited size, and the last
// two make values printable.
enum class RoundRule { kUnchanged, kTruncate, kUp, kHalf };

// The order of the tests is the precedence when several flags are set: up, then half, then
// truncation. Without any of them a decimal position leaves the value as it is, while an integer
// position still truncates.
RoundRule RuleFor(short flags, bool integerPosition) {
    if (flags & NUM_ROUNDUP)
        return RoundRule::kUp;
    if (flags & NUM_ROUNDHALF)
        return RoundRule::kHalf;
    if ((flags & NUM_FLOOR) || integerPosition)
        return RoundRule::kTruncate;
    return RoundRule::kUnchanged;
}

// Expects a value without sign, so rounding up means away from zero once the caller puts the sign
// back. The unit is 10^unitExponent: at -2, 12.345 splits into 12.34 kept and a rest of 0.005.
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
            // An exact multiple of the unit stays as it is; adding the unit regardless would turn
            // 1.20 into 1.21.
            return rest.IsZero() ? magnitude : kept + unit;
        case RoundRule::kHalf: {
            // Half a unit is 5 one place below it: for unitExponent -2 this is 5 at place 3, or
            // 0.005, and for 2 it is 5 at place -1, or 50. A rest equal to it rounds up, so 12.345
            // becomes 12.35.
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
    // The sign is set aside so that it takes up none of the integer width and zeros are filled in
    // after it.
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
    // Too many integer digits lose the high ones: 12345 at width 3 gives 345, and at width 0
    // nothing remains before the point. Past this test the width is at least the digit count, so
    // the fill count below cannot be negative.
    if (integerWidth != -1 && integerDigits > integerWidth) {
        text += integer.substr(static_cast<std::size_t>(integerDigits - integerWidth));
    } else {
        if (integerWidth != -1 && (flags & NUM_ZEROFILL))
            text.append(static_cast<std::size_t>(integerWidth - integerDigits), '0');
        text += integer;
    }
    // An existing point goes only at width 0, together with its whole fraction; a missing one is
    // added only when filling will put zeros after it.
    if ((hasPoint && decimalWidth != 0) || (!hasPoint && decimalWidth > 0 && (flags & NUM_DECFILL)))
        text += '.';
    // This cuts without rounding. Any rounding asked for by the flags has been done by
    // RoundReference before.
    if (decimalWidth != -1 && fractionDigits > decimalWidth) {
        text += fraction.substr(0, static_cast<std::size_t>(decimalWidth));
    } else {
        text += fraction;
        if (decimalWidth > 0 && (flags & NUM_DECFILL))
            text.append(static_cast<std::size_t>(decimalWidth - fractionDigits), '0');
    }
    return text;
}

// Groups only the digits between an optional minus and the point. A comma goes before a digit when
// the digits from it to the point are a multiple of three: in 1234567.5 that holds with 6 and 3
// left, giving 1,234,567.5.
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

// Replaces a leading minus by the mark the flags ask for, the triangle being two Shift_JIS bytes.
// It runs after the widths and commas, which look for a plain '-' at the start.
std::string AddMarks(const std::string& text, short flags) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string rest = negative ? text.substr(1) : text;
    std::string marked;
    if (flags & NUM_ABS) {
        // No mark at all.
    } else if (negative) {
        // The plus depends on the digits left after rounding and cutting, so a small positive
        // value shown as 0.00 gets none.
        marked = (flags & NUM_TRIANGLE) ? "\x81\xA2" : "-";
    } else if ((flags & NUM_PLUS) && rest.find_first_of("123456789") != std::string::npos) {
        marked = "+";
    }
    // The yen byte follows the sign, and is added under NUM_ABS as well.
    if (flags & NUM_YEN)
        marked += '\x5C';
    return marked + rest;
}

std::string ToFullWidth(const std::string& text) {
    std::size_t i = 0;
    std::string wide;
    // The triangle is already a two-byte character and can only stand first. It is copied whole,
    // since the loop would turn each of its bytes into a question mark.
    if (text.compare(0, 2, "\x81\xA2") == 0) {
        wide = "\x81\xA2";
        i = 2;
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            wide += '\x82';
            // The full-width digits are consecutive from 0x82 0x4F, so '7' becomes 0x82 0x56.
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
    // Lengths are counted in bytes, so the field doubles when characters take two bytes each. The
    // padding stays single-byte spaces.
    const int field = (flags & NUM_ZENKAKU) ? 2 * fieldWidth : fieldWidth;
    const int length = static_cast<int>(text.size());
    // A field of 64 bytes or more is ignored rather than shortened, and a text that fills its
    // field is never cut. A negative field also ends here.
    if (field >= 64 || length >= field)
        return text;
    const auto spaces = [](int count) { return std::string(static_cast<std::size_t>(count), ' '); };
    if (flags & NUM_LEFT)
        return text + spaces(field - length);
    if (flags & NUM_RIGHT)
        return spaces(field - length) + text;
    if (flags & NUM_CENTER) {
        // An odd space goes to the right: 7 spare bytes become 3 before and 4 after.
        const int before = (field - length) / 2;
        return spaces(before) + text + spaces(field - length - before);
    }
    return text;
}

// Folds every negative width into -1, so that callers need to test for one value only.
int WidthOrNone(short width) {
    return width < -1 ? -1 : width;
}

}  // namespace

// A positive integerPosition wins over decimalPosition and rounds at that power of ten: -1250 at
// position 2 with NUM_ROUNDHALF becomes -1300. With neither position usable the value passes
// through unchanged. The magnitude is rounded and the sign restored after it, so both signs round
// alike.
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

// Tells whether rounding is requested at all. Both renderers use it to decline a zero with a
// negative place, for which they otherwise write out the extra zeros.
bool RenderRounds(const RenderArguments& args) {
    if (args.integerPos > 0)
        return true;
    return args.decimalWidth >= 0 && (args.flags & (NUM_FLOOR | NUM_ROUNDUP | NUM_ROUNDHALF));
}

// Returns false, leaving text untouched, when the reference has no answer: a zero with a negative
// place that is also to be rounded. Callers must check the result before comparing.
bool RenderReference(const CLumoNumber& number, const RenderArguments& args, std::string& text) {
    const SlowDecimal value = NumberOf(number);
    const SlowDecimal shown = (args.flags & NUM_ABS) ? value.Abs() : value;
    if (number.m_llValue == 0 && number.m_nPlace < 0) {
        if (RenderRounds(args))
            return false;
        // Zero at place -3 is shown as 0000. The place is widened before it is negated because the
        // negative of the smallest int does not fit an int.
        text = "0" +
               std::string(static_cast<std::size_t>(-static_cast<long long>(number.m_nPlace)), '0');
    } else {
        text = RoundReference(shown, args.flags, args.decimalWidth, args.integerPos).PlainText();
    }
    const int integerWidth = WidthOrNone(args.integerWidth);
    const int decimalWidth = WidthOrNone(args.decimalWidth);
    if (integerWidth != -1 || decimalWidth != -1)
        text = ApplyWidths(text, args.flags, integerWidth, decimalWidth);
    // Commas come after the widths so that filled zeros are grouped too: 1234 filled to seven
    // digits reads 0,001,234.
    if (args.flags & NUM_COMMA)
        text = GroupDigits(text);
    text = AddMarks(text, args.flags);
    if (args.flags & NUM_ZENKAKU)
        text = ToFullWidth(text);
    // Alignment must come last, as it measures the final bytes, marks and full-width characters
    // included.
    if (args.fieldWidth != -1)
        text = Align(text, args.flags, args.fieldWidth);
    return true;
}

namespace {

// The integer and fraction digits of a number, as runs: 7 at place -2^31 is "7" and a run of
// 2^31 zeros; 7 at place 2^31 is the integer "0" and the fraction of 2^31 - 1 zeros and "7".
void SplitDigits(const SlowDecimal& number, RunText& integer, RunText& fraction) {
    if (number.IsZero()) {
        integer.Append("0");
        return;
    }
    const std::string digits = number.DigitText();
    const auto count = static_cast<long long>(digits.size());
    const long long place = number.MinimalPlace();
    // A number below one has no integer digits of its own but still shows a 0. In the last branch
    // place is therefore less than the digit count: 1234 at place 2 splits into 12 and 34.
    if (number.LeadingExponent() < 0) {
        integer.Append("0");
    } else if (place <= 0) {
        integer.Append(digits);
        integer.Repeat("0", static_cast<unsigned long long>(-place));
    } else {
        integer.Append(digits.substr(0, static_cast<std::size_t>(count - place)));
    }
    // Digits that start after the point need leading zeros: 12 at place 4 gives two zeros and 12,
    // for 0.0012.
    if (place > 0 && place >= count) {
        fraction.Repeat("0", static_cast<unsigned long long>(place - count));
        fraction.Append(digits);
    } else if (place > 0) {
        fraction.Append(digits.substr(static_cast<std::size_t>(count - place)));
    }
}

// Commas between groups of three digits, counted from the right; a long run of single digits
// becomes runs of "," and three digits.
RunText GroupRuns(const RunText& digits) {
    const unsigned long long total = digits.Length();
    unsigned long long done = 0;
    RunText grouped;
    std::string pending;
    // Uses the count of digits still to come, total less done, to place commas, so done must
    // advance with every digit, including those added as whole groups below.
    const auto emit = [&](char digit) {
        if (done != 0 && (total - done) % 3 == 0)
            pending += ',';
        pending += digit;
        ++done;
    };
    for (const RunText::Run& run : digits.Runs()) {
        if (run.piece.size() != 1 || run.count < 16) {
            for (unsigned long long k = 0; k < run.count; ++k) {
                for (const char c : run.piece)
                    emit(c);
            }
            continue;
        }
        unsigned long long left = run.count;
        // Emits single digits up to the next group boundary. For 7 followed by 20 zeros, two zeros
        // complete 700, and the other 18 become six runs of a comma and three zeros.
        while (left > 0 && (done == 0 || (total - done) % 3 != 0)) {
            emit(run.piece[0]);
            --left;
        }
        // The digits collected so far must go in before the repeated groups, or the order would be
        // lost.
        grouped.Append(pending);
        pending.clear();
        grouped.Repeat("," + std::string(3, run.piece[0]), left / 3);
        done += left / 3 * 3;
        for (left %= 3; left > 0; --left)
            emit(run.piece[0]);
    }
    grouped.Append(pending);
    return grouped;
}

// Unlike ToFullWidth, finds the triangle at any position in the piece and keeps its two bytes
// together.
std::string FullWidthPiece(const std::string& piece) {
    std::string wide;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (piece.compare(i, 2, "\x81\xA2") == 0) {
            wide += "\x81\xA2";
            ++i;
        } else {
            wide += ToFullWidth(std::string(1, piece[i]));
        }
    }
    return wide;
}

}  // namespace

// Follows RenderReference step by step and declines the same input, but carries the sign and the
// point in variables beside the two digit runs until the text is put together.
bool RenderRunReference(const CLumoNumber& number, const RenderArguments& args, RunText& text) {
    RunText integer;
    RunText fraction;
    bool negative = false;
    if (number.m_llValue == 0 && number.m_nPlace < 0) {
        if (RenderRounds(args))
            return false;
        integer.Append("0");
        integer.Repeat("0",
                       static_cast<unsigned long long>(-static_cast<long long>(number.m_nPlace)));
    } else {
        const SlowDecimal value = NumberOf(number);
        const SlowDecimal shown = (args.flags & NUM_ABS) ? value.Abs() : value;
        const SlowDecimal rounded =
            RoundReference(shown, args.flags, args.decimalWidth, args.integerPos);
        negative = rounded.IsNegative();
        SplitDigits(rounded, integer, fraction);
    }

    bool point = !fraction.Empty();
    const int integerWidth = WidthOrNone(args.integerWidth);
    const int decimalWidth = WidthOrNone(args.decimalWidth);
    if (integerWidth != -1 || decimalWidth != -1) {
        const unsigned long long integerDigits = integer.Length();
        const unsigned long long fractionDigits = fraction.Length();
        // A width of -1 turns into a huge unsigned number here, so each use of the limits must
        // stay behind a test of the signed width.
        const auto integerLimit = static_cast<unsigned long long>(integerWidth);
        const auto decimalLimit = static_cast<unsigned long long>(decimalWidth);
        RunText cutInteger;
        if (integerWidth != -1 && integerDigits > integerLimit) {
            cutInteger.Append(integer.Suffix(integerLimit));
        } else {
            if (integerWidth != -1 && (args.flags & NUM_ZEROFILL))
                cutInteger.Repeat("0", integerLimit - integerDigits);
            cutInteger.Append(integer);
        }
        // Reads the old value of point on both sides, so it has to be settled in one assignment.
        point = (point && decimalWidth != 0) ||
                (!point && decimalWidth > 0 && (args.flags & NUM_DECFILL));
        RunText cutFraction;
        if (decimalWidth != -1 && fractionDigits > decimalLimit) {
            cutFraction.Append(fraction.Prefix(decimalLimit));
        } else {
            cutFraction.Append(fraction);
            if (decimalWidth > 0 && (args.flags & NUM_DECFILL))
                cutFraction.Repeat("0", decimalLimit - fractionDigits);
        }
        integer = cutInteger;
        fraction = cutFraction;
    }
    if (args.flags & NUM_COMMA)
        integer = GroupRuns(integer);

    std::string marks;
    const auto nonZero = [](char c) { return c >= '1' && c <= '9'; };
    if (args.flags & NUM_ABS) {
        // No mark at all.
    } else if (negative) {
        marks = (args.flags & NUM_TRIANGLE) ? "\x81\xA2" : "-";
    } else if ((args.flags & NUM_PLUS) && (integer.Any(nonZero) || fraction.Any(nonZero))) {
        marks = "+";
    }
    if (args.flags & NUM_YEN)
        marks += '\x5C';

    RunText whole(marks);
    whole.Append(integer);
    if (point)
        whole.Append(".");
    whole.Append(fraction);
    if (args.flags & NUM_ZENKAKU)
        whole = whole.Mapped(FullWidthPiece);

    if (args.fieldWidth != -1) {
        const int field = (args.flags & NUM_ZENKAKU) ? 2 * args.fieldWidth : args.fieldWidth;
        // Only a text shorter than a field under 64 needs padding, so the first 64 bytes hold all
        // of it and can be handed to Align. Clamping at 0 keeps a negative field from becoming a
        // huge unsigned length.
        if (field < 64 && whole.Length() < static_cast<unsigned long long>(std::max(field, 0)))
            whole = RunText(Align(whole.Prefix(64), args.flags, args.fieldWidth));
    }
    text = whole;
    return true;
}

// Returns the whole Shift_JIS characters that fit in size - 1 bytes, walking from the start
// because a trail byte can look like a lead byte. For 82 50 82 51 and size 4 the second character
// would end at 4, past 3, so two bytes remain. Here length is that of the full text, and head must
// hold the bytes walked over, or at() throws.
std::string WholeCharacterPrefix(const std::string& head, unsigned long long length,
                                 std::size_t size) {
    std::size_t prefix = 0;
    while (size > 0 && prefix < length && prefix < size - 1) {
        const auto byte = static_cast<unsigned char>(head.at(prefix));
        const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        // A lead byte at the very end of the text has no trail byte, so the step is held to
        // length.
        const unsigned long long next =
            std::min<unsigned long long>(prefix + (lead ? 2U : 1U), length);
        if (next > size - 1)
            break;
        prefix = static_cast<std::size_t>(next);
    }
    return head.substr(0, prefix);
}

// Like WholeCharacterPrefix for UTF-8, but it can start at the cut and step back, since
// continuation bytes are recognisable by themselves.
std::string WholeUtf8Prefix(const std::string& head, unsigned long long length, std::size_t size) {
    if (size == 0)
        return "";
    if (length <= size - 1)
        return head.substr(0, static_cast<std::size_t>(length));
    std::size_t prefix = size - 1;
    // Looks at the first byte left out: while that is a continuation byte, the cut is inside a
    // character. With two three-byte characters and size 6 it moves from 5 to 3. When the text is
    // too long, head must therefore reach one byte beyond size - 1.
    while (prefix > 0 && (static_cast<unsigned char>(head.at(prefix)) & 0xC0) == 0x80)
        --prefix;
    return head.substr(0, prefix);
}

std::string Escape(const std::string& bytes) {
    std::string printable;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped as well, so that a literal \x41 in the input cannot be mistaken
        // for an escaped byte.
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

// Shows the raw members instead of a rendered number, so 12.34 held as 1234 at place 2 prints as
// {1234 at 2, flag 0}.
std::string Describe(const CLumoNumber& number) {
    char text[96];
    std::snprintf(text, sizeof text, "{%lld at %d, flag %d}", number.m_llValue, number.m_nPlace,
                  number.m_nOverflow);
    return text;
}

}  // namespace detail
}  // namespace lumo
