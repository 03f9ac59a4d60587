// Reading formatted amounts: what screens, spreadsheets and people write, in UTF-8 and in
// Shift_JIS bytes, and the faults with their kinds and byte positions.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

#include "LumoNumberText.h"

namespace {

using lumo::ParseError;
using lumo::ParseFormatted;
using lumo::TextEncoding;

// An input that must be read. The expected amount is value divided by ten to the power of place,
// so the row "1,234,567.891" holds 1234567891 with place 3.
struct Good {
    // The raw bytes handed to the parser. The row does not say which encoding they are in; the
    // loop that walks the table does, so UTF-8 and Shift_JIS rows must not share a table.
    std::string text;
    long long value;
    // Counts the fraction digits kept, written zeros included: "1234.00" is 123400 at place 2,
    // while "5." stays at place 0. Zeros that would carry the number past 18 digits are dropped,
    // which is why a 1 with a long run of fractional zeros ends at place 17.
    int place;
};

// An input that must be refused. It has no field for a value, because ExpectFault demands the same
// zero value and zero place for every row.
struct Bad {
    std::string text;
    ParseError error;
    // A byte offset, not a character count: "１，２３" fails at 12, after four characters of three
    // bytes each. It may equal the length of the text when the fault is that something is missing
    // at the end, as in "1,23" with 4.
    std::size_t position;
};

::testing::AssertionResult Holds(const lumo::ParseResult& r, long long value, int place) {
    // Value and place are compared separately, so 1234 at place 0 does not pass for 123400 at
    // place 2 although the amounts are equal. A successful result must also report no overflow and
    // leave position at 0.
    if (r.ok() && r.value.m_llValue == value && r.value.m_nPlace == place &&
        r.value.m_nOverflow == 0 && r.position == 0) {
        return ::testing::AssertionSuccess();
    }
    // The message shows what was parsed beside what was wanted; the caller's EXPECT_TRUE adds the
    // input text. The error kind is printed as its number.
    return ::testing::AssertionFailure()
           << "error " << static_cast<int>(r.error) << " at " << r.position << ", holds "
           << r.value.m_llValue << " at " << r.value.m_nPlace << "; want " << value << " at "
           << place;
}

// Uses EXPECT checks throughout, so a wrong kind does not hide a wrong position, and the caller's
// loop goes on to the next row.
void ExpectFault(const lumo::ParseResult& r, const Bad& c) {
    EXPECT_EQ(r.error, c.error) << '"' << c.text << '"';
    EXPECT_EQ(r.position, c.position) << '"' << c.text << '"';
    // A refused text must not leak a partial number. In "1.2.3" the fault is found only at byte 3,
    // after 1.2 has been read, and the result must still be 0 at place 0.
    EXPECT_EQ(r.value.m_llValue, 0) << '"' << c.text << '"';
    EXPECT_EQ(r.value.m_nPlace, 0) << '"' << c.text << '"';
    // Compares characters, not pointers. It asks only that each kind met in the tables has some
    // description, and does not fix the wording.
    EXPECT_STRNE(lumo::ParseErrorText(r.error), "") << '"' << c.text << '"';
}

TEST(ParseFormatted, ReadsArabicAmountsInUtf8) {
    const Good cases[] = {
        {"1234", 1234, 0},
        {"1,234", 1234, 0},
        {"1,234,567.891", 1234567891, 3},
        {"00,012,345", 12345, 0},
        {"1234.00", 123400, 2},
        {"+1,000", 1000, 0},
        {"-¥1,234", -1234, 0},
        {"¥-1,234", -1234, 0},
        {"△¥1,234", -1234, 0},
        {"▲1,234", -1234, 0},
        {"－1,234", -1234, 0},
        {"−1,234", -1234, 0},  // U+2212
        {"(1,234)", -1234, 0},
        {"(¥1,234)", -1234, 0},
        {"¥(1,234)", -1234, 0},
        {"（１，２３４）", -1234, 0},
        {"(1,234円)", -1234, 0},
        {"(1,234)円", -1234, 0},
        {"￥１，２３４．５", 12345, 1},
        {"－￥１，２３４．５", -12345, 1},
        {"＋￥０", 0, 0},
        {"１２３４", 1234, 0},
        {"1,234円", 1234, 0},
        {"金1,234円也", 1234, 0},
        {"金1,234也", 1234, 0},
        {"　￥1,234円　", 1234, 0},
        {"   12.3   ", 123, 1},
        {" 　 -0.00", 0, 2},
        {".5", 5, 1},
        {"5.", 5, 0},
        {"マイナス5", -5, 0},
        {"999,999,999,999,999,999", 999999999999999999LL, 0},
        // Leading zeros and trailing fractional zeros beyond 18 digits, as ParseStrict.
        {"0,000,000,000,000,000,000,012", 12, 0},
        {"1.000000000000000000000", 100000000000000000LL, 17},
        // Trailing integer zeros beyond 18 digits lower the place count.
        {"1,000,000,000,000,000,000,000", 100000000000000000LL, -4},
        {"△¥９８７，６５４，３２１，０９８，７６５，４３２，０００", -987654321098765432LL, -3},
        {"(10000000000000000000円)", -100000000000000000LL, -2},
    };
    for (const Good& c : cases) {
        EXPECT_TRUE(Holds(ParseFormatted(c.text, TextEncoding::kUtf8), c.value, c.place))
            << '"' << c.text << '"';
    }
}

TEST(ParseFormatted, ReadsKanjiNumeralsAndTheirVariants) {
    const Good cases[] = {
        {"〇", 0, 0},
        {"零", 0, 0},
        {"十", 10, 0},
        {"一十", 10, 0},
        {"拾", 10, 0},
        {"壱拾", 10, 0},
        {"千", 1000, 0},
        {"一千", 1000, 0},
        {"阡", 1000, 0},
        {"壱阡", 1000, 0},
        {"二千二十六", 2026, 0},
        {"弐千弐拾六", 2026, 0},
        {"二〇二六", 2026, 0},
        {"〇五", 5, 0},
        {"一万", 10000, 0},
        {"壱萬", 10000, 0},
        {"千百萬", 11000000, 0},
        {"千万", 10000000, 0},
        {"一億一万一", 100010001, 0},
        {"一億一", 100000001, 0},
        {"十二京三千四百五十六兆七千八百九十億千二百三十四万五千六百七十八", 123456789012345678LL,
         0},
        {"九拾九京九千九百九拾九兆九千九百九拾九億九千九百九拾九萬九千九百九拾九",
         999999999999999999LL, 0},
        {"三・一四", 314, 2},
        {"参点壱四", 314, 2},
        {"三点一四", 314, 2},
        {"千二百三十四・〇五", 123405, 2},
        {"〇・五", 5, 1},
        {"零点伍", 5, 1},
        {"一・五〇", 150, 2},
        {"マイナス一万二千三百四十五", -12345, 0},
        {"△一万二千三百四十五", -12345, 0},
        {"▲壱萬", -10000, 0},
        {"(壱萬)", -10000, 0},
        {"金壱萬弐千参百四拾伍円也", 12345, 0},
        {"金壱萬弐千参百四拾伍也", 12345, 0},
        {"¥千円", 1000, 0},
        {"　金壱千円也　", 1000, 0},
        // Up to 20 integer digits, as ToKanji writes them: 10^18 to 10^20 - 1.
        {"百京", 100000000000000000LL, -1},
        {"千京", 100000000000000000LL, -2},
        {"九千九百九十九京九千九百九十九兆九千九百九十九億九千九百九十九万九千九百",
         999999999999999999LL, -2},
        {"マイナス九百二十二京三千三百七十二兆三百六十八億五千四百七十七万五千八百",
         -922337203685477580LL, -1},
        {"壱千弐百参拾四京伍千六百七拾八兆九千拾弐億参千四百伍拾六萬七千八百", 123456789012345678LL,
         -2},
        {"一〇〇〇〇〇〇〇〇〇〇〇〇〇〇〇〇〇〇〇〇", 100000000000000000LL, -3},
    };
    for (const Good& c : cases) {
        EXPECT_TRUE(Holds(ParseFormatted(c.text, TextEncoding::kUtf8), c.value, c.place))
            << '"' << c.text << '"';
    }
}

// Shift_JIS as GetString writes it: 0x5C is the yen mark, but only as a single byte; the
// trail byte 0x5C of 十 (0x8F 0x5C) is part of the kanji.
TEST(ParseFormatted, ReadsShiftJisBytes) {
    const Good cases[] = {
        {"\x5C"
         "1,234",
         1234, 0},
        {"-\x5C"
         "1,234",
         -1234, 0},
        {"\x81\xA2\x5C"
         "1,234",
         -1234, 0},  // △¥1,234
        {"\x81\xA3"
         "5",
         -5, 0},  // ▲5
        {"\x81\x7C\x81\x8F\x82\x50\x81\x43\x82\x51\x82\x52\x82\x53\x81\x44\x82\x54", -12345,
         1},                                  // －￥１，２３４．５
        {"\x81\x7B\x82\x50", 1, 0},           // ＋１
        {"\x81\x69\x82\x50\x81\x6A", -1, 0},  // （１）
        {"\x81\x40\x81\x40"
         "12\x81\x40",
         12, 0},                          // ideographic spaces
        {"\x8F\x5C", 10, 0},              // 十
        {"\x5C\x8F\x5C\x89\x7E", 10, 0},  // ¥十円
        {"\x88\xEA\x96\x9C\x93\xF1\x90\xE7\x8E\x4F\x95\x53\x8E\x6C\x8F\x5C\x8C\xDC", 12345, 0},
        {"\x8B\xE0\x88\xEB\xE4\xDD\x93\xF3\xE8\x94\x8E\x51\x95\x53\x8E\x6C\x8F\x45\x8C\xDE"
         "\x89\x7E\x96\xE7",
         12345, 0},                                    // 金壱萬弐阡参百四拾伍円也
        {"\x8E\x4F\x81\x45\x88\xEA\x8E\x6C", 314, 2},  // 三・一四
        {"\x97\xEB\x93\x5F\x8C\xDE", 5, 1},            // 零点伍
        {"\x83\x7D\x83\x43\x83\x69\x83\x58\x8C\xDC", -5, 0},     // マイナス五
        {"\x93\xF1\x95\x53\x8B\x9E", 200000000000000000LL, -1},  // 二百京
    };
    for (const Good& c : cases) {
        EXPECT_TRUE(Holds(ParseFormatted(c.text), c.value, c.place)) << '"' << c.text << '"';
        EXPECT_TRUE(
            Holds(ParseFormatted(c.text.c_str(), TextEncoding::kShiftJis), c.value, c.place));
    }
}

TEST(ParseFormatted, NamesTheFaultAndItsPositionInUtf8) {
    const Bad cases[] = {
        {"", ParseError::kEmpty, 0},
        {"   ", ParseError::kEmpty, 3},
        {"　", ParseError::kEmpty, 3},
        {"1,23", ParseError::kBadGrouping, 4},
        {"1,2345", ParseError::kBadGrouping, 5},
        {"1234,567", ParseError::kBadGrouping, 4},
        {"1,23,456", ParseError::kBadGrouping, 4},
        {",123", ParseError::kBadGrouping, 0},
        {"1,,234", ParseError::kBadGrouping, 2},
        {"1,234,", ParseError::kBadGrouping, 6},
        {"1,23.5", ParseError::kBadGrouping, 4},
        {"1.234,5", ParseError::kBadGrouping, 5},
        {"１，２３", ParseError::kBadGrouping, 12},
        {"--5", ParseError::kSecondSign, 1},
        {"-(5)", ParseError::kSecondSign, 1},
        {"(-5)", ParseError::kSecondSign, 1},
        {"△-5", ParseError::kSecondSign, 3},
        {"-¥+5", ParseError::kSecondSign, 3},
        {"マイナス△5", ParseError::kSecondSign, 12},
        {"1,234△", ParseError::kSignAfterNumber, 5},
        {"5円-", ParseError::kSignAfterNumber, 4},
        {"-5円-", ParseError::kSecondSign, 5},
        {"5 +", ParseError::kSignAfterNumber, 2},
        {"五マイナス", ParseError::kSignAfterNumber, 3},
        {"1２", ParseError::kMixedWidth, 1},
        {"１2", ParseError::kMixedWidth, 3},
        {"１，２３4", ParseError::kMixedWidth, 12},
        {"(5", ParseError::kUnbalancedParenthesis, 0},
        {"5)", ParseError::kUnbalancedParenthesis, 1},
        {"(5))", ParseError::kUnbalancedParenthesis, 3},
        // A space before a closing bracket: the bracket that has a partner is no fault, the
        // space is; one that closes nothing is.
        {"(5 )", ParseError::kUnexpectedCharacter, 2},
        {"（7　)", ParseError::kUnexpectedCharacter, 4},
        {"5 )", ParseError::kUnbalancedParenthesis, 2},
        {"(5) )", ParseError::kUnbalancedParenthesis, 4},
        {"二三百", ParseError::kBadKanji, 3},
        {"百千", ParseError::kBadKanji, 3},
        {"十十", ParseError::kBadKanji, 3},
        {"千〇六", ParseError::kBadKanji, 3},
        {"万", ParseError::kBadKanji, 0},
        {"一万億", ParseError::kBadKanji, 6},
        {"一億二億", ParseError::kBadKanji, 9},
        {"一万二兆", ParseError::kBadKanji, 9},
        {"・五", ParseError::kBadKanji, 0},
        {"三点", ParseError::kBadKanji, 3},
        {"三・十", ParseError::kBadKanji, 6},
        {"三・一・四", ParseError::kSecondPoint, 9},
        // A point without fraction digits is the fault where the numeral could end there; a
        // character that may follow no number is the fault itself, as after any numeral; the
        // integer part is read before.
        {"三点円", ParseError::kBadKanji, 3},
        {"三・)", ParseError::kBadKanji, 3},
        {"三・ ", ParseError::kBadKanji, 3},
        {"－一九・*八", ParseError::kUnexpectedCharacter, 12},
        {"三・*八", ParseError::kUnexpectedCharacter, 6},
        {"三・x", ParseError::kUnexpectedCharacter, 6},
        {"三・5", ParseError::kUnexpectedCharacter, 6},
        {"三・-", ParseError::kSignAfterNumber, 6},
        {"二三百・", ParseError::kBadKanji, 3},
        {"¥", ParseError::kNoDigits, 0},
        {"-", ParseError::kNoDigits, 0},
        {"金円也", ParseError::kNoDigits, 0},
        {" (", ParseError::kNoDigits, 1},
        {"-.", ParseError::kNoDigits, 0},
        {"¥.", ParseError::kNoDigits, 2},
        {"1二", ParseError::kUnexpectedCharacter, 1},
        {"1 2", ParseError::kTextAfterAmount, 1},
        {"¥¥1", ParseError::kUnexpectedCharacter, 2},
        {"\\1", ParseError::kUnexpectedCharacter, 0},  // a backslash in UTF-8
        {"¥  1", ParseError::kUnexpectedCharacter, 3},
        {"1円円", ParseError::kTextAfterAmount, 4},
        {"1也円", ParseError::kTextAfterAmount, 4},
        {"1金", ParseError::kUnexpectedCharacter, 1},
        {"¥金1", ParseError::kUnexpectedCharacter, 2},
        {"1e5", ParseError::kUnexpectedCharacter, 1},
        {"\t1", ParseError::kUnexpectedCharacter, 0},
        {"1.2.3", ParseError::kSecondPoint, 3},
        {"１．２．３", ParseError::kSecondPoint, 9},
        {"1234567890123456789", ParseError::kTooManyDigits, 18},
        {"1,234,567,890,123,456,789", ParseError::kTooManyDigits, 24},
        {"-¥１２３４５６７８９０１２３４５６７８９", ParseError::kTooManyDigits, 57},
        {"千京一", ParseError::kTooManyDigits, 9},                   // its tens digit, not written
        {"九千九百九十九京九十九", ParseError::kTooManyDigits, 24},  // the tens 九
        {"10,000,000,000,000,000,001", ParseError::kTooManyDigits, 24},
        {"一〇〇〇〇〇〇〇〇〇〇〇〇〇〇〇〇〇〇一", ParseError::kTooManyDigits, 54},
        {"一二三四五六七八九〇一二三四五六七八九", ParseError::kTooManyDigits, 54},
        // The syntax is checked before the digit count.
        {"1234567890123456789x", ParseError::kUnexpectedCharacter, 19},
        // Malformed UTF-8: a lone continuation byte, a cut sequence, an overlong form, a
        // surrogate, a code point beyond U+10FFFF.
        {"1\x80", ParseError::kUnexpectedCharacter, 1},
        {"1\xE3\x80", ParseError::kUnexpectedCharacter, 1},
        {"\xC0\xB1", ParseError::kUnexpectedCharacter, 0},
        {"\xE0\x80\xB1", ParseError::kUnexpectedCharacter, 0},
        {"\xED\xA0\x80", ParseError::kUnexpectedCharacter, 0},
        {"\xF4\x90\x80\x80", ParseError::kUnexpectedCharacter, 0},
        {std::string("1\0", 2), ParseError::kUnexpectedCharacter, 1},
    };
    for (const Bad& c : cases) {
        ExpectFault(ParseFormatted(c.text, TextEncoding::kUtf8), c);
    }
}

TEST(ParseFormatted, NamesTheFaultAndItsPositionInShiftJis) {
    const Bad cases[] = {
        {"\x5C\x5C"
         "1",
         ParseError::kUnexpectedCharacter, 1},
        {"\x82\x50"
         "2",
         ParseError::kMixedWidth, 2},                            // １2
        {"\x88\xEA\x8F\x5C\x8F\x5C", ParseError::kBadKanji, 4},  // 一十十
        {"1\x81", ParseError::kUnexpectedCharacter, 1},          // a lead byte at the end
        {"1\x82\x20", ParseError::kUnexpectedCharacter, 1},      // a lead byte, no trail byte
        {"\xB1"
         "1",
         ParseError::kUnexpectedCharacter, 0},               // half-width katakana
        {"1\x85\x40", ParseError::kUnexpectedCharacter, 1},  // no character of the code page
        {"1,234\x81\xA2", ParseError::kSignAfterNumber, 5},  // 1,234△
        {"\x81\x40", ParseError::kEmpty, 2},
        {"\x93\xF1\x95\x53\x8B\x9E\x88\xEA", ParseError::kTooManyDigits, 6},  // 二百京一
    };
    for (const Bad& c : cases) {
        ExpectFault(ParseFormatted(c.text, TextEncoding::kShiftJis), c);
    }
    const lumo::ParseResult null = ParseFormatted(static_cast<const char*>(nullptr));
    EXPECT_EQ(null.error, ParseError::kEmpty);
    EXPECT_EQ(null.position, 0u);
}

// The table of docs/formatted-amounts.md, the cases of what people write, read row by row.
struct DocRow {
    int line;
    std::string text;      // UTF-8, its \uXXXX escapes undone
    std::string reads;     // a decimal in backticks, or the fault as ParseErrorText names it
    std::string position;  // "UTF-8 / Shift_JIS" for a fault
};

std::string RepositoryPath(const std::string& relative) {
    // This file is tests/text/ParseFormattedTest.cpp; the repository is two folders up.
    std::string here = __FILE__;
    for (int level = 0; level < 3; ++level) {
        const std::size_t slash = here.find_last_of("/\\");
        here = slash == std::string::npos ? "." : here.substr(0, slash);
    }
    return here + "/" + relative;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

std::string Unquoted(const std::string& cell) {
    return cell.size() >= 2 && cell.front() == '`' && cell.back() == '`'
               ? cell.substr(1, cell.size() - 2)
               : cell;
}

// \uXXXX (four hex digits, below U+0800 or in the BMP) as UTF-8.
std::string Unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\\u") != 0 || i + 6 > text.size()) {
            out += text[i];
            continue;
        }
        const unsigned long code = std::stoul(text.substr(i + 2, 4), nullptr, 16);
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        i += 5;
    }
    return out;
}

