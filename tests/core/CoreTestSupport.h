// Shared helpers of the value-core tests.
#ifndef LUMONUMBER_TESTS_CORE_CORETESTSUPPORT_H
#define LUMONUMBER_TESTS_CORE_CORETESTSUPPORT_H

#include <gtest/gtest.h>

#include "LumoNumber.h"

struct LumoNumberTestAccess {
    static void ZeroClear(CLumoNumber& n) { n._ZeroClear(); }
    static int Sign(const CLumoNumber& n) { return n._sign(); }
    static int ChangeValue(const CLumoNumber& n, const char* text, int* out) {
        return n._ChangeValue(text, out);
    }
    static void ConvertDecimal(CLumoNumber& n, const char* text) { n._ConvertDecimal(text); }
};

struct Record {
    long long value;
    int place;
    int flag;
};

inline ::testing::AssertionResult HoldsRecord(const CLumoNumber& n, const Record& want) {
    if (n.m_llValue == want.value && n.m_nPlace == want.place && n.m_nOverflow == want.flag) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "holds " << n.m_llValue << " at " << n.m_nPlace << " flag " << n.m_nOverflow
           << ", want " << want.value << " at " << want.place << " flag " << want.flag;
}

inline CLumoNumber MakeRecord(long long value, int place, int flag) {
    CLumoNumber n;
    n.m_llValue = value;
    n.m_nPlace = place;
    n.m_nOverflow = flag;
    return n;
}

#endif  // LUMONUMBER_TESTS_CORE_CORETESTSUPPORT_H
