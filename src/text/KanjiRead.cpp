// Kanji numerals to plain digits: numerals with units and group marks (plain and daiji), and
// numerals of one kanji per digit, each with an optional fraction.
#include "text/KanjiRead.h"

#include <cstddef>

namespace {

using lumo::ParseError;
using lumo::detail::DecodedChar;
using lumo::detail::DigitText;

constexpr int kNoDigit = -1;
constexpr int kGroups = 5;  // ones, 10^4, 10^8, 10^12, 10^16

// 0..9 for a digit kanji, plain or daiji; kNoDigit otherwise.
int KanjiDigit(char32_t code) {
    switch (code) {
        case 0x3007:  // 〇
        case 0x96F6:  // 零
            return 0;
        case 0x4E00:  // 一
        case 0x58F1:  // 壱
            return 1;
        case 0x4E8C:  // 二
        case 0x5F10:  // 弐
            return 2;
        case 0x4E09:  // 三
        case 0x53C2:  // 参
            return 3;
        case 0x56DB:  // 四
            return 4;
        case 0x4E94:  // 五
        case 0x4F0D:  // 伍
            return 5;
        case 0x516D:  // 六
            return 6;
        case 0x4E03:  // 七
            return 7;
        case 0x516B:  // 八
            return 8;
        case 0x4E5D:  // 九
            return 9;
        default:
            return kNoDigit;
    }
}

// The power of ten within a group of four (1..3) of a unit kanji; 0 otherwise.
int KanjiUnit(char32_t code) {
    switch (code) {
        case 0x5341:  // 十
        case 0x62FE:  // 拾
            return 1;
        case 0x767E:  // 百
            return 2;
        case 0x5343:  // 千
        case 0x9621:  // 阡
            return 3;
        default:
            return 0;
    }
}

// The group (1..4, for 10^4, 10^8, 10^12, 10^16) of a group mark; 0 otherwise.
int KanjiMark(char32_t code) {
    switch (code) {
        case 0x4E07:  // 万
        case 0x842C:  // 萬
            return 1;
        case 0x5104:  // 億
            return 2;
        case 0x5146:  // 兆
            return 3;
        case 0x4EAC:  // 京
            return 4;
        default:
            return 0;
    }
}

bool IsKanjiPoint(char32_t code) {
    return code == 0x30FB || code == 0x70B9;  // ・ 点
}

struct Fault {
    ParseError error;
    std::size_t offset;
};

// A numeral with units and marks. Each group holds four digits (index = power within the
// group) and, per digit, the offset of the character it comes from: the digit kanji, the unit
// of an implied one, or for a digit not written, the mark that closes its group.
class GroupedNumeral {
public:
    explicit GroupedNumeral(std::size_t end) {
        for (int g = 0; g < kGroups; ++g) {
            for (int p = 0; p < 4; ++p) {
                digits_[g][p] = 0;
                offsets_[g][p] = end;
            }
        }
    }

    bool Read(const DecodedChar* chars, std::size_t count, std::size_t end, Fault& fault) {
        int current[4] = {0, 0, 0, 0};
        std::size_t currentOffsets[4] = {end, end, end, end};
        bool groupHasDigit = false;
        int lastUnit = 4;
        int lastMark = kGroups;
        bool pending = false;
        int pendingDigit = 0;
        std::size_t pendingOffset = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const char32_t code = chars[k].code;
            const std::size_t offset = chars[k].offset;
            const int digit = KanjiDigit(code);
            const int unit = KanjiUnit(code);
            const int mark = KanjiMark(code);
            // A zero has no place among units: the unit of a zero digit is simply left out.
            if (digit != kNoDigit) {
                if (pending || digit == 0) {
                    fault = {ParseError::kBadKanji, offset};
                    return false;
                }
                pending = true;
                pendingDigit = digit;
                pendingOffset = offset;
            } else if (unit != 0) {
                if (unit >= lastUnit) {
                    fault = {ParseError::kBadKanji, offset};
                    return false;
                }
                current[unit] = pending ? pendingDigit : 1;
                currentOffsets[unit] = pending ? pendingOffset : offset;
                pending = false;
                lastUnit = unit;
                groupHasDigit = true;
            } else if (mark != 0) {
                if (pending) {
                    current[0] = pendingDigit;
                    currentOffsets[0] = pendingOffset;
                    pending = false;
                    groupHasDigit = true;
                }
                if (mark >= lastMark || !groupHasDigit) {
                    fault = {ParseError::kBadKanji, offset};
                    return false;
                }
                Commit(mark, current, currentOffsets, offset);
                for (int p = 0; p < 4; ++p) {
                    current[p] = 0;
                    currentOffsets[p] = end;
                }
                groupHasDigit = false;
                lastUnit = 4;
                lastMark = mark;
            } else {
                fault = {ParseError::kBadKanji, offset};
                return false;
            }
        }
        if (pending) {
            current[0] = pendingDigit;
            currentOffsets[0] = pendingOffset;
        }
        Commit(0, current, currentOffsets, end);
        return true;
    }

