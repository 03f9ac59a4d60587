// Makes a few CLumoNumber values and prints what each record holds.
#include <cstdio>

#include "LumoNumber.h"

namespace {

void Show(const char* label, const CLumoNumber& number) {
    long long value = 0;
    int place = 0;
    number.GetLONGLONG(value, place);
    std::printf("%-28s value %20lld  place %3d  overflow %d\n", label, value, place,
                number.IsOverflow());
}

}  // namespace

int main() {
    Show("CLumoNumber(1234)", CLumoNumber(1234));
    Show("CLumoNumber(\"1234.50\")", CLumoNumber("1234.50"));
    Show("CLumoNumber(1.15)", CLumoNumber(1.15));
    // 1.15 and 1.15f are different binary values, neither of them exactly 1.15, so they are shown
    // as separate inputs.
    Show("CLumoNumber(1.15f)", CLumoNumber(1.15f));
    Show("CLumoNumber(12345LL, 2)", CLumoNumber(12345LL, 2));

    CLumoNumber big;
    big.SetLONGLONG(1000000000000000000LL, 2);
    Show("10^18 at 2 places", big);
    // Same value as the call above with another place count, so the two printed lines show what
    // the place count alone changes.
    big.SetLONGLONG(1000000000000000000LL, 0);
    Show("10^18 at 0 places", big);
    return 0;
}
