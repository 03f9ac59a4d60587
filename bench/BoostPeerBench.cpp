// Peer: Boost.Multiprecision's cpp_dec_float_50, a 50-digit decimal float, for the
// arithmetic and its str().
#include <benchmark/benchmark.h>

#if defined(LUMOBENCH_HAVE_BOOST)
#include <boost/multiprecision/cpp_dec_float.hpp>
#include <string>
#include <vector>

#include "BenchData.h"

namespace {

using Dec50 = boost::multiprecision::cpp_dec_float_50;
using lumobench::kSetMask;
using lumobench::PairSet;

Dec50 Make(const lumobench::Raw& r) {
    return Dec50(r.value) / Dec50(lumobench::Pow10(r.place));
}

template <typename Op>
void PairLoop(benchmark::State& state, PairSet set, Op op) {
    std::vector<Dec50> a;
    std::vector<Dec50> b;
    for (const lumobench::RawPair& p : lumobench::Pairs(set)) {
        a.push_back(Make(p.a));
        b.push_back(Make(p.b));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        Dec50 r = op(a[i & kSetMask], b[i & kSetMask]);
        benchmark::DoNotOptimize(r);
        ++i;
    }
}

void Add(benchmark::State& state, PairSet set) {
    PairLoop(state, set, [](const Dec50& x, const Dec50& y) { return Dec50(x + y); });
}
void Multiply(benchmark::State& state, PairSet set) {
    PairLoop(state, set, [](const Dec50& x, const Dec50& y) { return Dec50(x * y); });
}
void Divide(benchmark::State& state, PairSet set) {
    PairLoop(state, set, [](const Dec50& x, const Dec50& y) { return Dec50(x / y); });
}

void Str(benchmark::State& state) {
    std::vector<Dec50> values;
    for (const lumobench::Raw& r : lumobench::Values(lumobench::ValueSet::kRender)) {
        values.push_back(Make(r));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(values[i & kSetMask].str(2, std::ios_base::fixed));
        ++i;
    }
}

}  // namespace

BENCHMARK_CAPTURE(Add, EqualPlaces, PairSet::kAddEqualPlaces)
    ->Name("Add/EqualPlaces/cpp_dec_float_50");
BENCHMARK_CAPTURE(Multiply, Wide18x18, PairSet::kMultiply18x18)
    ->Name("Multiply/Wide18x18/cpp_dec_float_50");
BENCHMARK_CAPTURE(Divide, Large, PairSet::kDivideLarge)->Name("Divide/Large/cpp_dec_float_50");
BENCHMARK(Str)->Name("GetString/CommaHalf2/cpp_dec_float_50 str");

#endif  // LUMOBENCH_HAVE_BOOST
