// The library's own rows: one benchmark per operation family and path, on the shared sets.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchData.h"
#include "LumoNumber.h"
#include "LumoNumberText.h"
#include "RowCheck.h"

namespace {

using lumobench::kSetMask;
using lumobench::PairSet;
using lumobench::ValueSet;

using lumobench::Record;

// Parallel vectors: index k in a and index k in b are the two operands of one raw pair, so both
// must be filled together and keep the same length.
struct RecordPairs {
    std::vector<CLumoNumber> a;
    std::vector<CLumoNumber> b;
};

// Converts the raw pairs to library records in set order. The callers do this before their timed
// loop, so neither the conversion nor the growth of the vectors counts in a row's figure.
RecordPairs Records(PairSet set) {
    RecordPairs out;
    for (const lumobench::RawPair& p : lumobench::Pairs(set)) {
        out.a.push_back(Record(p.a));
        out.b.push_back(Record(p.b));
    }
    return out;
}

// The overload for single operands, chosen by the type of the set; like the pair version it is
// meant to run outside the timed loop.
std::vector<CLumoNumber> Records(ValueSet set) {
    std::vector<CLumoNumber> out;
    for (const lumobench::Raw& r : lumobench::Values(set)) {
        out.push_back(Record(r));
    }
    return out;
}

// Shared loop of the two-operand rows. Op is a template parameter rather than a std::function, so
// the compiler can inline the lambda and no indirect call is added to the operator being timed.
template <typename Op>
void PairLoop(benchmark::State& state, PairSet set, Op op) {
    const RecordPairs records = Records(set);
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask replaces a modulo or a bounds test, which would add to the measured time. It
        // needs every set to hold at least kSetMask + 1 entries, because operator[] does not
        // check. DoNotOptimize keeps the result alive; without it the operation could be removed
        // as unused.
        benchmark::DoNotOptimize(op(records.a[i & kSetMask], records.b[i & kSetMask]));
        ++i;
    }
}

void Add(benchmark::State& state, PairSet set) {
    PairLoop(state, set, [](const CLumoNumber& a, const CLumoNumber& b) { return a + b; });
}
void Subtract(benchmark::State& state, PairSet set) {
    PairLoop(state, set, [](const CLumoNumber& a, const CLumoNumber& b) { return a - b; });
}
void Less(benchmark::State& state, PairSet set) {
    PairLoop(state, set, [](const CLumoNumber& a, const CLumoNumber& b) { return a < b; });
}
void Equal(benchmark::State& state, PairSet set) {
    PairLoop(state, set, [](const CLumoNumber& a, const CLumoNumber& b) { return a == b; });
}
void Multiply(benchmark::State& state, PairSet set) {
    PairLoop(state, set, [](const CLumoNumber& a, const CLumoNumber& b) { return a * b; });
}
void Divide(benchmark::State& state, PairSet set) {
    PairLoop(state, set, [](const CLumoNumber& a, const CLumoNumber& b) { return a / b; });
}
void Modulo(benchmark::State& state, PairSet set) {
    PairLoop(state, set, [](const CLumoNumber& a, const CLumoNumber& b) { return a % b; });
}

void Round(benchmark::State& state, ValueSet set, short position) {
    const std::vector<CLumoNumber> records = Records(set);
    std::size_t i = 0;
    for (auto _ : state) {
        // Round changes the record it is called on, so each iteration starts from a fresh copy.
        // Rounding the stored record would leave later passes over the set with values already
        // rounded. The copy is part of the measured time.
        CLumoNumber n = records[i & kSetMask];
        benchmark::DoNotOptimize(n.Round(NUM_ROUNDHALF, position));
        ++i;
    }
}

void FromText(benchmark::State& state) {
    const std::vector<std::string>& texts = lumobench::Texts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CLumoNumber(texts[i & kSetMask].c_str()));
        ++i;
    }
}

// Walks the same texts in the same order as FromText, so the two rows differ only in the reader
// they call.
void Strict(benchmark::State& state) {
    const std::vector<std::string>& texts = lumobench::Texts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumo::ParseStrict(texts[i & kSetMask].c_str()));
        ++i;
    }
}

// ParseFormatted over 16 MiB: a text of '1' whose fault, a 19th digit, shows only once the
// whole text is known to hold nothing else, and a number of one significant digit and its
// zeros read to its end. The reader keeps no copy of the text, so only the pass over it costs.
void FormattedLong(benchmark::State& state, const char* head, char fill) {
    std::string text(std::size_t{1} << 24, fill);
    // Replaces as many bytes as head has, so the length stays 16,777,216 whatever the head: a
    // two-byte head is followed by 16,777,214 fill characters.
    text.replace(0, std::string(head).size(), head);
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumo::ParseFormatted(text));
    }
    // Set after the loop, when the iteration count is final. The report then shows bytes per
    // second: 5 iterations would count 5 * 16,777,216 = 83,886,080 bytes.
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(text.size()));
}

