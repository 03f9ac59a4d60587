// Kanji numerals of a record: the plain and financial (daiji) styles with units and group marks
// of four digits, one kanji per digit, and the receipt form, as Shift_JIS text.
//
// The integer part is split into groups of four digits; each group is written from two tables
// of its digit pairs (thousands and hundreds, tens and ones), built at compile time, so that
// writing a numeral takes no branch per digit.
#include <cstddef>
#include <cstring>
#include <string>

#include "LumoNumberText.h"
#include "core/LumoInternal.h"
#include "core/PowersOfTen.h"
#include "text/ShiftJisBytes.h"

namespace {

using lumo::KanjiError;
using lumo::KanjiResult;
using lumo::KanjiStyle;
using lumo::detail::kPowersOfTen;

// Shift_JIS codes, the lead byte in bits 8..15.
constexpr unsigned short kPlainDigits[10] = {
    0x815A,  // 〇
    0x88EA,  // 一
    0x93F1,  // 二
    0x8E4F,  // 三
    0x8E6C,  // 四
    0x8CDC,  // 五
    0x985A,  // 六
    0x8EB5,  // 七
    0x94AA,  // 八
    0x8BE3,  // 九
};
constexpr unsigned short kFinancialDigits[10] = {
    0x97EB,  // 零
    0x88EB,  // 壱
    0x93F3,  // 弐
    0x8E51,  // 参
    0x8E6C,  // 四
    0x8CDE,  // 伍
    0x985A,  // 六
    0x8EB5,  // 七
    0x94AA,  // 八
    0x8BE3,  // 九
};
constexpr unsigned short kPlainTen = 0x8F5C;      // 十
constexpr unsigned short kFinancialTen = 0x8F45;  // 拾
constexpr unsigned short kHundred = 0x9553;       // 百
constexpr unsigned short kThousand = 0x90E7;      // 千
// Indexed by the group: 10^4, 10^8, 10^12, 10^16; index 0 is unused.
constexpr unsigned short kPlainMarks[5] = {0, 0x969C /* 万 */, 0x89AD /* 億 */, 0x929B /* 兆 */,
                                           0x8B9E /* 京 */};
constexpr unsigned short kFinancialMarks[5] = {0, 0xE4DD /* 萬 */, 0x89AD /* 億 */, 0x929B /* 兆 */,
                                               0x8B9E /* 京 */};
constexpr unsigned short kMiddleDot = 0x8145;                           // ・
constexpr unsigned short kTen = 0x935F;                                 // 点
constexpr unsigned short kMinus[4] = {0x837D, 0x8343, 0x8369, 0x8358};  // マイナス
constexpr unsigned short kKin = 0x8BE0;                                 // 金
constexpr unsigned short kEn = 0x897E;                                  // 円
constexpr unsigned short kNari = 0x96E7;                                // 也

// The text of two digits of a group, at most two digits with their units: 8 bytes.
struct PairText {
    char bytes[8];
    unsigned char length;
};

struct PairTables {
    PairText high[100];  // thousands and hundreds
    PairText low[100];   // tens and ones
};

constexpr void PutCode(PairText& text, unsigned short code) {
    text.bytes[text.length++] = static_cast<char>(code >> 8);
    text.bytes[text.length++] = static_cast<char>(code & 0xFFu);
}

// One digit with its unit: nothing for 0; the digit, unless it is a one that the style leaves
// out before this unit; then the unit.
constexpr void PutDigitAndUnit(PairText& text, const unsigned short* digits, int digit,
                               unsigned short unit, bool oneWritten) {
    if (digit == 0) {
        return;
    }
    if (digit != 1 || oneWritten) {
        PutCode(text, digits[digit]);
    }
    PutCode(text, unit);
}

// Plain style leaves 一 out before 十, 百 and 千; daiji writes 壱 before 百 and 千, not 拾.
// Both write the ones digit, so a group of value 1 before a mark is 一 (壱).
constexpr PairTables MakePairTables(bool financial) {
    const unsigned short* digits = financial ? kFinancialDigits : kPlainDigits;
    PairTables tables{};
    for (int pair = 0; pair < 100; ++pair) {
        PairText& high = tables.high[pair];
        PutDigitAndUnit(high, digits, pair / 10, kThousand, financial);
        PutDigitAndUnit(high, digits, pair % 10, kHundred, financial);
        PairText& low = tables.low[pair];
        PutDigitAndUnit(low, digits, pair / 10, financial ? kFinancialTen : kPlainTen, false);
        if (pair % 10 != 0) {
            PutCode(low, digits[pair % 10]);
        }
    }
    return tables;
}

constexpr PairTables kPlainPairs = MakePairTables(false);
constexpr PairTables kFinancialPairs = MakePairTables(true);

// 20 integer digits: 5 groups of at most 4 digits and 3 units (14 bytes each) and 4 group
// marks; a sign of 4 characters and the 3 characters of the receipt form; 8 bytes of room for
// the fixed-size copies of the pair texts.
constexpr int kMaxIntegerDigits = 20;
constexpr int kGroups = 5;
constexpr std::size_t kHeadBytes = 5 * 14 + 4 * 2 + 4 * 2 + 3 * 2 + 8;

class HeadBuffer {
public:
    void Put(unsigned short code) {
        bytes_[size_] = static_cast<char>(code >> 8);
        bytes_[size_ + 1] = static_cast<char>(code & 0xFFu);
        size_ += 2;
    }
    void Put(const PairText& text) {
        std::memcpy(bytes_ + size_, text.bytes, sizeof text.bytes);
        size_ += text.length;
    }
    const char* data() const { return bytes_; }
    std::size_t size() const { return size_; }

private:
    char bytes_[kHeadBytes];
    std::size_t size_ = 0;
};

KanjiResult Fail(KanjiError error) {
    KanjiResult result;
    result.error = error;
    return result;
}

void PutGrouped(const unsigned* groups, int groupCount, bool financial, HeadBuffer& out) {
    const PairTables& pairs = financial ? kFinancialPairs : kPlainPairs;
    const unsigned short* marks = financial ? kFinancialMarks : kPlainMarks;
    bool any = false;
    for (int g = groupCount - 1; g >= 0; --g) {
        const unsigned group = groups[g];
        if (group == 0) {
            continue;
        }
        any = true;
        out.Put(pairs.high[group / 100]);
        out.Put(pairs.low[group % 100]);
        if (g > 0) {
            out.Put(marks[g]);
        }
    }
    if (!any) {
        out.Put(financial ? kFinancialDigits[0] : kPlainDigits[0]);
    }
}

// Every digit of the integer part, leading zeros of the top group left out (zero is one 〇).
void PutDigits(const unsigned* groups, int groupCount, HeadBuffer& out) {
    bool started = false;
    for (int g = groupCount - 1; g >= 0; --g) {
        for (unsigned unit = 1000; unit != 0; unit /= 10) {
            const unsigned digit = groups[g] / unit % 10;
            started = started || digit != 0 || (g == 0 && unit == 1);
            if (started) {
                out.Put(kPlainDigits[digit]);
            }
        }
    }
}

void Append(char* to, std::size_t& at, unsigned short code) {
    to[at] = static_cast<char>(code >> 8);
    to[at + 1] = static_cast<char>(code & 0xFFu);
    at += 2;
}

}  // namespace

