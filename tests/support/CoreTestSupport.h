// Shared helpers of the value-core tests.
#ifndef LUMONUMBER_TESTS_SUPPORT_CORETESTSUPPORT_H
#define LUMONUMBER_TESTS_SUPPORT_CORETESTSUPPORT_H

#include <gtest/gtest.h>

#include "LumoNumber.h"
#include "support/RecordTestSupport.h"
#include "support/TestAccess.h"

#endif  // LUMONUMBER_TESTS_SUPPORT_CORETESTSUPPORT_H