void FromDouble(benchmark::State& state) {
    const std::vector<double>& values = lumobench::Doubles();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CLumoNumber(values[i & kSetMask]));
        ++i;
    }
}

// The values stay float up to the constructor call, so overload resolution starts from a float and
// not from a double.
void FromFloat(benchmark::State& state) {
    const std::vector<float>& values = lumobench::Floats();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CLumoNumber(values[i & kSetMask]));
        ++i;
    }
}

// The widths go straight to GetString, with its third argument held at -1, so the rows built on
// this function differ only in flags, field width and decimal width.
void Render(benchmark::State& state, short flags, short fieldWidth, short decimalWidth) {
    const std::vector<CLumoNumber> records = Records(ValueSet::kRender);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            records[i & kSetMask].GetString(flags, fieldWidth, -1, decimalWidth));
        ++i;
    }
}

void RenderIntoBuffer(benchmark::State& state) {
    const std::vector<CLumoNumber> records = Records(ValueSet::kRender);
    char out[64];
    std::size_t i = 0;
    for (auto _ : state) {
        // sizeof gives 64 here because out is a real array; were it turned into a pointer
        // parameter, the size passed would be that of the pointer.
        benchmark::DoNotOptimize(
            records[i & kSetMask].GetString(NUM_COMMA, -1, -1, -1, 0, out, sizeof out));
        // DoNotOptimize covers only the returned value. This barrier makes the compiler treat the
        // text written to out as observed, although the next iteration overwrites it.
        benchmark::ClobberMemory();
        ++i;
    }
}

// Scaling over threads: every thread works on data of its own (the set rotated by the
// thread's index and copied), so that nothing but the machine is shared.
template <typename Op>
void ThreadLoop(benchmark::State& state, PairSet set, Op op) {
    RecordPairs records = Records(set);
    // The rotation is only a different starting index: thread 0 starts at 0, thread 1 at 613,
    // thread 2 at 1226. The mask is applied at each access, so a start beyond the end of the set
    // wraps too.
    const std::size_t offset = static_cast<std::size_t>(state.thread_index()) * 613;
    std::size_t i = offset;
    for (auto _ : state) {
        benchmark::DoNotOptimize(op(records.a[i & kSetMask], records.b[i & kSetMask]));
        ++i;
    }
    // Each thread reports its own iterations and the library adds them up, so the row shows the
    // combined rate of all threads.
    state.SetItemsProcessed(static_cast<long long>(state.iterations()));
}

void ThreadMultiply(benchmark::State& state) {
    ThreadLoop(state, PairSet::kMultiplySmall,
               [](const CLumoNumber& a, const CLumoNumber& b) { return a * b; });
}

// Renders only the first operand of each pair; the second is loaded by the shared loop and
// ignored.
void ThreadRender(benchmark::State& state) {
    ThreadLoop(state, PairSet::kAddMixedPlaces, [](const CLumoNumber& a, const CLumoNumber&) {
        return a.GetString(NUM_COMMA, -1, -1, -1);
    });
}

// Combining flags with | gives an int, so the named constants bring the values back to the short
// that Render takes.
constexpr short kFullWidthField = NUM_ZENKAKU | NUM_TRIANGLE | NUM_RIGHT | NUM_COMMA;
constexpr short kNoFlags = 0;
constexpr short kCommaYen = NUM_COMMA | NUM_YEN;
constexpr short kCommaHalf = NUM_COMMA | NUM_ROUNDHALF;
// Passed for a width that the row does not set.
constexpr short kNone = -1;
constexpr short kTwo = 2;
constexpr short kField = 20;

}  // namespace

// Name replaces the name the macro would build from function and case, and ends it with the
// implementation measured. These rows need no MayRun check, since the library's results are what
// other rows are compared with.
BENCHMARK_CAPTURE(Add, EqualPlaces, PairSet::kAddEqualPlaces)->Name("Add/EqualPlaces/LumoNumber");
BENCHMARK_CAPTURE(Add, MixedPlaces, PairSet::kAddMixedPlaces)->Name("Add/MixedPlaces/LumoNumber");
// Subtract runs on the pair sets of Add, so a difference between the two families comes from the
// operator and not from the data.
BENCHMARK_CAPTURE(Subtract, EqualPlaces, PairSet::kAddEqualPlaces)
    ->Name("Subtract/EqualPlaces/LumoNumber");
BENCHMARK_CAPTURE(Subtract, MixedPlaces, PairSet::kAddMixedPlaces)
    ->Name("Subtract/MixedPlaces/LumoNumber");
