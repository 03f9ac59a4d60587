// Uses the installed library as a C++ program would: an amount, the version of the library that
// runs against that of the headers, and the base library's LumoBpPow10, which lumonumber holds.
#include <cstdio>
#include <cstring>

#include "LumoBase.h"
#include "LumoNumber.h"
#include "LumoNumberVersion.h"

int main() {
    const CLumoNumber amount = CLumoNumber("1234.5") * CLumoNumber(3);
    long long value = 0;
    int place = 0;
    amount.GetLONGLONG(value, place);
    std::printf("%lld %d %s\n", value, place, LumoNumberVersion());
    const bool sameVersion = std::strcmp(LumoNumberVersion(), LUMONUMBER_VERSION_STRING) == 0;
    return (value == 37035 && place == 1 && sameVersion && LumoBpPow10(3) == 1000) ? 0 : 1;
}
