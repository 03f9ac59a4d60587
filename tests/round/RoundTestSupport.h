// Shared helpers of the rounding tests.
#ifndef LUMONUMBER_TESTS_ROUND_ROUNDTESTSUPPORT_H
#define LUMONUMBER_TESTS_ROUND_ROUNDTESTSUPPORT_H

#include <gtest/gtest.h>

#include "LumoNumber.h"
#include "common/RecordTestSupport.h"

// Each member forwards its arguments, in the same order, to one underscored step of the record
// passed by reference, so a test can drive that step by itself instead of through Round.
struct LumoNumberTestAccess {
    static void RoundCalc(CLumoNumber& n, short flags, short ignored1, short ignored2,
                          short decimalPos, short integerPos) {
        // Both ignored values are passed on as given, so a test can vary them and compare the
        // results.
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

// Short names for the rounding bits in tables of cases.
constexpr short kFloor = NUM_FLOOR;
constexpr short kUp = NUM_ROUNDUP;
constexpr short kHalf = NUM_ROUNDHALF;

#endif  // LUMONUMBER_TESTS_ROUND_ROUNDTESTSUPPORT_H