    // The digits from the most significant non-zero one.
    void Write(DigitText& out) const {
        bool started = false;
        for (int g = kGroups - 1; g >= 0; --g) {
            for (int p = 3; p >= 0; --p) {
                started = started || digits_[g][p] != 0;
                if (started) {
                    out.Add(static_cast<char>('0' + digits_[g][p]), offsets_[g][p]);
                }
            }
        }
    }

private:
    void Commit(int group, const int* digits, const std::size_t* offsets, std::size_t closer) {
        for (int p = 0; p < 4; ++p) {
            digits_[group][p] = digits[p];
            offsets_[group][p] = digits[p] != 0 ? offsets[p] : closer;
        }
    }

    int digits_[kGroups][4];
    std::size_t offsets_[kGroups][4];
};

}  // namespace

namespace lumo {
namespace detail {

bool IsKanjiNumeralChar(char32_t code) {
    return KanjiDigit(code) != kNoDigit || KanjiUnit(code) != 0 || KanjiMark(code) != 0 ||
           IsKanjiPoint(code);
}

ParseError ReadKanjiNumeral(const DecodedChar* chars, std::size_t count, std::size_t end,
                            DigitText& out, std::size_t& errorOffset) {
    std::size_t point = count;
    for (std::size_t k = 0; k < count; ++k) {
        if (IsKanjiPoint(chars[k].code)) {
            if (point != count) {
                errorOffset = chars[k].offset;
                return ParseError::kSecondPoint;
            }
            point = k;
        }
    }
    // A point needs digits on both sides: a lone ・ is as likely a list bullet, and 三点 reads
    // as "three items".
    if (point != count && (point == 0 || point + 1 == count)) {
        errorOffset = chars[point].offset;
        return ParseError::kBadKanji;
    }
    const std::size_t integerEnd = point == count ? end : chars[point].offset;

    bool grouped = false;
    for (std::size_t k = 0; k < point; ++k) {
        grouped = grouped || KanjiDigit(chars[k].code) == kNoDigit;
    }
    if (grouped) {
        GroupedNumeral numeral(integerEnd);
        Fault fault{ParseError::kNone, 0};
        if (!numeral.Read(chars, point, integerEnd, fault)) {
            errorOffset = fault.offset;
            return fault.error;
        }
        numeral.Write(out);
    } else {
        for (std::size_t k = 0; k < point; ++k) {
            out.Add(static_cast<char>('0' + KanjiDigit(chars[k].code)), chars[k].offset);
        }
    }

    if (point == count) {
        return ParseError::kNone;
    }
    out.Add('.', chars[point].offset);
    for (std::size_t k = point + 1; k < count; ++k) {
        const int digit = KanjiDigit(chars[k].code);
        if (digit == kNoDigit) {
            errorOffset = chars[k].offset;
            return ParseError::kBadKanji;
        }
        out.Add(static_cast<char>('0' + digit), chars[k].offset);
    }
    return ParseError::kNone;
}

}  // namespace detail
}  // namespace lumo
