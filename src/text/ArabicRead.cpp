// Numbers in Arabic digits: one reader of a run of digits, commas and a point, used for plain
// numbers (the digits go straight to PlainDigits) and for each part of a number with kanji
// units. A number with units is read twice: once to check its parts and place their digits in
// a table of its 20 integer places, once to hand the digits over in order, so that a fraction
// of any length is never copied.
#include "text/ArabicRead.h"

#include <cstddef>

#include "text/KanjiRead.h"

namespace {

using lumo::ParseError;
using lumo::detail::ArabicReading;
using lumo::detail::DecodedText;
using lumo::detail::DigitWidth;
using lumo::detail::IsArabicNumberChar;
using lumo::detail::KanjiPlaceOf;
using lumo::detail::PlainDigits;

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr int kPlaces = 20;  // up to 9999京: 10^20 - 1
constexpr int kNoMark = 5;   // above 京, the highest group mark (4)

bool IsHalfDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsFullDigit(char32_t c) {
    return c >= 0xFF10 && c <= 0xFF19;  // ０ .. ９
}

bool IsComma(char32_t c) {
    return c == U',' || c == 0xFF0C;  // , ，
}

int DigitValue(char32_t c) {
    return static_cast<int>(IsHalfDigit(c) ? c - U'0' : c - 0xFF10);
}

struct RunFault {
    ParseError error = ParseError::kNone;
    std::size_t offset = 0;
};

// Reads the run of IsArabicNumberChar from at on, checking widths, the point and the grouping,
// and hands the digits and the point to sink (Digit(value, offset), Point(offset)). at ends just
// past the run; pointAt is the offset of the point, or kNone.
template <typename Sink>
RunFault ReadRun(const DecodedText& text, std::size_t& at, DigitWidth& width, Sink& sink,
                 std::size_t& pointAt) {
    bool grouped = false;     // a comma seen
    bool point = false;       // the point seen
    std::size_t inGroup = 0;  // digits since the last comma, or since the start
    for (;; at = text.Next(at)) {
        const char32_t c = text.At(at).code;
        if (!IsArabicNumberChar(c)) {
            break;
        }
        if (IsHalfDigit(c) || IsFullDigit(c)) {
            const DigitWidth digitWidth = IsHalfDigit(c) ? DigitWidth::kHalf : DigitWidth::kFull;
            if (width != DigitWidth::kUnknown && digitWidth != width) {
                return {ParseError::kMixedWidth, at};
            }
            width = digitWidth;
            ++inGroup;
            if (grouped && !point && inGroup > 3) {
                return {ParseError::kBadGrouping, at};
            }
            sink.Digit(DigitValue(c), at);
        } else if (IsComma(c)) {
            const bool fits = grouped ? inGroup == 3 : inGroup >= 1 && inGroup <= 3;
            if (point || !fits) {
                return {ParseError::kBadGrouping, at};
            }
            grouped = true;
            inGroup = 0;
        } else {
            if (point) {
                return {ParseError::kSecondPoint, at};
            }
            if (grouped && inGroup != 3) {
                return {ParseError::kBadGrouping, at};
            }
            point = true;
            pointAt = at;
            sink.Point(at);
        }
    }
    if (grouped && !point && inGroup != 3) {
        return {ParseError::kBadGrouping, at};
    }
    return {};
}

// One part of a number with units, as its run gives it: up to four integer digits are kept
// (more overrun every place, and are refused), the fraction only counted.
struct PartDigits {
    std::size_t integer = 0;  // integer digits
    int values[4] = {0, 0, 0, 0};
    std::size_t offsets[4] = {0, 0, 0, 0};
    std::size_t firstDigit = kNone;
    std::size_t fraction = 0;  // fraction digits
    std::size_t fractionBegin = kNone;
    bool point = false;

    void Digit(int value, std::size_t offset) {
        if (firstDigit == kNone) {
            firstDigit = offset;
        }
        if (point) {
            if (fraction++ == 0) {
                fractionBegin = offset;
            }
            return;
        }
        if (integer < 4) {
            values[integer] = value;
            offsets[integer] = offset;
        }
        ++integer;
    }
    void Point(std::size_t) { point = true; }
};

// The integer places of a number with units, filled group by group: the group being read is
// placed when its mark (or the end of the number) says which group it is.
class UnitPlaces {
public:
    UnitPlaces() {
        for (int p = 0; p < kPlaces; ++p) {
            digits_[p] = 0;
            offsets_[p] = 0;
        }
        ClearGroup();
    }

    // The digits of a part placed from unit (0 to 3) up in the group being read.
    void Place(const PartDigits& part, int unit) {
        const int count = static_cast<int>(part.integer);
        for (int i = 0; i < count; ++i) {
            group_[unit + count - 1 - i] = part.values[i];
            groupOffsets_[unit + count - 1 - i] = part.offsets[i];
        }
        groupUsed_ = true;
    }

    bool GroupUsed() const { return groupUsed_; }

    // The group being read becomes group mark (0 for the ones); the places it left unwritten
    // are zeros that stand at closer, the mark or the end of the number.
    void Close(int mark, std::size_t closer) {
        for (int p = 0; p < 4; ++p) {
            const int place = 4 * mark + p;
            digits_[place] = group_[p];
            offsets_[place] = groupOffsets_[p] == kNone ? closer : groupOffsets_[p];
            if (groupOffsets_[p] != kNone && place > top_) {
                top_ = place;
            }
        }
        ClearGroup();
    }

