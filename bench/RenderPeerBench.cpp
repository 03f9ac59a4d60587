// Peers of rendering: snprintf, std::to_chars and {fmt} given the exact parts of each value
// (sign, integer part, fraction digits without trailing zeros), with the few lines of glue a
// caller would write around them, and ICU's DecimalFormat given the exact decimal text. Each
// row is checked at start-up on every input: its bytes must be GetString's, or it does not
// run and says where they differ.
#include <benchmark/benchmark.h>

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale>
#include <string>
#include <vector>

#include "BenchData.h"
#include "LumoNumber.h"
#include "RowCheck.h"

#if defined(LUMOBENCH_HAVE_FMT)
#include <fmt/format.h>
#endif

#if defined(LUMOBENCH_HAVE_ICU)
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <memory>
#endif

namespace {

using lumobench::kSetMask;
using lumobench::Raw;
using lumobench::ValueSet;

// The parts of a value as its text shows them: the fractional zeros dropped.
struct Parts {
    // The sign has its own field because an integer part of 0 cannot carry it: -0.5 is negative,
    // 0, 5, 1.
    bool negative;
    unsigned long long integer;
    unsigned long long fraction;
    // Tells how many digits fraction stands for, since the number itself loses leading zeros: 1.05
    // has fraction 5 and fractionDigits 2, 1.5 has fraction 5 and fractionDigits 1.
    int fractionDigits;
};

Parts PartsOf(const Raw& r) {
    // The magnitude is formed by unsigned subtraction because the lowest long long has no positive
    // counterpart, and negating it as signed would overflow.
    unsigned long long m = r.value < 0 ? 0ULL - static_cast<unsigned long long>(r.value)
                                       : static_cast<unsigned long long>(r.value);
    int place = r.place;
    // Only zeros behind the point go: 12500 at 3 becomes 125 at 1, while 1200 at 1 stops at 120 at
    // 0 and keeps its integer zero. The place test also ends the loop for a value of 0, which is
    // divisible by 10 forever.
    while (place > 0 && m % 10 == 0) {
        m /= 10;
        --place;
    }
    // Splits at the place count left after the loop: 1250 at 3 is now 125 at 2, so the unit is 100
    // and the parts are 1 and 25.
    const unsigned long long unit = static_cast<unsigned long long>(lumobench::Pow10(place));
    return {r.value < 0, m / unit, m % unit, place};
}

// The GetString arguments that differ between rows. A peer has to produce the same text by its own
// means, so its format or pattern must match the case it is registered with.
struct RenderCase {
    short flags;
    short decimalWidth;
};

constexpr RenderCase kPlain{0, -1};
constexpr RenderCase kComma{NUM_COMMA, -1};
constexpr RenderCase kCommaYen{NUM_COMMA | NUM_YEN, -1};
constexpr RenderCase kCommaHalf2{NUM_COMMA | NUM_ROUNDHALF, 2};

// Checks `render` on every value of the render set against GetString, then times it.
template <typename Render>
void RenderRow(benchmark::State& state, const std::string& key, RenderCase c, Render render) {
    // The index k is the only link between the two sides. A render callback looks up its own
    // prepared vector at k, so that vector must keep the order of this set.
    const std::vector<Raw>& values = lumobench::Values(ValueSet::kRender);
    // The comparison runs when the key is first seen. The library may call the benchmark function
    // several times with growing iteration counts, and those calls reuse the stored answer.
    if (!lumobench::MayRun(state, key, [&] {
            lumobench::Mismatches mismatches;
            for (std::size_t k = 0; k < values.size(); ++k) {
                const std::string peer = render(k);
                const std::string ours =
                    lumobench::Record(values[k]).GetString(c.flags, -1, -1, c.decimalWidth);
                if (peer != ours) {
                    mismatches.Add(lumobench::Describe(values[k]) + ": peer " +
                                   lumobench::Quote(peer) + ", library " + lumobench::Quote(ours));
                }
            }
            // An empty summary is the pass signal that MayRun looks for.
            return mismatches.Summary(values.size());
        })) {
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the counter round the set without a division, so the set must hold at
        // least kSetMask + 1 values. DoNotOptimize keeps the compiler from dropping a string
        // nobody reads.
        benchmark::DoNotOptimize(render(i & kSetMask));
        ++i;
    }
}

// Splits the values before any timing starts, so a peer's figure covers formatting only and not
// the work of PartsOf. The order is that of the render set, as RenderRow's index needs.
std::vector<Parts> AllParts() {
    std::vector<Parts> out;
    for (const Raw& r : lumobench::Values(ValueSet::kRender)) {
        out.push_back(PartsOf(r));
    }
    return out;
}

void Snprintf(benchmark::State& state) {
    const std::vector<Parts> parts = AllParts();
    RenderRow(state, "GetString/Plain/snprintf", kPlain, [&parts](std::size_t k) {
        const Parts& p = parts[k];
        // A sign, the 20 digits a 64-bit unsigned integer part can need and a point leave room for
        // 41 fraction digits and the terminator.
        char text[64];
        // The star takes the width from fractionDigits and the 0 pads to it, so fraction 5 with 2
        // digits prints as 05 and the value reads 1.05, not 1.5. A whole number takes the other
        // format, which has no point.
        const int n =
            p.fractionDigits > 0
                ? std::snprintf(text, sizeof text, "%s%llu.%0*llu", p.negative ? "-" : "",
                                p.integer, p.fractionDigits, p.fraction)
                : std::snprintf(text, sizeof text, "%s%llu", p.negative ? "-" : "", p.integer);
        return std::string(text, static_cast<std::size_t>(n));
    });
}

// glibc groups with %' only under a locale that has grouping. ISO C++ has no ' flag, so the
// format is built at run time, out of reach of the compiler's format check.
const char* GroupedFormat(bool fraction) {
    // Function statics are built on first use and live until the program ends, so the returned
    // pointers stay valid and the timed loop does not rebuild the strings.
    static const std::string withFraction = std::string("%s%'") + "llu.%0*llu";
    static const std::string integerOnly = std::string("%s%'") + "llu";
    return fraction ? withFraction.c_str() : integerOnly.c_str();
}

void SnprintfGrouped(benchmark::State& state) {
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the string that the query
    // returned.
    const std::string previous = saved != nullptr ? saved : "C";
    // A failed setlocale leaves the locale as it was, so the early return below has nothing to
    // restore.
    if (std::setlocale(LC_NUMERIC, "ja_JP.UTF-8") == nullptr &&
        std::setlocale(LC_NUMERIC, "en_US.UTF-8") == nullptr) {
        state.SkipWithError("no locale with digit grouping (ja_JP.UTF-8 or en_US.UTF-8)");
        return;
    }
    const std::vector<Parts> parts = AllParts();
    // RenderRow both checks and times inside this call, so the grouping locale has to stay set
    // until it returns.
    RenderRow(state, "GetString/Comma/snprintf %'", kComma, [&parts](std::size_t k) {
        const Parts& p = parts[k];
        char text[64];
        const int n = p.fractionDigits > 0 ? std::snprintf(text, sizeof text, GroupedFormat(true),
                                                           p.negative ? "-" : "", p.integer,
                                                           p.fractionDigits, p.fraction)
                                           : std::snprintf(text, sizeof text, GroupedFormat(false),
                                                           p.negative ? "-" : "", p.integer);
        return std::string(text, static_cast<std::size_t>(n));
    });
    // The locale belongs to the whole process; left in place it would apply to the benchmarks that
    // run afterwards.
    std::setlocale(LC_NUMERIC, previous.c_str());
}

void ToChars(benchmark::State& state) {
    const std::vector<Parts> parts = AllParts();
    RenderRow(state, "GetString/Plain/std::to_chars", kPlain, [&parts](std::size_t k) {
        const Parts& p = parts[k];
        char text[64];
        char* end = text;
        if (p.negative) {
            *end++ = '-';
        }
        // to_chars writes no terminator and returns the position after the last digit, which is
        // where the next piece goes.
        end = std::to_chars(end, text + sizeof text, p.integer).ptr;
        if (p.fractionDigits > 0) {
            *end++ = '.';
            // The fraction goes to a scratch buffer first because its length must be known before
            // the padding can be written. A 64-bit number has at most 20 digits, so 24 bytes hold
            // it.
            char digits[24];
            const char* last = std::to_chars(digits, digits + sizeof digits, p.fraction).ptr;
            const int length = static_cast<int>(last - digits);
            // to_chars has no width option, so the lost leading zeros are put back by hand:
            // fraction 5 with 3 digits has length 1 and gets two zeros, giving 005.
            for (int zeros = p.fractionDigits - length; zeros > 0; --zeros) {
                *end++ = '0';
            }
            std::memcpy(end, digits, static_cast<std::size_t>(length));
            end += length;
        }
        return std::string(text, end);
    });
}

#if defined(LUMOBENCH_HAVE_FMT)
// Grouping by three with ',' without depending on the machine's locales.
struct GroupByThree : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    // This is a character of value 3, a group size, not the digit '3'. The last size repeats, so
    // 1234567 becomes 1,234,567.
    std::string do_grouping() const override { return "\3"; }
};

