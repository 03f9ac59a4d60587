// The rendering pipeline in one pass: the layout of the text (digits, fills, grouping, marks,
// full-width conversion, field) is decided from lengths alone, then every character is
// written once, front to back, into a bounded output. It takes every text; GetString uses it
// for those that the faster renderers (DirectRender.h) decline.
#include "format/OnePassRender.h"

#include <stdexcept>

#include "core/LumoInternal.h"
#include "core/PowersOfTen.h"
#include "format/RenderPieces.h"

namespace lumo {
namespace detail {

namespace {

// The digits of the text as _ConvertChar lays them out: the integer part is `integerDigits`
// taken from the magnitude's digits followed by `tailZeros` zeros ("0" alone is one tail
// zero); the fraction is `leadZeros` zeros followed by the remaining digits.
struct Layout {
    char digits[24];
    long long count;
    long long integerDigits;
    long long tailZeros;
    long long leadZeros;
    bool hasPoint;
    long long integerLength() const { return integerDigits + tailZeros; }
    long long fractionLength() const { return leadZeros + count - integerDigits; }
};

// Writes the decimal digits of magnitude to digits[0..count).
void WriteDigits(unsigned long long magnitude, int count, char* digits) {
    char* p = digits + count;
    while (magnitude >= 100) {
        const unsigned pair = static_cast<unsigned>(magnitude % 100) * 2;
        magnitude /= 100;
        *--p = kDigitPairs[pair + 1];
        *--p = kDigitPairs[pair];
    }
    if (magnitude >= 10) {
        const unsigned pair = static_cast<unsigned>(magnitude) * 2;
        *--p = kDigitPairs[pair + 1];
        *--p = kDigitPairs[pair];
    } else {
        *--p = static_cast<char>('0' + magnitude);
    }
}

void LayOut(unsigned long long magnitude, long long place, Layout& layout) {
    const int count = DigitCount(magnitude);
    WriteDigits(magnitude, count, layout.digits);
    layout.count = count;
    if (place <= 0) {
        layout.integerDigits = count;
        layout.tailZeros = -place;
        layout.leadZeros = 0;
        layout.hasPoint = false;
    } else if (count <= place) {
        layout.integerDigits = 0;
        layout.tailZeros = 1;
        layout.leadZeros = place - count;
        layout.hasPoint = true;
    } else {
        layout.integerDigits = count - place;
        layout.tailZeros = 0;
        layout.leadZeros = 0;
        layout.hasPoint = true;
    }
}

// A digit 1 to 9 among those shown: the magnitude's digits that the integer cut and the
// fraction cut leave (fills and padding zeros are zeros).
bool ShowsNonZeroDigit(const Layout& layout, long long integerSkip, long long fractionShown) {
    const long long first = integerSkip < layout.integerDigits ? integerSkip : layout.integerDigits;
    const long long fractionDigits =
        fractionShown > layout.leadZeros ? fractionShown - layout.leadZeros : 0;
    const long long last = layout.integerDigits + fractionDigits;
    for (long long i = first; i < last; ++i) {
        if (layout.digits[i] != '0') {
            return true;
        }
    }
    return false;
}

// The text's characters, written front to back into at most `room` bytes. Each narrow
// character becomes its full-width form when `wide`; a character that does not fit whole
// ends the writing, so that what is written is always a prefix of whole characters. Every
// character is counted, written or not; runs are counted without a loop once the output is
// full.
class BoundedWriter {
public:
    BoundedWriter(char* out, unsigned long long room, bool wide)
        : out_(out), room_(room), wide_(wide) {}

    bool full() const { return full_; }
    unsigned long long length() const { return length_; }
    unsigned long long written() const { return written_; }

    // A narrow character of the text body (widened when the text is full-width).
    void PutNarrow(char c) {
        if (!wide_) {
            PutBytes(&c, 1);
            return;
        }
        const unsigned code = FullWidthForm(static_cast<unsigned char>(c));
        const char pair[2] = {static_cast<char>(static_cast<unsigned char>(code >> 8)),
                              static_cast<char>(static_cast<unsigned char>(code & 0xFFu))};
        PutBytes(pair, 2);
    }

