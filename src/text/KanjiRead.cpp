// Kanji numerals to plain digits: numerals with units and group marks (plain and daiji), and
// numerals of one kanji per digit, each with an optional fraction. Both passes over a numeral
// decode it where it stands.
#include "text/KanjiRead.h"

#include <cstddef>

namespace {

using lumo::ParseError;
using lumo::detail::PlainDigits;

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

// A numeral with units and marks, read one character at a time. Each group holds four digits
// (index = power within the group) and, per digit, the offset of the character it comes from:
// the digit kanji, the unit of an implied one, or for a digit not written, the mark that closes
// its group (the end of the integer part for the ones).
class GroupedNumeral {
public:
    explicit GroupedNumeral(std::size_t end) : end_(end) {
        for (int g = 0; g < kGroups; ++g) {
            for (int p = 0; p < 4; ++p) {
                digits_[g][p] = 0;
                offsets_[g][p] = end;
            }
        }
        ClearCurrent();
    }

    bool Take(char32_t code, std::size_t offset, Fault& fault) {
        const int digit = KanjiDigit(code);
        const int unit = KanjiUnit(code);
        const int mark = KanjiMark(code);
        // A zero has no place among units: the unit of a zero digit is simply left out.
        if (digit != kNoDigit) {
            if (pending_ || digit == 0) {
                fault = {ParseError::kBadKanji, offset};
                return false;
            }
            pending_ = true;
            pendingDigit_ = digit;
            pendingOffset_ = offset;
        } else if (unit != 0) {
            if (unit >= lastUnit_) {
                fault = {ParseError::kBadKanji, offset};
                return false;
            }
            current_[unit] = pending_ ? pendingDigit_ : 1;
            currentOffsets_[unit] = pending_ ? pendingOffset_ : offset;
            pending_ = false;
            lastUnit_ = unit;
            groupHasDigit_ = true;
        } else if (mark != 0) {
            TakePendingOnes();
            if (mark >= lastMark_ || !groupHasDigit_) {
                fault = {ParseError::kBadKanji, offset};
                return false;
            }
            Commit(mark, offset);
            ClearCurrent();
            lastMark_ = mark;
        } else {
            fault = {ParseError::kBadKanji, offset};
            return false;
        }
        return true;
    }

    // After the last character of the integer part.
    void Finish() {
        TakePendingOnes();
        Commit(0, end_);
    }

    // The digits from the most significant non-zero one.
    void Write(PlainDigits& out) const {
        bool started = false;
        for (int g = kGroups - 1; g >= 0; --g) {
            for (int p = 3; p >= 0; --p) {
                started = started || digits_[g][p] != 0;
                if (started) {
                    out.Digit(digits_[g][p], offsets_[g][p]);
                }
            }
        }
    }

private:
    void ClearCurrent() {
        for (int p = 0; p < 4; ++p) {
            current_[p] = 0;
            currentOffsets_[p] = end_;
        }
        groupHasDigit_ = false;
        lastUnit_ = 4;
    }

    void TakePendingOnes() {
        if (pending_) {
            current_[0] = pendingDigit_;
            currentOffsets_[0] = pendingOffset_;
            pending_ = false;
            groupHasDigit_ = true;
        }
    }

    void Commit(int group, std::size_t closer) {
        for (int p = 0; p < 4; ++p) {
            digits_[group][p] = current_[p];
            offsets_[group][p] = current_[p] != 0 ? currentOffsets_[p] : closer;
        }
    }

    std::size_t end_;
    int digits_[kGroups][4];
    std::size_t offsets_[kGroups][4];
    int current_[4];
    std::size_t currentOffsets_[4];
    bool groupHasDigit_ = false;
    int lastUnit_ = 4;
    int lastMark_ = kGroups;
    bool pending_ = false;
    int pendingDigit_ = 0;
    std::size_t pendingOffset_ = 0;
};

}  // namespace

namespace lumo {
namespace detail {

bool IsKanjiNumeralChar(char32_t code) {
    return KanjiDigit(code) != kNoDigit || KanjiUnit(code) != 0 || KanjiMark(code) != 0 ||
           IsKanjiPoint(code);
}

int KanjiPlaceOf(char32_t code) {
    const int unit = KanjiUnit(code);
    return unit != 0 ? unit : 4 * KanjiMark(code);
}

KanjiReading ReadKanjiNumeral(const DecodedText& text, std::size_t begin, std::size_t end,
                              PlainDigits& out) {
    KanjiReading reading;
    const auto fail = [&reading](ParseError error, std::size_t offset) {
        reading.error = error;
        reading.errorOffset = offset;
        return reading;
    };
    // A first look at the whole numeral: where its point is, and whether its integer part has
    // units or marks or is one kanji per digit.
    std::size_t point = end;
    bool grouped = false;
    for (std::size_t at = begin; at < end; at = text.Next(at)) {
        const char32_t code = text.At(at).code;
        if (IsKanjiPoint(code)) {
            if (point != end) {
                return fail(ParseError::kSecondPoint, at);
            }
            point = at;
        } else if (point == end && KanjiDigit(code) == kNoDigit) {
            grouped = true;
        }
    }
    // A point needs digits on both sides: a lone ・ is as likely a list bullet, and 三点 reads
    // as "three items".
    if (point != end && point == begin) {
        return fail(ParseError::kBadKanji, point);
    }

    if (grouped) {
        GroupedNumeral numeral(point);
        Fault fault{ParseError::kNone, 0};
        for (std::size_t at = begin; at < point; at = text.Next(at)) {
            if (!numeral.Take(text.At(at).code, at, fault)) {
                return fail(fault.error, fault.offset);
            }
        }
        numeral.Finish();
        numeral.Write(out);
    } else {
        for (std::size_t at = begin; at < point; at = text.Next(at)) {
            out.Digit(KanjiDigit(text.At(at).code), at);
        }
    }

    if (point == end) {
        return reading;
    }
    out.Point(point);
    const std::size_t fraction = text.Next(point);
    if (fraction == end) {
        reading.fractionMissing = true;
        reading.point = point;
        return reading;
    }
    for (std::size_t at = fraction; at < end; at = text.Next(at)) {
        const int digit = KanjiDigit(text.At(at).code);
        if (digit == kNoDigit) {
            return fail(ParseError::kBadKanji, at);
        }
        out.Digit(digit, at);
    }
    return reading;
}

}  // namespace detail
}  // namespace lumo
