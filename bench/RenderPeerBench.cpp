// Peers of rendering: snprintf, std::to_chars, {fmt} with and without locale grouping, and
// ICU's NumberFormatter (ja_JP, grouping, JPY), all from the double of each value, 2 decimals.
#include <benchmark/benchmark.h>

#include <charconv>
#include <clocale>
#include <cstdio>
#include <locale>
#include <string>
#include <vector>

#include "BenchData.h"

#if defined(LUMOBENCH_HAVE_FMT)
#include <fmt/format.h>
#endif

#if defined(LUMOBENCH_HAVE_ICU)
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>
#endif

namespace {

using lumobench::kSetMask;

template <typename Render>
void RenderLoop(benchmark::State& state, Render render) {
    const std::vector<double>& values = lumobench::Doubles();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(render(values[i & kSetMask]));
        ++i;
    }
}

void Snprintf(benchmark::State& state) {
    RenderLoop(state, [](double v) {
        char text[64];
        const int n = std::snprintf(text, sizeof text, "%.2f", v);
        return std::string(text, static_cast<std::size_t>(n));
    });
}

// glibc groups with %' only under a locale that has grouping. ISO C++ has no ' flag, so the
// format is built at run time, out of reach of the compiler's format check.
const char* GroupedFormat() {
    static const std::string format = std::string("%'") + ".2f";
    return format.c_str();
}

void SnprintfGrouped(benchmark::State& state) {
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    const std::string previous = saved != nullptr ? saved : "C";
    if (std::setlocale(LC_NUMERIC, "ja_JP.UTF-8") == nullptr &&
        std::setlocale(LC_NUMERIC, "en_US.UTF-8") == nullptr) {
        state.SkipWithError("no locale with digit grouping (ja_JP.UTF-8 or en_US.UTF-8)");
        return;
    }
    RenderLoop(state, [](double v) {
        char text[64];
        const int n = std::snprintf(text, sizeof text, GroupedFormat(), v);
        return std::string(text, static_cast<std::size_t>(n));
    });
    std::setlocale(LC_NUMERIC, previous.c_str());
}

void ToChars(benchmark::State& state) {
    RenderLoop(state, [](double v) {
        char text[64];
        const auto result = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 2);
        return std::string(text, result.ptr);
    });
}

#if defined(LUMOBENCH_HAVE_FMT)
// Grouping by three with ',' without depending on the machine's locales.
struct GroupByThree : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

void Fmt(benchmark::State& state) {
    RenderLoop(state, [](double v) { return fmt::format("{:.2f}", v); });
}

void FmtGrouped(benchmark::State& state) {
    const std::locale grouped(std::locale::classic(), new GroupByThree);
    RenderLoop(state, [&grouped](double v) { return fmt::format(grouped, "{:.2Lf}", v); });
}
#endif

#if defined(LUMOBENCH_HAVE_ICU)
void Icu(benchmark::State& state) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::number::LocalizedNumberFormatter formatter =
        icu::number::NumberFormatter::withLocale(icu::Locale("ja_JP"))
            .unit(icu::CurrencyUnit(u"JPY", status))
            .grouping(UNUM_GROUPING_AUTO);
    if (U_FAILURE(status)) {
        state.SkipWithError("ICU: no JPY currency unit");
        return;
    }
    RenderLoop(state, [&formatter](double v) {
        UErrorCode error = U_ZERO_ERROR;
        std::string out;
        formatter.formatDouble(v, error).toString(error).toUTF8String(out);
        return out;
    });
}
#endif

}  // namespace

BENCHMARK(Snprintf)->Name("GetString/CommaHalf2/snprintf %.2f");
BENCHMARK(SnprintfGrouped)->Name("GetString/CommaHalf2/snprintf %'.2f");
BENCHMARK(ToChars)->Name("GetString/CommaHalf2/std::to_chars fixed 2");
#if defined(LUMOBENCH_HAVE_FMT)
BENCHMARK(Fmt)->Name("GetString/CommaHalf2/fmt {:.2f}");
BENCHMARK(FmtGrouped)->Name("GetString/CommaHalf2/fmt {:.2Lf} grouped");
#endif
#if defined(LUMOBENCH_HAVE_ICU)
BENCHMARK(Icu)->Name("GetString/CommaYen/ICU NumberFormatter ja_JP JPY");
#endif
