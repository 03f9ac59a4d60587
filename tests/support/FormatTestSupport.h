// Shared helpers of the rendering tests.
#ifndef LUMONUMBER_TESTS_SUPPORT_FORMATTESTSUPPORT_H
#define LUMONUMBER_TESTS_SUPPORT_FORMATTESTSUPPORT_H

#include <string>

#include "LumoNumber.h"
#include "support/TestAccess.h"

namespace lumo_test {

// A record with exactly these fields, bypassing every normalization.
inline CLumoNumber Record(long long value, int place, int flag = 0) {
    CLumoNumber n;
    n.m_llValue = value;
    n.m_nPlace = place;
    n.m_nOverflow = flag;
    return n;
}

inline std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

}  // namespace lumo_test

#endif  // LUMONUMBER_TESTS_SUPPORT_FORMATTESTSUPPORT_H
