// Fuzz target: lumo::ParseFormatted, against a grammar of its amounts written here from the
// rules in LumoNumberText.h, and against GetString's own texts read back.
//
// Input: a byte of options, then either tokens or raw bytes. Bit 0 of the options picks the
// encoding (Shift_JIS or UTF-8); bit 1 reads the rest as tokens (one byte each: a half-width
// or full-width digit, or one of the pieces of an amount: spaces, 金, yen marks, signs,
// brackets, points, commas, 円, 也, kanji units and group marks, the byte order mark, a kanji
// numeral, a stray byte), else as the text itself. After the text, a record and render
// arguments for the read-back check.
//
// The grammar covers amounts in Arabic digits, half-width or full-width, with their marks:
// a byte order mark first (UTF-8), spaces at both ends, 金, one yen mark and one sign (- － −
// △ ▲ マイナス +, or brackets) in either order with one space after them, digits with one
// point and commas between groups of three, with or without kanji units (each part's digits
// placed by its unit's power of ten), the minus behind the number and the "no fraction"
// ending, one space and 円, 円, the closing bracket and 也. It gives the error kind and the
// byte offset of the first fault: a byte that is no part of an amount (a second space, a
// second yen mark, a byte that is no character of the encoding), text after the amount, a
// second point, a second sign, a sign after the number, mixed widths, bad grouping, units out
// of order, an unbalanced bracket, no digits, too many digits; and for good text the record,
// as ParseStrict reads the plain digits. It leaves out what the header does not settle, and
// then only the invariants are checked: texts with kanji numerals or other characters beyond
// these pieces, 金 anywhere but first, 円, 也 or a closing bracket before the number, the
// offset of too many digits with units (the kind is checked), and faults found only at the
// end of a text that has an earlier one (an unclosed bracket, no digits).
//
// The read-back: the record rendered with every mark and form GetString has (grouping, yen,
// sign, triangle, plus, full width, alignment) reads as the plain rendering with the same
// digits reads through ParseStrict, in Shift_JIS and, converted, in UTF-8.
// The grammar reads characters with byte classes and a UTF-8 decoder of its own, independent
// of text/ShiftJisBytes.h and text/Utf8.h, which the reader under test uses.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "LumoNumber.h"
#include "LumoNumberText.h"
#include "Reference.h"
#include "RenderChecks.h"

