// Building records field by field and comparing all three fields, for every test area.
#ifndef LUMONUMBER_TESTS_SUPPORT_RECORDTESTSUPPORT_H
#define LUMONUMBER_TESTS_SUPPORT_RECORDTESTSUPPORT_H

#include <gtest/gtest.h>

#include "LumoNumber.h"

// The three fields of a record, for tables of expected results.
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

#endif  // LUMONUMBER_TESTS_SUPPORT_RECORDTESTSUPPORT_H