void Fmt(benchmark::State& state) {
    const std::vector<Parts> parts = AllParts();
    RenderRow(state, "GetString/Plain/fmt", kPlain, [&parts](std::size_t k) {
        const Parts& p = parts[k];
        // The inner braces take the width from the next argument, so fraction 5 with
        // fractionDigits 2 gives 05.
        return p.fractionDigits > 0 ? fmt::format("{}{}.{:0{}}", p.negative ? "-" : "", p.integer,
                                                  p.fraction, p.fractionDigits)
                                    : fmt::format("{}{}", p.negative ? "-" : "", p.integer);
    });
}

// The mark goes between the sign and the digits, so -1234 with a mark reads as minus, mark, 1,234.
// An empty mark serves the row that has commas alone.
void FmtGrouped(benchmark::State& state, const std::string& key, RenderCase c, const char* mark) {
    const std::vector<Parts> parts = AllParts();
    // The locale owns the facet and deletes it when its last copy goes, so there is no delete
    // here. The callback may hold the locale by reference because RenderRow finishes before this
    // function returns.
    const std::locale grouped(std::locale::classic(), new GroupByThree);
    RenderRow(state, key, c, [&parts, &grouped, mark](std::size_t k) {
        const Parts& p = parts[k];
        // Only the integer part has the L option; on the fraction it would put commas behind the
        // point.
        return p.fractionDigits > 0
                   ? fmt::format(grouped, "{}{}{:L}.{:0{}}", p.negative ? "-" : "", mark, p.integer,
                                 p.fraction, p.fractionDigits)
                   : fmt::format(grouped, "{}{}{:L}", p.negative ? "-" : "", mark, p.integer);
    });
}
#endif

