// What GetString renders, ParseFormatted reads back as the value shown: seeded random records
// under every combination of the edit flags but NUM_ABS, with random widths and integer
// positions, read as the Shift_JIS text and as its UTF-8 form.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>

#include "LumoNumberText.h"
#include "support/RecordTestSupport.h"

namespace {

constexpr short kFlagBits[] = {NUM_ZEROFILL, NUM_DECFILL, NUM_LEFT,    NUM_RIGHT,   NUM_CENTER,
                               NUM_COMMA,    NUM_YEN,     NUM_FLOOR,   NUM_ROUNDUP, NUM_ROUNDHALF,
                               NUM_PLUS,     NUM_ZENKAKU, NUM_TRIANGLE};
constexpr int kFlagCount = sizeof kFlagBits / sizeof kFlagBits[0];

// Integer digits of the canonical text, and its digits from the first non-zero one to the
// last.
std::size_t IntegerDigits(const std::string& canonical) {
    const std::size_t start = canonical[0] == '-' ? 1 : 0;
    const std::size_t point = canonical.find('.');
    return (point == std::string::npos ? canonical.size() : point) - start;
}

std::size_t SignificantDigits(const std::string& canonical) {
    std::string digits;
    for (const char c : canonical) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : digits.find_last_not_of('0') + 1 - first;
}

// The value that GetString shows: rounded at the integer position, or rounded and then cut at
// the decimal width, as Round does it.
CLumoNumber Shown(const CLumoNumber& n, short flags, short decimalWidth, short integerPos) {
    CLumoNumber shown = n;
    if (integerPos > 0) {
        shown.Round(flags, integerPos);
    } else if (decimalWidth >= 0) {
        if ((flags & (NUM_FLOOR | NUM_ROUNDUP | NUM_ROUNDHALF)) != 0) {
            shown.Round(flags, static_cast<short>(-decimalWidth));
        }
        shown.Round(NUM_FLOOR, static_cast<short>(-decimalWidth));
    }
    return shown;
}

class Source {
public:
    explicit Source(unsigned long long seed) : random_(seed) {}

    int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    CLumoNumber Record() {
        const int digits = 1 + Below(18);
        long long magnitude = 1;
        for (int d = 1; d < digits; ++d) {
            magnitude *= 10;
        }
        magnitude +=
            static_cast<long long>(random_() % static_cast<unsigned long long>(9 * magnitude));
        if (Below(10) == 0) {
            magnitude = 0;
        }
        CLumoNumber n;
        n.m_llValue = Below(2) == 0 ? magnitude : -magnitude;
        n.m_nPlace = Below(4) == 0 ? Below(28) - 3 : Below(7);
        n.m_nOverflow = n.m_nPlace < 0 ? 1 : 0;
        return n;
    }

    short Width(int noneIn, int widest) {
        return static_cast<short>(Below(noneIn) == 0 ? -1 : Below(widest + 1));
    }

private:
    std::mt19937_64 random_;
};

std::string Describe(const CLumoNumber& n, short flags, short fieldWidth, short integerWidth,
                     short decimalWidth, short integerPos, const std::string& text) {
    return std::to_string(n.m_llValue) + " at " + std::to_string(n.m_nPlace) + ", flags " +
           std::to_string(flags) + ", widths " + std::to_string(fieldWidth) + " " +
           std::to_string(integerWidth) + " " + std::to_string(decimalWidth) + ", position " +
           std::to_string(integerPos) + ": \"" + lumo::ShiftJisToUtf8(text) + "\"";
}

TEST(FormattedRoundTrip, EveryFlagCombinationReadsBackAsTheValueShown) {
    Source source(2026);
    int read = 0;
    for (int combination = 0; combination < (1 << kFlagCount); ++combination) {
        short flags = 0;
        for (int bit = 0; bit < kFlagCount; ++bit) {
            if ((combination & (1 << bit)) != 0) {
                flags = static_cast<short>(flags | kFlagBits[bit]);
            }
        }
        for (int k = 0; k < 6; ++k) {
            const CLumoNumber n = source.Record();
            const short fieldWidth = source.Width(2, 40);
            const short integerWidth = source.Width(2, 24);
            const short decimalWidth = source.Width(3, 22);
            const short integerPos =
                static_cast<short>(source.Below(4) == 0 ? source.Below(20) : 0);
            const std::string shown = CanonicalText(Shown(n, flags, decimalWidth, integerPos));
            // A narrow integer width cuts digits: the text then shows another number.
            if (integerWidth >= 0 &&
                IntegerDigits(shown) > static_cast<std::size_t>(integerWidth)) {
                continue;
            }
            const std::string text =
                n.GetString(flags, fieldWidth, integerWidth, decimalWidth, integerPos);
            const std::string what =
                Describe(n, flags, fieldWidth, integerWidth, decimalWidth, integerPos, text);
            const lumo::ParseResult sjis = lumo::ParseFormatted(text);
            const lumo::ParseResult utf8 =
                lumo::ParseFormatted(lumo::ShiftJisToUtf8(text), lumo::TextEncoding::kUtf8);
            if (SignificantDigits(shown) > 18) {
                ASSERT_EQ(sjis.error, lumo::ParseError::kTooManyDigits) << what;
                ASSERT_EQ(utf8.error, lumo::ParseError::kTooManyDigits) << what;
                continue;
            }
            ASSERT_TRUE(sjis.ok())
                << what << ": error " << static_cast<int>(sjis.error) << " at " << sjis.position;
            ASSERT_EQ(CanonicalText(sjis.value), shown) << what;
            ASSERT_TRUE(utf8.ok())
                << what << ": error " << static_cast<int>(utf8.error) << " at " << utf8.position;
            ASSERT_EQ(CanonicalText(utf8.value), shown) << what;
            ++read;
        }
    }
    // Most draws keep their integer digits, so the checks above ran on many texts.
    EXPECT_GT(read, 20000);
}

}  // namespace
