// Peers: GCC's decimal floating point (std::decimal::decimal64 and decimal128) for the
// arithmetic, and Debian's libdfp for its remainder, quantize and parsing. Each peer row is
// checked at start-up on every input of its row against the library's result, allowing only
// the peer's precision: decimal64 keeps 16 significant digits, so its result must agree with
// the library's to 16 digits (relative difference at most 2 * 10^-15); decimal128 keeps 34, and
// must agree to the library's 18 (2 * 10^-17). The library's overflow flag has no counterpart.
#if defined(LUMOBENCH_HAVE_LIBDFP)
// libdfp's headers wrap the C library's and must come before any other header.
#include <fenv.h>
#include <float.h>
#include <math.h>
#include <stdlib.h>
#endif

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "BenchData.h"
#include "LumoNumber.h"
#include "RowCheck.h"

#if defined(LUMOBENCH_HAVE_GCC_DECIMAL)
#include <decimal/decimal>

namespace {

using lumobench::kSetMask;
using lumobench::PairSet;
using lumobench::ValueSet;
using std::decimal::decimal128;
using std::decimal::decimal64;

// Only declared: the two specialisations below supply the bodies, so using another decimal type
// fails at link time.
template <typename Decimal>
Decimal Make(long long value, int place);

// The place count is the negated exponent: 12345 at place 2 is 12345 * 10^-2, or 123.45. A value
// of more than 16 digits is already rounded here, before any operation sees it.
template <>
decimal64 Make<decimal64>(long long value, int place) {
    return std::decimal::make_decimal64(value, -place);
}

// With 34 digits, every long long (19 digits at most) is held exactly, so the operands add no
// error of their own.
template <>
decimal128 Make<decimal128>(long long value, int place) {
    return std::decimal::make_decimal128(value, -place);
}

template <typename Decimal>
Decimal Make(const lumobench::Raw& r) {
    return Make<Decimal>(r.value, r.place);
}

// Reads the record's unscaled value and place count directly, so the library's rendering plays no
// part in the comparison.
template <typename Decimal>
Decimal Make(const CLumoNumber& n) {
    return Make<Decimal>(n.m_llValue, n.m_nPlace);
}

template <typename Decimal>
Decimal Tolerance();

// Rounding to 16 digits errs by at most 5 * 10^-16 of the value. A product or quotient of two
// rounded operands that is rounded again can therefore be off by about 1.5 * 10^-15, which this
// bound leaves room for.
template <>
decimal64 Tolerance<decimal64>() {
    return std::decimal::make_decimal64(2LL, -15);
}

// Cutting a result to 18 digits loses less than one unit of the last digit, at most 10^-17 of the
// value; the bound is twice that.
template <>
decimal128 Tolerance<decimal128>() {
    return std::decimal::make_decimal128(2LL, -17);
}

// Compares within a relative bound: for a library result of 1000, decimal64 may differ by 2 *
// 10^-12. A library result of 0 makes the bound 0, so only an equal peer passes. A NaN peer fails
// every comparison here, the last one included, and so counts as a mismatch.
template <typename Decimal>
bool Agrees(Decimal peer, const CLumoNumber& library) {
    const Decimal ours = Make<Decimal>(library);
    if (peer == ours) {
        return true;
    }
    // Subtracting the smaller from the larger keeps the difference from going negative, which
    // would pass the test below whatever its size.
    const Decimal difference = peer > ours ? peer - ours : ours - peer;
    const Decimal size = ours < Decimal(0) ? -ours : ours;
    return difference <= size * Tolerance<Decimal>();
}

// Overload for the comparison rows, where the peer yields a bool; any nonzero library result
// counts as true.
template <typename Decimal>
bool Agrees(bool peer, int library) {
    return peer == (library != 0);
}

// Goes through double and std::to_string, which prints six decimals. This serves the mismatch
// messages only: two values that differ further down can print alike, so the verdict must come
// from Agrees.
std::string Text(decimal64 d) {
    return std::to_string(std::decimal::decimal64_to_double(d));
}
std::string Text(decimal128 d) {
    return std::to_string(std::decimal::decimal128_to_double(d));
}
std::string Text(bool b) {
    return b ? "true" : "false";
}
std::string Text(const CLumoNumber& n) {
    return lumobench::Describe(n);
}
std::string Text(int i) {
    return std::to_string(i);
}

// Converts the whole set first, so that the timed loop holds only the peer's operation. Decimal
// has to be named by the caller, as no argument reveals it.
template <typename Decimal, typename Op, typename Library>
void PairLoop(benchmark::State& state, const std::string& key, PairSet set, Op op,
              Library library) {
    const std::vector<lumobench::RawPair>& pairs = lumobench::Pairs(set);
    std::vector<Decimal> a;
    std::vector<Decimal> b;
    for (const lumobench::RawPair& p : pairs) {
        a.push_back(Make<Decimal>(p.a));
        b.push_back(Make<Decimal>(p.b));
    }
    if (!lumobench::MayRun(state, key, [&] {
            lumobench::Mismatches mismatches;
            for (std::size_t k = 0; k < pairs.size(); ++k) {
                // The type is left to op: a decimal for arithmetic, a bool for comparisons. It
                // then selects the matching overloads of Agrees and Text.
                const auto peer = op(a[k], b[k]);
                const auto ours =
                    library(lumobench::Record(pairs[k].a), lumobench::Record(pairs[k].b));
                if (!Agrees<Decimal>(peer, ours)) {
                    mismatches.Add(lumobench::Describe(pairs[k].a) + " with " +
                                   lumobench::Describe(pairs[k].b) + ": peer " + Text(peer) +
                                   ", library " + Text(ours));
                }
            }
            return mismatches.Summary(pairs.size());
        })) {
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(op(a[i & kSetMask], b[i & kSetMask]));
        ++i;
    }
}

template <typename Decimal, typename Op, typename Library>
void Pair(const std::string& name, PairSet set, Op op, Library library) {
    // Captures by value because the registered function outlives this call; name is both the row's
    // title and its key.
    benchmark::RegisterBenchmark(name.c_str(), [name, set, op, library](benchmark::State& s) {
        PairLoop<Decimal>(s, name, set, op, library);
    });
}

#if defined(LUMOBENCH_HAVE_LIBDFP)
// quantize to the kept places, half away from zero, as Round does.
void Quantize(benchmark::State& state, const std::string& key, ValueSet set, int keptPlaces,
              short position) {
    const std::vector<lumobench::Raw>& raws = lumobench::Values(set);
    std::vector<decimal64> values;
    for (const lumobench::Raw& r : raws) {
        values.push_back(Make<decimal64>(r));
    }
    // quantize takes only the exponent from its second operand, so the quantum is 1 at the wanted
    // exponent: 2 kept places give 10^-2, and -3 gives 10^3, which rounds at the thousands. The
    // library's position has the opposite sign, which is why the callers pass 2 with -2 and -3
    // with 3.
    decimal64 quantum = std::decimal::make_decimal64(1LL, -keptPlaces);
    const _Decimal64 step = quantum.__getval();
    // The decimal rounding mode is state of the thread that outlasts this function, so it is saved
    // here and put back at the end.
    const int saved = fe_dec_getround();
    // Set before the check, because the check and the timed loop both depend on it. Under the
    // default, half to even, 0.125 at two places would give 0.12 instead of 0.13.
    fe_dec_setround(FE_DEC_TONEARESTFROMZERO);
    if (lumobench::MayRun(state, key, [&] {
            lumobench::Mismatches mismatches;
            for (std::size_t k = 0; k < raws.size(); ++k) {
                decimal64 peer;
                // libdfp's functions work on the built-in _Decimal64, so values leave the class
                // through __getval and come back through __setval.
                peer.__setval(quantized64(values[k].__getval(), step));
                // A fresh record for each input, since Round changes the object it is called on.
                CLumoNumber ours = lumobench::Record(raws[k]);
                ours.Round(NUM_ROUNDHALF, position);
                if (!Agrees<decimal64>(peer, ours)) {
                    mismatches.Add(lumobench::Describe(raws[k]) + ": peer " + Text(peer) +
                                   ", library " + Text(ours));
                }
            }
            return mismatches.Summary(raws.size());
        })) {
        // The loop sits inside the if, with no early return, so that a refused row also reaches
        // the restoring call below.
        std::size_t i = 0;
        for (auto _ : state) {
            decimal64 value = values[i & kSetMask];
            benchmark::DoNotOptimize(quantized64(value.__getval(), step));
            ++i;
        }
    }
    fe_dec_setround(saved);
}

// Times strtod64 on the same texts that the library's constructor parses. The end pointer is null,
// so the check compares the values alone and does not look at where parsing stopped.
void Parse(benchmark::State& state) {
    const std::vector<std::string>& texts = lumobench::Texts();
    if (!lumobench::MayRun(state, "Construct/Text/libdfp strtod64", [&] {
            lumobench::Mismatches mismatches;
            for (const std::string& t : texts) {
                decimal64 peer;
                peer.__setval(strtod64(t.c_str(), nullptr));
                const CLumoNumber ours(t.c_str());
                if (!Agrees<decimal64>(peer, ours)) {
                    mismatches.Add(t + ": peer " + Text(peer) + ", library " + Text(ours));
                }
            }
            return mismatches.Summary(texts.size());
        })) {
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(strtod64(texts[i & kSetMask].c_str(), nullptr));
        ++i;
    }
}
#endif

// The peer's conversion rounds the binary double to 16 digits, and the check holds the library's
// constructor to that result within the decimal64 bound. The conversion itself is what is timed,
// so the doubles are not converted beforehand.
void FromDouble(benchmark::State& state) {
    const std::vector<double>& values = lumobench::Doubles();
    if (!lumobench::MayRun(state, "Construct/Double/decimal64", [&] {
            lumobench::Mismatches mismatches;
            for (const double d : values) {
                const CLumoNumber ours(d);
                if (!Agrees<decimal64>(decimal64(d), ours)) {
                    mismatches.Add(std::to_string(d) + ": peer " + Text(decimal64(d)) +
                                   ", library " + Text(ours));
                }
            }
            return mismatches.Summary(values.size());
        })) {
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decimal64(values[i & kSetMask]));
        ++i;
    }
}