#if defined(LUMOBENCH_HAVE_ICU)
// ICU's DecimalFormat with a pattern for the row, formatting the exact decimal text of each
// value (no binary floating point), rounding half up (away from zero) where the pattern cuts.
void Icu(benchmark::State& state, const std::string& key, RenderCase c, const char16_t* pattern) {
    // ICU calls do nothing when handed a status that already holds a failure, so one test after
    // both constructors covers them.
    UErrorCode status = U_ZERO_ERROR;
    // The root locale fixes the separators, whatever locale the machine is set to.
    const icu::DecimalFormatSymbols symbols(icu::Locale::getRoot(), status);
    auto format =
        std::make_unique<icu::DecimalFormat>(icu::UnicodeString(pattern), symbols, status);
    if (U_FAILURE(status)) {
        state.SkipWithError((std::string("ICU: ") + u_errorName(status)).c_str());
        return;
    }
    format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    const std::vector<std::string>& texts = lumobench::Texts();
    RenderRow(state, key, c, [&format, &texts](std::size_t k) {
        // Each value starts with a fresh status, so a failure on one cannot make ICU skip the
        // next.
        UErrorCode error = U_ZERO_ERROR;
        icu::UnicodeString formatted;
        format->format(icu::StringPiece(texts[k]), formatted, nullptr, error);
        std::string out;
        formatted.toUTF8String(out);
        return out;
    });
}
#endif

