// The start-up checks of the benchmark rows: before a floor or a peer is timed, it runs once
// on every input of its row and its results are compared with the library's. A row whose
// check fails is skipped with the reason (the number of differing inputs and the first of
// them), so that no figure in a report comes from code that did a different job.
#ifndef LUMONUMBER_BENCH_ROWCHECK_H
#define LUMONUMBER_BENCH_ROWCHECK_H

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <string>

#include "BenchData.h"
#include "LumoNumber.h"

namespace lumobench {

// A floor's result: the unscaled value at a place count, and the overflow flag where the
// floor works it out (0 otherwise).
struct Fixed {
    long long value;
    int place;
    int flag;
};

// The record of a raw pair, as the library's rows build it (no normalization).
CLumoNumber Record(const Raw& r);

std::string Describe(const Raw& r);
std::string Describe(const CLumoNumber& n);
std::string Describe(const Fixed& f);
// Bytes as text, non-ASCII bytes as \xNN.
std::string Quote(const std::string& bytes);

// True when f stands for the same number as n and carries the same flag: 15 at 1 and 150 at
// 2 are the same number, trailing zeros aside.
bool SameNumber(const Fixed& f, const CLumoNumber& n);

// Counts the inputs on which a row's results differ and keeps the first of them.
class Mismatches {
public:
    void Add(const std::string& what) {
        if (count_ == 0) {
            first_ = what;
        }
        ++count_;
    }
    // "" when nothing differed, else "differs from the library on N of M inputs, first: ...".
    std::string Summary(std::size_t inputs) const;

private:
    std::size_t count_ = 0;
    std::string first_;
};

// Runs `check` the first time `key` is asked for and keeps its answer ("" when the row does
// its job); on a failed check skips the benchmark with the answer and returns false.
bool MayRun(benchmark::State& state, const std::string& key,
            const std::function<std::string()>& check);

}  // namespace lumobench

#endif  // LUMONUMBER_BENCH_ROWCHECK_H
