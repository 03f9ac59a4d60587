/*
 * Works out sums, products, quotients, remainders and ordering in exact integers, so that neither
 * the operators under test nor 64-bit overflow can affect the expected values. The arithmetic
 * functions build an unrounded Exact from the operands' raw fields, then cut and trim it in an
 * order that differs by operator and affects the resulting place and flag. ToRec comes last,
 * because the value must fit 64 bits by then.
 */
#include "support/ExactReference.h"

#include <algorithm>

#include "support/ExactInt.h"

namespace arith_test {
namespace {

// Stands for value / 10^place; the 64-bit place leaves room for sums and differences of int
// places.
struct Exact {
    ExactInt value;
    long long place;
    int flag;
};

ExactInt Value(const CLumoNumber& n) {
    return ExactInt::Of(n.m_llValue);
}

int OperandFlags(const CLumoNumber& a, const CLumoNumber& b) {
    return (a.m_nOverflow != 0 || b.m_nOverflow != 0) ? 1 : 0;
}

// Removes trailing zeros only while places remain, so 1500 at 2 becomes 15 at 0, and a negative
// place stays as it is, even for zero.
void Trim(Exact& r) {
    if (r.value.IsZero()) {
        if (r.place > 0)
            r.place = 0;
        return;
    }
    while (r.place > 0 && r.value.LastDigit() == 0) {
        r.value = r.value.ShiftedDown(1);
        --r.place;
    }
}

// Keeps `digits` leading digits of the value (padding with zeros when it has fewer).
void KeepLeadingDigits(Exact& r, int digits) {
    const int have = r.value.DigitCount();
    if (have > digits)
        r.value = r.value.ShiftedDown(have - digits);
    else
        r.value = r.value.ShiftedUp(digits - have);
    // Cutting 20 digits at place 5 to 18 gives place 3; padding raises the place instead.
    r.place -= have - digits;
}

Rec ToRec(const Exact& r, int operandFlags) {
    return Rec{r.value.ToInt64(), static_cast<int>(r.place), r.flag | operandFlags};
}

}  // namespace

Rec ReferenceSum(const CLumoNumber& a, const CLumoNumber& b, bool subtract) {
    ExactInt first = Value(a);
    ExactInt second = Value(b);
    long long place = a.m_nPlace;
    if (a.m_nPlace != b.m_nPlace) {
        const bool firstScaled = a.m_nPlace < b.m_nPlace;
        // References, so that scaling changes first and second in place and a subtraction keeps
        // its operand order.
        ExactInt& scaled = firstScaled ? first : second;
        ExactInt& other = firstScaled ? second : first;
        const long long smaller = std::min(a.m_nPlace, b.m_nPlace);
        const long long larger = std::max(a.m_nPlace, b.m_nPlace);
        // With 17 digits at place 0 against place 3, room is 1: both meet at place 1 and the other
        // operand loses two digits.
        const long long room = std::max(0, 18 - scaled.DigitCount());
        const long long up = std::min(larger - smaller, room);
        place = smaller + up;
        scaled = scaled.ShiftedUp(static_cast<int>(up));
        other = other.ShiftedDown(static_cast<int>(larger - place));
    }
    Exact r{subtract ? first - second : first + second, place, 0};
    // Trimming before the limit check lets 10^18 at place 2 become 10^16 at 0 and escape the cut.
    Trim(r);
    const ExactInt bound = ExactInt::Of(999999999999999999LL);
    // The bound itself counts: 10^18 - 1 at place 0 keeps its digits but gets the flag.
    if (Compare(r.value.Abs(), bound) >= 0) {
        const bool hadPlaces = r.place > 0;
        KeepLeadingDigits(r, 18);
        // Without places to give up, or when giving them up is not enough, the overflow form.
        r.flag = (!hadPlaces || r.place < 0) ? 1 : 0;
    }
    return ToRec(r, OperandFlags(a, b));
}

Rec ReferenceProduct(const CLumoNumber& a, const CLumoNumber& b) {
    const long long placeSum = static_cast<long long>(a.m_nPlace) + b.m_nPlace;
    Exact r{Value(a) * Value(b), placeSum, 0};
    // Two small operands give at most 16 digits, so their product skips the limit, whatever its
    // place.
    const auto small = [](long long v) { return v != 0 && v > -100000000LL && v < 100000000LL; };
    if (r.value.IsZero()) {
        // The place the digit-array path leaves for a zero product, trimmed below.
        const int ka = Value(a).DigitCount();
        const int kb = Value(b).DigitCount();
        // Zero times a 19-digit value, both at place 0, gives 18 - (1 + 19 - 1) = -1, which Trim
        // keeps.
        if (ka + kb > 18)
            r.place = 18 - ((ka - a.m_nPlace) + (kb - static_cast<long long>(b.m_nPlace)) - 1);
    } else if (!small(a.m_llValue) || !small(b.m_llValue)) {
        const int digits = r.value.DigitCount();
        // digits - r.place counts integer digits; up to 18 of them, the cut below removes only
        // decimals.
        if (digits - r.place > 18) {
            KeepLeadingDigits(r, 18);
            r.flag = 1;
        } else if (digits > 18) {
            KeepLeadingDigits(r, 18);
        }
    }
    Trim(r);
    return ToRec(r, OperandFlags(a, b));
}

Rec ReferenceQuotient(const CLumoNumber& a, const CLumoNumber& b) {
    if (a.m_llValue == 0 || b.m_llValue == 0)
        return Rec{0, 0, OperandFlags(a, b)};
    // 45 extra digits give every quotient of 64-bit values more than 18 digits.
    constexpr int kExtra = 45;
    // For 1 / 3 this is 45 threes at place 45; keeping 18 leaves place 18.
    Exact r{Value(a).ShiftedUp(kExtra) / Value(b),
            kExtra + static_cast<long long>(a.m_nPlace) - b.m_nPlace, 0};
    KeepLeadingDigits(r, 18);
    if (r.place < 0)
        r.flag = 1;
    else
        Trim(r);
    return ToRec(r, OperandFlags(a, b));
}

Rec ReferenceRemainder(const CLumoNumber& a, const CLumoNumber& b) {
    if (b.m_llValue == 0)
        return Rec{a.m_llValue, a.m_nPlace, OperandFlags(a, b)};
    // At the larger place both operands scale up without loss: 7.5 % 2 becomes 75 % 20 = 15, or
    // 1.5. One operand stays unscaled and bounds the remainder, so it fits 64 bits.
    const long long place = std::max(a.m_nPlace, b.m_nPlace);
    const ExactInt dividend = Value(a).ShiftedUp(static_cast<int>(place - a.m_nPlace));
    const ExactInt divisor = Value(b).ShiftedUp(static_cast<int>(place - b.m_nPlace));
    Exact r{dividend % divisor, place, 0};
    Trim(r);
    return ToRec(r, OperandFlags(a, b));
}

int ExactOrder(const CLumoNumber& a, const CLumoNumber& b) {
    // A common place makes 15 at 1 equal 150 at 2; the overflow flags play no part.
    const long long place = std::max(a.m_nPlace, b.m_nPlace);
    return Compare(Value(a).ShiftedUp(static_cast<int>(place - a.m_nPlace)),
                   Value(b).ShiftedUp(static_cast<int>(place - b.m_nPlace)));
}

}  // namespace arith_test
