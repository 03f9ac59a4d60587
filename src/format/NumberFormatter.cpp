// NumberFormatter: a number rendered with a set of format options, GetString (or ToKanji) and
// the steps around it that every front end takes.
#include <climits>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "LumoNumberFormat.h"
#include "core/NoInline.h"
#include "text/ShiftJisBytes.h"
#include "text/Utf8.h"

namespace {

constexpr short kRoundingBits = NUM_FLOOR | NUM_ROUNDUP | NUM_ROUNDHALF;
constexpr short kAlignmentBits = NUM_LEFT | NUM_RIGHT | NUM_CENTER;
// GetString pads fields below this many bytes and leaves wider ones as they are.
constexpr int kLibraryFieldLimit = 64;
constexpr short kMaxCount = 32767;

// Integer digits of the value, leading zeros not counted: 12345.67 -> 5, 0.5 -> 0, 7 at place
// -3 -> 4.
long long IntegerDigits(const CLumoNumber& value) {
    const long long raw = value.m_llValue;
    unsigned long long magnitude = raw < 0 ? 0ULL - static_cast<unsigned long long>(raw)
                                           : static_cast<unsigned long long>(raw);
    long long extra = 0;
    if (value.m_nPlace <= 0) {
        extra = -static_cast<long long>(value.m_nPlace);
    } else {
        for (int i = 0; i < value.m_nPlace && magnitude != 0; ++i) {
            magnitude /= 10;
        }
    }
    if (magnitude == 0) {
        return 0;
    }
    long long digits = 0;
    for (; magnitude != 0; magnitude /= 10) {
        ++digits;
    }
    return digits + extra;
}

// False when rounding the value cannot reach the 18-digit limit: an integer part below 10^17
// rounded at a decimal position or at 10^16 or below stays at or below 10^17.
bool MayReachLimit(const CLumoNumber& value, short integerPosition) {
    constexpr long long kBelowLimit = 100000000000000000LL;  // 10^17
    return integerPosition > 16 || value.m_nPlace < 0 || value.m_llValue >= kBelowLimit ||
           value.m_llValue <= -kBelowLimit;
}

// ▲ in place of the △ that the library writes for a negative value.
void BlackenTriangle(std::string& out, std::size_t start) {
    for (std::size_t i = start; i + 1 < out.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(out[i]);
        if (out[i] == lumo::detail::kWhiteTriangle.lead &&
            out[i + 1] == lumo::detail::kWhiteTriangle.trail) {
            out[i + 1] = lumo::detail::kBlackTriangle.trail;
            return;
        }
        if (lumo::detail::IsShiftJisLeadByte(byte)) {
            ++i;
        }
    }
}

// Whether the Shift_JIS text shows a digit other than 0, half-width or full-width (0x8250..
// 0x8258 are １ to ９).
bool ShowsNonZeroDigit(const std::string& text, std::size_t start) {
    for (std::size_t i = start; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte >= '1' && byte <= '9') {
            return true;
        }
        if (lumo::detail::IsShiftJisLeadByte(byte) && i + 1 < text.size()) {
            const unsigned char trail = static_cast<unsigned char>(text[i + 1]);
            if (byte == 0x82 && trail >= 0x50 && trail <= 0x58) {
                return true;
            }
            ++i;
        }
    }
    return false;
}

// Whether the text reads differently in UTF-8: a byte beyond ASCII, or the yen mark 0x5C.
bool NeedsUtf8Form(const char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80 || text[i] == lumo::detail::kYenByte) {
            return true;
        }
    }
    return false;
}

// The longest prefix of whole UTF-8 characters of at most limit bytes.
std::size_t WholeUtf8Prefix(const char* text, std::size_t length, std::size_t limit) {
    if (length <= limit) {
        return length;
    }
    std::size_t prefix = limit;
    while (prefix > 0 &&
           lumo::detail::IsUtf8Continuation(static_cast<unsigned char>(text[prefix]))) {
        --prefix;
    }
    return prefix;
}

// The buffer form of the texts that GetString alone does not make: the text, then its longest
// prefix of whole characters. Out of line, so that the common path stays short.
LUMONUMBER_NOINLINE std::size_t FormatThroughString(const lumo::NumberFormatter& formatter,
                                                    const CLumoNumber& value, char* buffer,
                                                    std::size_t size, lumo::FormatNotes& notes) {
    const std::string text = formatter.Format(value, notes);
    if (buffer == nullptr) {
        size = 0;
    }
    if (size > 0) {
        const std::size_t room = size - 1;
        const std::size_t written =
            !notes.ok() ? 0
            : formatter.options().encoding == lumo::TextEncoding::kShiftJis
                ? lumo::detail::WholeCharacterPrefix(text.data(), text.size(), room)
                : WholeUtf8Prefix(text.data(), text.size(), room);
        if (written > 0) {
            std::memcpy(buffer, text.data(), written);
        }
        buffer[written] = '\0';
    }
    return notes.ok() ? text.size() : 0;
}

}  // namespace

