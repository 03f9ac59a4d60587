// Peer: Boost.Multiprecision's cpp_dec_float_50, a 50-digit decimal float, for the
// arithmetic. Each row is checked at start-up on every input of its row: the peer's result
// must agree with the library's to the library's 18 digits (relative difference at most
// 2 * 10^-17; the library truncates where the peer keeps 50 digits).
#include <benchmark/benchmark.h>

#if defined(LUMOBENCH_HAVE_BOOST)
#include <boost/multiprecision/cpp_dec_float.hpp>
#include <string>
#include <vector>

#include "BenchData.h"
#include "RowCheck.h"

namespace {

using Dec50 = boost::multiprecision::cpp_dec_float_50;
using lumobench::kSetMask;
using lumobench::PairSet;

// Gives value * 10^-place by moving the point one digit per step: 12345 at place 2 goes to 1234.5,
// then 123.45. A negative place takes the second loop instead, so 5 at place -3 becomes 5000; at
// place 0 neither loop runs.
Dec50 Make(long long value, int place) {
    Dec50 scaled(value);
    for (; place > 0; --place) {
        scaled /= 10;
    }
    for (; place < 0; ++place) {
        scaled *= 10;
    }
    return scaled;
}

// The bound scales with the library's value, so a library result of 0 demands a peer of exactly 0.
// The factor is built from text because the double nearest 2e-17 is not that decimal value.
bool Agrees(const Dec50& peer, const CLumoNumber& library) {
    const Dec50 ours = Make(library.m_llValue, library.m_nPlace);
    return abs(peer - ours) <= abs(ours) * Dec50("2e-17");
}

template <typename Op, typename Library>
void PairLoop(benchmark::State& state, const std::string& key, PairSet set, Op op,
              Library library) {
    const std::vector<lumobench::RawPair>& pairs = lumobench::Pairs(set);
    std::vector<Dec50> a;
    std::vector<Dec50> b;
    for (const lumobench::RawPair& p : pairs) {
        a.push_back(Make(p.a.value, p.a.place));
        b.push_back(Make(p.b.value, p.b.place));
    }
    // The check runs op over the same converted operands that the loop below times. When MayRun
    // returns false, the row ends here untimed.
    if (!lumobench::MayRun(state, key, [&] {
            lumobench::Mismatches mismatches;
            for (std::size_t k = 0; k < pairs.size(); ++k) {
                const Dec50 peer = op(a[k], b[k]);
                const CLumoNumber ours =
                    library(lumobench::Record(pairs[k].a), lumobench::Record(pairs[k].b));
                if (!Agrees(peer, ours)) {
                    mismatches.Add(lumobench::Describe(pairs[k].a) + " with " +
                                   lumobench::Describe(pairs[k].b) + ": peer " + peer.str(25) +
                                   ", library " + lumobench::Describe(ours));
                }
            }
            return mismatches.Summary(pairs.size());
        })) {
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index, 4096 & 4095 being 0, so both vectors must hold kSetSize
        // entries.
        Dec50 r = op(a[i & kSetMask], b[i & kSetMask]);
        benchmark::DoNotOptimize(r);
        ++i;
    }
}

template <typename Op, typename Library>
void Pair(const std::string& name, PairSet set, Op op, Library library) {
    // Everything is captured by value, since the benchmark runs long after Pair has returned. The
    // row's name doubles as its key for MayRun.
    benchmark::RegisterBenchmark(name.c_str(), [name, set, op, library](benchmark::State& s) {
        PairLoop(s, name, set, op, library);
    });
}

// Initialising this constant registers the rows as the program starts.
const bool kRegistered = [] {
    // Boost's operators return an unevaluated expression; wrapping it in Dec50 makes op itself do
    // the arithmetic and hand back a finished value to time.
    Pair(
        "Add/EqualPlaces/cpp_dec_float_50", PairSet::kAddEqualPlaces,
        [](const Dec50& x, const Dec50& y) { return Dec50(x + y); },
        [](const CLumoNumber& x, const CLumoNumber& y) { return x + y; });
    Pair(
        "Multiply/Wide18x18/cpp_dec_float_50", PairSet::kMultiply18x18,
        [](const Dec50& x, const Dec50& y) { return Dec50(x * y); },
        [](const CLumoNumber& x, const CLumoNumber& y) { return x * y; });
    Pair(
        "Divide/Large/cpp_dec_float_50", PairSet::kDivideLarge,
        [](const Dec50& x, const Dec50& y) { return Dec50(x / y); },
        [](const CLumoNumber& x, const CLumoNumber& y) { return x / y; });
    return true;
}();

}  // namespace

#endif  // LUMOBENCH_HAVE_BOOST
