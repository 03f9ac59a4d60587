// Decimal-place alignment of two unscaled values before they are added or subtracted.
#include "LumoBase.h"
#include "core/LumoInternal.h"

namespace {

constexpr long long kIntMax = 2147483647LL;

// The alignment itself, with the difference in 64 bits: place counts at the two ends of the
// int range differ by more than an int holds.
void AlignValues(LumoNumber_Place which, long long difference, int& alignedPlace,
                 long long& firstValue, long long& secondValue) {
    long long& scaled = which == PLACE_SECOND ? firstValue : secondValue;
    long long& other = which == PLACE_SECOND ? secondValue : firstValue;
    if (difference < 0) {
        difference = 0;
    }
    // The scaled value grows to 18 digits at most. A 19-digit one (from the floating-point
    // constructors) has no room at all: it stays, and the other is cut to its place count.
    const int digits = lumo::detail::_KetaCount(scaled);
    const long long room = digits >= 18 ? 0 : 18 - digits;
    const long long up = difference < room ? difference : room;
    const long long cut = difference - up;
    scaled *= LumoBpPow10(static_cast<int>(up));
    // Every 64-bit value has fewer than 20 digits, so a cut of 19 or more leaves nothing;
    // LumoBpPow10 stops at 10^18 and cannot give the divisor.
    other = cut >= 19 ? 0 : other / LumoBpPow10(static_cast<int>(cut));
    alignedPlace = lumo::detail::AddPlace(alignedPlace, -cut);
}

}  // namespace

LumoNumber_Place _DiffDecPlace(int firstPlace, int secondPlace, int& largerPlace, int& difference) {
    const long long signedDifference =
        static_cast<long long>(firstPlace) - static_cast<long long>(secondPlace);
    if (signedDifference <= 0) {
        largerPlace = secondPlace;
        difference = static_cast<int>(-signedDifference > kIntMax ? kIntMax : -signedDifference);
        return PLACE_SECOND;
    }
    largerPlace = firstPlace;
    difference = static_cast<int>(signedDifference > kIntMax ? kIntMax : signedDifference);
    return PLACE_FIRST;
}

void _SetSamePlace(LumoNumber_Place which, int difference, int& alignedPlace, long long& firstValue,
                   long long& secondValue) {
    AlignValues(which, difference, alignedPlace, firstValue, secondValue);
}

int _PreCalc(int firstPlace, int secondPlace, CLumoNumber& result, long long& firstValue,
             long long& secondValue) {
    int alignedPlace = 0;
    int difference = 0;
    const LumoNumber_Place which = _DiffDecPlace(firstPlace, secondPlace, alignedPlace, difference);
    // The int difference saturates; the exact one keeps extreme place counts aligned.
    const long long exactDifference =
        which == PLACE_SECOND
            ? static_cast<long long>(secondPlace) - static_cast<long long>(firstPlace)
            : static_cast<long long>(firstPlace) - static_cast<long long>(secondPlace);
    AlignValues(which, exactDifference, alignedPlace, firstValue, secondValue);
    result.m_nPlace = alignedPlace;
    return 1;
}