BENCHMARK_CAPTURE(Less, MixedPlaces, PairSet::kAddMixedPlaces)->Name("Compare/Less/LumoNumber");
BENCHMARK_CAPTURE(Equal, MixedPlaces, PairSet::kAddMixedPlaces)->Name("Compare/Equal/LumoNumber");
BENCHMARK_CAPTURE(Multiply, Small, PairSet::kMultiplySmall)->Name("Multiply/Small/LumoNumber");
BENCHMARK_CAPTURE(Multiply, Fits64, PairSet::kMultiply64)->Name("Multiply/Fits64/LumoNumber");
BENCHMARK_CAPTURE(Multiply, Wide18x18, PairSet::kMultiply18x18)
    ->Name("Multiply/Wide18x18/LumoNumber");
BENCHMARK_CAPTURE(Divide, Small, PairSet::kDivideSmall)->Name("Divide/Small/LumoNumber");
BENCHMARK_CAPTURE(Divide, Large, PairSet::kDivideLarge)->Name("Divide/Large/LumoNumber");
BENCHMARK_CAPTURE(Divide, Repeating, PairSet::kDivideRepeating)
    ->Name("Divide/Repeating/LumoNumber");
BENCHMARK_CAPTURE(Modulo, SamePlaces, PairSet::kModuloSamePlaces)
    ->Name("Modulo/SamePlaces/LumoNumber");
BENCHMARK_CAPTURE(Modulo, DividendMore, PairSet::kModuloDividendMore)
    ->Name("Modulo/DividendMore/LumoNumber");
BENCHMARK_CAPTURE(Modulo, DivisorMore, PairSet::kModuloDivisorMore)
    ->Name("Modulo/DivisorMore/LumoNumber");
BENCHMARK_CAPTURE(Modulo, DivisorMoreLarge, PairSet::kModuloDivisorMoreLarge)
    ->Name("Modulo/DivisorMoreLarge/LumoNumber");
BENCHMARK_CAPTURE(Modulo, FarPlaces, PairSet::kModuloFarPlaces)
    ->Name("Modulo/FarPlaces/LumoNumber");
BENCHMARK_CAPTURE(Modulo, Beyond, PairSet::kModuloBeyond)->Name("Modulo/Beyond/LumoNumber");
// Positions count the opposite way to decimals: -2 keeps two decimals, so 1.235 becomes 1.24,
// while 3 in the next row rounds to thousands, so 1500 becomes 2000.
BENCHMARK_CAPTURE(Round, Decimal, ValueSet::kRoundDecimal, static_cast<short>(-2))
    ->Name("Round/Decimal/LumoNumber");
BENCHMARK_CAPTURE(Round, Integer, ValueSet::kRoundInteger, static_cast<short>(3))
    ->Name("Round/Integer/LumoNumber");
BENCHMARK(FromText)->Name("Construct/Text/LumoNumber");
BENCHMARK(Strict)->Name("ParseStrict/Text/LumoNumber");
BENCHMARK_CAPTURE(FormattedLong, Ones, "1", '1')->Name("ParseFormatted/Long16MiB/LumoNumber");
// The head is written as two literals because a hex escape takes every hex digit that follows it:
// in one literal the 1 would join the escape as 5C1, which does not fit a char.
BENCHMARK_CAPTURE(FormattedLong, Zeros,
                  "\x5C"
                  "1",
                  '0')
    ->Name("ParseFormatted/Long16MiBZeros/LumoNumber");
BENCHMARK(FromDouble)->Name("Construct/Double/LumoNumber");
BENCHMARK(FromFloat)->Name("Construct/Float/LumoNumber");
BENCHMARK_CAPTURE(Render, Plain, kNoFlags, kNone, kNone)->Name("GetString/Plain/LumoNumber");
BENCHMARK_CAPTURE(Render, Comma, NUM_COMMA, kNone, kNone)->Name("GetString/Comma/LumoNumber");
BENCHMARK_CAPTURE(Render, CommaYen, kCommaYen, kNone, kNone)->Name("GetString/CommaYen/LumoNumber");
BENCHMARK_CAPTURE(Render, CommaHalf2, kCommaHalf, kNone, kTwo)
    ->Name("GetString/CommaHalf2/LumoNumber");
BENCHMARK_CAPTURE(Render, FullWidthField20, kFullWidthField, kField, kNone)
    ->Name("GetString/FullWidthField20/LumoNumber");
BENCHMARK(RenderIntoBuffer)->Name("GetString/Buffer/LumoNumber");
// Runs with 1, 2, 4 and 8 threads. Rates are taken over wall-clock time, so perfect scaling would
// show as eight times the items per second at 8 threads.
BENCHMARK(ThreadMultiply)->Name("Threads/Multiply/LumoNumber")->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(ThreadRender)->Name("Threads/GetString/LumoNumber")->ThreadRange(1, 8)->UseRealTime();
