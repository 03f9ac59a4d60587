// Building records field by field and comparing all three fields, for every test area.
#ifndef LUMONUMBER_TESTS_SUPPORT_RECORDTESTSUPPORT_H
#define LUMONUMBER_TESTS_SUPPORT_RECORDTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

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

// The number a record holds as text: '-', integer digits without leading zeros, and the
// fraction without trailing zeros; "0" for zero. Written from the fields alone, for comparing
// what two ways of reading a number found.
inline std::string CanonicalText(const CLumoNumber& n) {
    const unsigned long long magnitude = n.m_llValue < 0
                                             ? 0ULL - static_cast<unsigned long long>(n.m_llValue)
                                             : static_cast<unsigned long long>(n.m_llValue);
    if (magnitude == 0) {
        return "0";
    }
    std::string digits = std::to_string(magnitude);
    if (n.m_nPlace < 0) {
        digits.append(static_cast<std::size_t>(-static_cast<long long>(n.m_nPlace)), '0');
    }
    const std::size_t place = n.m_nPlace > 0 ? static_cast<std::size_t>(n.m_nPlace) : 0;
    if (digits.size() <= place) {
        digits.insert(0, place + 1 - digits.size(), '0');
    }
    std::string text = digits.substr(0, digits.size() - place);
    std::string fraction = digits.substr(digits.size() - place);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return (n.m_llValue < 0 ? "-" : "") + text + (fraction.empty() ? "" : "." + fraction);
}

#endif  // LUMONUMBER_TESTS_SUPPORT_RECORDTESTSUPPORT_H
