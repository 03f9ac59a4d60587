// The reference renderer, LumoNumberTestAccess::ReferenceGetString: GetString as first written,
// rounding through the threshold texts, then each editing step on a std::string in turn.
// GetString renders in one pass instead; this is what it is held against. It needs the private
// editing steps, so it is a member of the one test-access struct in support/TestAccess.h.
#ifndef LUMONUMBER_TESTS_REFERENCE_REFERENCEGETSTRING_H
#define LUMONUMBER_TESTS_REFERENCE_REFERENCEGETSTRING_H

#include "support/TestAccess.h"

#endif  // LUMONUMBER_TESTS_REFERENCE_REFERENCEGETSTRING_H
