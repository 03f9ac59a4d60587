// Heap use of the readers, counted by replacing the global operator new of this test binary:
// ParseStrict and ParseFormatted read texts of any length where they stand and allocate
// nothing, so that a long text costs no memory beyond itself, however far in its fault lies.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "LumoNumberText.h"
#include "support/CountingAllocator.h"

namespace {

using counting_allocator::AllocationsDuring;

using lumo::ParseError;
using lumo::TextEncoding;

// piece, times over; built by doubling, as the long texts below are large.
std::string Repeat(const std::string& piece, std::size_t times) {
    std::string out = piece;
    while (out.size() < piece.size() * times) {
        out += out;
    }
    out.resize(piece.size() * times);
    return out;
}

// A Windows DLL allocates through its own runtime, which the replacement in this binary does not
// reach: there the counter sees nothing of the library, and these checks cannot be made.
#if (defined(_WIN32) || defined(__CYGWIN__)) && !defined(LUMONUMBER_STATIC)
#define LUMONUMBER_HEAP_HIDDEN 1
#else
#define LUMONUMBER_HEAP_HIDDEN 0
#endif

// The counter sees what the library allocates, so that the zeros below mean something.
TEST(Allocation, TheCounterSeesTheLibrarysStrings) {
    if (LUMONUMBER_HEAP_HIDDEN) {
        GTEST_SKIP() << "the library is a DLL, whose heap this binary's counter does not see";
    }
    const std::string text(1000, '1');
    std::string utf8;
    EXPECT_GE(AllocationsDuring([&] { utf8 = lumo::ShiftJisToUtf8(text); }), 1);
}

TEST(Allocation, ReadersTakeNoMemoryForLongTexts) {
    if (LUMONUMBER_HEAP_HIDDEN) {
        GTEST_SKIP() << "the library is a DLL, whose heap this binary's counter does not see";
    }
    const std::size_t length = std::size_t{1} << 24;
    std::string ones(length, '1');
    const std::string kanji = Repeat("\xE4\xB8\x80", length / 3);                   // 一
    const std::string zeros = "\xEF\xBC\x91" + Repeat("\xEF\xBC\x90", length / 3);  // １０...
    const struct {
        const std::string* text;
        TextEncoding encoding;
        ParseError error;
    } cases[] = {
        {&ones, TextEncoding::kShiftJis, ParseError::kTooManyDigits},
        {&ones, TextEncoding::kUtf8, ParseError::kTooManyDigits},
        {&kanji, TextEncoding::kUtf8, ParseError::kTooManyDigits},
        {&zeros, TextEncoding::kUtf8, ParseError::kNone},
    };
    for (const auto& c : cases) {
        lumo::ParseResult r;
        EXPECT_EQ(AllocationsDuring([&] { r = lumo::ParseFormatted(*c.text, c.encoding); }), 0);
        EXPECT_EQ(r.error, c.error);
    }
    ones.back() = 'x';
    lumo::ParseResult r;
    EXPECT_EQ(AllocationsDuring([&] { r = lumo::ParseFormatted(ones); }), 0);
    EXPECT_EQ(r.error, ParseError::kUnexpectedCharacter);
    EXPECT_EQ(AllocationsDuring([&] { r = lumo::ParseStrict(ones); }), 0);
    EXPECT_EQ(r.position, length - 1);
}

}  // namespace
