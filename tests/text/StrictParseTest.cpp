// Strict parsing: a table of texts with their records or errors, and seeded random texts
// checked against an independent grammar and against the lenient text constructor.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <regex>
#include <string>

#include "LumoBase.h"
#include "LumoNumberText.h"
#include "support/RecordTestSupport.h"

namespace {

using lumo::ParseError;
using lumo::ParseStrict;

// Checks the strict reader in three ways. Fixed tables pin the exact record, or the error and its
// position, for chosen texts. Seeded random texts are judged by a regular expression and by
// helpers that reduce both the text and the resulting record to one canonical spelling, so that
// records differing only in their places compare as numbers. The last test runs the other way: it
// renders random records with GetString and expects the reader to recover the number shown. The
// generators have constant seeds, and failure messages quote the text concerned.
struct Good {
    const char* text;
    long long value;
    // Decimal places of value: 12345 at place 1 stands for 1234.5.
    int place;
};

struct Bad {
    // A std::string rather than a pointer, because one case holds a NUL byte inside the text and
    // needs its length kept.
    std::string text;
    ParseError error;
    // Zero-based byte offset. For kTooManyDigits it is the 19th counted digit: in
    // "-0.1234567890123456789" the sign, the zero and the point take 0 to 2, so that digit stands
    // at 21. For kNoDigits it is where the sign or point begins, after any leading spaces.
    std::size_t position;
};

::testing::AssertionResult Holds(const lumo::ParseResult& r, long long value, int place) {
    // Success also means a clear overflow flag and position 0, so a stale position left by a
    // successful parse fails here.
    if (r.ok() && r.value.m_llValue == value && r.value.m_nPlace == place &&
        r.value.m_nOverflow == 0 && r.position == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "error " << static_cast<int>(r.error) << " at " << r.position << ", holds "
           << r.value.m_llValue << " at " << r.value.m_nPlace << " flag " << r.value.m_nOverflow
           << "; want " << value << " at " << place;
}

TEST(ParseStrict, ReadsWhatTheTextSays) {
    const Good cases[] = {
        {"0", 0, 0},
        {"1234.5", 12345, 1},
        {"-1234.5", -12345, 1},
        {"+7", 7, 0},
        {"-0", 0, 0},
        {"-0.00", 0, 2},
        {"1.500", 1500, 3},
        {".5", 5, 1},
        {"-.5", -5, 1},
        {"5.", 5, 0},
        {"007", 7, 0},
        {"0.005", 5, 3},
        {"  12.50", 1250, 2},
        {"12  ", 12, 0},
        {" -3 ", -3, 0},
        {"999999999999999999", 999999999999999999LL, 0},
        {"-999999999999999999", -999999999999999999LL, 0},
        {".123456789012345678", 123456789012345678LL, 18},
        {"12345678901234567.8", 123456789012345678LL, 1},
        // Beyond 18 digits, leading zeros and trailing fractional zeros do not count.
        {"0.333333333333333333", 333333333333333333LL, 18},
        {"-0.00000000000000012345", -12345, 20},
        {"00000000000000000000012", 12, 0},
        {"1.000000000000000000000", 100000000000000000LL, 17},
        {"123456789012345678.000", 123456789012345678LL, 0},
        {"12345678901234567.80", 123456789012345678LL, 1},
        {"0.0000000000000000000000", 0, 22},
        // At the edge of the one-pass reading: 18 digits with a sign and a point in 20 bytes,
        // and texts one digit or one byte beyond it.
        {"-123456789012345678.", -123456789012345678LL, 0},
        {"+.123456789012345678", 123456789012345678LL, 18},
        {"-12345678901234567.8", -123456789012345678LL, 1},
        {"0123456789012345678", 123456789012345678LL, 0},
        {"-0.12345678901234567", -12345678901234567LL, 17},
        {"00000000000000000000", 0, 0},
        {"-0.000000000000000000", 0, 18},
        {"1234567890.123456780", 123456789012345678LL, 8},
        {" 123456789012345678", 123456789012345678LL, 0},
        // Trailing integer zeros beyond 18 digits: the 18 leading digits, the place count
        // lowered by the zeros beyond them (trailing fractional zeros go first).
        {"1000000000000000000", 100000000000000000LL, -1},
        {"100000000000000000000", 100000000000000000LL, -3},
        {"-123456789012345678000", -123456789012345678LL, -3},
        {"-1234567890123456780000", -123456789012345678LL, -4},
        {"999999999999999999000", 999999999999999999LL, -3},
        {"00100000000000000000000", 100000000000000000LL, -3},
        {"100000000000000000000.000", 100000000000000000LL, -3},
        {"1000000000000000000.0", 100000000000000000LL, -1},
        {" 12000000000000000000000000000000 ", 120000000000000000LL, -14},
    };
    for (const Good& c : cases) {
        EXPECT_TRUE(Holds(ParseStrict(c.text), c.value, c.place)) << '"' << c.text << '"';
        EXPECT_TRUE(Holds(ParseStrict(std::string_view(c.text)), c.value, c.place));
    }
}

TEST(ParseStrict, NamesTheFaultAndItsPosition) {
    const Bad cases[] = {
        {"", ParseError::kEmpty, 0},
        {"   ", ParseError::kEmpty, 3},
        {"12abc", ParseError::kUnexpectedCharacter, 2},
        {"abc", ParseError::kUnexpectedCharacter, 0},
        {"1e5", ParseError::kUnexpectedCharacter, 1},
        {"1 2", ParseError::kUnexpectedCharacter, 1},
        {"- 5", ParseError::kUnexpectedCharacter, 1},
        {"--5", ParseError::kUnexpectedCharacter, 1},
        {"1,234", ParseError::kUnexpectedCharacter, 1},
        {"\t1", ParseError::kUnexpectedCharacter, 0},
        {"1\r", ParseError::kUnexpectedCharacter, 1},
        {"12 x", ParseError::kUnexpectedCharacter, 2},
        {std::string("1\0"
                     "2",
                     3),
         ParseError::kUnexpectedCharacter, 1},
        {"\xEF\xBC\x91", ParseError::kUnexpectedCharacter, 0},
        {"1.2.3", ParseError::kSecondPoint, 3},
        {"..5", ParseError::kSecondPoint, 1},
        {"-", ParseError::kNoDigits, 0},
        {"+", ParseError::kNoDigits, 0},
        {".", ParseError::kNoDigits, 0},
        {"  -. ", ParseError::kNoDigits, 2},
        {"-.x", ParseError::kUnexpectedCharacter, 2},
        {"1234567890123456789", ParseError::kTooManyDigits, 18},
        {"-0.1234567890123456789", ParseError::kTooManyDigits, 21},
        {"12345678901234567.89", ParseError::kTooManyDigits, 19},
        {"10000000000000000001", ParseError::kTooManyDigits, 18},
        {"10000000000000000000.5", ParseError::kTooManyDigits, 18},
        {"-1000000000000000000000.000000000000000000001", ParseError::kTooManyDigits, 19},
        {"0001234567890123456789.0", ParseError::kTooManyDigits, 21},
        {"12345678901234567890", ParseError::kTooManyDigits, 18},
        {"-1234567890123456789", ParseError::kTooManyDigits, 19},
        {"99999999999999999999", ParseError::kTooManyDigits, 18},
        {"1.2.", ParseError::kSecondPoint, 3},
        {"5-", ParseError::kUnexpectedCharacter, 1},
        {"-+5", ParseError::kUnexpectedCharacter, 1},
        // The syntax is checked first.
        {"1234567890123456789x", ParseError::kUnexpectedCharacter, 19},
    };
    for (const Bad& c : cases) {
        const lumo::ParseResult r = ParseStrict(std::string_view(c.text));
        EXPECT_EQ(r.error, c.error) << '"' << c.text << '"';
        EXPECT_EQ(r.position, c.position) << '"' << c.text << '"';
        EXPECT_EQ(r.value.m_llValue, 0) << '"' << c.text << '"';
        EXPECT_EQ(r.value.m_nPlace, 0) << '"' << c.text << '"';
        EXPECT_STRNE(lumo::ParseErrorText(r.error), "");
    }
    const lumo::ParseResult null = ParseStrict(static_cast<const char*>(nullptr));
    EXPECT_EQ(null.error, ParseError::kEmpty);
    EXPECT_EQ(null.position, 0u);
    EXPECT_STREQ(lumo::ParseErrorText(ParseError::kNone), "");
}

// The number a text says, written canonically: sign, integer digits without leading zeros,
// fraction without trailing zeros; "0" for zero.
std::string CanonicalText(const std::string& text) {
    // Spaces and '+' are skipped and nothing is validated, so the text must already be well
    // formed: "1-2" would come out as "-12". For example " -012.500" collects "012" and "500" and
    // becomes "-12.5".
    std::string integer, fraction;
    bool negative = false, inFraction = false;
    for (char c : text) {
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            inFraction = true;
        } else if (c >= '0' && c <= '9') {
            (inFraction ? fraction : integer) += c;
        }
    }
    // With no non-zero digit the search gives npos, and erasing npos characters empties the
    // string.
    integer.erase(0, integer.find_first_not_of('0'));
    // Here npos + 1 wraps round to 0, so a fraction made only of zeros is erased whole.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // Tested before the sign is used, so "-0.00" becomes "0" and not "-0".
    if (integer.empty() && fraction.empty()) {
        return "0";
    }
    return (negative ? "-" : "") + (integer.empty() ? "0" : integer) +
           (fraction.empty() ? "" : "." + fraction);
}

// Digits from the first non-zero one to the last: what the 18-digit limit counts.
std::size_t SignificantDigits(const std::string& canonical) {
    std::string digits;
    for (char c : canonical) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : digits.find_last_not_of('0') + 1 - first;
}

// Counts every digit as written, leading and trailing zeros included, unlike SignificantDigits.
std::size_t CountDigits(const std::string& text) {
    std::size_t count = 0;
    for (char c : text) {
        count += c >= '0' && c <= '9';
    }
    return count;
}

TEST(ParseStrict, AgreesWithTheGrammarAndTheLenientReaderOnRandomTexts) {
    const std::regex grammar(R"( *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+) *)");
    const char alphabet[] = "0000123456789....--+  x";
    std::mt19937 random(20240605);
    std::uniform_int_distribution<std::size_t> length(0, 28);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
    int accepted = 0;
    for (int round = 0; round < 200000; ++round) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n) {
            text += alphabet[pick(random)];
        }
        const lumo::ParseResult r = ParseStrict(text);
        const bool wellFormed = std::regex_match(text, grammar);
        if (!wellFormed) {
            ASSERT_FALSE(r.ok()) << '"' << text << '"';
            ASSERT_LE(r.position, text.size()) << '"' << text << '"';
            continue;
        }
        const std::string canonical = CanonicalText(text);
        const std::size_t significant = SignificantDigits(canonical);
        if (significant > 18) {
            ASSERT_EQ(r.error, ParseError::kTooManyDigits) << '"' << text << '"';
            continue;
        }
        ASSERT_TRUE(r.ok()) << '"' << text << '"';
        ++accepted;
        ASSERT_EQ(::CanonicalText(r.value), canonical) << '"' << text << '"';
        if (CountDigits(text) <= 18) {
            const CLumoNumber lenient(text.c_str());
            ASSERT_EQ(r.value.m_llValue, lenient.m_llValue) << '"' << text << '"';
            ASSERT_EQ(r.value.m_nPlace, lenient.m_nPlace) << '"' << text << '"';
            ASSERT_EQ(lenient.m_nOverflow, 0) << '"' << text << '"';
        }
    }
    // The alphabet makes well-formed texts common enough for the checks above to bite.
    EXPECT_GT(accepted, 5000);
}

