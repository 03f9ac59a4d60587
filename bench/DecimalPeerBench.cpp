// Peers: GCC's decimal floating point (std::decimal::decimal64 and decimal128) for the
// arithmetic, and Debian's libdfp for its remainder, quantize, parsing and printing.
#if defined(LUMOBENCH_HAVE_LIBDFP)
// libdfp's headers wrap the C library's and must come before any other header.
#include <fenv.h>
#include <float.h>
#include <math.h>
#include <stdlib.h>
#endif

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "BenchData.h"

#if defined(LUMOBENCH_HAVE_GCC_DECIMAL)
#include <decimal/decimal>

#if defined(LUMOBENCH_HAVE_LIBDFP)
// Declared by libdfp's <stdlib.h> only for C; the library exports it unmangled.
extern "C" int strfromd64(char* out, std::size_t size, const char* format, _Decimal64 value);
#endif

namespace {

using lumobench::kSetMask;
using lumobench::PairSet;
using lumobench::ValueSet;
using std::decimal::decimal128;
using std::decimal::decimal64;

template <typename Decimal>
Decimal Make(const lumobench::Raw& r);

template <>
decimal64 Make<decimal64>(const lumobench::Raw& r) {
    return std::decimal::make_decimal64(r.value, -r.place);
}

template <>
decimal128 Make<decimal128>(const lumobench::Raw& r) {
    return std::decimal::make_decimal128(r.value, -r.place);
}

template <typename Decimal, typename Op>
void PairLoop(benchmark::State& state, PairSet set, Op op) {
    std::vector<Decimal> a;
    std::vector<Decimal> b;
    for (const lumobench::RawPair& p : lumobench::Pairs(set)) {
        a.push_back(Make<Decimal>(p.a));
        b.push_back(Make<Decimal>(p.b));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(op(a[i & kSetMask], b[i & kSetMask]));
        ++i;
    }
}

template <typename Decimal>
void Add(benchmark::State& state, PairSet set) {
    PairLoop<Decimal>(state, set, [](Decimal x, Decimal y) { return x + y; });
}
template <typename Decimal>
void Less(benchmark::State& state, PairSet set) {
    PairLoop<Decimal>(state, set, [](Decimal x, Decimal y) { return x < y; });
}
template <typename Decimal>
void Multiply(benchmark::State& state, PairSet set) {
    PairLoop<Decimal>(state, set, [](Decimal x, Decimal y) { return x * y; });
}
template <typename Decimal>
void Divide(benchmark::State& state, PairSet set) {
    PairLoop<Decimal>(state, set, [](Decimal x, Decimal y) { return x / y; });
}

void Add64(benchmark::State& state, PairSet set) {
    Add<decimal64>(state, set);
}
void Add128(benchmark::State& state, PairSet set) {
    Add<decimal128>(state, set);
}
void Less64(benchmark::State& state, PairSet set) {
    Less<decimal64>(state, set);
}
void Multiply64(benchmark::State& state, PairSet set) {
    Multiply<decimal64>(state, set);
}
void Multiply128(benchmark::State& state, PairSet set) {
    Multiply<decimal128>(state, set);
}
void Divide64(benchmark::State& state, PairSet set) {
    Divide<decimal64>(state, set);
}
void Divide128(benchmark::State& state, PairSet set) {
    Divide<decimal128>(state, set);
}

void FromDouble(benchmark::State& state) {
    const std::vector<double>& values = lumobench::Doubles();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decimal64(values[i & kSetMask]));
        ++i;
    }
}

#if defined(LUMOBENCH_HAVE_LIBDFP)
void Remainder(benchmark::State& state, PairSet set) {
    PairLoop<decimal64>(
        state, set, [](decimal64 x, decimal64 y) { return fmodd64(x.__getval(), y.__getval()); });
}