std::vector<DocRow> DocTable() {
    std::vector<DocRow> rows;
    std::ifstream file(RepositoryPath("docs/formatted-amounts.md"), std::ios::binary);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.compare(0, 3, "| `") != 0) {
            continue;
        }
        std::vector<std::string> cells;
        for (std::size_t from = 1, bar; (bar = line.find('|', from)) != std::string::npos;
             from = bar + 1) {
            cells.push_back(Trimmed(line.substr(from, bar - from)));
        }
        if (cells.size() >= 3) {
            rows.push_back({number, Unescaped(Unquoted(cells[0])), cells[1], cells[2]});
        }
    }
    return rows;
}

// The fault kind named text, kNone when none is.
ParseError KindNamed(const std::string& text) {
    for (int kind = 1; kind <= static_cast<int>(ParseError::kTextAfterAmount); ++kind) {
        if (text == lumo::ParseErrorText(static_cast<ParseError>(kind))) {
            return static_cast<ParseError>(kind);
        }
    }
    return ParseError::kNone;
}

// Every row of the docs' table, in UTF-8 and, where the text has a Shift_JIS form, in Shift_JIS:
// the record that ParseStrict reads from the decimal shown, or the fault and its byte.
TEST(ParseFormatted, ReadsTheDocumentedCases) {
    const std::vector<DocRow> rows = DocTable();
    ASSERT_FALSE(rows.empty()) << "no table in docs/formatted-amounts.md";
    for (const DocRow& row : rows) {
        SCOPED_TRACE("docs/formatted-amounts.md:" + std::to_string(row.line) + " \"" + row.text +
                     "\"");
        const lumo::EncodeResult shiftJis = lumo::Utf8ToShiftJis(row.text);
        if (row.reads.front() == '`') {
            const lumo::ParseResult want = lumo::ParseStrict(Unquoted(row.reads));
            ASSERT_TRUE(want.ok()) << row.reads;
            EXPECT_TRUE(Holds(ParseFormatted(row.text, TextEncoding::kUtf8), want.value.m_llValue,
                              want.value.m_nPlace));
            if (shiftJis.ok()) {
                EXPECT_TRUE(Holds(ParseFormatted(shiftJis.text, TextEncoding::kShiftJis),
                                  want.value.m_llValue, want.value.m_nPlace));
            }
            continue;
        }
        const ParseError kind = KindNamed(row.reads);
        ASSERT_NE(kind, ParseError::kNone) << "no fault is called \"" << row.reads << '"';
        const std::size_t slash = row.position.find(" / ");
        ASSERT_NE(slash, std::string::npos) << row.position;
        ExpectFault(ParseFormatted(row.text, TextEncoding::kUtf8),
                    {row.text, kind, std::stoul(row.position.substr(0, slash))});
        const std::string other = row.position.substr(slash + 3);
        if (other == "—") {
            EXPECT_FALSE(shiftJis.ok());
        } else {
            ASSERT_TRUE(shiftJis.ok());
            ExpectFault(ParseFormatted(shiftJis.text, TextEncoding::kShiftJis),
                        {row.text, kind, std::stoul(other)});
        }
    }
}

