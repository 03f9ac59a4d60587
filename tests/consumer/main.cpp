// Uses the installed library; prints the value and place count of 1234.5 * 3.
#include <cstdio>

#include "LumoNumber.h"

int main() {
    const CLumoNumber amount = CLumoNumber("1234.5") * CLumoNumber(3);
    long long value = 0;
    int place = 0;
    amount.GetLONGLONG(value, place);
    std::printf("%lld %d\n", value, place);
    return (value == 37035 && place == 1) ? 0 : 1;
}
