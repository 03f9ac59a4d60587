// lumonum sum's plain path: the decimals it reads without ParseStrict, and the 64-bit total
// that must stay what operator+ gives value by value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LumoNumberExact.h"
#include "LumoNumberText.h"
#include "PlainTotal.h"
#include "support/FormatTestSupport.h"

namespace {

using lumo::cli::PlainTotal;
using lumo::cli::ReadPlainDecimal;
using lumo_test::Record;

// The text is followed by a delimiter, as a field in a block is.
bool ReadField(const std::string& text, long long& value, int& places) {
    const std::string withDelimiter = text + ",";
    return ReadPlainDecimal(withDelimiter.data(), text.size(), value, places);
}

TEST(PlainDecimal, ReadsWhatParseStrictReadsAndRefusesTheRest) {
    for (const char* text : {"0", "7", "-0.00", "1234.50", "-999999999999999999",
                             "0.00000000000000001", "000123", "12345678901234567.8"}) {
        long long value = 0;
        int places = 0;
        ASSERT_TRUE(ReadField(text, value, places)) << text;
        const lumo::ParseResult strict = lumo::ParseStrict(text);
        ASSERT_TRUE(strict.ok()) << text;
        EXPECT_EQ(value, strict.value.m_llValue) << text;
        EXPECT_EQ(places, strict.value.m_nPlace) << text;
    }
    // ParseStrict reads some of these and refuses others: either way they take its path.
    for (const char* text : {"", "-", ".5", "5.", "+5", " 5", "5 ", "1e5", "1.2.3", "--1", "1,5",
                             "1234567890123456789", "0.0000000000000000001", "12\r"}) {
        long long value = 0;
        int places = 0;
        EXPECT_FALSE(ReadField(text, value, places)) << text;
    }
}

// Adds the records both ways while PlainTotal takes them; returns how many it took.
std::size_t AddBothWays(const std::vector<CLumoNumber>& values) {
    PlainTotal plain;
    CLumoNumber chain(0);
    std::size_t taken = 0;
    for (const CLumoNumber& value : values) {
        if (!plain.Add(value.m_llValue, value.m_nPlace)) {
            break;
        }
        EXPECT_FALSE(lumo::AlignmentCutsDigits(chain, value));
        chain = chain + value;
        const CLumoNumber total = plain.Number();
        EXPECT_EQ(total.m_llValue, chain.m_llValue) << "after " << taken + 1 << " values";
        EXPECT_EQ(total.m_nPlace, chain.m_nPlace) << "after " << taken + 1 << " values";
        EXPECT_EQ(total.m_nOverflow, chain.m_nOverflow);
        ++taken;
    }
    return taken;
}

TEST(PlainTotal, EqualsTheChainOfOperatorPlusWhileItTakesValues) {
    struct Case {
        std::vector<CLumoNumber> values;
        std::size_t taken;  // how many the plain sum takes before it leaves them to operator+
    };
    const std::vector<Case> cases = {
        // Trailing zeros trimmed as operator+ trims them; a zero sum is 0 at place 0.
        {{Record(150, 2), Record(150, 2)}, 2},
        {{Record(-125, 2), Record(125, 2), Record(7, 0)}, 3},
        // Place counts that grow and shrink.
        {{Record(5, 0), Record(1, 3), Record(25, 1), Record(-5001, 3)}, 4},
        // The range ends at 10^18 - 2 at the common place count, terms and sums alike, where
        // operator+ would overflow or cut a digit in alignment.
        {{Record(999999999999999998LL, 0), Record(1, 0)}, 1},
        {{Record(9999999999999999LL, 0), Record(1, 1)}, 2},
        {{Record(100000000000000000LL, 0), Record(1, 1)}, 1},
        {{Record(1, 17), Record(1, 0)}, 2},
        {{Record(1, 17), Record(10, 0)}, 1},
        {{Record(1, 18)}, 0},
        {{Record(99999999999999999LL, 0), Record(-99999999999999999LL, 0)}, 2},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(AddBothWays(cases[i].values), cases[i].taken) << "case " << i;
    }
}

TEST(PlainTotal, LeavesTheSumUnchangedWhenItRefuses) {
    PlainTotal plain;
    ASSERT_TRUE(plain.Add(12345, 2));
    EXPECT_FALSE(plain.Add(99999999999999999LL, 0));  // 10^19 at 2 places
    EXPECT_FALSE(plain.Add(1, 18));
    EXPECT_FALSE(plain.Add(1, -1));
    const CLumoNumber total = plain.Number();
    EXPECT_EQ(total.m_llValue, 12345);
    EXPECT_EQ(total.m_nPlace, 2);
}

}  // namespace