    // Hands over the places from the highest written one down to lowest.
    void Write(int lowest, PlainDigits& out) const {
        for (int p = top_; p >= lowest; --p) {
            out.Digit(digits_[p], offsets_[p]);
        }
    }

private:
    void ClearGroup() {
        for (int p = 0; p < 4; ++p) {
            group_[p] = 0;
            groupOffsets_[p] = kNone;
        }
        groupUsed_ = false;
    }

    int digits_[kPlaces];
    std::size_t offsets_[kPlaces];
    int top_ = -1;  // the highest place written in the text
    int group_[4];
    std::size_t groupOffsets_[4];
    bool groupUsed_ = false;
};

ArabicReading Fail(ParseError error, std::size_t offset) {
    ArabicReading reading;
    reading.error = error;
    reading.errorOffset = offset;
    return reading;
}

}  // namespace

namespace lumo {
namespace detail {

ArabicReading ReadArabicNumber(const DecodedText& text, std::size_t begin, PlainDigits& out) {
    std::size_t at = begin;
    DigitWidth width = DigitWidth::kUnknown;
    std::size_t pointAt = kNone;
    const RunFault fault = ReadRun(text, at, width, out, pointAt);
    if (fault.error != ParseError::kNone) {
        return Fail(fault.error, fault.offset);
    }
    ArabicReading reading;
    reading.end = at;
    reading.endsInPoint = pointAt != kNone && text.Next(pointAt) == at;
    reading.withUnits = KanjiPlaceOf(text.At(at).code) != 0;
    return reading;
}

ArabicReading ReadArabicWithUnits(const DecodedText& text, std::size_t begin, PlainDigits& out) {
    UnitPlaces places;
    DigitWidth width = DigitWidth::kUnknown;
    int lastMark = kNoMark;
    int lastUnit = 4;        // the unit last read in the group, 4 at its start
    bool afterUnit = false;  // the last character read is a unit: a group mark may follow
    bool fraction = false;   // a part with a point has been read: it is the last one
    int fractionPlace = 0;   // the place of that part's unit
    PartDigits last;         // that part
    std::size_t pointAt = kNone;
    std::size_t closer = 0;  // where that part's unit stands, or the end of the number
    std::size_t at = begin;
    for (;;) {
        const char32_t c = text.At(at).code;
        if (IsArabicNumberChar(c) && !fraction) {
            const std::size_t partBegin = at;
            PartDigits part;
            const RunFault fault = ReadRun(text, at, width, part, pointAt);
            if (fault.error != ParseError::kNone) {
                return Fail(fault.error, fault.offset);
            }
            if (part.firstDigit == kNone) {
                return Fail(ParseError::kBadUnits, partBegin);
            }
            const std::size_t kanji = at;
            const int place = KanjiPlaceOf(text.At(kanji).code);
            const int unit = place % 4;
            const int mark = place / 4;
            if ((unit != 0 && unit >= lastUnit) || (mark != 0 && mark >= lastMark)) {
                return Fail(ParseError::kBadUnits, kanji);
            }
            if (static_cast<std::size_t>(unit) + part.integer >
                static_cast<std::size_t>(lastUnit)) {
                return Fail(ParseError::kBadUnits, part.firstDigit);
            }
            places.Place(part, unit);
            if (part.point) {
                fraction = true;
                fractionPlace = place;
                last = part;
                closer = kanji;
            }
            if (place == 0) {
                break;  // digits alone: the ones, the last part
            }
            at = text.Next(kanji);
            if (mark != 0) {
                places.Close(mark, kanji);
                lastMark = mark;
                lastUnit = 4;
            } else {
                lastUnit = unit;
            }
            afterUnit = unit != 0;
        } else if (afterUnit && !fraction && KanjiPlaceOf(c) >= 4) {
            const int mark = KanjiPlaceOf(c) / 4;
            if (mark >= lastMark) {
                return Fail(ParseError::kBadUnits, at);
            }
            places.Close(mark, at);
            lastMark = mark;
            lastUnit = 4;
            afterUnit = false;
            at = text.Next(at);
        } else {
            break;
        }
    }
    // Digits or a kanji numeral right after the number belong to it, and break its order.
    const char32_t next = text.At(at).code;
    if (IsArabicNumberChar(next) || IsKanjiNumeralChar(next)) {
        return Fail(ParseError::kBadUnits, at);
    }
    if (places.GroupUsed()) {
        places.Close(0, at);
    }

    places.Write(fraction ? fractionPlace : 0, out);
    if (fraction) {
        // The fraction's first digits fill the places below its part's unit, zeros where it
        // has fewer; the rest follow the point.
        std::size_t from = last.fractionBegin;
        for (std::size_t i = 0; i < last.fraction; ++i, from = text.Next(from)) {
            if (i == static_cast<std::size_t>(fractionPlace)) {
                out.Point(pointAt);
            }
            out.Digit(DigitValue(text.At(from).code), from);
        }
        for (std::size_t i = last.fraction; i < static_cast<std::size_t>(fractionPlace); ++i) {
            out.Digit(0, closer);
        }
    }
    ArabicReading reading;
    reading.end = at;
    reading.withUnits = true;
    return reading;
}

}  // namespace detail
}  // namespace lumo
