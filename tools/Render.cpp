// Rendering of one value with the options of the command line.
#include "Render.h"

#include <climits>

#include "Fields.h"
#include "LumoNumberText.h"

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

const char* KanjiErrorText(lumo::KanjiError error) {
    switch (error) {
        case lumo::KanjiError::kTooLarge:
            return "kanji numerals are written for at most 20 integer digits";
        case lumo::KanjiError::kNotWholeAmount:
            return "the receipt style writes whole amounts of zero or more only";
        case lumo::KanjiError::kTooManyPlaces:
            return "kanji numerals are written for at most 4096 decimal places";
        case lumo::KanjiError::kNone:
            break;
    }
    return "";
}

// ▲ (0x81 0xA3) in place of the △ (0x81 0xA2) that the library writes for a negative value.
void BlackenTriangle(std::string& out, std::size_t start) {
    for (std::size_t i = start; i + 1 < out.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(out[i]);
        if (byte == 0x81 && static_cast<unsigned char>(out[i + 1]) == 0xA2) {
            out[i + 1] = static_cast<char>(0xA3);
            return;
        }
        if (lumo::cli::IsShiftJisLeadByte(byte)) {
            ++i;
        }
    }
}

}  // namespace

namespace lumo {
namespace cli {

const char kOverflowWarning[] =
    "warning: the result reached the 18-digit limit and carries the overflow flag; any digits "
    "beyond its 18 leading ones are cut";

std::string DigitsCutWarning(short integerWidth) {
    return "warning: --int-digits " + std::to_string(integerWidth) +
           " cuts leading integer digits off the value";
}

Renderer::Renderer(const RenderOptions& options) : options_(options) {
    rounding_ = (options_.flags & kRoundingBits) != 0;
    if (options_.fieldWidth >= 0) {
        // A width alone right-aligns, as printf does.
        if ((options_.flags & kAlignmentBits) == 0) {
            options_.flags = static_cast<short>(options_.flags | NUM_RIGHT);
        }
        const bool doubled = !options_.kanji && (options_.flags & NUM_ZENKAKU) != 0;
        fieldBytes_ = doubled ? 2 * options_.fieldWidth : options_.fieldWidth;
        padHere_ = options_.kanji || fieldBytes_ >= kLibraryFieldLimit;
    }
    libraryFieldWidth_ = padHere_ ? static_cast<short>(-1) : options_.fieldWidth;
}

// The spaces of the field around out[start...], as GetString places them in narrower fields:
// an odd surplus puts the extra space after the text when centred.
void Renderer::PadField(std::string& out, std::size_t start) const {
    const std::size_t length = out.size() - start;
    if (fieldBytes_ < 0 || length >= static_cast<std::size_t>(fieldBytes_)) {
        return;
    }
    const std::size_t surplus = static_cast<std::size_t>(fieldBytes_) - length;
    std::size_t before = 0;
    if ((options_.flags & NUM_LEFT) != 0) {
        before = 0;
    } else if ((options_.flags & NUM_RIGHT) != 0) {
        before = surplus;
    } else {
        before = surplus / 2;
    }
    out.insert(start, before, ' ');
    out.append(surplus - before, ' ');
}

RenderNotes Renderer::Render(const CLumoNumber& value, std::string& out) const {
    RenderNotes notes;
    CLumoNumber shown = value;
    if (options_.unitExponent != 0 && shown.m_nPlace <= INT_MAX - options_.unitExponent) {
        shown.m_nPlace += options_.unitExponent;
    }
    if ((options_.flags & NUM_ABS) != 0 && options_.kanji && shown.m_llValue < 0) {
        shown = -shown;
    }

    short flags = options_.flags;
    short decimals = options_.decimalWidth;
    const short position = options_.integerPosition;
    if (decimals < 0 && position == 0) {
        if (rounding_) {
            decimals = 0;  // rounding with no position given rounds to whole units
        } else if (options_.writtenDecimals && !options_.kanji && shown.m_nPlace > 0 &&
                   shown.m_nPlace <= kMaxCount) {
            decimals = static_cast<short>(shown.m_nPlace);
            flags = static_cast<short>(flags | NUM_DECFILL);
        }
    }

    if (options_.integerWidth >= 0 || shown.IsOverflow() ||
        ((rounding_ || position > 0) && MayReachLimit(shown, position))) {
        // GetString rounds a copy and does not tell; Round on a copy of our own does, at the
        // same position: the integer position first, else the decimal width with a rounding bit.
        CLumoNumber rounded = shown;
        if (position > 0) {
            rounded.Round(flags, position);
        } else if (decimals >= 0 && rounding_) {
            rounded.Round(flags, static_cast<short>(-decimals));
        }
        notes.overflow = rounded.IsOverflow() != 0;
        notes.digitsCut =
            options_.integerWidth >= 0 && IntegerDigits(rounded) > options_.integerWidth;
    }

    const std::size_t start = out.size();
    if (options_.kanji) {
        short kanjiFlags = static_cast<short>(flags & (kRoundingBits | NUM_TRIANGLE));
        short kanjiPosition = position;
        if (kanjiPosition == 0 && decimals >= 0) {
            kanjiPosition = static_cast<short>(-decimals);
            if (!rounding_) {
                kanjiFlags = static_cast<short>(kanjiFlags | NUM_FLOOR);  // --decimals cuts
            }
        }
        const KanjiResult kanji = ToKanji(shown, options_.kanjiStyle, kanjiFlags, kanjiPosition);
        if (!kanji.ok()) {
            notes.error = KanjiErrorText(kanji.error);
            return notes;
        }
        out += kanji.text;
    } else {
        out +=
            shown.GetString(flags, libraryFieldWidth_, options_.integerWidth, decimals, position);
    }
    if (options_.blackTriangle) {
        BlackenTriangle(out, start);
    }
    if (padHere_) {
        PadField(out, start);
    }
    return notes;
}

}  // namespace cli
}  // namespace lumo