namespace lumo {

// The private steps below are defined inline: the class is exported, and calls to its
// out-of-line members could not be inlined into one another.

NumberFormatter::NumberFormatter(const FormatOptions& options) : options_(options) {
    const struct {
        bool on;
        short flag;
    } switches[] = {
        {options.abs, NUM_ABS},           {options.zeroFill, NUM_ZEROFILL},
        {options.decFill, NUM_DECFILL},   {options.left, NUM_LEFT},
        {options.right, NUM_RIGHT},       {options.center, NUM_CENTER},
        {options.comma, NUM_COMMA},       {options.yen, NUM_YEN},
        {options.plus, NUM_PLUS},         {options.fullWidth, NUM_ZENKAKU},
        {options.triangle, NUM_TRIANGLE},
    };
    int word = options.flags;
    for (const auto& option : switches) {
        word |= option.on ? option.flag : 0;
    }
    switch (options.round) {
        case RoundingMode::kFloor:
            word |= NUM_FLOOR;
            break;
        case RoundingMode::kUp:
            word |= NUM_ROUNDUP;
            break;
        case RoundingMode::kHalf:
            word |= NUM_ROUNDHALF;
            break;
        case RoundingMode::kNone:
            break;
    }
    if (options.width >= 0) {
        // A width alone right-aligns, as printf does.
        if ((word & kAlignmentBits) == 0) {
            word |= NUM_RIGHT;
        }
        const bool doubled = !options.kanji && (word & NUM_ZENKAKU) != 0;
        const int fieldBytes = doubled ? 2 * options.width : options.width;
        if (options.kanji || fieldBytes >= kLibraryFieldLimit) {
            paddedField_ = fieldBytes;
        }
    }
    // The flag word is 16 bits wide; the top bit makes it negative as a short.
    flags_ = static_cast<short>(word >= 0x8000 ? word - 0x10000 : word);
    rounding_ = (flags_ & kRoundingBits) != 0;
    libraryFieldWidth_ = paddedField_ >= 0 ? static_cast<short>(-1) : options.width;
    // The decimal width: the one of the options, or the decimals the value was written with
    // (and NUM_DECFILL to keep its trailing zeros), or 0 to round to whole units.
    const bool noPosition = options.decimals < 0 && options.intPosition == 0;
    decimals_ = noPosition && rounding_ ? static_cast<short>(0) : options.decimals;
    writtenDecimals_ = noPosition && !rounding_ && !options.trim && !options.kanji;
    watched_ = options.intDigits >= 0 || rounding_ || options.intPosition > 0;
    asciiOnly_ = !options.kanji && (flags_ & (NUM_YEN | NUM_TRIANGLE | NUM_ZENKAKU)) == 0;
    direct_ = !options.kanji && paddedField_ < 0 &&
              options.triangleStyle == TriangleStyle::kWhite && !options.noNegativeZero &&
              (options.encoding == TextEncoding::kShiftJis || asciiOnly_);
}

inline CLumoNumber NumberFormatter::Shown(const CLumoNumber& value) const {
    CLumoNumber shown = value;
    const int unit = static_cast<int>(options_.unit);
    if (unit != 0 && shown.m_nPlace <= INT_MAX - unit) {
        shown.m_nPlace += unit;
    }
    if ((flags_ & NUM_ABS) != 0 && options_.kanji && shown.m_llValue < 0) {
        shown = -shown;
    }
    return shown;
}

// The decimal width GetString is given for this value.
inline short NumberFormatter::Decimals(const CLumoNumber& shown, short& flags) const {
    if (writtenDecimals_ && shown.m_nPlace > 0 && shown.m_nPlace <= kMaxCount) {
        flags = static_cast<short>(flags | NUM_DECFILL);
        return static_cast<short>(shown.m_nPlace);
    }
    return decimals_;
}

// GetString rounds a copy and does not tell; Round on a copy of our own does, at the same
// position: the integer position first, else the decimal width with a rounding bit.
inline void NumberFormatter::Note(const CLumoNumber& shown, short flags, short decimals,
                                  FormatNotes& notes) const {
    const short position = options_.intPosition;
    if (options_.intDigits < 0 && shown.m_nOverflow == 0 &&
        !((rounding_ || position > 0) && MayReachLimit(shown, position))) {
        return;
    }
    CLumoNumber rounded = shown;
    if (position > 0) {
        rounded.Round(flags, position);
    } else if (decimals >= 0 && rounding_) {
        rounded.Round(flags, static_cast<short>(-decimals));
    }
    notes.overflow = rounded.IsOverflow() != 0;
    notes.digitsCut = options_.intDigits >= 0 && IntegerDigits(rounded) > options_.intDigits;
}

inline bool NumberFormatter::RenderKanji(const CLumoNumber& shown, short flags, short decimals,
                                         std::string& out, FormatNotes& notes) const {
    short kanjiFlags = static_cast<short>(flags & (kRoundingBits | NUM_TRIANGLE));
    short kanjiPosition = options_.intPosition;
    if (kanjiPosition == 0 && decimals >= 0) {
        kanjiPosition = static_cast<short>(-decimals);
        if (!rounding_) {
            kanjiFlags = static_cast<short>(kanjiFlags | NUM_FLOOR);  // decimals alone cut
        }
    }
    // ToKanji rounds the value itself, so a zero never has a sign: noNegativeZero has nothing
    // to do here.
    KanjiResult kanji = ToKanji(shown, options_.kanjiStyle, kanjiFlags, kanjiPosition);
    if (!kanji.ok()) {
        notes.kanjiError = kanji.error;
        return false;
    }
    out += kanji.text;
    return true;
}

// The steps after the library's text: ▲, the padding of wide fields, the encoding.
inline void NumberFormatter::Finish(std::string& out, std::size_t start) const {
    if (options_.triangleStyle == TriangleStyle::kBlack) {
        BlackenTriangle(out, start);
    }
    const std::size_t length = out.size() - start;
    if (paddedField_ >= 0 && length < static_cast<std::size_t>(paddedField_)) {
        // As GetString places a text in narrower fields: an odd surplus puts the extra space
        // after a centred text.
        const std::size_t surplus = static_cast<std::size_t>(paddedField_) - length;
        std::size_t before = surplus / 2;
        if ((flags_ & NUM_LEFT) != 0) {
            before = 0;
        } else if ((flags_ & NUM_RIGHT) != 0) {
            before = surplus;
        }
        out.insert(start, before, ' ');
        out.append(surplus - before, ' ');
    }
    if (options_.encoding == TextEncoding::kUtf8 && !asciiOnly_ &&
        NeedsUtf8Form(out.data() + start, out.size() - start)) {
        const std::string sjis = out.substr(start);
        out.resize(start);
        AppendShiftJisAsUtf8(sjis, out);
    }
}

inline bool NumberFormatter::Render(const CLumoNumber& value, std::string& out,
                                    FormatNotes& notes) const {
    const CLumoNumber shown = Shown(value);
    short flags = flags_;
    const short decimals = Decimals(shown, flags);
    Note(shown, flags, decimals, notes);
    const std::size_t start = out.size();
    if (options_.kanji) {
        if (!RenderKanji(shown, flags, decimals, out, notes)) {
            return false;
        }
    } else {
        out += shown.GetString(flags, libraryFieldWidth_, options_.intDigits, decimals,
                               options_.intPosition);
        if (options_.noNegativeZero && shown.m_llValue < 0 && (flags & NUM_ABS) == 0 &&
            !ShowsNonZeroDigit(out, start)) {
            // Rounding is symmetric about zero: the magnitude shows the same digits.
            out.resize(start);
            out += (-shown).GetString(flags, libraryFieldWidth_, options_.intDigits, decimals,
                                      options_.intPosition);
        }
    }
    Finish(out, start);
    return true;
}

FormatNotes NumberFormatter::Append(const CLumoNumber& value, std::string& out) const {
    FormatNotes notes;
    Render(value, out, notes);
    return notes;
}

std::string NumberFormatter::Format(const CLumoNumber& value, FormatNotes& notes) const {
    std::string text;
    notes = FormatNotes();
    Render(value, text, notes);
    return text;
}

std::size_t NumberFormatter::FormatInBuffer(const CLumoNumber& value, char* buffer,
                                            std::size_t size, FormatNotes& notes) const {
    if (!direct_) {
        return FormatThroughString(*this, value, buffer, size, notes);
    }
    // GetString's own text is the result, with a unit or a note to make.
    CLumoNumber shown = value;
    const int unit = static_cast<int>(options_.unit);
    if (unit != 0 && shown.m_nPlace <= INT_MAX - unit) {
        shown.m_nPlace += unit;
    }
    short flags = flags_;
    short decimals = decimals_;
    if (writtenDecimals_ && shown.m_nPlace > 0 && shown.m_nPlace <= kMaxCount) {
        flags = static_cast<short>(flags | NUM_DECFILL);
        decimals = static_cast<short>(shown.m_nPlace);
    }
    if (watched_ || shown.m_nOverflow != 0) {
        Note(shown, flags, decimals, notes);
    }
    return shown.GetString(flags, libraryFieldWidth_, options_.intDigits, decimals,
                           options_.intPosition, buffer, size);
}

FormatNotes FormatNumber(const CLumoNumber& value, const FormatOptions& options, std::string& out) {
    return NumberFormatter(options).Append(value, out);
}

}  // namespace lumo
