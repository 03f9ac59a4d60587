// Shared helpers of the rounding tests.
#ifndef LUMONUMBER_TESTS_SUPPORT_ROUNDTESTSUPPORT_H
#define LUMONUMBER_TESTS_SUPPORT_ROUNDTESTSUPPORT_H

#include <gtest/gtest.h>

#include "LumoNumber.h"
#include "support/RecordTestSupport.h"
#include "support/TestAccess.h"

// Short names for the rounding bits in tables of cases.
constexpr short kFloor = NUM_FLOOR;
constexpr short kUp = NUM_ROUNDUP;
constexpr short kHalf = NUM_ROUNDHALF;

#endif  // LUMONUMBER_TESTS_SUPPORT_ROUNDTESTSUPPORT_H
