// Baselines: what plain integers do on the same values, a few lines each. They are the floor
// that any fixed-point type can reach, not competitors: they handle no scale, no overflow and
// no rounding rule beyond the one case written out.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchData.h"

namespace {

using lumobench::kSetMask;
using lumobench::PairSet;
using lumobench::Raw;
using lumobench::RawPair;
using lumobench::ValueSet;

unsigned long long Magnitude(long long v) {
    return v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
}

template <typename Op>
void PairLoop(benchmark::State& state, PairSet set, Op op) {
    const std::vector<RawPair>& pairs = lumobench::Pairs(set);
    std::vector<long long> a;
    std::vector<long long> b;
    for (const RawPair& p : pairs) {
        a.push_back(p.a.value);
        b.push_back(p.b.value);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(op(a[i & kSetMask], b[i & kSetMask]));
        ++i;
    }
}

void Add(benchmark::State& state, PairSet set) {
    PairLoop(state, set, [](long long a, long long b) { return a + b; });
}
void Multiply(benchmark::State& state, PairSet set) {
    PairLoop(state, set, [](long long a, long long b) { return a * b; });
}
void Divide(benchmark::State& state, PairSet set) {
    PairLoop(state, set, [](long long a, long long b) { return a / b; });
}
void Remainder(benchmark::State& state, PairSet set) {
    PairLoop(state, set, [](long long a, long long b) { return a % b; });
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 U128;

// The 18 leading digits of the exact product, the way a fixed-point type with a 128-bit
// intermediate would cut it.
// 10^35: from here a product of two 18-digit values has 36 digits.
constexpr U128 kThirtySixDigits = static_cast<U128>(1000000000000000000ULL) * 100000000000000000ULL;

void MultiplyAndCut(benchmark::State& state, PairSet set) {
    PairLoop(state, set, [](long long a, long long b) {
        const U128 p = static_cast<U128>(Magnitude(a)) * Magnitude(b);
        const unsigned long long cut =
            p >= kThirtySixDigits ? static_cast<unsigned long long>(p / 1000000000000000000ULL)
                                  : static_cast<unsigned long long>(p / 100000000000000000ULL);
        return (a < 0) != (b < 0) ? -static_cast<long long>(cut) : static_cast<long long>(cut);
    });
}

// The quotient to exactly 18 significant digits: the dividend scaled in 128 bits, one
// division.
void ExactQuotient(benchmark::State& state, PairSet set) {
    PairLoop(state, set, [](long long a, long long b) {
        const unsigned long long ma = Magnitude(a);
        const unsigned long long mb = Magnitude(b);
        const int shift = 18 - lumobench::DigitCount(ma) + lumobench::DigitCount(mb);
        const U128 scaled =
            shift > 18
                ? static_cast<U128>(ma) * static_cast<unsigned long long>(lumobench::Pow10(18)) *
                      static_cast<unsigned long long>(lumobench::Pow10(shift - 18))
                : static_cast<U128>(ma) * static_cast<unsigned long long>(lumobench::Pow10(shift));
        unsigned long long q = static_cast<unsigned long long>(scaled / mb);
        if (q >= 1000000000000000000ULL) {
            q /= 10;
        }
        return (a < 0) != (b < 0) ? -static_cast<long long>(q) : static_cast<long long>(q);
    });
}
#endif

// Half away from zero at a digit position: add half a unit and divide.
void RoundHalfUp(benchmark::State& state, ValueSet set, int keptPlaces) {
    std::vector<long long> values;
    std::vector<long long> units;
    for (const Raw& r : lumobench::Values(set)) {
        values.push_back(r.value);
        units.push_back(lumobench::Pow10(r.place - keptPlaces));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const long long v = values[i & kSetMask];
        const long long unit = units[i & kSetMask];
        const long long half = unit / 2;
        benchmark::DoNotOptimize((v < 0 ? v - half : v + half) / unit * unit);
        ++i;
    }
}

struct Fixed {
    long long value;
    int place;
};

Fixed ParseFixed(const char* s) {
    while (*s == ' ') {
        ++s;
    }
    const bool negative = *s == '-';
    if (*s == '-' || *s == '+') {
        ++s;
    }
    long long value = 0;
    int place = -1;
    int digits = 0;
    for (; digits < 18; ++s) {
        if (*s >= '0' && *s <= '9') {
            value = value * 10 + (*s - '0');
            ++digits;
            if (place >= 0) {
                ++place;
            }
        } else if (*s == '.' && place < 0) {
            place = 0;
        } else {
            break;
        }
    }
    return {negative ? -value : value, place < 0 ? 0 : place};
}

void Parse(benchmark::State& state) {
    const std::vector<std::string>& texts = lumobench::Texts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseFixed(texts[i & kSetMask].c_str()));
        ++i;
    }
}

