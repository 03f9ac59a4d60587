// Seeded inputs for the differential tests, biased to where fast and reference paths part:
// path thresholds (10^8, digit counts summing to 18, 10^18 - 1, 19 digits, -2^63), powers of
// ten and their neighbours, trailing zeros, and place counts near 0, 17..19, negative, large
// and at the ends of the int range.
#ifndef LUMONUMBER_TESTS_SUPPORT_RECORDSOURCE_H
#define LUMONUMBER_TESTS_SUPPORT_RECORDSOURCE_H

#include <climits>
#include <cstdint>
#include <random>

#include "LumoNumber.h"

namespace differential_test {

class RecordSource {
public:
    explicit RecordSource(std::uint64_t seed) : rng_(seed) {}

    std::uint64_t Below(std::uint64_t n) { return rng_() % n; }
    std::uint64_t Bits() { return rng_(); }

    static long long Power(int k) {
        long long p = 1;
        while (k-- > 0) {
            p *= 10;
        }
        return p;
    }

    // A magnitude of exactly `digits` digits (1..19), uniform among them.
    unsigned long long WithDigits(int digits) {
        if (digits >= 19) {
            return 1000000000000000000ULL + Below(8223372036854775808ULL);
        }
        const unsigned long long low = static_cast<unsigned long long>(Power(digits - 1));
        return (digits == 1 ? 0 : low) + Below(digits == 1 ? 10 : 9 * low);
    }

    long long Value() {
        unsigned long long magnitude = 0;
        switch (Below(12)) {
            case 0:  // around 10^8, the small-operand threshold
                magnitude = 99999990 + Below(20);
                break;
            case 1: {  // around a power of ten
                const unsigned long long power =
                    static_cast<unsigned long long>(Power(static_cast<int>(Below(19))));
                magnitude = power + Below(5) - (power > 2 ? 2 : 0);
                break;
            }
            case 2:  // the top of the 18-digit range
                magnitude = 999999999999999999ULL - Below(4);
                break;
            case 3:
                magnitude = Below(3);
                break;
            case 4:  // 19 digits, up to 2^63 - 1 and -2^63
                if (Below(6) == 0) {
                    return Below(2) == 0 ? LLONG_MIN : LLONG_MAX;
                }
                magnitude = WithDigits(19);
                break;
            case 5: {  // trailing zeros
                const int digits = static_cast<int>(1 + Below(18));
                const int zeros = static_cast<int>(Below(static_cast<std::uint64_t>(digits)));
                magnitude =
                    WithDigits(digits - zeros) * static_cast<unsigned long long>(Power(zeros));
                break;
            }
            default:  // any digit count from 1 to 18
                magnitude = WithDigits(static_cast<int>(1 + Below(18)));
                break;
        }
        const long long value = static_cast<long long>(magnitude);
        return Below(2) == 0 ? value : -value;
    }

    int Place() {
        switch (Below(16)) {
            case 0:
                return -static_cast<int>(Below(25));
            case 1:
                return 17 + static_cast<int>(Below(4));
            case 2:
                return 19 + static_cast<int>(Below(60));
            case 3: {
                static const int kFar[] = {INT_MIN,     INT_MIN + 1,  INT_MIN + 40, INT_MAX,
                                           INT_MAX - 1, INT_MAX - 40, 1 << 30,      -(1 << 30),
                                           32767,       -32768,       1000,         -1000};
                return kFar[Below(sizeof kFar / sizeof kFar[0])];
            }
            default:
                return static_cast<int>(Below(19));
        }
    }

    CLumoNumber Record() {
        CLumoNumber n;
        n.m_llValue = Value();
        n.m_nPlace = Place();
        n.m_nOverflow = Below(10) == 0 ? 1 : 0;
        return n;
    }

    // A record of the kind a business calculation holds: up to 18 digits, 0..6 places.
    CLumoNumber Ordinary() {
        CLumoNumber n;
        const unsigned long long magnitude = WithDigits(static_cast<int>(1 + Below(18)));
        n.m_llValue =
            Below(3) == 0 ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
        n.m_nPlace = static_cast<int>(Below(7));
        n.m_nOverflow = 0;
        return n;
    }

    // A second operand near the first: the same place count, a place count close by, a
    // difference at the alignment limits, or anything.
    CLumoNumber Partner(const CLumoNumber& first) {
        CLumoNumber n = Below(3) == 0 ? Ordinary() : Record();
        switch (Below(5)) {
            case 0:
                n.m_nPlace = first.m_nPlace;
                break;
            case 1: {
                const long long place =
                    static_cast<long long>(first.m_nPlace) + static_cast<long long>(Below(41)) - 20;
                n.m_nPlace = place > INT_MAX   ? INT_MAX
                             : place < INT_MIN ? INT_MIN
                                               : static_cast<int>(place);
                break;
            }
            default:
                break;
        }
        return n;
    }

private:
    std::mt19937_64 rng_;
};

}  // namespace differential_test

#endif  // LUMONUMBER_TESTS_SUPPORT_RECORDSOURCE_H