namespace lumo {

KanjiResult ToKanji(const CLumoNumber& number, KanjiStyle style, short flags, short position) {
    CLumoNumber work(number);
    // Without a rounding bit, Round changes nothing at a decimal position but the trailing
    // fractional zeros, which are left out below anyway.
    if ((flags & (NUM_FLOOR | NUM_ROUNDUP | NUM_ROUNDHALF)) != 0 || position > 0) {
        work.Round(flags, position);
    }

    unsigned long long magnitude = detail::Magnitude(work.m_llValue);
    const bool negative = work.m_llValue < 0;
    long long place = magnitude == 0 ? 0 : work.m_nPlace;
    while (place > 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --place;
    }
    const int count = lumo::detail::DigitCount(magnitude);
    // Integer digits written from the magnitude, then the zeros of a negative place count.
    const long long integerDigits =
        place >= 0 ? (count > place ? count - place : 0) : count - place;
    if (integerDigits > kMaxIntegerDigits) {
        return Fail(KanjiError::kTooLarge);
    }
    if (style == KanjiStyle::kReceipt && (negative || place > 0)) {
        return Fail(KanjiError::kNotWholeAmount);
    }
    if (place > kMaxKanjiFractionDigits) {
        return Fail(KanjiError::kTooManyPlaces);
    }

    // The integer part in groups of four digits, the lowest first, and the fraction digits.
    unsigned groups[kGroups] = {};
    unsigned long long fraction = 0;
    if (place >= 0) {
        unsigned long long integer = 0;
        if (place == 0) {
            integer = magnitude;
        } else if (place < 20) {
            integer = magnitude / kPowersOfTen[place];
            fraction = magnitude - integer * kPowersOfTen[place];
        } else {
            fraction = magnitude;
        }
        for (int g = 0; g < kGroups; ++g) {
            groups[g] = static_cast<unsigned>(integer % 10000);
            integer /= 10000;
        }
    } else {
        // At most 20 digits: the magnitude's digits, then -place zeros.
        unsigned char digits[kMaxIntegerDigits] = {};
        for (int i = count - 1; i >= 0; --i) {
            digits[i] = static_cast<unsigned char>(magnitude % 10);
            magnitude /= 10;
        }
        const int total = static_cast<int>(integerDigits);
        for (int i = 0; i < total; ++i) {
            const int power = total - 1 - i;
            groups[power / 4] += static_cast<unsigned>(i < count ? digits[i] : 0) *
                                 static_cast<unsigned>(kPowersOfTen[power % 4]);
        }
    }
    const int groupCount = integerDigits <= 4 ? 1 : static_cast<int>((integerDigits + 3) / 4);

    const bool financial = style == KanjiStyle::kFinancial || style == KanjiStyle::kReceipt;
    HeadBuffer head;
    if (style == KanjiStyle::kReceipt) {
        head.Put(kKin);
    }
    if (negative) {
        if ((flags & NUM_TRIANGLE) != 0) {
            head.Put(static_cast<unsigned short>(lumo::detail::kWhiteTriangle.code()));
        } else {
            for (const unsigned short code : kMinus) {
                head.Put(code);
            }
        }
    }
    if (style == KanjiStyle::kDigits) {
        PutDigits(groups, groupCount, head);
    } else {
        PutGrouped(groups, groupCount, financial, head);
    }
    if (style == KanjiStyle::kReceipt) {
        head.Put(kEn);
        head.Put(kNari);
    }

    KanjiResult result;
    if (place <= 0) {
        result.text.assign(head.data(), head.size());
        return result;
    }
    // The point, then place digits: the fraction with its leading zeros. place is at most
    // INT_MAX here, so the sizes fit size_t on every platform.
    const unsigned short* digitCodes = financial ? kFinancialDigits : kPlainDigits;
    const std::size_t fractionDigits = static_cast<std::size_t>(place);
    result.text.resize(head.size() + 2 + 2 * fractionDigits);
    char* out = &result.text[0];
    std::memcpy(out, head.data(), head.size());
    std::size_t at = head.size();
    Append(out, at, financial ? kTen : kMiddleDot);
    std::size_t end = result.text.size();
    for (std::size_t written = 0; written < fractionDigits; ++written) {
        end -= 2;
        std::size_t digitAt = end;
        Append(out, digitAt, digitCodes[fraction % 10]);
        fraction /= 10;
    }
    return result;
}

}  // namespace lumo
