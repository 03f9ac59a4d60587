// Each of GetString's renderers on its own, against the step-by-step reference: every renderer
// whose test takes an input and that renders it must write the reference text, one that
// declines must write nothing, and the one-pass renderer must take every input, into a string
// and into rooms of every size. The share of common texts that each fast renderer takes is
// held to a floor, so that a change that quietly sends them down a slower path fails here and
// not only in the benchmarks.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "format/Renderers.h"
#include "reference/Oracles.h"
#include "reference/ReferenceGetString.h"
#include "support/DifferentialChecks.h"
#include "support/FormatTestSupport.h"
#include "support/RecordSource.h"

namespace {

using lumo_test::WholePrefix;

using differential_test::Describe;
using differential_test::RandomFlags;
using differential_test::RandomPosition;
using differential_test::RandomWidth;
using differential_test::RecordSource;

struct RenderCase {
    CLumoNumber number;
    short flags;
    short fieldWidth;
    short integerWidth;
    short decimalWidth;
    short integerPos;
};

std::string DescribeCase(const RenderCase& c) {
    return Describe(c.number) + " flags " + std::to_string(c.flags) + " field " +
           std::to_string(c.fieldWidth) + " integer " + std::to_string(c.integerWidth) +
           " decimal " + std::to_string(c.decimalWidth) + " position " +
           std::to_string(c.integerPos);
}

CLumoNumber DrawRecord(RecordSource& source) {
    CLumoNumber n = source.Below(3) == 0 ? source.Record() : source.Ordinary();
    // Far place counts render as that many zeros on every path: keep the texts short.
    if (n.m_nPlace > 150 || n.m_nPlace < -150) {
        n.m_nPlace %= 150;
    }
    return n;
}

// Any request: every flag bit, widths at their edges, integer positions.
RenderCase DrawAnyCase(RecordSource& source) {
    RenderCase c{DrawRecord(source), RandomFlags(source), RandomWidth(source), -1, -1, 0};
    c.integerWidth = source.Below(3) == 0 ? RandomWidth(source) : static_cast<short>(-1);
    c.decimalWidth = source.Below(2) == 0 ? RandomWidth(source) : static_cast<short>(-1);
    c.integerPos = source.Below(4) == 0 ? RandomPosition(source) : static_cast<short>(0);
    return c;
}

// The texts business screens ask for most: commas, the yen mark and rounding, half of them
// laid out (triangle, full width, alignment, mostly in a field), now and then a decimal width,
// an integer width, an integer position or any other flag.
RenderCase DrawCommonCase(RecordSource& source) {
    static const short kCommon[] = {NUM_COMMA, NUM_YEN, NUM_ROUNDUP, NUM_ROUNDHALF, NUM_FLOOR};
    static const short kLayout[] = {NUM_ZENKAKU, NUM_TRIANGLE, NUM_LEFT, NUM_RIGHT, NUM_CENTER};
    RenderCase c{DrawRecord(source), 0, -1, -1, -1, 0};
    for (const short bit : kCommon) {
        c.flags = static_cast<short>(c.flags | (source.Below(2) == 0 ? bit : 0));
    }
    const bool laidOut = source.Below(2) == 0;
    if (laidOut) {
        for (const short bit : kLayout) {
            c.flags = static_cast<short>(c.flags | (source.Below(3) == 0 ? bit : 0));
        }
    }
    if (source.Below(16) == 0) {
        c.flags = static_cast<short>(c.flags | RandomFlags(source));
    }
    c.decimalWidth = source.Below(2) == 0 ? static_cast<short>(-1) : RandomWidth(source);
    c.fieldWidth = source.Below(laidOut ? 2 : 16) == 0 ? RandomWidth(source) : c.fieldWidth;
    c.integerWidth = source.Below(16) == 0 ? RandomWidth(source) : c.integerWidth;
    c.integerPos = source.Below(16) == 0 ? RandomPosition(source) : c.integerPos;
    return c;
}

// The input as the renderers see it: widths clamped to -1 or more, NUM_ABS applied and the
// record rounded, here by the reference rounding, so that each renderer is held to the
// reference text on its own, apart from GetString's rounding step.
RenderCase Prepare(const RenderCase& c) {
    const auto clamp = [](short width) { return width < -1 ? static_cast<short>(-1) : width; };
    RenderCase p{c.number,
                 c.flags,
                 clamp(c.fieldWidth),
                 clamp(c.integerWidth),
                 clamp(c.decimalWidth),
                 c.integerPos < 0 ? static_cast<short>(0) : c.integerPos};
    CLumoNumber& work = p.number;
    if ((p.flags & NUM_ABS) != 0 && work.m_llValue < 0 && work.m_llValue != LLONG_MIN) {
        work.m_llValue = -work.m_llValue;
    }
    lumo::reference::RoundAtPosition(work, p.flags, p.decimalWidth, p.integerPos);
    return p;
}

// How many inputs each fast renderer rendered.
struct Taken {
    long long shortText = 0;
    long long laidOutShort = 0;
    long long direct = 0;
};

template <typename Text>
std::string TextOf(const Text& text) {
    return std::string(text.bytes + text.begin, static_cast<std::size_t>(text.length));
}

// A text block filled with a byte no renderer writes, to see that a declining renderer
// leaves it as it was.
template <typename Text>
Text Untouched() {
    Text text;
    std::memset(&text, 0x7F, sizeof text);
    return text;
}

template <typename Text>
bool SameBlock(const Text& a, const Text& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every renderer that takes `drawn`, against the reference; the count of fast renderers that
// rendered it goes to `taken`.
void CheckEveryRenderer(RecordSource& source, const RenderCase& drawn, Taken& taken) {
    const std::string expected = LumoNumberTestAccess::ReferenceGetString(
        drawn.number, drawn.flags, drawn.fieldWidth, drawn.integerWidth, drawn.decimalWidth,
        drawn.integerPos);
    const RenderCase p = Prepare(drawn);
    const std::string what = DescribeCase(drawn);

    if (lumo::detail::TakesShort(p.flags, p.fieldWidth, p.integerWidth, p.integerPos)) {
        lumo::detail::ShortText text = Untouched<lumo::detail::ShortText>();
        if (lumo::detail::RenderShort(p.number, p.flags, p.decimalWidth, text)) {
            ++taken.shortText;
            ASSERT_EQ(TextOf(text), expected) << "short: " << what;
            ASSERT_EQ(text.begin + text.length, lumo::detail::kShortEnd) << "short: " << what;
        } else {
            ASSERT_TRUE(SameBlock(text, Untouched<lumo::detail::ShortText>()))
                << "short wrote and declined: " << what;
        }
    }
    if (lumo::detail::TakesLaidOutShort(p.flags, p.integerWidth, p.integerPos)) {
        lumo::detail::DirectText text = Untouched<lumo::detail::DirectText>();
        if (lumo::detail::RenderLaidOutShort(p.number, p.flags, p.fieldWidth, p.decimalWidth,
                                             text)) {
            ++taken.laidOutShort;
            ASSERT_EQ(TextOf(text), expected) << "laid-out short: " << what;
        } else {
            ASSERT_TRUE(SameBlock(text, Untouched<lumo::detail::DirectText>()))
                << "laid-out short wrote and declined: " << what;
        }
    }
    if (lumo::detail::TakesDirect(p.number)) {
        lumo::detail::DirectText text;
        if (lumo::detail::RenderDirect(p.number, p.flags, p.fieldWidth, p.integerWidth,
                                       p.decimalWidth, text)) {
            ++taken.direct;
            ASSERT_EQ(TextOf(text), expected) << "direct: " << what;
        }
    }

    ASSERT_EQ(
        lumo::detail::RenderText(p.number, p.flags, p.fieldWidth, p.integerWidth, p.decimalWidth),
        expected)
        << "one-pass: " << what;
    // Rooms from none to beyond the text; the bytes past the room must stay as they were.
    const std::size_t room = static_cast<std::size_t>(source.Below(expected.size() + 3));
    std::string out(room + 8, '#');
    std::size_t written = 0;
    const unsigned long long length = lumo::detail::RenderTextPrefix(
        p.number, p.flags, p.fieldWidth, p.integerWidth, p.decimalWidth, &out[0], room, written);
    ASSERT_EQ(length, expected.size()) << "one-pass prefix: " << what;
    const std::string prefix = WholePrefix(expected, room);
    ASSERT_EQ(out.substr(0, written), prefix) << "one-pass prefix, room " << room << ": " << what;
    ASSERT_EQ(out.substr(written), std::string(room + 8 - written, '#'))
        << "one-pass prefix wrote past its text, room " << room << ": " << what;
}

constexpr long long kCases = 40000;

TEST(RendererDifferential, EveryRendererGivesTheReferenceTextOnAnyRequest) {
    RecordSource source(21);
    Taken taken;
    for (long long i = 0; i < kCases; ++i) {
        CheckEveryRenderer(source, DrawAnyCase(source), taken);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
    // Random flags almost never stay among the short renderers' few (the common texts below
    // reach those); the direct renderer must have been reached, or only the one-pass renderer
    // was checked.
    EXPECT_GT(taken.direct, 0);
}

// On common texts, the share that each fast renderer rendered, measured on this seed and
// count: the short renderer 41.33 %, the laid-out short renderer 80.71 % (the short renderer's
// texts among them), the direct renderer 92.64 %. The floors stand just under those figures.
TEST(RendererDifferential, EveryRendererGivesTheReferenceTextOnCommonTexts) {
    RecordSource source(22);
    Taken taken;
    for (long long i = 0; i < kCases; ++i) {
        CheckEveryRenderer(source, DrawCommonCase(source), taken);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
    const auto share = [](long long count) {
        return 100.0 * static_cast<double>(count) / static_cast<double>(kCases);
    };
    EXPECT_GE(share(taken.shortText), 41.0);
    EXPECT_GE(share(taken.laidOutShort), 80.5);
    EXPECT_GE(share(taken.direct), 92.5);
}

}  // namespace
