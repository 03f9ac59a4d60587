// Shared helpers of the rounding tests.
#ifndef LUMONUMBER_TESTS_ROUND_ROUNDTESTSUPPORT_H
#define LUMONUMBER_TESTS_ROUND_ROUNDTESTSUPPORT_H

#include <gtest/gtest.h>

#include "LumoNumber.h"

struct LumoNumberTestAccess {
    static void RoundCalc(CLumoNumber& n, short flags, short ignored1, short ignored2,
                          short decimalPos, short integerPos) {
        n._RoundCalc(flags, ignored1, ignored2, decimalPos, integerPos);
    }
    static void RoundDecimalCalc(CLumoNumber& n, short flags, short decimalPos) {
        n._RoundDecimalCalc(flags, decimalPos);
    }
    static void RoundIntegerCalc(CLumoNumber& n, short flags, short integerPos) {
        n._RoundIntegerCalc(flags, integerPos);
    }
    static void Floor(CLumoNumber& n, short decimalPos) { n._Floor(decimalPos); }
};

struct Record {
    long long value;
    int place;
    int flag;
};

inline CLumoNumber MakeRecord(long long value, int place, int flag) {
    CLumoNumber n;
    n.m_llValue = value;
    n.m_nPlace = place;
    n.m_nOverflow = flag;
    return n;
}

inline ::testing::AssertionResult HoldsRecord(const CLumoNumber& n, const Record& want) {
    if (n.m_llValue == want.value && n.m_nPlace == want.place && n.m_nOverflow == want.flag) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "holds " << n.m_llValue << " at " << n.m_nPlace << " flag " << n.m_nOverflow
           << ", want " << want.value << " at " << want.place << " flag " << want.flag;
}

// Short names for the rounding bits in tables of cases.
constexpr short kFloor = NUM_FLOOR;
constexpr short kUp = NUM_ROUNDUP;
constexpr short kHalf = NUM_ROUNDHALF;

#endif  // LUMONUMBER_TESTS_ROUND_ROUNDTESTSUPPORT_H
