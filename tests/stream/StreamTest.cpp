// operator<< writes the plain rendered text.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

#include "LumoNumberStream.h"
#include "support/RecordTestSupport.h"

namespace {

// A fresh stream for each call keeps width, fill and alignment at their defaults, so one case
// cannot affect the next.
std::string Streamed(const CLumoNumber& n) {
    std::ostringstream out;
    out << n;
    return out.str();
}

TEST(Stream, WritesThePlainText) {
    const struct {
        CLumoNumber number;
        const char* text;
    } cases[] = {
        {MakeRecord(1250, 2, 0), "12.5"},
        {MakeRecord(-5, 1, 0), "-0.5"},
        {MakeRecord(5, -2, 0), "500"},
        {MakeRecord(0, 0, 0), "0"},
        {MakeRecord(-1234567, 0, 0), "-1234567"},
        {MakeRecord(100000000000000009LL, -8, 1), "10000000000000000900000000"},
        {MakeRecord(1, 25, 0), "0.0000000000000000000000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Streamed(c.number), c.text);
        // Ties the operator to GetString() with its default arguments, so the two cannot drift
        // apart even if the table is edited.
        EXPECT_EQ(Streamed(c.number), c.number.GetString());
    }
}

TEST(Stream, ChainsAndHonoursTheStreamFormat) {
    std::ostringstream out;
    // 12.5 has four characters, so setw(8) puts four spaces before it. Left alignment and the '*'
    // fill persist to the end, yet the final 7 stays bare because the width is back at 0.
    out << CLumoNumber(12345LL, 2) << ';' << std::setw(8) << CLumoNumber(125LL, 1) << ';'
        << std::left << std::setfill('*') << std::setw(6) << CLumoNumber(-3) << ';'
        << CLumoNumber(7);
    // The width applies to the next number only, as for a string.
    EXPECT_EQ(out.str(), "123.45;    12.5;-3****;7");
}

}  // namespace
