#include "LumoNumberVersion.h"

#define LUMONUMBER_DETAIL_TEXT(x) #x
#define LUMONUMBER_DETAIL_VERSION_TEXT(major, minor, patch) \
    LUMONUMBER_DETAIL_TEXT(major)                           \
    "." LUMONUMBER_DETAIL_TEXT(minor) "." LUMONUMBER_DETAIL_TEXT(patch)

namespace lumo {
namespace detail {

constexpr bool SameText(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// The header spells the version twice, as numbers and as text; the build checks the numbers
// against the project's version, and this checks the text against the numbers.
static_assert(SameText(LUMONUMBER_VERSION_STRING,
                       LUMONUMBER_DETAIL_VERSION_TEXT(LUMONUMBER_VERSION_MAJOR,
                                                      LUMONUMBER_VERSION_MINOR,
                                                      LUMONUMBER_VERSION_PATCH)),
              "LUMONUMBER_VERSION_STRING does not spell the version numbers");

}  // namespace detail
}  // namespace lumo

const char* LUMONUMBER_CALL LumoNumberVersion(void) {
    return LUMONUMBER_VERSION_STRING;
}