// Each row couples a peer operation with the library operation it is checked against. The two
// lambdas and the set must belong together, because the check compares their results input by
// input.
const bool kRegistered = [] {
    const auto add = [](const CLumoNumber& x, const CLumoNumber& y) { return x + y; };
    const auto subtract = [](const CLumoNumber& x, const CLumoNumber& y) { return x - y; };
    const auto less = [](const CLumoNumber& x, const CLumoNumber& y) { return x < y; };
    const auto equal = [](const CLumoNumber& x, const CLumoNumber& y) { return x == y; };
    const auto multiply = [](const CLumoNumber& x, const CLumoNumber& y) { return x * y; };
    const auto divide = [](const CLumoNumber& x, const CLumoNumber& y) { return x / y; };
    const auto add64 = [](decimal64 x, decimal64 y) { return x + y; };
    const auto add128 = [](decimal128 x, decimal128 y) { return x + y; };
    const auto sub64 = [](decimal64 x, decimal64 y) { return x - y; };
    const auto less64 = [](decimal64 x, decimal64 y) { return x < y; };
    const auto equal64 = [](decimal64 x, decimal64 y) { return x == y; };
    const auto mul64 = [](decimal64 x, decimal64 y) { return x * y; };
    const auto mul128 = [](decimal128 x, decimal128 y) { return x * y; };
    const auto div64 = [](decimal64 x, decimal64 y) { return x / y; };
    const auto div128 = [](decimal128 x, decimal128 y) { return x / y; };
    Pair<decimal64>("Add/EqualPlaces/decimal64", PairSet::kAddEqualPlaces, add64, add);
    Pair<decimal128>("Add/EqualPlaces/decimal128", PairSet::kAddEqualPlaces, add128, add);
    Pair<decimal64>("Add/MixedPlaces/decimal64", PairSet::kAddMixedPlaces, add64, add);
    Pair<decimal64>("Subtract/EqualPlaces/decimal64", PairSet::kAddEqualPlaces, sub64, subtract);
    Pair<decimal64>("Subtract/MixedPlaces/decimal64", PairSet::kAddMixedPlaces, sub64, subtract);
    // The comparison rows reuse the mixed-place addition set, so the operands differ in place
    // count.
    Pair<decimal64>("Compare/Less/decimal64", PairSet::kAddMixedPlaces, less64, less);
    Pair<decimal64>("Compare/Equal/decimal64", PairSet::kAddMixedPlaces, equal64, equal);
    Pair<decimal64>("Multiply/Small/decimal64", PairSet::kMultiplySmall, mul64, multiply);
    Pair<decimal64>("Multiply/Fits64/decimal64", PairSet::kMultiply64, mul64, multiply);
    // Two 18-digit operands give a product of up to 36 digits, so even decimal128 rounds, to 34,
    // which is still far finer than the bound.
    Pair<decimal128>("Multiply/Wide18x18/decimal128", PairSet::kMultiply18x18, mul128, multiply);
    Pair<decimal64>("Divide/Small/decimal64", PairSet::kDivideSmall, div64, divide);
    Pair<decimal64>("Divide/Large/decimal64", PairSet::kDivideLarge, div64, divide);
    Pair<decimal64>("Divide/Repeating/decimal64", PairSet::kDivideRepeating, div64, divide);
    Pair<decimal128>("Divide/Large/decimal128", PairSet::kDivideLarge, div128, divide);
    benchmark::RegisterBenchmark("Construct/Double/decimal64", FromDouble);
#if defined(LUMOBENCH_HAVE_LIBDFP)
    const auto remainder = [](const CLumoNumber& x, const CLumoNumber& y) { return x % y; };
    // As with C's fmod, the result takes the sign of the dividend: 7.5 and 2 give 1.5, -7.5 and 2
    // give -1.5.
    const auto fmod64 = [](decimal64 x, decimal64 y) {
        decimal64 r;
        r.__setval(fmodd64(x.__getval(), y.__getval()));
        return r;
    };
    Pair<decimal64>("Modulo/SamePlaces/libdfp fmodd64", PairSet::kModuloSamePlaces, fmod64,
                    remainder);
    Pair<decimal64>("Modulo/DividendMore/libdfp fmodd64", PairSet::kModuloDividendMore, fmod64,
                    remainder);
    Pair<decimal64>("Modulo/DivisorMore/libdfp fmodd64", PairSet::kModuloDivisorMore, fmod64,
                    remainder);
    // Quantize needs more than the state, so a lambda supplies the rest. The row's name is written
    // twice here, as title and as key; keep the two alike, as Pair does by passing one string for
    // both.
    benchmark::RegisterBenchmark("Round/Decimal/libdfp quantized64", [](benchmark::State& s) {
        Quantize(s, "Round/Decimal/libdfp quantized64", ValueSet::kRoundDecimal, 2, -2);
    });
    benchmark::RegisterBenchmark("Round/Integer/libdfp quantized64", [](benchmark::State& s) {
        Quantize(s, "Round/Integer/libdfp quantized64", ValueSet::kRoundInteger, -3, 3);
    });
    benchmark::RegisterBenchmark("Construct/Text/libdfp strtod64", Parse);
#endif
    // The value only gives the constant something to hold; the registrations above are the
    // purpose.
    return true;
}();

}  // namespace

#endif  // LUMOBENCH_HAVE_GCC_DECIMAL