// Digits written backward into a small buffer, grouped by three, then one string.
std::string FixedToString(long long value, int place) {
    char buffer[48];
    char* p = buffer + sizeof buffer;
    unsigned long long m = Magnitude(value);
    for (int i = 0; i < place; ++i) {
        *--p = static_cast<char>('0' + m % 10);
        m /= 10;
    }
    if (place > 0) {
        *--p = '.';
    }
    int inGroup = 0;
    do {
        if (inGroup == 3) {
            *--p = ',';
            inGroup = 0;
        }
        *--p = static_cast<char>('0' + m % 10);
        m /= 10;
        ++inGroup;
    } while (m != 0);
    if (value < 0) {
        *--p = '-';
    }
    return std::string(p, static_cast<std::size_t>(buffer + sizeof buffer - p));
}

// The same in full-width Shift_JIS (digits 0x824F.., ',' 0x8143, '.' 0x8144, a negative
// value marked with the triangle 0x81A2), right-aligned with spaces in a field of 20
// full-width characters (40 bytes).
std::string FixedToShiftJis(long long value, int place) {
    char buffer[96];
    char* p = buffer + sizeof buffer;
    unsigned long long m = Magnitude(value);
    auto put = [&p](unsigned char lead, unsigned char trail) {
        *--p = static_cast<char>(trail);
        *--p = static_cast<char>(lead);
    };
    for (int i = 0; i < place; ++i) {
        put(0x82, static_cast<unsigned char>(0x4F + m % 10));
        m /= 10;
    }
    if (place > 0) {
        put(0x81, 0x44);
    }
    int inGroup = 0;
    do {
        if (inGroup == 3) {
            put(0x81, 0x43);
            inGroup = 0;
        }
        put(0x82, static_cast<unsigned char>(0x4F + m % 10));
        m /= 10;
        ++inGroup;
    } while (m != 0);
    if (value < 0) {
        put(0x81, 0xA2);
    }
    while (buffer + sizeof buffer - p < 40) {
        *--p = ' ';
    }
    return std::string(p, static_cast<std::size_t>(buffer + sizeof buffer - p));
}

template <typename Render>
void RenderLoop(benchmark::State& state, Render render) {
    const std::vector<Raw>& values = lumobench::Values(ValueSet::kRender);
    std::size_t i = 0;
    for (auto _ : state) {
        const Raw& r = values[i & kSetMask];
        benchmark::DoNotOptimize(render(r.value, r.place));
        ++i;
    }
}

void ToString(benchmark::State& state) {
    RenderLoop(state, FixedToString);
}

void ToShiftJis(benchmark::State& state) {
    RenderLoop(state, FixedToShiftJis);
}

}  // namespace

BENCHMARK_CAPTURE(Add, EqualPlaces, PairSet::kAddEqualPlaces)->Name("Add/EqualPlaces/long long");
BENCHMARK_CAPTURE(Multiply, Small, PairSet::kMultiplySmall)->Name("Multiply/Small/long long");
BENCHMARK_CAPTURE(Divide, Large, PairSet::kDivideLarge)->Name("Divide/Large/long long");
BENCHMARK_CAPTURE(Remainder, SamePlaces, PairSet::kModuloSamePlaces)
    ->Name("Modulo/SamePlaces/long long");
BENCHMARK_CAPTURE(Remainder, DividendMore, PairSet::kModuloDividendMore)
    ->Name("Modulo/DividendMore/long long");
BENCHMARK_CAPTURE(Remainder, DivisorMore, PairSet::kModuloDivisorMore)
    ->Name("Modulo/DivisorMore/long long");
BENCHMARK_CAPTURE(Remainder, DivisorMoreLarge, PairSet::kModuloDivisorMoreLarge)
    ->Name("Modulo/DivisorMoreLarge/long long");
BENCHMARK_CAPTURE(Remainder, FarPlaces, PairSet::kModuloFarPlaces)
    ->Name("Modulo/FarPlaces/long long");
BENCHMARK_CAPTURE(Remainder, Beyond, PairSet::kModuloBeyond)->Name("Modulo/Beyond/long long");
#if defined(__SIZEOF_INT128__)
BENCHMARK_CAPTURE(MultiplyAndCut, Wide18x18, PairSet::kMultiply18x18)
    ->Name("Multiply/Wide18x18/__int128 multiply-and-cut");
BENCHMARK_CAPTURE(ExactQuotient, Small, PairSet::kDivideSmall)
    ->Name("Divide/Small/__int128 exact quotient");
BENCHMARK_CAPTURE(ExactQuotient, Large, PairSet::kDivideLarge)
    ->Name("Divide/Large/__int128 exact quotient");
BENCHMARK_CAPTURE(ExactQuotient, Repeating, PairSet::kDivideRepeating)
    ->Name("Divide/Repeating/__int128 exact quotient");
#endif
BENCHMARK_CAPTURE(RoundHalfUp, Decimal, ValueSet::kRoundDecimal, 2)
    ->Name("Round/Decimal/long long half-up");
BENCHMARK_CAPTURE(RoundHalfUp, Integer, ValueSet::kRoundInteger, -3)
    ->Name("Round/Integer/long long half-up");
BENCHMARK(Parse)->Name("Construct/Text/hand-written parse");
BENCHMARK(ToString)->Name("GetString/Comma/hand-written to_string");
BENCHMARK(ToShiftJis)->Name("GetString/FullWidthField20/hand-written Shift_JIS");