// What GetString renders reads back as the value shown: plain, zero-filled, decimal-filled and
// rounded, over seeded random records of every digit count and place count up to 24, and of
// up to 20 integer digits (trailing zeros beyond 18 digits).
TEST(ParseStrict, ReadsBackWhatGetStringRenders) {
    std::mt19937_64 random(77);
    std::uniform_int_distribution<int> digitCount(1, 18);
    std::uniform_int_distribution<int> decimals(0, 20);
    for (int round = 0; round < 20000; ++round) {
        const int digits = digitCount(random);
        std::uniform_int_distribution<long long> magnitude(0, LumoBpPow10(digits) - 1);
        std::uniform_int_distribution<int> place(digits - 20, 24);
        CLumoNumber n;
        n.m_llValue = magnitude(random) * (random() % 2 == 0 ? 1 : -1);
        n.m_nPlace = place(random);
        n.m_nOverflow = 0;

        const std::string plain = n.GetString();
        const lumo::ParseResult back = ParseStrict(plain);
        ASSERT_TRUE(back.ok()) << plain;
        ASSERT_EQ(::CanonicalText(back.value), ::CanonicalText(n)) << plain;
        ASSERT_EQ(back.value == n, 1) << plain;

        const short width =
            static_cast<short>((n.m_nPlace > 0 ? n.m_nPlace : 0) + decimals(random));
        const std::string filled = n.GetString(NUM_ZEROFILL | NUM_DECFILL, -1, 20, width);
        ASSERT_EQ(::CanonicalText(ParseStrict(filled).value), ::CanonicalText(n)) << filled;

        const short at = static_cast<short>(decimals(random));
        const short mode = round % 3 == 0   ? NUM_FLOOR
                           : round % 3 == 1 ? NUM_ROUNDUP
                                            : NUM_ROUNDHALF;
        CLumoNumber shown = n;
        shown.Round(mode, static_cast<short>(-at));
        if (shown.IsOverflow()) {
            continue;
        }
        const std::string rounded = n.GetString(mode, -1, -1, at);
        const lumo::ParseResult read = ParseStrict(rounded);
        ASSERT_TRUE(read.ok()) << rounded;
        ASSERT_EQ(::CanonicalText(read.value), ::CanonicalText(shown)) << rounded;
    }
}

// A long text is read in one pass, whatever its length: the fault far in, and the zeros of a
// long number, are found where they are.
TEST(ParseStrict, ReadsLongTexts) {
    const std::size_t length = std::size_t{1} << 24;
    std::string text(length, '1');
    lumo::ParseResult r = ParseStrict(text);
    EXPECT_EQ(r.error, ParseError::kTooManyDigits);
    EXPECT_EQ(r.position, 18u);
    text.back() = 'x';
    r = ParseStrict(text);
    EXPECT_EQ(r.error, ParseError::kUnexpectedCharacter);
    EXPECT_EQ(r.position, length - 1);

    std::string zeros = "-1" + std::string(length - 1, '0');
    EXPECT_TRUE(Holds(ParseStrict(zeros), -100000000000000000LL, -static_cast<int>(length - 18)));
    zeros.back() = '7';
    r = ParseStrict(zeros);
    EXPECT_EQ(r.error, ParseError::kTooManyDigits);
    EXPECT_EQ(r.position, 19u);
    EXPECT_TRUE(Holds(ParseStrict("0." + std::string(length, '0') + "25"), 25,
                      static_cast<int>(length + 2)));
}

}  // namespace
