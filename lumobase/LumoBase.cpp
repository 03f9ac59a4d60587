/*
 * Looks up powers of ten in a constant table, clamping exponents outside it to the nearest end.
 */
#include "LumoBase.h"

namespace {

constexpr long long kPowersOfTen[19] = {
    1LL,
    10LL,
    100LL,
    1000LL,
    10000LL,
    100000LL,
    1000000LL,
    10000000LL,
    100000000LL,
    1000000000LL,
    10000000000LL,
    100000000000LL,
    1000000000000LL,
    10000000000000LL,
    100000000000000LL,
    1000000000000000LL,
    10000000000000000LL,
    100000000000000000LL,
    1000000000000000000LL,
};

}  // namespace

long long LumoBpPow10(int n) {
    if (n < 0) {
        return 1;
    }
    if (n > 18) {
        return kPowersOfTen[18];
    }
    // The checks above keep n within the 19 entries; n = 3 gives 1000.
    return kPowersOfTen[n];
}
