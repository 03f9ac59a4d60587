// The library's one UTF-8 decoder and encoder (text/Utf8.h): the edges of every length, each
// kind of malformed sequence, and every code point written and read back.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "text/Utf8.h"

namespace {

using lumo::detail::AppendUtf8;
using lumo::detail::DecodeUtf8;
using lumo::detail::DecodeUtf8Sequence;
using lumo::detail::Utf8Char;

const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

struct Decoded {
    std::string bytes;
    char32_t code;
    std::size_t length;  // 0: no character
};

TEST(Utf8, DecodesTheShortestFormOfEachLength) {
    const Decoded cases[] = {
        {std::string(1, '\0'), 0, 1},
        {"\x7F", 0x7F, 1},
        {"\xC2\x80", 0x80, 2},
        {"\xC2\xA5", 0xA5, 2},
        {"\xDF\xBF", 0x7FF, 2},
        {"\xE0\xA0\x80", 0x800, 3},
        {"\xE2\x96\xB3", 0x25B3, 3},
        {"\xED\x9F\xBF", 0xD7FF, 3},
        {"\xEE\x80\x80", 0xE000, 3},
        {"\xEF\xBF\xBF", 0xFFFF, 3},
        {"\xF0\x90\x80\x80", 0x10000, 4},
        {"\xF0\x9F\x98\x80", 0x1F600, 4},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        // Only the first character counts; what follows is not read.
        {"\xC2\xA5\x80", 0xA5, 2},
        {"a\xFF", U'a', 1},
    };
    for (const Decoded& c : cases) {
        const Utf8Char got = DecodeUtf8(c.bytes, 0);
        EXPECT_EQ(got.code, c.code) << testing::PrintToString(c.bytes);
        EXPECT_EQ(got.length, c.length) << testing::PrintToString(c.bytes);
        // The entry for the loops that copied the ASCII first reads the rest alike.
        const Utf8Char sequence = DecodeUtf8Sequence(Bytes(c.bytes), c.bytes.size());
        EXPECT_EQ(sequence.length, c.code < 0x80 ? 0u : c.length)
            << testing::PrintToString(c.bytes);
        EXPECT_EQ(sequence.code, c.code < 0x80 ? 0u : c.code) << testing::PrintToString(c.bytes);
    }
}

TEST(Utf8, RefusesEveryMalformedSequence) {
    const std::string refused[] = {
        "\x80",              // a continuation byte alone
        "\xBF",              //
        "\xC0\x80",          // overlong forms
        "\xC1\xBF",          //
        "\xE0\x80\x80",      //
        "\xE0\x9F\xBF",      //
        "\xF0\x80\x80\x80",  //
        "\xF0\x8F\xBF\xBF",  //
        "\xED\xA0\x80",      // surrogates
        "\xED\xBF\xBF",      //
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "\xF5\x80\x80\x80",  //
        "\xFF",              //
        "\xC2",              // cut by the end
        "\xE2\x96",          //
        "\xF0\x9F\x98",      //
        "\xC2\x41",          // cut by a byte that does not continue it
        "\xE2\x96\xC2",      //
        "\xE2\x41\xB3",      //
        "\xF0\x9F\x98\x7F",  //
        "\xF0\x9F\xC0\x80",  //
    };
    for (const std::string& bytes : refused) {
        const Utf8Char got = DecodeUtf8(bytes, 0);
        EXPECT_EQ(got.length, 0u) << testing::PrintToString(bytes);
        EXPECT_EQ(got.code, 0u) << testing::PrintToString(bytes);
        EXPECT_EQ(DecodeUtf8Sequence(Bytes(bytes), bytes.size()).length, 0u)
            << testing::PrintToString(bytes);
    }
}

TEST(Utf8, ReadsNoByteBeyondWhatItIsGiven) {
    // A whole three-byte character in memory, but only two bytes of it given.
    const unsigned char bytes[] = {0xE2, 0x96, 0xB3};
    EXPECT_EQ(DecodeUtf8(bytes, 2).length, 0u);
    EXPECT_EQ(DecodeUtf8(bytes, 0).length, 0u);
    EXPECT_EQ(DecodeUtf8(bytes, 3).code, 0x25B3u);
    // The text form: a position at or past the end is no character.
    EXPECT_EQ(DecodeUtf8(std::string("ab"), 2).length, 0u);
    EXPECT_EQ(DecodeUtf8(std::string("ab"), 7).length, 0u);
    EXPECT_EQ(DecodeUtf8(std::string("a\xC2\xA5"), 1).code, 0xA5u);
}

TEST(Utf8, WritesTheBytesOfEachLength) {
    const Decoded cases[] = {
        {"A", U'A', 1},
        {"\xC2\x80", 0x80, 2},
        {"\xDF\xBF", 0x7FF, 2},
        {"\xE0\xA0\x80", 0x800, 3},
        {"\xEF\xBF\xBD", 0xFFFD, 3},
        {"\xF0\x90\x80\x80", 0x10000, 4},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        // No form beyond U+10FFFF: the replacement character.
        {"\xEF\xBF\xBD", 0x110000, 3},
        {"\xEF\xBF\xBD", 0xFFFFFFFF, 3},
        // A surrogate in its three-byte form, which the decoder refuses.
        {"\xED\xA0\x80", 0xD800, 3},
    };
    for (const Decoded& c : cases) {
        std::string out = "keep";
        AppendUtf8(c.code, out);
        EXPECT_EQ(out, "keep" + c.bytes) << std::hex << static_cast<unsigned long>(c.code);
        char bytes[lumo::detail::kMaxUtf8Length] = {};
        EXPECT_EQ(lumo::detail::WriteUtf8(c.code, bytes) - bytes,
                  static_cast<std::ptrdiff_t>(c.length));
    }
    static_assert(
        lumo::detail::IsUtf8Continuation(0x80) && lumo::detail::IsUtf8Continuation(0xBF) &&
            !lumo::detail::IsUtf8Continuation(0x7F) && !lumo::detail::IsUtf8Continuation(0xC0),
        "continuation bytes are 0x80..0xBF");
}

// Every code point but the surrogates reads back from what the encoder writes, at the length
// it wrote; the surrogates it writes are refused.
TEST(Utf8, ReadsBackEveryCodePointItWrites) {
    std::string bytes;
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        bytes.clear();
        AppendUtf8(code, bytes);
        const Utf8Char got = DecodeUtf8(bytes, 0);
        if (code >= 0xD800 && code <= 0xDFFF) {
            ASSERT_EQ(got.length, 0u) << std::hex << static_cast<unsigned long>(code);
            continue;
        }
        ASSERT_EQ(got.code, code) << std::hex << static_cast<unsigned long>(code);
        ASSERT_EQ(got.length, bytes.size()) << std::hex << static_cast<unsigned long>(code);
    }
}

}  // namespace
