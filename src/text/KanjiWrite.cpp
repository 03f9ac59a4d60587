// Kanji numerals of a record: the plain and financial (daiji) styles with units and group marks
// of four digits, one kanji per digit, and the receipt form, as Shift_JIS text.
#include <cstddef>
#include <string>

#include "LumoNumberText.h"
#include "core/LumoInternal.h"

namespace {

using lumo::KanjiError;
using lumo::KanjiResult;
using lumo::KanjiStyle;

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
// Indexed by the power of ten within a group of four; index 0 is unused.
constexpr unsigned short kPlainUnits[4] = {0, 0x8F5C /* 十 */, 0x9553 /* 百 */, 0x90E7 /* 千 */};
constexpr unsigned short kFinancialUnits[4] = {0, 0x8F45 /* 拾 */, 0x9553 /* 百 */,
                                               0x90E7 /* 千 */};
// Indexed by the group: 10^4, 10^8, 10^12, 10^16; index 0 is unused.
constexpr unsigned short kPlainMarks[5] = {0, 0x969C /* 万 */, 0x89AD /* 億 */, 0x929B /* 兆 */,
                                           0x8B9E /* 京 */};
constexpr unsigned short kFinancialMarks[5] = {0, 0xE4DD /* 萬 */, 0x89AD /* 億 */, 0x929B /* 兆 */,
                                               0x8B9E /* 京 */};
constexpr unsigned short kMiddleDot = 0x8145;                           // ・
constexpr unsigned short kTen = 0x935F;                                 // 点
constexpr unsigned short kTriangle = 0x81A2;                            // △
constexpr unsigned short kMinus[4] = {0x837D, 0x8343, 0x8369, 0x8358};  // マイナス
constexpr unsigned short kKin = 0x8BE0;                                 // 金
constexpr unsigned short kYenAndNari[2] = {0x897E, 0x96E7};             // 円也

// Up to 20 integer digits: 5 groups of at most 4 digits and 3 units, 4 group marks, a sign
// of 4 characters and the 3 characters of the receipt form.
constexpr int kMaxIntegerDigits = 20;
constexpr std::size_t kHeadBytes = 2 * (5 * 7 + 4 + 4 + 3);

class KanjiBuffer {
public:
    void Put(unsigned short code) {
        bytes_[size_++] = static_cast<char>(code >> 8);
        bytes_[size_++] = static_cast<char>(code & 0xFFu);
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

// The integer digits (most significant first, at least one) with units and group marks.
void PutGrouped(const unsigned char* digits, int count, bool financial, KanjiBuffer& out) {
    const unsigned short* digitCodes = financial ? kFinancialDigits : kPlainDigits;
    const unsigned short* units = financial ? kFinancialUnits : kPlainUnits;
    const unsigned short* marks = financial ? kFinancialMarks : kPlainMarks;
    if (count == 1 && digits[0] == 0) {
        out.Put(digitCodes[0]);
        return;
    }
    // Walk the digits from the most significant one; power is the digit's power of ten.
    bool groupHasDigit = false;
    for (int i = 0; i < count; ++i) {
        const int power = count - 1 - i;
        const int unit = power % 4;
        const unsigned d = digits[i];
        if (d != 0) {
            groupHasDigit = true;
            // One before 十, 百, 千 is left out in plain style; daiji leaves it out before 拾 only.
            const bool writeDigit = unit == 0 || d != 1 || (financial && unit >= 2);
            if (writeDigit) {
                out.Put(digitCodes[d]);
            }
            if (unit != 0) {
                out.Put(units[unit]);
            }
        }
        if (unit == 0 && power > 0) {
            if (groupHasDigit) {
                out.Put(marks[power / 4]);
            }
            groupHasDigit = false;
        }
    }
}

}  // namespace

namespace lumo {

KanjiResult ToKanji(const CLumoNumber& number, KanjiStyle style, short flags, short position) {
    CLumoNumber work(number);
    work.Round(flags, position);

    unsigned long long magnitude = detail::Magnitude(work.m_llValue);
    const bool negative = work.m_llValue < 0;
    long long place = work.m_nPlace;
    if (magnitude == 0) {
        place = 0;
    }
    while (place > 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --place;
    }

    // The magnitude's digits, right-aligned in a field of 20 (a 64-bit magnitude has at most 20).
    unsigned char digits[kMaxIntegerDigits];
    int count = 0;
    do {
        digits[kMaxIntegerDigits - 1 - count] = static_cast<unsigned char>(magnitude % 10);
        magnitude /= 10;
        ++count;
    } while (magnitude != 0);
    const unsigned char* first = digits + (kMaxIntegerDigits - count);

    // Digits of the integer part written from the magnitude; the rest are trailing zeros of a
    // negative place count, or there is no integer digit at all (a value below 1).
    const long long integerDigits =
        place >= 0 ? (count > place ? count - place : 0) : count - place;
    if (integerDigits > kMaxIntegerDigits) {
        return Fail(KanjiError::kTooLarge);
    }
    if (style == KanjiStyle::kReceipt && (negative || place > 0)) {
        return Fail(KanjiError::kNotWholeAmount);
    }

    unsigned char integer[kMaxIntegerDigits] = {};
    int integerCount = 1;  // a single zero when the value is below 1
    if (integerDigits > 0) {
        integerCount = static_cast<int>(integerDigits);
        const int fromMagnitude = place >= 0 ? integerCount : count;
        for (int i = 0; i < fromMagnitude; ++i) {
            integer[i] = first[i];
        }
    }

    const bool financial = style == KanjiStyle::kFinancial || style == KanjiStyle::kReceipt;
    const unsigned short* digitCodes = financial ? kFinancialDigits : kPlainDigits;
    KanjiBuffer head;
    if (style == KanjiStyle::kReceipt) {
        head.Put(kKin);
    }
    if (negative) {
        if ((flags & NUM_TRIANGLE) != 0) {
            head.Put(kTriangle);
        } else {
            for (const unsigned short code : kMinus) {
                head.Put(code);
            }
        }
    }
    if (style == KanjiStyle::kDigits) {
        for (int i = 0; i < integerCount; ++i) {
            head.Put(kPlainDigits[integer[i]]);
        }
    } else {
        PutGrouped(integer, integerCount, financial, head);
    }
    if (style == KanjiStyle::kReceipt) {
        head.Put(kYenAndNari[0]);
        head.Put(kYenAndNari[1]);
    }

    KanjiResult result;
    if (place <= 0) {
        result.text.assign(head.data(), head.size());
        return result;
    }
    // The fraction: the point, the zeros of a place count beyond the digits, then the digits.
    // place is at most INT_MAX here, so it fits size_t on every platform.
    const std::size_t fractionDigits = static_cast<std::size_t>(place);
    const int fromMagnitude = count < place ? count : static_cast<int>(place);
    result.text.reserve(head.size() + 2 + 2 * fractionDigits);
    result.text.assign(head.data(), head.size());
    const unsigned short point = financial ? kTen : kMiddleDot;
    result.text += static_cast<char>(point >> 8);
    result.text += static_cast<char>(point & 0xFFu);
    for (std::size_t z = static_cast<std::size_t>(fromMagnitude); z < fractionDigits; ++z) {
        result.text += static_cast<char>(digitCodes[0] >> 8);
        result.text += static_cast<char>(digitCodes[0] & 0xFFu);
    }
    for (int i = count - fromMagnitude; i < count; ++i) {
        result.text += static_cast<char>(digitCodes[first[i]] >> 8);
        result.text += static_cast<char>(digitCodes[first[i]] & 0xFFu);
    }
    return result;
}

}  // namespace lumo