#if defined(LUMOBENCH_HAVE_ICU)
// Half up at 2 decimals through ICU's NumberFormatter, which can leave out the sign of a
// value that rounds to zero ("-0.004" -> "0"), as GetString does; DecimalFormat cannot.
void IcuHalf2(benchmark::State& state) {
    // Built once, outside the timed loop; the callback then only formats. ON_ALIGNED asks for
    // commas at every thousand, even in locales that leave four-digit numbers ungrouped.
    const icu::number::LocalizedNumberFormatter format =
        icu::number::NumberFormatter::withLocale(icu::Locale::getRoot())
            .precision(icu::number::Precision::maxFraction(2))
            .roundingMode(UNUM_ROUND_HALFUP)
            .sign(UNUM_SIGN_NEGATIVE)
            .grouping(UNUM_GROUPING_ON_ALIGNED);
    const std::vector<std::string>& texts = lumobench::Texts();
    RenderRow(state, "GetString/CommaHalf2/ICU NumberFormatter", kCommaHalf2,
              [&format, &texts](std::size_t k) {
                  UErrorCode error = U_ZERO_ERROR;
                  std::string out;
                  format.formatDecimal(icu::StringPiece(texts[k]), error)
                      .toString(error)
                      .toUTF8String(out);
                  return out;
              });
}
#endif

// The constant exists for the side effect of its initializer, which registers the rows before main
// runs. The names repeat the keys given to RenderRow. A key must belong to one row only, since
// MayRun would pass a second row on the first one's check.
const bool kRegistered = [] {
    benchmark::RegisterBenchmark("GetString/Plain/snprintf", Snprintf);
    benchmark::RegisterBenchmark("GetString/Plain/std::to_chars", ToChars);
    benchmark::RegisterBenchmark("GetString/Comma/snprintf %'", SnprintfGrouped);
#if defined(LUMOBENCH_HAVE_FMT)
    benchmark::RegisterBenchmark("GetString/Plain/fmt", Fmt);
    benchmark::RegisterBenchmark("GetString/Comma/fmt {:L}", [](benchmark::State& s) {
        FmtGrouped(s, "GetString/Comma/fmt {:L}", kComma, "");
    });
    // The mark is the single byte 0x5C, the yen sign's place in Shift_JIS, which is the encoding
    // GetString renders.
    benchmark::RegisterBenchmark("GetString/CommaYen/fmt {:L}", [](benchmark::State& s) {
        FmtGrouped(s, "GetString/CommaYen/fmt {:L}", kCommaYen, "\x5C");
    });
#endif
#if defined(LUMOBENCH_HAVE_ICU)
    struct IcuRow {
        const char* name;
        RenderCase c;
        const char16_t* pattern;
    };
    // The table must be static: the callbacks below keep references to its rows and run long after
    // this initializer has returned.
    static const IcuRow kIcu[] = {
        {"GetString/Plain/ICU DecimalFormat", kPlain, u"0.###################"},
        {"GetString/Comma/ICU DecimalFormat", kComma, u"#,##0.###################"},
        {"GetString/CommaYen/ICU DecimalFormat", kCommaYen, u"\\#,##0.###################"},
    };
    for (const IcuRow& row : kIcu) {
        benchmark::RegisterBenchmark(
            row.name, [&row](benchmark::State& s) { Icu(s, row.name, row.c, row.pattern); });
    }
    benchmark::RegisterBenchmark("GetString/CommaHalf2/ICU NumberFormatter", IcuHalf2);
#endif
    return true;
}();

}  // namespace
