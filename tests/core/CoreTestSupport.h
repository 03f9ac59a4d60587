// Shared helpers of the value-core tests.
#ifndef LUMONUMBER_TESTS_CORE_CORETESTSUPPORT_H
#define LUMONUMBER_TESTS_CORE_CORETESTSUPPORT_H

#include <gtest/gtest.h>

#include "LumoNumber.h"
#include "common/RecordTestSupport.h"

// Static forwarders that let the tests call the underscore-named members of CLumoNumber directly,
// apart from the public constructors and operators; they hold no state and work on the number
// passed in.
struct LumoNumberTestAccess {
    static void ZeroClear(CLumoNumber& n) { n._ZeroClear(); }
    static int Sign(const CLumoNumber& n) { return n._sign(); }
    static int ChangeValue(const CLumoNumber& n, const char* text, int* out) {
        return n._ChangeValue(text, out);
    }
    static void ConvertDecimal(CLumoNumber& n, const char* text) { n._ConvertDecimal(text); }
};

#endif  // LUMONUMBER_TESTS_CORE_CORETESTSUPPORT_H