// quantize to the kept places, half away from zero, as Round does.
void Quantize(benchmark::State& state, ValueSet set, int keptPlaces) {
    std::vector<decimal64> values;
    for (const lumobench::Raw& r : lumobench::Values(set)) {
        values.push_back(Make<decimal64>(r));
    }
    decimal64 quantum = std::decimal::make_decimal64(1LL, -keptPlaces);
    const _Decimal64 step = quantum.__getval();
    const int saved = fe_dec_getround();
    fe_dec_setround(FE_DEC_TONEARESTFROMZERO);
    std::size_t i = 0;
    for (auto _ : state) {
        decimal64 value = values[i & kSetMask];
        benchmark::DoNotOptimize(quantized64(value.__getval(), step));
        ++i;
    }
    fe_dec_setround(saved);
}

void Parse(benchmark::State& state) {
    const std::vector<std::string>& texts = lumobench::Texts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(strtod64(texts[i & kSetMask].c_str(), nullptr));
        ++i;
    }
}

void Print(benchmark::State& state) {
    std::vector<decimal64> values;
    for (const lumobench::Raw& r : lumobench::Values(ValueSet::kRender)) {
        values.push_back(Make<decimal64>(r));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        char text[64];
        decimal64 value = values[i & kSetMask];
        strfromd64(text, sizeof text, "%.2f", value.__getval());
        benchmark::DoNotOptimize(std::string(text));
        ++i;
    }
}
#endif

}  // namespace

BENCHMARK_CAPTURE(Add64, EqualPlaces, PairSet::kAddEqualPlaces)->Name("Add/EqualPlaces/decimal64");
BENCHMARK_CAPTURE(Add64, MixedPlaces, PairSet::kAddMixedPlaces)->Name("Add/MixedPlaces/decimal64");
BENCHMARK_CAPTURE(Add128, EqualPlaces, PairSet::kAddEqualPlaces)
    ->Name("Add/EqualPlaces/decimal128");
BENCHMARK_CAPTURE(Less64, MixedPlaces, PairSet::kAddMixedPlaces)->Name("Compare/Less/decimal64");
BENCHMARK_CAPTURE(Multiply64, Small, PairSet::kMultiplySmall)->Name("Multiply/Small/decimal64");
BENCHMARK_CAPTURE(Multiply64, Fits64, PairSet::kMultiply64)->Name("Multiply/Fits64/decimal64");
BENCHMARK_CAPTURE(Multiply128, Wide18x18, PairSet::kMultiply18x18)
    ->Name("Multiply/Wide18x18/decimal128");
BENCHMARK_CAPTURE(Divide64, Small, PairSet::kDivideSmall)->Name("Divide/Small/decimal64");
BENCHMARK_CAPTURE(Divide64, Large, PairSet::kDivideLarge)->Name("Divide/Large/decimal64");
BENCHMARK_CAPTURE(Divide64, Repeating, PairSet::kDivideRepeating)
    ->Name("Divide/Repeating/decimal64");
BENCHMARK_CAPTURE(Divide128, Large, PairSet::kDivideLarge)->Name("Divide/Large/decimal128");
BENCHMARK(FromDouble)->Name("Construct/Double/decimal64");
#if defined(LUMOBENCH_HAVE_LIBDFP)
BENCHMARK_CAPTURE(Remainder, SamePlaces, PairSet::kModuloSamePlaces)
    ->Name("Modulo/SamePlaces/libdfp fmodd64");
BENCHMARK_CAPTURE(Remainder, DividendMore, PairSet::kModuloDividendMore)
    ->Name("Modulo/DividendMore/libdfp fmodd64");
BENCHMARK_CAPTURE(Remainder, DivisorMore, PairSet::kModuloDivisorMore)
    ->Name("Modulo/DivisorMore/libdfp fmodd64");
BENCHMARK_CAPTURE(Quantize, Decimal, ValueSet::kRoundDecimal, 2)
    ->Name("Round/Decimal/libdfp quantized64");
BENCHMARK_CAPTURE(Quantize, Integer, ValueSet::kRoundInteger, -3)
    ->Name("Round/Integer/libdfp quantized64");
BENCHMARK(Parse)->Name("Construct/Text/libdfp strtod64");
BENCHMARK(Print)->Name("GetString/CommaHalf2/libdfp strfromd64");
#endif

#endif  // LUMOBENCH_HAVE_GCC_DECIMAL
