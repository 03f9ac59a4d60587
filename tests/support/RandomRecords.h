// Seeded random records for the property tests: values of every digit count with extra
// weight near the path thresholds (10^8, 18 digits, 10^18 - 1, 19 digits), place counts
// from -3 to 40, and now and then a flag.
#ifndef LUMONUMBER_TESTS_SUPPORT_RANDOMRECORDS_H
#define LUMONUMBER_TESTS_SUPPORT_RANDOMRECORDS_H

#include <random>

#include "support/ArithTestSupport.h"

namespace arith_test {

class RandomRecords {
public:
    explicit RandomRecords(unsigned long long seed) : rng_(seed) {}

    // A record of at most 18 digits, or 19 digits too when allowed.
    CLumoNumber Next(bool allowNineteenDigits) {
        const long long value = NextValue(allowNineteenDigits);
        const int place = static_cast<int>(Below(8) == 0 ? Below(19) : Below(44)) - 3;
        const int flag = Below(20) == 0 ? 1 : 0;
        return Make(value, place, flag);
    }

    unsigned long long Below(unsigned long long n) { return rng_() % n; }

private:
    long long NextValue(bool allowNineteenDigits) {
        long long magnitude = 0;
        switch (Below(allowNineteenDigits ? 8 : 7)) {
            case 0:  // around 10^8
                magnitude = static_cast<long long>(99999995 + Below(10));
                break;
            case 1:  // around 10^k
            {
                const long long power = Power(static_cast<int>(1 + Below(17)));
                magnitude = power - 2 + static_cast<long long>(Below(5));
                break;
            }
            case 2:  // the top of the 18-digit range
                magnitude = kBound - static_cast<long long>(Below(4));
                break;
            case 3:
                magnitude = 0;
                break;
            case 7:  // 19 digits, the most negative value included
                if (Below(8) == 0)
                    return kInt64Min;
                magnitude = kE18 + static_cast<long long>(Below(8223372036854775807ULL + 1));
                break;
            default:  // any digit count from 1 to 18
            {
                const int digits = static_cast<int>(1 + Below(18));
                const long long low = Power(digits - 1);
                magnitude =
                    low + static_cast<long long>(Below(static_cast<unsigned long long>(9 * low)));
                break;
            }
        }
        return Below(2) == 0 ? magnitude : -magnitude;
    }

    static long long Power(int k) {
        long long p = 1;
        while (k-- > 0)
            p *= 10;
        return p;
    }

    std::mt19937_64 rng_;
};

}  // namespace arith_test

#endif  // LUMONUMBER_TESTS_SUPPORT_RANDOMRECORDS_H