namespace {

using lumo::ParseError;
using lumo::detail::Describe;
using lumo::detail::Escape;
using lumo::detail::FuzzInput;

enum class Kind {
    kSpace,
    kKin,
    kYen,
    kPlus,
    kMinus,
    kOpen,
    kClose,
    kDigit,
    kPoint,
    kComma,
    kEn,
    kNari,
    kUnit,     // a kanji unit or group mark after Arabic digits: 十 百 千 万 億 兆 京 ...
    kBom,      // the byte order mark U+FEFF
    kOther,    // a character or byte that is no part of an amount
    kUnknown,  // a character the grammar does not cover (kanji numerals among them)
};

struct Token {
    Kind kind;
    std::size_t position;
    std::size_t length;
    int digit = 0;  // for kDigit
    bool fullWidth = false;
    int power = 0;        // for kUnit: its power of ten
    bool behind = false;  // for kMinus: one that may stand behind the number (- － −)
};

struct Piece {
    const char* shiftJis;
    const char* utf8;
    Kind kind;
    int value = 0;  // a unit's power of ten; 1 for a minus that may stand behind the number
};

// Every piece of an amount in both encodings (the digits apart).
const Piece kPieces[] = {
    {" ", " ", Kind::kSpace},
    {"\x81\x40", "\xE3\x80\x80", Kind::kSpace},  // ideographic space
    {"\x8B\xE0", "\xE9\x87\x91", Kind::kKin},    // 金
    {"\x5C", "\xC2\xA5", Kind::kYen},            // ¥
    {"\x81\x8F", "\xEF\xBF\xA5", Kind::kYen},    // ￥
    {"+", "+", Kind::kPlus},
    {"\x81\x7B", "\xEF\xBC\x8B", Kind::kPlus},  // ＋
    {"-", "-", Kind::kMinus, 1},
    {"\x81\x7C", "\xEF\xBC\x8D", Kind::kMinus, 1},  // －
    {nullptr, "\xE2\x88\x92", Kind::kMinus, 1},     // − U+2212, UTF-8 only
    {"\x81\xA2", "\xE2\x96\xB3", Kind::kMinus},     // △
    {"\x81\xA3", "\xE2\x96\xB2", Kind::kMinus},     // ▲
    {"\x83\x7D\x83\x43\x83\x69\x83\x58", "\xE3\x83\x9E\xE3\x82\xA4\xE3\x83\x8A\xE3\x82\xB9",
     Kind::kMinus},  // マイナス
    {"(", "(", Kind::kOpen},
    {"\x81\x69", "\xEF\xBC\x88", Kind::kOpen},  // （
    {")", ")", Kind::kClose},
    {"\x81\x6A", "\xEF\xBC\x89", Kind::kClose},  // ）
    {".", ".", Kind::kPoint},
    {"\x81\x44", "\xEF\xBC\x8E", Kind::kPoint},  // ．
    {",", ",", Kind::kComma},
    {"\x81\x43", "\xEF\xBC\x8C", Kind::kComma},     // ，
    {"\x89\x7E", "\xE5\x86\x86", Kind::kEn},        // 円
    {"\x96\xE7", "\xE4\xB9\x9F", Kind::kNari},      // 也
    {"\x8F\x5C", "\xE5\x8D\x81", Kind::kUnit, 1},   // 十
    {"\x8F\x45", "\xE6\x8B\xBE", Kind::kUnit, 1},   // 拾
    {"\x95\x53", "\xE7\x99\xBE", Kind::kUnit, 2},   // 百
    {"\x90\xE7", "\xE5\x8D\x83", Kind::kUnit, 3},   // 千
    {"\xE8\x94", "\xE9\x98\xA1", Kind::kUnit, 3},   // 阡
    {"\x96\x9C", "\xE4\xB8\x87", Kind::kUnit, 4},   // 万
    {"\xE4\xDD", "\xE8\x90\xAC", Kind::kUnit, 4},   // 萬
    {"\x89\xAD", "\xE5\x84\x84", Kind::kUnit, 8},   // 億
    {"\x92\x9B", "\xE5\x85\x86", Kind::kUnit, 12},  // 兆
    {"\x8B\x9E", "\xE4\xBA\xAC", Kind::kUnit, 16},  // 京
    {nullptr, "\xEF\xBB\xBF", Kind::kBom},          // U+FEFF, UTF-8 only
};

// Tokens the generator writes besides the pieces: kanji numerals and other characters, which
// the grammar leaves to the invariants, and bytes that are no part of an amount.
const char* const kExtraShiftJis[] = {"\x88\xEA", "\x95\x53", "\x96\x9C", "\x81\x45",
                                      "\x82\xA0", "\xB1",     "x",        "\x5C\x5C",
                                      "\x81",     "\x80",     "\xFF",     "\t"};
const char* const kExtraUtf8[] = {"\xE4\xB8\x80",
                                  "\xE7\x99\xBE",
                                  "\xE4\xB8\x87",
                                  "\xE3\x83\xBB",
                                  "\xE3\x81\x82",
                                  "\\",
                                  "x",
                                  "\xE3\x83\x9E",
                                  "\xC3",
                                  "\x80",
                                  "\xFF",
                                  "\t"};

bool IsShiftJisLead(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsShiftJisTrail(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// The length of the character at i, or 0 for a byte that starts none.
std::size_t CharacterLength(const std::string& text, std::size_t i, bool utf8) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    if (!utf8) {
        if (IsShiftJisLead(byte))
            return i + 1 < text.size() && IsShiftJisTrail(at(1)) ? 2 : 0;
        return byte == 0x80 || byte == 0xA0 || byte >= 0xFD ? 0 : 1;
    }
    if (byte < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned code = 0;
    unsigned lowest = 0;
    if (byte >= 0xC2 && byte <= 0xDF) {
        length = 2;
        code = byte & 0x1Fu;
        lowest = 0x80;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        length = 3;
        code = byte & 0x0Fu;
        lowest = 0x800;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        length = 4;
        code = byte & 0x07u;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((at(k) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (at(k) & 0x3Fu);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

std::vector<Token> Tokenize(const std::string& text, bool utf8) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < text.size();) {
        Token token{Kind::kOther, i, 1};
        const char c = text[i];
        bool found = false;
        if (c >= '0' && c <= '9') {
            token.kind = Kind::kDigit;
            token.digit = c - '0';
            found = true;
        }
        // Full-width digits: 0x824F.. in Shift_JIS, U+FF10.. (EF BC 90..99) in UTF-8.
        if (!found && !utf8 && i + 1 < text.size() && static_cast<unsigned char>(c) == 0x82) {
            const auto trail = static_cast<unsigned char>(text[i + 1]);
            if (trail >= 0x4F && trail <= 0x58) {
                token = Token{Kind::kDigit, i, 2, trail - 0x4F, true};
                found = true;
            }
        }
        if (!found && utf8 && text.compare(i, 2, "\xEF\xBC") == 0 && i + 2 < text.size()) {
            const auto last = static_cast<unsigned char>(text[i + 2]);
            if (last >= 0x90 && last <= 0x99) {
                token = Token{Kind::kDigit, i, 3, last - 0x90, true};
                found = true;
            }
        }
        for (const Piece& piece : kPieces) {
            const char* form = utf8 ? piece.utf8 : piece.shiftJis;
            if (found || form == nullptr)
                continue;
            const std::string_view bytes(form);
            if (text.compare(i, bytes.size(), bytes) == 0) {
                token = Token{piece.kind, i, bytes.size()};
                token.power = piece.kind == Kind::kUnit ? piece.value : 0;
                token.behind = piece.kind == Kind::kMinus && piece.value == 1;
                found = true;
            }
        }
        if (!found) {
            const std::size_t length = CharacterLength(text, i, utf8);
            // A byte that starts no character, and ASCII, are no part of an amount; any other
            // character may be a kanji numeral or one the grammar does not know.
            const auto byte = static_cast<unsigned char>(c);
            const bool halfWidthKatakana = !utf8 && byte >= 0xA1 && byte <= 0xDF;
            token.length = length == 0 ? 1 : length;
            token.kind =
                length == 0 || (length == 1 && !halfWidthKatakana) ? Kind::kOther : Kind::kUnknown;
        }
        tokens.push_back(token);
        i += token.length;
    }
    return tokens;
}

struct Expected {
    bool certain = false;
    ParseError error = ParseError::kNone;
    std::size_t position = 0;
    std::string plain;         // for good text: the sign and the half-width digits and point
    bool anyPosition = false;  // the kind is certain, not the position
};

Expected Uncertain() {
    return Expected{};
}

Expected Fault(ParseError error, std::size_t position) {
    return Expected{true, error, position, "", false};
}

bool IsSign(Kind kind) {
    return kind == Kind::kPlus || kind == Kind::kMinus || kind == Kind::kOpen;
}

Expected ReadAmount(const std::string& text, bool utf8) {
    const std::vector<Token> tokens = Tokenize(text, utf8);
    for (const Token& token : tokens) {
        if (token.kind == Kind::kUnknown)
            return Uncertain();
    }
    const std::size_t count = tokens.size();
    std::size_t t = 0;
    if (count > 0 && tokens[0].kind == Kind::kBom)
        t = 1;
    // A space ends the amount when only spaces follow.
    const auto onlySpacesFrom = [&](std::size_t k) {
        for (; k < count; ++k) {
            if (tokens[k].kind != Kind::kSpace)
                return false;
        }
        return true;
    };
    while (t < count && tokens[t].kind == Kind::kSpace)
        ++t;
    if (t == count)
        return Fault(ParseError::kEmpty, text.size());
    const std::size_t start = tokens[t].position;
    const std::size_t firstToken = t;

    // What is found in the scan, in text order; faults known only at the end come after.
    Expected scanFault;
    bool negative = false;
    bool yen = false;
    bool sign = false;
    std::size_t signPosition = 0;
    std::size_t numberStart = std::string::npos;
    const Token* open = nullptr;
    bool close = false;
    std::string digits;                // half-width, with the point
    std::vector<std::size_t> offsets;  // byte offset of each digit
    bool point = false;
    bool fullWidth = false;
    bool anyDigit = false;
    int commas = 0;
    int group = 0;  // digits in the current integer group
    enum class Stage { kFront, kNumber, kAfter } stage = Stage::kFront;
    bool en = false;
    bool nari = false;
    bool kin = false;
    bool ended = false;
    bool frontSpace = false;                    // the one space before the number taken
    std::size_t numberEnd = std::string::npos;  // the first token after the number
    bool behindTaken = false;                   // a minus behind the number, at numberEnd
    bool marked = false;  // a mark after the number: 円, a bracket, 也, the minus

    // Numbers with kanji units: each part's digits are placed by their power of ten, a group's
    // within it until its mark (or the end) says which group it is.
    bool units = false;
    std::string runInteger;  // the current part's integer digits
    std::vector<std::size_t> runOffsets;
    std::string runFraction;  // and its fraction digits
    std::size_t runStart = 0;
    bool afterKanji = false;      // the last token is a unit or mark
    bool afterUnitKanji = false;  // ... a unit (十 百 千)
    bool lastPart = false;        // a part with a point ended: nothing may follow
    int markLimit = 5;            // a group mark must be below it
    int unitLimit = 4;            // a unit below it, and the digits up to it
    std::vector<std::pair<int, char>> pendingGroup;  // (place in the group, digit)
    char places[20];
    std::fill(places, places + 20, '0');
    int highest = -1;      // the highest place written
    std::string fraction;  // the digits below place 0
    int fractionPower = 0;

    const auto place = [&](int power, char digit) {
        if (power >= 0) {
            places[power] = digit;
            highest = std::max(highest, power);
        }
    };
    const auto closeGroup = [&](int mark) {
        for (const auto& entry : pendingGroup)
            place(4 * mark + entry.first, entry.second);
        pendingGroup.clear();
    };
    // A part's digits before its kanji of the given power (0: none, the ones); false on a fault.
    const auto takePart = [&](int power, std::size_t kanjiAt) -> bool {
        if (runInteger.empty() && runFraction.empty()) {
            scanFault = Fault(ParseError::kBadUnits, runStart);
            return false;
        }
        const int unit = power % 4;
        const int mark = power / 4;
        if ((unit != 0 && unit >= unitLimit) || (mark != 0 && mark >= markLimit)) {
            scanFault = Fault(ParseError::kBadUnits, kanjiAt);
            return false;
        }
        const int k = static_cast<int>(runInteger.size());
        if (unit + k > unitLimit) {
            scanFault = Fault(ParseError::kBadUnits, runOffsets.front());
            return false;
        }
        for (int i = 0; i < k; ++i)
            pendingGroup.emplace_back(unit + k - 1 - i, runInteger[static_cast<std::size_t>(i)]);
        if (point) {
            lastPart = true;
            fractionPower = power;
            fraction = runFraction;
        }
        if (mark != 0) {
            closeGroup(mark);
            markLimit = mark;
            unitLimit = 4;
        } else if (unit != 0) {
            unitLimit = unit;
        }
        runInteger.clear();
        runOffsets.clear();
        runFraction.clear();
        commas = 0;
        group = 0;
        point = false;
        return true;
    };

    const auto endNumber = [&](std::size_t at) -> bool {
        if (commas > 0 && !point && group < 3 && !afterKanji) {
            scanFault = Fault(ParseError::kBadGrouping, at);
            return false;
        }
        if (units) {
            if (!afterKanji && !takePart(0, at))
                return false;
            closeGroup(0);
        }
        return true;
    };

    for (; t < count && !scanFault.certain && !ended; ++t) {
        const Token& token = tokens[t];
        const std::size_t at = token.position;
        const bool numberPart = token.kind == Kind::kDigit || token.kind == Kind::kPoint ||
                                token.kind == Kind::kComma ||
                                (token.kind == Kind::kUnit && stage == Stage::kNumber);
        // The number's own faults, found where it ends, come before what follows it.
        if (stage == Stage::kNumber && !numberPart) {
            if (!endNumber(at))
                break;
            stage = Stage::kAfter;
            numberEnd = t;
        }
        if (token.kind == Kind::kSpace) {
            if (stage == Stage::kFront && !frontSpace && t > 0 &&
                (tokens[t - 1].kind == Kind::kKin || tokens[t - 1].kind == Kind::kYen ||
                 tokens[t - 1].kind == Kind::kPlus || tokens[t - 1].kind == Kind::kMinus) &&
                !onlySpacesFrom(t)) {
                frontSpace = true;
                continue;
            }
            if (stage == Stage::kAfter && (t == numberEnd || (behindTaken && t == numberEnd + 1)) &&
                t + 1 < count && tokens[t + 1].kind == Kind::kEn) {
                continue;  // one space before 円
            }
            if (!onlySpacesFrom(t)) {
                std::size_t next = t;
                while (tokens[next].kind == Kind::kSpace)
                    ++next;
                const Token& after = tokens[next];
                const bool whole = open == nullptr || close;
                if (stage != Stage::kAfter) {
                    scanFault = Fault(ParseError::kUnexpectedCharacter, at);
                } else if (after.kind == Kind::kPlus || after.kind == Kind::kMinus) {
                    scanFault = Fault(sign ? ParseError::kSecondSign : ParseError::kSignAfterNumber,
                                      after.position);
                } else if (after.kind == Kind::kClose && whole) {
                    scanFault = Fault(ParseError::kUnbalancedParenthesis, after.position);
                } else {
                    scanFault = Fault(
                        whole ? ParseError::kTextAfterAmount : ParseError::kUnexpectedCharacter,
                        at);
                }
            }
            ended = true;
            break;
        }
        if (stage == Stage::kFront && numberPart) {
            stage = Stage::kNumber;
            numberStart = at;
            runStart = at;
        }
        if (token.kind == Kind::kOther || token.kind == Kind::kBom) {
            const bool whole = open == nullptr || close;
            scanFault =
                Fault(stage == Stage::kAfter && whole && marked ? ParseError::kTextAfterAmount
                                                                : ParseError::kUnexpectedCharacter,
                      at);
            break;
        }
        switch (stage) {
            case Stage::kFront:
                if (token.kind == Kind::kKin) {
                    if (t != firstToken)
                        return Uncertain();  // 金 after a mark
                    if (kin)
                        return Uncertain();
                    kin = true;
                } else if (token.kind == Kind::kYen) {
                    if (yen) {
                        scanFault = Fault(ParseError::kUnexpectedCharacter, at);
                        break;
                    }
                    yen = true;
                } else if (IsSign(token.kind)) {
                    if (sign) {
                        scanFault = Fault(ParseError::kSecondSign, at);
                        break;
                    }
                    sign = true;
                    negative = token.kind != Kind::kPlus;
                    signPosition = at;
                    if (token.kind == Kind::kOpen)
                        open = &token;
                } else {
                    return Uncertain();  // 円, 也, a closing bracket or a unit before any digit
                }
                break;
            case Stage::kNumber:
                if (lastPart) {
                    scanFault = Fault(ParseError::kBadUnits, at);
                    break;
                }
                if (token.kind == Kind::kUnit) {
                    if (afterKanji) {
                        // A group mark may close a group right after its unit; nothing else
                        // follows a unit or mark directly.
                        const int mark = token.power / 4;
                        if (!afterUnitKanji || token.power % 4 != 0 || mark >= markLimit) {
                            scanFault = Fault(ParseError::kBadUnits, at);
                            break;
                        }
                        closeGroup(mark);
                        markLimit = mark;
                        unitLimit = 4;
                        afterUnitKanji = false;
                        break;
                    }
                    if (commas > 0 && !point && group < 3) {
                        scanFault = Fault(ParseError::kBadGrouping, at);
                        break;
                    }
                    units = true;
                    if (!takePart(token.power, at))
                        break;
                    afterKanji = true;
                    afterUnitKanji = token.power % 4 != 0;
                    break;
                }
                if (afterKanji) {
                    afterKanji = false;
                    afterUnitKanji = false;
                    runStart = at;
                }
                if (token.kind == Kind::kDigit) {
                    if (anyDigit && token.fullWidth != fullWidth) {
                        scanFault = Fault(ParseError::kMixedWidth, at);
                        break;
                    }
                    fullWidth = token.fullWidth;
                    anyDigit = true;
                    if (!point && commas > 0 && ++group == 4) {
                        scanFault = Fault(ParseError::kBadGrouping, at);
                        break;
                    }
                    if (!point && commas == 0)
                        ++group;
                    digits += static_cast<char>('0' + token.digit);
                    offsets.push_back(at);
                    if (point) {
                        runFraction += static_cast<char>('0' + token.digit);
                    } else {
                        runInteger += static_cast<char>('0' + token.digit);
                        runOffsets.push_back(at);
                    }
                } else if (token.kind == Kind::kPoint) {
                    if (point) {
                        scanFault = Fault(ParseError::kSecondPoint, at);
                        break;
                    }
                    if (commas > 0 && group < 3) {
                        scanFault = Fault(ParseError::kBadGrouping, at);
                        break;
                    }
                    point = true;
                    digits += '.';
                    offsets.push_back(at);
                } else {  // a comma: in the fraction or before any digit it is no group mark
                    if (point || (commas == 0 && group == 0) || (commas == 0 && group > 3) ||
                        (commas > 0 && group < 3)) {
                        scanFault = Fault(ParseError::kBadGrouping, at);
                        break;
                    }
                    ++commas;
                    group = 0;
                }
                break;
            case Stage::kAfter: {
                const bool whole = open == nullptr || close;
                const bool behind = token.kind == Kind::kMinus && token.behind;
                if (behind && t == numberEnd) {
                    // Right after the digits: the minus behind the number, or after a point
                    // with no fraction digit, the "no fraction" ending.
                    const bool noFraction = !units && !digits.empty() && digits.back() == '.';
                    if (!noFraction) {
                        if (sign) {
                            scanFault = Fault(ParseError::kSecondSign, at);
                            break;
                        }
                        sign = true;
                        negative = true;
                    }
                    behindTaken = true;
                    marked = true;
                    break;
                }
                if (token.kind == Kind::kPlus || token.kind == Kind::kMinus) {
                    scanFault =
                        Fault(sign ? ParseError::kSecondSign : ParseError::kSignAfterNumber, at);
                } else if (token.kind == Kind::kEn && !en && !nari) {
                    en = true;
                    marked = true;
                } else if (token.kind == Kind::kClose && !close && !nari) {
                    if (open == nullptr) {
                        scanFault = Fault(ParseError::kUnbalancedParenthesis, at);
                        break;
                    }
                    close = true;
                    marked = true;
                } else if (token.kind == Kind::kNari && !nari) {
                    nari = true;
                    marked = true;
                } else if (token.kind == Kind::kClose && whole) {
                    scanFault = Fault(ParseError::kUnbalancedParenthesis, at);
                } else {
                    scanFault = Fault(whole && marked ? ParseError::kTextAfterAmount
                                                      : ParseError::kUnexpectedCharacter,
                                      at);
                }
                break;
            }
        }
    }
    if (t == count && stage == Stage::kNumber && !scanFault.certain)
        endNumber(text.size());

    const bool openLeft = open != nullptr && !close;
    if (scanFault.certain) {
        // A fault that only the end of the text shows (a bracket never closed, no digit
        // anywhere) may lie before the one the scan found; which of them is reported is left
        // open.
        bool digitAnywhere = false;
        bool closeAnywhere = false;
        for (const Token& token : tokens) {
            digitAnywhere = digitAnywhere || token.kind == Kind::kDigit;
            closeAnywhere = closeAnywhere || (token.kind == Kind::kClose && open != nullptr &&
                                              token.position > open->position);
        }
        std::size_t earliestEndFault = text.size();
        if (open != nullptr && !closeAnywhere)
            earliestEndFault = open->position;
        if (!digitAnywhere)
            earliestEndFault = std::min(earliestEndFault, start);
        return scanFault.position > earliestEndFault ? Uncertain() : scanFault;
    }
    if (!anyDigit) {
        // A point without digits is a number without digits, at its sign as in ParseStrict
        // ("-." at the sign), else where it begins; with no number at all, where the amount
        // begins ("¥" at the yen mark).
        if (open != nullptr)
            return Uncertain();
        const std::size_t at =
            numberStart == std::string::npos ? start : (sign ? signPosition : numberStart);
        return Fault(ParseError::kNoDigits, at);
    }
    if (openLeft)
        return Fault(ParseError::kUnbalancedParenthesis, open->position);

    if (units) {
        // The places from the highest one written down, the fraction's digits going on below
        // the power of its part's unit.
        int top = highest;
        std::string below;
        for (std::size_t i = 0; i < fraction.size(); ++i) {
            const int power = fractionPower - 1 - static_cast<int>(i);
            if (power >= 0) {
                places[power] = fraction[i];
                top = std::max(top, power);
            } else {
                below += fraction[i];
            }
        }
        std::string plain = negative ? "-" : "";
        for (int p = top; p >= 0; --p)
            plain += places[p];
        if (!below.empty())
            plain += "." + below;
        if (!lumo::ParseStrict(plain).ok()) {
            Expected tooMany = Fault(ParseError::kTooManyDigits, 0);
            tooMany.anyPosition = true;
            return tooMany;
        }
        Expected good;
        good.certain = true;
        good.plain = plain;
        return good;
    }

    // The digit count: from the first non-zero digit to the last non-zero one.
    std::size_t first = std::string::npos;
    std::size_t last = 0;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        if (digits[k] != '.' && digits[k] != '0') {
            first = std::min(first, k);
            last = k;
        }
    }
    if (first != std::string::npos) {
        int significant = 0;
        for (std::size_t k = first; k <= last; ++k) {
            if (digits[k] != '.' && ++significant == 19)
                return Fault(ParseError::kTooManyDigits, offsets[k]);
        }
    }
    Expected good;
    good.certain = true;
    good.plain = (negative ? "-" : "") + digits;
    return good;
}

void CheckText(const std::string& text, bool utf8) {
    const lumo::TextEncoding encoding =
        utf8 ? lumo::TextEncoding::kUtf8 : lumo::TextEncoding::kShiftJis;
    const lumo::ParseResult got = lumo::ParseFormatted(std::string_view(text), encoding);
    const std::string context = std::string("ParseFormatted(\"") + Escape(text) + "\", " +
                                (utf8 ? "UTF-8" : "Shift_JIS") + ") gave " +
                                lumo::ParseErrorText(got.error) + " at " +
                                std::to_string(got.position) + ", " + Describe(got.value);
    LUMO_FUZZ_CHECK(got.value.m_nOverflow == 0, context + ": a flagged record");
    LUMO_FUZZ_CHECK(got.ok() || (got.value.m_llValue == 0 && got.value.m_nPlace == 0),
                    context + ": a failure keeps a value");
    LUMO_FUZZ_CHECK(got.position <= text.size() && (!got.ok() || got.position == 0),
                    context + ": the position");

    const Expected expected = ReadAmount(text, utf8);
    if (expected.certain) {
        LUMO_FUZZ_CHECK(got.error == expected.error &&
                            (expected.anyPosition || got.position == expected.position),
                        context + ", expected " + lumo::ParseErrorText(expected.error) + " at " +
                            std::to_string(expected.position));
        if (expected.error == ParseError::kNone) {
            const lumo::ParseResult plain = lumo::ParseStrict(expected.plain);
            LUMO_FUZZ_CHECK(plain.ok() && got.value.m_llValue == plain.value.m_llValue &&
                                got.value.m_nPlace == plain.value.m_nPlace,
                            context + ", expected what ParseStrict reads from \"" + expected.plain +
                                "\": " + Describe(plain.value));
        }
    }

    const lumo::ParseResult terminated = lumo::ParseFormatted(text.c_str(), encoding);
    const lumo::ParseResult prefix = lumo::ParseFormatted(std::string_view(text.c_str()), encoding);
    LUMO_FUZZ_CHECK(terminated.error == prefix.error && terminated.position == prefix.position &&
                        terminated.value.m_llValue == prefix.value.m_llValue &&
                        terminated.value.m_nPlace == prefix.value.m_nPlace,
                    context + "; the const char* form differs");
}

// The rendered text of a record reads back as the plain rendering of the same digits.
void CheckReadBack(const CLumoNumber& number, const lumo::detail::RenderArguments& args) {
    const short decoration = NUM_COMMA | NUM_YEN | NUM_TRIANGLE | NUM_PLUS | NUM_ZENKAKU |
                             NUM_LEFT | NUM_RIGHT | NUM_CENTER;
    const long long place = number.m_nPlace;
    if (place > 200 || place < -200)
        return;
    const std::string plain =
        number.GetString(static_cast<short>(args.flags & ~decoration), -1, args.integerWidth,
                         args.decimalWidth, args.integerPos);
    const lumo::ParseResult strict = lumo::ParseStrict(plain);
    if (!strict.ok() && strict.error != ParseError::kTooManyDigits)
        return;  // an empty text (integer width 0)
    const std::string rendered = number.GetString(args.flags, args.fieldWidth, args.integerWidth,
                                                  args.decimalWidth, args.integerPos);
    for (const bool utf8 : {false, true}) {
        const std::string text = utf8 ? lumo::ShiftJisToUtf8(rendered) : rendered;
        const lumo::ParseResult got = lumo::ParseFormatted(
            text, utf8 ? lumo::TextEncoding::kUtf8 : lumo::TextEncoding::kShiftJis);
        const std::string context = Describe(number) + " rendered with " +
                                    std::to_string(args.flags) + " as \"" + Escape(text) +
                                    "\" reads as " + lumo::ParseErrorText(got.error) + " at " +
                                    std::to_string(got.position) + ", " + Describe(got.value) +
                                    "; plainly \"" + plain + "\", " + Describe(strict.value);
        if (strict.ok()) {
            LUMO_FUZZ_CHECK(got.ok() && got.value.m_llValue == strict.value.m_llValue &&
                                got.value.m_nPlace == strict.value.m_nPlace,
                            context);
        } else {
            LUMO_FUZZ_CHECK(got.error == ParseError::kTooManyDigits, context);
        }
    }
}

std::string Generate(FuzzInput& input, bool utf8, bool tokens) {
    std::string text;
    if (!tokens) {
        for (std::size_t length = input.Byte(); length > 0 && !input.Empty(); --length)
            text += static_cast<char>(input.Byte());
        return text;
    }
    const std::size_t extras = utf8 ? sizeof kExtraUtf8 / sizeof kExtraUtf8[0]
                                    : sizeof kExtraShiftJis / sizeof kExtraShiftJis[0];
    const std::size_t pieces = sizeof kPieces / sizeof kPieces[0];
    for (std::size_t length = input.Byte() % 48; length > 0 && !input.Empty(); --length) {
        const std::uint8_t byte = input.Byte();
        if (byte < 0x60) {
            text += static_cast<char>('0' + byte % 10);
        } else if (byte < 0x80) {
            text += utf8 ? "\xEF\xBC" : "\x82";
            text += static_cast<char>((utf8 ? 0x90 : 0x4F) + byte % 10);
        } else if (byte < 0xE0) {
            const Piece& piece = kPieces[(byte - 0x80) % pieces];
            const char* form = utf8 ? piece.utf8 : piece.shiftJis;
            text += form != nullptr ? form : "-";
        } else {
            text +=
                utf8 ? kExtraUtf8[(byte - 0xE0) % extras] : kExtraShiftJis[(byte - 0xE0) % extras];
        }
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t options = input.Byte();
    const bool utf8 = (options & 1) != 0;
    const std::string text = Generate(input, utf8, (options & 2) != 0);
    CheckText(text, utf8);

    CLumoNumber number;
    number.m_llValue = input.Value();
    number.m_nPlace = input.Place();
    const lumo::detail::RenderArguments args = lumo::detail::ReadRenderArguments(input);
    CheckReadBack(number, args);
    return 0;
}
