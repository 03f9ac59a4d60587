/*
 * Generates the operands the benchmark rows run on, pseudo-random but seeded from the number of
 * the requested set, so repeated runs of one build see the same data. The first request for a set
 * builds it in full under a shared lock and caches it; later requests return a reference to the
 * same vector. Texts, doubles and floats are derived from the rendering values and keep their
 * order, so the same index means the same source number in all of them.
 */
#include "BenchData.h"

#include <map>
#include <mutex>
#include <random>

namespace lumobench {

namespace {

class Generator {
public:
    explicit Generator(unsigned seed) : engine_(seed) {}

    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }

    // A magnitude of exactly `digits` digits.
    long long WithDigits(int digits) {
        // Zero is never drawn: one digit gives 1 to 9, three digits give 100 to 999. The pair sets
        // rely on this for their divisors.
        const long long low = digits == 1 ? 1 : Pow10(digits - 1);
        return std::uniform_int_distribution<long long>(low, Pow10(digits) - 1)(engine_);
    }

    // Up to maxDigits digits, the digit count itself uniform so that short values are common.
    long long UpTo(int maxDigits) { return WithDigits(Between(1, maxDigits)); }

    // Negative on average once in negativeOneIn draws, which must be at least 1. It uses up a draw
    // even when the sign stays positive, so adding or removing a call shifts every later value of
    // the set.
    long long Signed(long long magnitude, int negativeOneIn) {
        return Between(1, negativeOneIn) == 1 ? -magnitude : magnitude;
    }

private:
    std::mt19937_64 engine_;
};

std::vector<RawPair> MakePairs(PairSet set) {
    // Each set has its own generator, so its data does not depend on which sets were built before.
    // Renumbering the enumerators changes the data: number 2 gives seed 2 * 7919 + 17 = 15855.
    Generator g(static_cast<unsigned>(set) * 7919U + 17U);
    std::vector<RawPair> pairs;
    pairs.reserve(kSetSize);
    // None of these divides a power of ten, so a quotient over one of them repeats unless the
    // prime divides the dividend.
    static const int kPrimes[] = {3, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    while (pairs.size() < kSetSize) {
        RawPair p{};
        switch (set) {
            case PairSet::kAddEqualPlaces: {
                const int place = g.Between(0, 4);
                p.a = {g.Signed(g.UpTo(12), 3), place};
                p.b = {g.Signed(g.UpTo(12), 3), place};
                break;
            }
            case PairSet::kAddMixedPlaces: {
                const int place = g.Between(0, 6);
                p.a = {g.Signed(g.UpTo(12), 3), place};
                // An offset of 1 to 6 modulo 7 can never land on the first place count again:
                // place 5 with offset 4 gives 2. Aligning multiplies a 12-digit value by at most
                // 10^6, which stays below 10^18.
                p.b = {g.Signed(g.UpTo(12), 3), (place + g.Between(1, 6)) % 7};
                break;
            }
            case PairSet::kMultiplySmall:
                p.a = {g.Signed(g.UpTo(8), 3), g.Between(0, 4)};
                p.b = {g.Signed(g.UpTo(8), 3), g.Between(0, 4)};
                break;
            case PairSet::kMultiply64: {
                // The digit counts add up to at most 18, so the product stays below 10^18: with 16
                // digits here the other operand gets 1 or 2.
                const int ka = g.Between(9, 16);
                p.a = {g.Signed(g.WithDigits(ka), 3), g.Between(0, 6)};
                p.b = {g.Signed(g.WithDigits(g.Between(1, 18 - ka)), 3), g.Between(0, 4)};
                break;
            }
            case PairSet::kMultiply18x18:
                p.a = {g.Signed(g.WithDigits(18), 3), g.Between(0, 9)};
                p.b = {g.Signed(g.WithDigits(18), 3), g.Between(0, 9)};
                break;
            case PairSet::kDivideSmall:
                p.a = {g.Signed(g.UpTo(8), 3), g.Between(0, 4)};
                p.b = {g.Signed(g.UpTo(8), 3), g.Between(0, 4)};
                break;
            case PairSet::kDivideLarge:
                p.a = {g.Signed(g.WithDigits(g.Between(12, 18)), 3), g.Between(0, 6)};
                p.b = {g.Signed(g.WithDigits(g.Between(9, 18)), 3), g.Between(0, 6)};
                break;
            case PairSet::kDivideRepeating: {
                const int prime = kPrimes[g.Between(0, 9)];
                long long a = g.UpTo(4);
                // The next integer cannot be a multiple too, as every prime here is above 1: 21
                // with 7 becomes 22, and 22/7 repeats.
                if (a % prime == 0) {
                    ++a;
                }
                p.a = {g.Signed(a, 3), g.Between(0, 4)};
                p.b = {prime, g.Between(0, 4)};
                break;
            }
            case PairSet::kModuloSamePlaces: {
                const int place = g.Between(0, 6);
                p.a = {g.Signed(g.WithDigits(g.Between(9, 18)), 3), place};
                p.b = {g.Signed(g.WithDigits(g.Between(2, 12)), 3), place};
                break;
            }
            case PairSet::kModuloDividendMore: {
                const int place = g.Between(0, 4);
                p.a = {g.Signed(g.WithDigits(g.Between(6, 18)), 3), place + g.Between(1, 4)};
                p.b = {g.Signed(g.WithDigits(g.Between(1, 8)), 3), place};
                break;
            }
            case PairSet::kModuloDivisorMore: {
                const int place = g.Between(0, 4);
                p.a = {g.Signed(g.UpTo(8), 3), place};
                p.b = {g.Signed(g.UpTo(8), 3), place + g.Between(1, 4)};
                break;
            }
            case PairSet::kModuloDivisorMoreLarge: {
                const int place = g.Between(0, 4);
                p.a = {g.Signed(g.WithDigits(g.Between(10, 18)), 3), place};
                p.b = {g.Signed(g.WithDigits(g.Between(10, 18)), 3), place + g.Between(1, 4)};
                break;
            }
            case PairSet::kModuloFarPlaces: {
                const int place = g.Between(0, 4);
                p.a = {g.Signed(g.UpTo(18), 3), place};
                // The distance of exactly 100 is built into RemainderFarPlaces as 5 * 19 + 5
                // steps; the two must change together.
                p.b = {g.Signed(g.UpTo(18), 3), place + 100};
                break;
            }
            case PairSet::kModuloBeyond: {
                const int place = g.Between(0, 4);
                // At 19 or more places apart even a divisor of 1 scales to 10^19, above any
                // 18-digit dividend.
                p.a = {g.Signed(g.UpTo(18), 3), place + g.Between(19, 30)};
                p.b = {g.Signed(g.UpTo(18), 3), place};
                break;
            }
        }
        pairs.push_back(p);
    }
    return pairs;
}

std::vector<Raw> MakeValues(ValueSet set) {
    Generator g(static_cast<unsigned>(set) * 104729U + 5U);
    std::vector<Raw> values;
    values.reserve(kSetSize);
    while (values.size() < kSetSize) {
        // The loop ends only because each case adds a value, so a new enumerator needs its own
        // case here.
        switch (set) {
            case ValueSet::kRender:
                values.push_back({g.Signed(g.UpTo(12), 3), g.Between(0, 4)});
                break;
            case ValueSet::kRoundDecimal:
                // The place count is fixed because RoundFourPlacesToTwo divides by a constant 100
                // that assumes it.
                values.push_back({g.Signed(g.UpTo(12), 3), 4});
                break;
            case ValueSet::kRoundInteger:
                values.push_back({g.Signed(g.UpTo(12), 3), 2});
                break;
        }
    }
    return values;
}

std::string TextOf(const Raw& r) {
    unsigned long long magnitude = r.value < 0 ? 0ULL - static_cast<unsigned long long>(r.value)
                                               : static_cast<unsigned long long>(r.value);
    std::string digits;
    // Runs at least once, so a value of 0 still yields the digit 0.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (r.place > 0) {
        const std::size_t place = static_cast<std::size_t>(r.place);
        // Pads so that one digit is left before the point: -5 at 3 places becomes 0005, then
        // 0.005, and finally -0.005.
        if (digits.size() <= place) {
            digits.insert(0, place + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - place, 1, '.');
    }
    return (r.value < 0 ? "-" : "") + digits;
}

// The sets are made on first use, which may come from several benchmark threads at once.
std::mutex& SetsMutex() {
    // One lock serves both caches and is not recursive, so the code that fills a set must not call
    // Pairs or Values.
    static std::mutex mutex;
    return mutex;
}

}  // namespace

const std::vector<RawPair>& Pairs(PairSet set) {
    const std::lock_guard<std::mutex> lock(SetsMutex());
    // A map keeps its elements in place when others are added, so the returned reference stays
    // valid after the lock is released.
    static std::map<PairSet, std::vector<RawPair>> cache;
    auto it = cache.find(set);
    if (it == cache.end()) {
        it = cache.emplace(set, MakePairs(set)).first;
    }
    return it->second;
}

const std::vector<Raw>& Values(ValueSet set) {
    const std::lock_guard<std::mutex> lock(SetsMutex());
    static std::map<ValueSet, std::vector<Raw>> cache;
    auto it = cache.find(set);
    if (it == cache.end()) {
        it = cache.emplace(set, MakeValues(set)).first;
    }
    return it->second;
}

const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (const Raw& r : Values(ValueSet::kRender)) {
            out.push_back(TextOf(r));
        }
        return out;
    }();
    return texts;
}

const std::vector<double>& Doubles() {
    static const std::vector<double> doubles = [] {
        std::vector<double> out;
        for (const Raw& r : Values(ValueSet::kRender)) {
            // Both operands are below 2^53 and therefore exact as doubles, so the division is the
            // only rounding.
            out.push_back(static_cast<double>(r.value) / static_cast<double>(Pow10(r.place)));
        }
        return out;
    }();
    return doubles;
}

const std::vector<float>& Floats() {
    static const std::vector<float> floats = [] {
        std::vector<float> out;
        for (const Raw& r : Values(ValueSet::kRender)) {
            // Seven significant digits at most, what a float holds.
            const long long value = r.value % 10000000LL;
            // The remainder keeps the sign and the last seven digits: -123456789012 at 2 places
            // becomes -67890.12. Dividing as double leaves the narrowing to float for last.
            out.push_back(static_cast<float>(static_cast<double>(value) /
                                             static_cast<double>(Pow10(r.place))));
        }
        return out;
    }();
    return floats;
}

}  // namespace lumobench
