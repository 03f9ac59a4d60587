// Kanji numerals of 18-digit values: ToKanji beside ICU's rule-based spell-out for Japanese
// (RuleBasedNumberFormat, URBNF_SPELLOUT, locale "ja"), which writes the same plain numerals:
// 12345 -> 一万二千三百四十五, 1000 -> 千, 0 -> 〇, -5 -> マイナス五. Both rows work on one
// seeded set of values, a third of them negative; the ICU row runs only when, at start-up,
// ICU's text of every value equals the UTF-8 form of ToKanji's.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "BenchData.h"
#include "LumoNumber.h"
#include "LumoNumberText.h"

#if defined(LUMOBENCH_HAVE_ICU)
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <memory>
#endif

namespace {

using lumobench::kSetMask;
using lumobench::kSetSize;

// 18-digit values, a third of them negative.
const std::vector<long long>& EighteenDigitValues() {
    static const std::vector<long long> values = [] {
        std::mt19937_64 random(18);
        std::uniform_int_distribution<long long> magnitude(100000000000000000LL,
                                                           999999999999999999LL);
        std::vector<long long> out;
        out.reserve(kSetSize);
        for (std::size_t i = 0; i < kSetSize; ++i) {
            const long long m = magnitude(random);
            out.push_back(i % 3 == 0 ? -m : m);
        }
        return out;
    }();
    return values;
}

void LumoToKanji(benchmark::State& state) {
    std::vector<CLumoNumber> records;
    for (const long long v : EighteenDigitValues()) {
        records.emplace_back(v, 0);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        lumo::KanjiResult r = lumo::ToKanji(records[i & kSetMask]);
        benchmark::DoNotOptimize(r);
        ++i;
    }
}

#if defined(LUMOBENCH_HAVE_ICU)
// ICU's Japanese spell-out, or null with the reason in `why`.
std::unique_ptr<icu::RuleBasedNumberFormat> JapaneseSpellout(std::string& why) {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT,
                                                               icu::Locale("ja"), status);
    if (U_FAILURE(status)) {
        why = std::string("ICU: no Japanese spell-out rules (") + u_errorName(status) + ")";
        return nullptr;
    }
    return format;
}

// "" when ICU spells every value of the set as ToKanji writes it, else the first difference.
std::string CompareWithToKanji(icu::RuleBasedNumberFormat& format) {
    for (const long long v : EighteenDigitValues()) {
        icu::UnicodeString spelled;
        format.format(static_cast<int64_t>(v), spelled);
        std::string icu;
        spelled.toUTF8String(icu);
        const lumo::KanjiResult ours = lumo::ToKanji(CLumoNumber(v, 0));
        const std::string lumo = lumo::ShiftJisToUtf8(ours.text);
        if (!ours.ok() || icu != lumo) {
            return "ICU spells " + std::to_string(v) + " as " + icu + ", ToKanji writes " + lumo;
        }
    }
    return "";
}

void IcuSpellout(benchmark::State& state) {
    std::string why;
    const std::unique_ptr<icu::RuleBasedNumberFormat> format = JapaneseSpellout(why);
    if (format == nullptr) {
        state.SkipWithError(why.c_str());
        return;
    }
    static const std::string difference = CompareWithToKanji(*format);
    if (!difference.empty()) {
        state.SkipWithError(difference.c_str());
        return;
    }
    std::vector<int64_t> values(EighteenDigitValues().begin(), EighteenDigitValues().end());
    std::size_t i = 0;
    for (auto _ : state) {
        icu::UnicodeString spelled;
        format->format(values[i & kSetMask], spelled);
        benchmark::DoNotOptimize(spelled);
        ++i;
    }
}
#endif

}  // namespace

BENCHMARK(LumoToKanji)->Name("Kanji/ToKanji/LumoNumber");
#if defined(LUMOBENCH_HAVE_ICU)
BENCHMARK(IcuSpellout)->Name("Kanji/ToKanji/ICU spellout");
#endif