    // `count` copies of a narrow character.
    void PutNarrowRun(char c, unsigned long long count) {
        const unsigned long long size = wide_ ? 2 : 1;
        unsigned long long i = 0;
        for (; i < count && !full_; ++i) {
            PutNarrow(c);
        }
        length_ += (count - i) * size;
    }

    // Bytes as they are: one character (the triangle), or padding spaces one byte each.
    void PutBytes(const char* bytes, unsigned long long size) {
        length_ += size;
        if (full_) {
            return;
        }
        if (size > room_ - written_) {
            full_ = true;
            return;
        }
        for (unsigned long long i = 0; i < size; ++i) {
            out_[written_ + i] = bytes[i];
        }
        written_ += size;
    }

    void PutSpaces(unsigned long long count) {
        unsigned long long i = 0;
        for (; i < count && !full_; ++i) {
            PutBytes(" ", 1);
        }
        length_ += count - i;
    }

    // `count` narrow characters that will not be written: the output is full.
    void Skip(unsigned long long count) { length_ += count * (wide_ ? 2 : 1); }

private:
    char* out_;
    unsigned long long room_;
    unsigned long long written_ = 0;
    unsigned long long length_ = 0;
    bool wide_;
    bool full_ = false;
};

// Every part of the text, worked out from the record and the options before anything is
// written.
struct TextPlan {
    Layout layout;
    long long integerSkip;  // integer characters cut by the integer width
    long long integerFill;  // zeros of NUM_ZEROFILL in front
    long long region;       // integer characters shown, fill included
    bool group;
    long long commas;
    FractionShown fraction;
    Marks marks;
    bool fullWidth;
    long long textLength;  // bytes, full-width conversion included, padding excluded
    FieldPadding padding;
};

void PlanText(const CLumoNumber& number, short flags, short fieldWidth, short integerWidth,
              short decimalWidth, TextPlan& plan) {
    // _ConvertChar: the magnitude without its fractional zeros.
    unsigned long long magnitude = Magnitude(number.m_llValue);
    long long place = number.m_nPlace;
    DropFractionalZeros(magnitude, place);
    Layout& layout = plan.layout;
    LayOut(magnitude, place, layout);

    // _StringEditSupplement: what is kept of each part and what is filled.
    plan.fraction = ShowFraction(flags, decimalWidth, layout.hasPoint, layout.fractionLength());
    plan.integerSkip = 0;
    plan.integerFill = 0;
    if (integerWidth >= 0) {
        if (layout.integerLength() > integerWidth) {
            plan.integerSkip = layout.integerLength() - integerWidth;
        } else if ((flags & NUM_ZEROFILL) != 0) {
            plan.integerFill = integerWidth - layout.integerLength();
        }
    }
    plan.region = plan.integerFill + layout.integerLength() - plan.integerSkip;
    plan.group = (flags & NUM_COMMA) != 0;
    plan.commas = plan.group && plan.region > 3 ? (plan.region - 1) / 3 : 0;
    const long long body = plan.region + plan.commas + (plan.fraction.hasPoint ? 1 : 0) +
                           plan.fraction.shown + plan.fraction.fill;

    // _StringEditAddSign: NUM_ABS shows no mark (and drops the '-' of -2^63). NUM_PLUS needs
    // a digit 1 to 9 among those shown.
    const bool negative = number.m_llValue < 0;
    const bool plus = !negative && (flags & (NUM_ABS | NUM_PLUS)) == NUM_PLUS &&
                      ShowsNonZeroDigit(layout, plan.integerSkip, plan.fraction.shown);
    plan.marks = MarksFor(flags, negative, plus);
    const long long narrowLength = plan.marks.length + body;

    // _StringEditHanToZen doubles every byte but the triangle's two; _StringEditPosition
    // then pads with spaces.
    plan.fullWidth = (flags & NUM_ZENKAKU) != 0;
    plan.textLength =
        plan.fullWidth ? 2 * narrowLength - (plan.marks.triangle ? 2 : 0) : narrowLength;
    plan.padding = PadToField(flags, fieldWidth, plan.fullWidth, plan.textLength);
}

// Character i (0-based) of the integer region: the fill zeros, then the integer part from
// integerSkip on (its digits, then its tail zeros).
char IntegerCharacter(const TextPlan& plan, long long i) {
    if (i < plan.integerFill) {
        return '0';
    }
    const long long k = plan.integerSkip + (i - plan.integerFill);
    return k < plan.layout.integerDigits ? plan.layout.digits[k] : '0';
}

void WriteText(const TextPlan& plan, BoundedWriter& out) {
    out.PutSpaces(static_cast<unsigned long long>(plan.padding.before));
    const Marks& marks = plan.marks;
    const char* mark = marks.bytes + 4 - marks.length;
    if (marks.triangle) {
        out.PutBytes(mark, 2);  // the triangle stays as it is, full width or not
        mark += 2;
    }
    for (; mark != marks.bytes + 4; ++mark) {
        out.PutNarrow(*mark);
    }

    // The integer region, with a comma before every group of three counted from its end.
    const long long region = plan.region;
    long long i = 0;
    for (; i < region && !out.full(); ++i) {
        if (plan.group && i > 0 && (region - i) % 3 == 0) {
            out.PutNarrow(',');
        }
        out.PutNarrow(IntegerCharacter(plan, i));
    }
    if (i < region) {
        // Full: the characters left, and the commas before them.
        const long long from = i > 1 ? i : 1;
        const long long commas = plan.group && region > from ? (region - from) / 3 : 0;
        out.Skip(static_cast<unsigned long long>(region - i + commas));
    }

    const FractionShown& fraction = plan.fraction;
    if (fraction.hasPoint) {
        out.PutNarrow('.');
        const Layout& layout = plan.layout;
        const long long zeros =
            fraction.shown < layout.leadZeros ? fraction.shown : layout.leadZeros;
        out.PutNarrowRun('0', static_cast<unsigned long long>(zeros));
        for (long long f = zeros; f < fraction.shown; ++f) {
            out.PutNarrow(layout.digits[layout.integerDigits + f - layout.leadZeros]);
        }
        out.PutNarrowRun('0', static_cast<unsigned long long>(fraction.fill));
    }
    out.PutSpaces(static_cast<unsigned long long>(plan.padding.after));
}

}  // namespace

std::string RenderText(const CLumoNumber& number, short flags, short fieldWidth, short integerWidth,
                       short decimalWidth) {
    TextPlan plan;
    PlanText(number, flags, fieldWidth, integerWidth, decimalWidth, plan);
    const long long total = plan.padding.before + plan.textLength + plan.padding.after;
    std::string text;
    if (static_cast<unsigned long long>(total) > text.max_size()) {
        // Only where size_t has 32 bits: what std::string itself does for a size too large.
        throw std::length_error("LumoNumber: rendered text longer than a string can hold");
    }
    text.assign(static_cast<std::size_t>(total), '\0');
    BoundedWriter out(&text[0], static_cast<unsigned long long>(total), plan.fullWidth);
    WriteText(plan, out);
    return text;
}

unsigned long long RenderTextPrefix(const CLumoNumber& number, short flags, short fieldWidth,
                                    short integerWidth, short decimalWidth, char* out,
                                    std::size_t room, std::size_t& written) {
    TextPlan plan;
    PlanText(number, flags, fieldWidth, integerWidth, decimalWidth, plan);
    BoundedWriter writer(out, room, plan.fullWidth);
    WriteText(plan, writer);
    written = static_cast<std::size_t>(writer.written());
    return writer.length();
}

}  // namespace detail
}  // namespace lumo