// Shift_JIS has no byte order mark: the bytes EF BB BF are no character there.
TEST(ParseFormatted, ReadsAByteOrderMarkOnlyInUtf8) {
    const std::string marked =
        "\xEF\xBB\xBF"
        "1,234";
    EXPECT_TRUE(Holds(ParseFormatted(marked, TextEncoding::kUtf8), 1234, 0));
    ExpectFault(ParseFormatted(marked, TextEncoding::kShiftJis),
                {marked, ParseError::kUnexpectedCharacter, 0});
    // Only at the start, and only one.
    ExpectFault(ParseFormatted(" \xEF\xBB\xBF"
                               "1",
                               TextEncoding::kUtf8),
                {"space, mark", ParseError::kUnexpectedCharacter, 1});
    ExpectFault(ParseFormatted("\xEF\xBB\xBF\xEF\xBB\xBF"
                               "1",
                               TextEncoding::kUtf8),
                {"two marks", ParseError::kUnexpectedCharacter, 3});
}

// piece, times over; built by doubling, as the long texts below are large.
std::string Repeat(const std::string& piece, std::size_t times) {
    std::string out = piece;
    while (out.size() < piece.size() * times) {
        out += out;
    }
    out.resize(piece.size() * times);
    return out;
}

// Long texts: read where they stand, with the fault, however far in, at its byte.
TEST(ParseFormatted, ReadsLongTexts) {
    const std::size_t length = std::size_t{1} << 24;
    std::string ones(length, '1');
    ExpectFault(ParseFormatted(ones), {"16 MiB of 1", ParseError::kTooManyDigits, 18});
    ones.back() = 'x';
    ExpectFault(ParseFormatted(ones),
                {"16 MiB of 1, then x", ParseError::kUnexpectedCharacter, length - 1});

    const std::string zeros = "1" + std::string(length - 1, '0');
    EXPECT_TRUE(Holds(ParseFormatted(zeros, TextEncoding::kUtf8), 100000000000000000LL,
                      -static_cast<int>(length - 18)));
    ExpectFault(ParseFormatted(zeros + "円x", TextEncoding::kUtf8),
                {"1 and zeros, then 円x", ParseError::kTextAfterAmount, length + 3});

    // One kanji digit per digit, in UTF-8: 〇 (3 bytes) many times, then 一・五.
    const std::string kanji = Repeat("〇", length / 3);
    EXPECT_TRUE(Holds(ParseFormatted(kanji + "一・五", TextEncoding::kUtf8), 15, 1));
    ExpectFault(ParseFormatted(kanji + "一・五・", TextEncoding::kUtf8),
                {"〇..., 一・五・", ParseError::kSecondPoint, kanji.size() + 9});
    ExpectFault(ParseFormatted("マイナス" + kanji + "十", TextEncoding::kUtf8),
                {"マイナス〇...十", ParseError::kBadKanji, 12});
}

}  // namespace
