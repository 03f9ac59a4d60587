// Sums and differences with what their alignment cut, and their exact value.
#include <climits>

#include "LumoNumberExact.h"
#include "core/LumoInternal.h"
#include "core/PowersOfTen.h"
#include "core/WideInt.h"

namespace {

using lumo::detail::Magnitude;
using lumo::detail::UInt128;

constexpr unsigned long long kLargestRecord = 999999999999999999ULL;  // 18 digits

// A value as a sign, a magnitude without trailing zeros and its place count in 64 bits.
struct Term {
    bool negative;
    unsigned long long magnitude;
    long long place;
};

Term TermOf(long long value, int place, bool negate) {
    Term term{(value < 0) != negate, Magnitude(value), place};
    while (term.magnitude != 0 && term.magnitude % 10 == 0) {
        term.magnitude /= 10;
        --term.place;
    }
    return term;
}

// A record as it stands, not normalized; the place count is in the int range.
CLumoNumber Record(bool negative, unsigned long long magnitude, long long place) {
    CLumoNumber record;
    record.m_llValue = lumo::detail::WithSign(negative, magnitude);
    record.m_nPlace = static_cast<int>(place);
    record.m_nOverflow = 0;
    return record;
}

UInt128 Add(UInt128 a, UInt128 b) {
    UInt128 sum{a.high + b.high, a.low + b.low};
    sum.high += sum.low < a.low ? 1 : 0;
    return sum;
}

// a - b for a >= b.
UInt128 Subtract(UInt128 a, UInt128 b) {
    UInt128 difference{a.high - b.high, a.low - b.low};
    difference.high -= a.low < b.low ? 1 : 0;
    return difference;
}

bool Less(UInt128 a, UInt128 b) {
    return a.high < b.high || (a.high == b.high && a.low < b.low);
}

// The exact value of first + second as a record, when it has at most 18 digits.
bool ExactSum(const Term& first, const Term& second, CLumoNumber& exact) {
    if (first.magnitude == 0 || second.magnitude == 0) {
        const Term& only = first.magnitude == 0 ? second : first;
        if (only.magnitude == 0) {
            exact = Record(false, 0, 0);
            return true;
        }
        if (only.magnitude > kLargestRecord || only.place < INT_MIN || only.place > INT_MAX) {
            return false;
        }
        exact = Record(only.negative, only.magnitude, only.place);
        return true;
    }
    // The coarser term is scaled to the finer one's place; the finer one ends in a non-zero
    // digit, and so does the sum when the places differ. Beyond 19 places apart the sum has
    // more than 18 digits: the coarser term's leading digit and the finer one's last.
    const Term& coarse = first.place <= second.place ? first : second;
    const Term& fine = first.place <= second.place ? second : first;
    const long long apart = fine.place - coarse.place;
    if (apart > 19) {
        return false;
    }
    const UInt128 scaled = lumo::detail::MultiplyWide(
        coarse.magnitude, lumo::detail::kPowersOfTen[static_cast<int>(apart)]);
    const UInt128 other{0, fine.magnitude};
    UInt128 magnitude{0, 0};
    bool negative = false;
    if (coarse.negative == fine.negative) {
        magnitude = Add(scaled, other);
        negative = coarse.negative;
    } else if (Less(scaled, other)) {
        magnitude = Subtract(other, scaled);
        negative = fine.negative;
    } else {
        magnitude = Subtract(scaled, other);
        negative = coarse.negative;
    }
    long long place = fine.place;
    // Only a sum of terms at one place can end in zeros; it has at most 65 bits.
    if (apart == 0 && magnitude.high != 0) {
        unsigned long long rest = 0;
        const unsigned long long tenth = lumo::detail::DivideWide(magnitude, 10, rest);
        if (rest == 0) {
            magnitude = UInt128{0, tenth};
            --place;
        }
    }
    while (magnitude.high == 0 && magnitude.low != 0 && magnitude.low % 10 == 0) {
        magnitude.low /= 10;
        --place;
    }
    if (magnitude.high != 0 || magnitude.low > kLargestRecord) {
        return false;
    }
    if (magnitude.low == 0) {
        place = 0;
    }
    if (place < INT_MIN || place > INT_MAX) {
        return false;
    }
    exact = Record(negative, magnitude.low, place);
    return true;
}

lumo::CheckedSum Checked(const CLumoNumber& a, const CLumoNumber& b, bool subtract) {
    lumo::CheckedSum checked;
    checked.result = subtract ? a - b : a + b;
    checked.digitsCut = lumo::AlignmentCutsDigits(a, b);
    CLumoNumber exact = Record(false, 0, 0);
    checked.exactFits = ExactSum(TermOf(a.m_llValue, a.m_nPlace, false),
                                 TermOf(b.m_llValue, b.m_nPlace, subtract), exact);
    checked.exact = checked.exactFits ? exact : Record(false, 0, 0);
    return checked;
}

}  // namespace

namespace lumo {

bool AlignmentCutsDigits(const CLumoNumber& a, const CLumoNumber& b) {
    if (a.m_nPlace == b.m_nPlace) {
        return false;
    }
    // As the alignment does it: the operand with fewer places grows to 18 digits at most (a
    // zero counts as one digit), and the other loses the rest of the difference.
    const bool firstScaled = a.m_nPlace < b.m_nPlace;
    const CLumoNumber& scaled = firstScaled ? a : b;
    const CLumoNumber& other = firstScaled ? b : a;
    const long long difference = static_cast<long long>(other.m_nPlace) - scaled.m_nPlace;
    const int digits = detail::_KetaCount(scaled.m_llValue);
    const long long room = digits >= 18 ? 0 : 18 - digits;
    const long long cut = difference > room ? difference - room : 0;
    if (cut == 0) {
        return false;
    }
    if (cut >= 19) {
        return other.m_llValue != 0;
    }
    return Magnitude(other.m_llValue) % detail::kPowersOfTen[static_cast<int>(cut)] != 0;
}

CheckedSum AddChecked(const CLumoNumber& a, const CLumoNumber& b) {
    return Checked(a, b, false);
}

CheckedSum SubtractChecked(const CLumoNumber& a, const CLumoNumber& b) {
    return Checked(a, b, true);
}

}  // namespace lumo
