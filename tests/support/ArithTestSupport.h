// Shared helpers of the arithmetic tests: records built field by field and compared whole.
#ifndef LUMONUMBER_TESTS_SUPPORT_ARITHTESTSUPPORT_H
#define LUMONUMBER_TESTS_SUPPORT_ARITHTESTSUPPORT_H

#include <gtest/gtest.h>

#include <ostream>

#include "LumoNumber.h"

namespace arith_test {

constexpr long long kE8 = 100000000LL;
constexpr long long kE17 = 100000000000000000LL;
constexpr long long kE18 = 1000000000000000000LL;
constexpr long long kBound = 999999999999999999LL;  // 10^18 - 1, itself an overflow value
constexpr long long kInt64Max = 9223372036854775807LL;
constexpr long long kInt64Min = -9223372036854775807LL - 1;

// value at place, flag: the three fields of a record.
struct Rec {
    long long value;
    int place;
    int flag;
};

inline CLumoNumber Make(long long value, int place = 0, int flag = 0) {
    CLumoNumber n;
    n.m_llValue = value;
    n.m_nPlace = place;
    n.m_nOverflow = flag;
    return n;
}

inline CLumoNumber Make(const Rec& r) {
    return Make(r.value, r.place, r.flag);
}

inline std::ostream& operator<<(std::ostream& os, const Rec& r) {
    return os << r.value << " at " << r.place << (r.flag ? " flagged" : "");
}

inline ::testing::AssertionResult Holds(const CLumoNumber& n, const Rec& want) {
    if (n.m_llValue == want.value && n.m_nPlace == want.place && n.m_nOverflow == want.flag)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "holds " << Rec{n.m_llValue, n.m_nPlace, n.m_nOverflow} << ", want " << want;
}

}  // namespace arith_test

#endif  // LUMONUMBER_TESTS_SUPPORT_ARITHTESTSUPPORT_H
