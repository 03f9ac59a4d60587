// The floors: for each row, what a careful programmer would hand-write for exactly that row's
// job on plain integers (powers of ten as constants where the job fixes them), and nothing
// more: no overflow handling beyond what the row's inputs need, no other flags. Each floor is
// checked at start-up against the library on every input of its row (RowCheck.h) and runs
// only when it gives the library's result everywhere: the same number (and flag, where the
// floor works one out) for arithmetic, the same bytes for rendering.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "BenchData.h"
#include "LumoNumber.h"
#include "LumoNumberText.h"
#include "RowCheck.h"

namespace {

using lumobench::Fixed;
using lumobench::kSetMask;
using lumobench::PairSet;
using lumobench::Raw;
using lumobench::RawPair;
using lumobench::ValueSet;

unsigned long long Magnitude(long long v) {
    return v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
}

long long WithSign(bool negative, unsigned long long magnitude) {
    return negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
}

bool Same(const Fixed& floor, const CLumoNumber& library) {
    return lumobench::SameNumber(floor, library);
}

bool Same(bool floor, int library) {
    return floor == (library != 0);
}

std::string Text(const Fixed& f) {
    return lumobench::Describe(f);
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

// A floor on the pairs of a set, checked against the library's operation first.
template <typename Floor, typename Library>
void PairRow(benchmark::State& state, const std::string& key, PairSet set, Floor floor,
             Library library) {
    const std::vector<RawPair>& pairs = lumobench::Pairs(set);
    if (!lumobench::MayRun(state, key, [&] {
            lumobench::Mismatches mismatches;
            for (const RawPair& p : pairs) {
                const auto ours = floor(p.a, p.b);
                const auto theirs = library(lumobench::Record(p.a), lumobench::Record(p.b));
                if (!Same(ours, theirs)) {
                    mismatches.Add(lumobench::Describe(p.a) + " with " + lumobench::Describe(p.b) +
                                   ": floor " + Text(ours) + ", library " + Text(theirs));
                }
            }
            return mismatches.Summary(pairs.size());
        })) {
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const RawPair& p = pairs[i & kSetMask];
        benchmark::DoNotOptimize(floor(p.a, p.b));
        ++i;
    }
}

// a and b at the larger of their place counts.
struct Aligned {
    long long a;
    long long b;
    int place;
};

Aligned Align(const Raw& a, const Raw& b) {
    if (a.place >= b.place) {
        return {a.value, b.value * lumobench::Pow10(a.place - b.place), a.place};
    }
    return {a.value * lumobench::Pow10(b.place - a.place), b.value, b.place};
}

Fixed AddEqual(const Raw& a, const Raw& b) {
    return {a.value + b.value, a.place, 0};
}
Fixed SubtractEqual(const Raw& a, const Raw& b) {
    return {a.value - b.value, a.place, 0};
}
Fixed AddMixed(const Raw& a, const Raw& b) {
    const Aligned x = Align(a, b);
    return {x.a + x.b, x.place, 0};
}
Fixed SubtractMixed(const Raw& a, const Raw& b) {
    const Aligned x = Align(a, b);
    return {x.a - x.b, x.place, 0};
}
bool LessMixed(const Raw& a, const Raw& b) {
    const Aligned x = Align(a, b);
    return x.a < x.b;
}
bool EqualMixed(const Raw& a, const Raw& b) {
    const Aligned x = Align(a, b);
    return x.a == x.b;
}
// Products that fit 64 bits: the inputs of the rows keep them below 10^18.
Fixed Multiply(const Raw& a, const Raw& b) {
    return {a.value * b.value, a.place + b.place, 0};
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 U128;

constexpr unsigned long long kTenPow17 = 100000000000000000ULL;
constexpr unsigned long long kTenPow18 = 1000000000000000000ULL;
constexpr unsigned long long kTenPow19 = 10000000000000000000ULL;
// 10^35: from here a product of two 18-digit values has 36 digits.
constexpr U128 kThirtySixDigits = static_cast<U128>(kTenPow18) * kTenPow17;

// Two 18-digit operands: the 35- or 36-digit product cut to its 18 leading digits, truncated;
// the place count keeps the scale, and the product is flagged when its integer part needs
// more than 18 digits.
Fixed MultiplyAndCut(const Raw& a, const Raw& b) {
    const U128 p = static_cast<U128>(Magnitude(a.value)) * Magnitude(b.value);
    const bool longer = p >= kThirtySixDigits;
    const unsigned long long cut = longer ? static_cast<unsigned long long>(p / kTenPow18)
                                          : static_cast<unsigned long long>(p / kTenPow17);
    const int digits = longer ? 36 : 35;
    const int placeSum = a.place + b.place;
    return {WithSign((a.value < 0) != (b.value < 0), cut), placeSum - (digits - 18),
            digits - placeSum > 18 ? 1 : 0};
}

// The quotient to exactly 18 significant digits, truncated: the dividend scaled in 128 bits
// so that the quotient has 18 or 19 digits, one division, a 19th digit dropped.
Fixed ExactQuotient(const Raw& a, const Raw& b) {
    const unsigned long long ma = Magnitude(a.value);
    const unsigned long long mb = Magnitude(b.value);
    const int shift = 18 - lumobench::DigitCount(ma) + lumobench::DigitCount(mb);
    const U128 scaled =
        shift > 18
            ? static_cast<U128>(ma) * kTenPow18 *
                  static_cast<unsigned long long>(lumobench::Pow10(shift - 18))
            : static_cast<U128>(ma) * static_cast<unsigned long long>(lumobench::Pow10(shift));
    unsigned long long q = static_cast<unsigned long long>(scaled / mb);
    int place = a.place - b.place + shift;
    if (q >= kTenPow18) {
        q /= 10;
        --place;
    }
    return {WithSign((a.value < 0) != (b.value < 0), q), place, 0};
}

// The divisor has more places, the dividend scaled up beyond 64 bits.
Fixed RemainderScaledWide(const Raw& a, const Raw& b) {
    const unsigned long long up =
        static_cast<unsigned long long>(lumobench::Pow10(b.place - a.place));
    const U128 scaled = static_cast<U128>(Magnitude(a.value)) * up;
    return {WithSign(a.value < 0, static_cast<unsigned long long>(scaled % Magnitude(b.value))),
            b.place, 0};
}

// The divisor has 100 more places: (a * 10^100) mod b, 19 places at a time (r < b < 10^18,
// so r * 10^19 fits 128 bits): five steps of 19 and one of 5.
Fixed RemainderFarPlaces(const Raw& a, const Raw& b) {
    const unsigned long long mb = Magnitude(b.value);
    unsigned long long r = Magnitude(a.value) % mb;
    for (int step = 0; step < 5; ++step) {
        r = static_cast<unsigned long long>(static_cast<U128>(r) * kTenPow19 % mb);
    }
    r = static_cast<unsigned long long>(static_cast<U128>(r) * 100000ULL % mb);
    return {WithSign(a.value < 0, r), b.place, 0};
}
#endif

Fixed RemainderSamePlaces(const Raw& a, const Raw& b) {
    return {a.value % b.value, a.place, 0};
}
Fixed RemainderDividendMore(const Raw& a, const Raw& b) {
    return {a.value % (b.value * lumobench::Pow10(a.place - b.place)), a.place, 0};
}
// The inputs keep the scaled dividend below 10^12.
Fixed RemainderDivisorMore(const Raw& a, const Raw& b) {
    return {a.value * lumobench::Pow10(b.place - a.place) % b.value, b.place, 0};
}
// The dividend has 19 or more places more: the divisor scaled to them is at least 10^19, above
// any 18-digit dividend, which is then the remainder.
Fixed RemainderBeyond(const Raw& a, const Raw& b) {
    const int apart = a.place - b.place;
    if (apart >= 19) {
        return {a.value, a.place, 0};
    }
    return {a.value % (b.value * lumobench::Pow10(apart)), a.place, 0};
}

// Half away from zero with the unit fixed by the row: 4 places kept at 2, and 2 places
// rounded to thousands.
Fixed RoundFourPlacesToTwo(const Raw& r) {
    return {(r.value < 0 ? r.value - 50 : r.value + 50) / 100, 2, 0};
}
Fixed RoundTwoPlacesToThousands(const Raw& r) {
    return {(r.value < 0 ? r.value - 50000 : r.value + 50000) / 100000 * 1000, 0, 0};
}

template <typename Floor>
void RoundRow(benchmark::State& state, const std::string& key, ValueSet set, short position,
              Floor floor) {
    const std::vector<Raw>& values = lumobench::Values(set);
    if (!lumobench::MayRun(state, key, [&] {
            lumobench::Mismatches mismatches;
            for (const Raw& r : values) {
                CLumoNumber n = lumobench::Record(r);
                n.Round(NUM_ROUNDHALF, position);
                if (!lumobench::SameNumber(floor(r), n)) {
                    mismatches.Add(lumobench::Describe(r) + ": floor " + Text(floor(r)) +
                                   ", library " + Text(n));
                }
            }
            return mismatches.Summary(values.size());
        })) {
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(floor(values[i & kSetMask]));
        ++i;
    }
}

// Lenient reading as the text constructor does it, for texts of at most 18 digits: spaces,
// a sign, digits with at most one point; stops at anything else.
Fixed ParseLenient(const char* s) {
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
        const unsigned digit = static_cast<unsigned>(*s - '0');
        if (digit < 10) {
            value = value * 10 + digit;
            ++digits;
            place += place >= 0 ? 1 : 0;
        } else if (*s == '.' && place < 0) {
            place = 0;
        } else {
            break;
        }
    }
    return {negative ? -value : value, place < 0 ? 0 : place, 0};
}

// Strict reading for texts of at most 18 digits: the whole text must be
// [spaces] [sign] digits [. digits] [spaces] (or a point and digits), else an error (here
// flag 1 and 0 at 0).
Fixed ParseStrictly(const char* s) {
    const Fixed error{0, 0, 1};
    while (*s == ' ') {
        ++s;
    }
    const bool negative = *s == '-';
    if (*s == '-' || *s == '+') {
        ++s;
    }
    long long value = 0;
    int digits = 0;
    int place = 0;
    for (unsigned d; (d = static_cast<unsigned>(*s - '0')) < 10; ++s) {
        value = value * 10 + d;
        ++digits;
    }
    if (*s == '.') {
        for (++s; static_cast<unsigned>(*s - '0') < 10; ++s) {
            value = value * 10 + (*s - '0');
            ++digits;
            ++place;
        }
    }
    while (*s == ' ') {
        ++s;
    }
    if (*s != '\0' || digits == 0 || digits > 18) {
        return error;
    }
    return {negative ? -value : value, place, 0};
}

template <typename Floor, typename Library>
void TextRow(benchmark::State& state, const std::string& key, Floor floor, Library library) {
    const std::vector<std::string>& texts = lumobench::Texts();
    if (!lumobench::MayRun(state, key, [&] {
            lumobench::Mismatches mismatches;
            for (const std::string& t : texts) {
                const CLumoNumber n = library(t.c_str());
                if (!lumobench::SameNumber(floor(t.c_str()), n)) {
                    mismatches.Add(t + ": floor " + Text(floor(t.c_str())) + ", library " +
                                   Text(n));
                }
            }
            return mismatches.Summary(texts.size());
        })) {
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(floor(texts[i & kSetMask].c_str()));
        ++i;
    }
}

// Rendering: the magnitude split at the place count, its fractional zeros dropped first, the
// digits written backward into a small block two at a time from a table of digit pairs (with
// commas: a group of three per division by the constant 1000).
struct Pieces {
    unsigned long long integer;
    unsigned long long fraction;
    int fractionDigits;
};

Pieces Split(unsigned long long m, int place) {
    while (place > 0 && m % 10 == 0) {
        m /= 10;
        --place;
    }
    const unsigned long long unit = static_cast<unsigned long long>(lumobench::Pow10(place));
    return {m / unit, m % unit, place};
}

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digits of v (below 100) as two bytes before p.
char* PutPair(char* p, unsigned long long v) {
    p -= 2;
    std::memcpy(p, kPairs + 2 * v, 2);
    return p;
}

// The digits of v without leading zeros, before p.
char* PutDigits(char* p, unsigned long long v) {
    while (v >= 100) {
        p = PutPair(p, v % 100);
        v /= 100;
    }
    if (v >= 10) {
        return PutPair(p, v);
    }
    *--p = static_cast<char>('0' + v);
    return p;
}

// Writes the text backward so that it ends at `end`; returns its first byte.
char* WriteBackward(char* end, bool negative, const Pieces& pieces, bool group, bool yen) {
    char* p = end;
    if (pieces.fractionDigits > 0) {
        unsigned long long f = pieces.fraction;
        int left = pieces.fractionDigits;
        for (; left >= 2; left -= 2) {
            p = PutPair(p, f % 100);
            f /= 100;
        }
        if (left == 1) {
            *--p = static_cast<char>('0' + f);
        }
        *--p = '.';
    }
    unsigned long long m = pieces.integer;
    if (group) {
        while (m >= 1000) {
            const unsigned long long g = m % 1000;
            m /= 1000;
            p = PutPair(p, g % 100);
            *--p = static_cast<char>('0' + g / 100);
            *--p = ',';
        }
    }
    p = PutDigits(p, m);
    if (yen) {
        *--p = '\x5C';
    }
    if (negative) {
        *--p = '-';
    }
    return p;
}

std::string ToText(long long value, int place, bool group, bool yen) {
    char buffer[48];
    char* const end = buffer + sizeof buffer;
    const char* p = WriteBackward(end, value < 0, Split(Magnitude(value), place), group, yen);
    return std::string(p, static_cast<std::size_t>(end - p));
}

std::string Plain(long long value, int place) {
    return ToText(value, place, false, false);
}
std::string Comma(long long value, int place) {
    return ToText(value, place, true, false);
}
std::string CommaYen(long long value, int place) {
    return ToText(value, place, true, true);
}
// Half away from zero at 2 decimals for the 3 and 4 places of the row's values.
std::string CommaHalf2(long long value, int place) {
    if (place == 3) {
        value = (value < 0 ? value - 5 : value + 5) / 10;
        place = 2;
    } else if (place == 4) {
        value = (value < 0 ? value - 50 : value + 50) / 100;
        place = 2;
    }
    return ToText(value, place, true, false);
}

// The grouped text into a caller's block, snprintf style: the length, and as much of the
// text as fits with its terminating zero.
std::size_t CommaIntoBuffer(long long value, int place, char* out, std::size_t size) {
    char buffer[48];
    char* const end = buffer + sizeof buffer;
    const char* p = WriteBackward(end, value < 0, Split(Magnitude(value), place), true, false);
    const std::size_t length = static_cast<std::size_t>(end - p);
    if (size > 0) {
        const std::size_t n = length < size - 1 ? length : size - 1;
        std::memcpy(out, p, n);
        out[n] = '\0';
    }
    return length;
}

// Full-width Shift_JIS (digits 0x824F.., ',' 0x8143, '.' 0x8144, the triangle 0x81A2 for a
// negative value), right-aligned with spaces in a field of 20 full-width characters: the
// grouped text as above, each byte then widened from a table, the padding set in one go.
std::string FullWidthField20(long long value, int place) {
    // The two bytes of ',' '-' '.' '/' '0' .. '9', indexed from ','.
    static const unsigned char kWide[14][2] = {
        {0x81, 0x43}, {0, 0},       {0x81, 0x44}, {0, 0},       {0x82, 0x4F},
        {0x82, 0x50}, {0x82, 0x51}, {0x82, 0x52}, {0x82, 0x53}, {0x82, 0x54},
        {0x82, 0x55}, {0x82, 0x56}, {0x82, 0x57}, {0x82, 0x58}};
    char narrow[48];
    char* const narrowEnd = narrow + sizeof narrow;
    const char* const text =
        WriteBackward(narrowEnd, false, Split(Magnitude(value), place), true, false);
    char wide[96];
    char* const wideEnd = wide + sizeof wide;
    char* w = wideEnd;
    for (const char* c = narrowEnd; c != text;) {
        const unsigned char* code = kWide[*--c - ','];
        w -= 2;
        std::memcpy(w, code, 2);
    }
    if (value < 0) {
        w -= 2;
        std::memcpy(w, "\x81\xA2", 2);
    }
    const std::size_t length = static_cast<std::size_t>(wideEnd - w);
    if (length < 40) {
        w -= 40 - length;
        std::memset(w, ' ', 40 - length);
    }
    return std::string(w, static_cast<std::size_t>(wideEnd - w));
}

std::string RenderProblem(std::string (*floor)(long long, int), short flags, short fieldWidth,
                          short decimalWidth) {
    const std::vector<Raw>& values = lumobench::Values(ValueSet::kRender);
    lumobench::Mismatches mismatches;
    for (const Raw& r : values) {
        const std::string ours = floor(r.value, r.place);
        const std::string theirs =
            lumobench::Record(r).GetString(flags, fieldWidth, -1, decimalWidth);
        if (ours != theirs) {
            mismatches.Add(lumobench::Describe(r) + ": floor " + lumobench::Quote(ours) +
                           ", library " + lumobench::Quote(theirs));
        }
    }
    return mismatches.Summary(values.size());
}

void RenderRow(benchmark::State& state, const std::string& key,
               std::string (*floor)(long long, int), short flags, short fieldWidth,
               short decimalWidth) {
    if (!lumobench::MayRun(state, key,
                           [&] { return RenderProblem(floor, flags, fieldWidth, decimalWidth); })) {
        return;
    }
    const std::vector<Raw>& values = lumobench::Values(ValueSet::kRender);
    std::size_t i = 0;
    for (auto _ : state) {
        const Raw& r = values[i & kSetMask];
        benchmark::DoNotOptimize(floor(r.value, r.place));
        ++i;
    }
}

void BufferRow(benchmark::State& state, const std::string& key) {
    const std::vector<Raw>& values = lumobench::Values(ValueSet::kRender);
    if (!lumobench::MayRun(state, key, [&] {
            lumobench::Mismatches mismatches;
            for (const Raw& r : values) {
                char ours[64];
                char theirs[64];
                const std::size_t n = CommaIntoBuffer(r.value, r.place, ours, sizeof ours);
                const std::size_t m =
                    lumobench::Record(r).GetString(NUM_COMMA, -1, -1, -1, 0, theirs, sizeof theirs);
                if (n != m || std::strcmp(ours, theirs) != 0) {
                    mismatches.Add(lumobench::Describe(r) + ": floor " + lumobench::Quote(ours) +
                                   ", library " + lumobench::Quote(theirs));
                }
            }
            return mismatches.Summary(values.size());
        })) {
        return;
    }
    char out[64];
    std::size_t i = 0;
    for (auto _ : state) {
        const Raw& r = values[i & kSetMask];
        benchmark::DoNotOptimize(CommaIntoBuffer(r.value, r.place, out, sizeof out));
        benchmark::ClobberMemory();
        ++i;
    }
}

CLumoNumber LibraryAdd(const CLumoNumber& a, const CLumoNumber& b) {
    return a + b;
}
CLumoNumber LibrarySubtract(const CLumoNumber& a, const CLumoNumber& b) {
    return a - b;
}
int LibraryLess(const CLumoNumber& a, const CLumoNumber& b) {
    return a < b;
}
int LibraryEqual(const CLumoNumber& a, const CLumoNumber& b) {
    return a == b;
}
CLumoNumber LibraryMultiply(const CLumoNumber& a, const CLumoNumber& b) {
    return a * b;
}
CLumoNumber LibraryRemainder(const CLumoNumber& a, const CLumoNumber& b) {
    return a % b;
}

template <typename Floor, typename Library>
void Pair(const std::string& name, PairSet set, Floor floor, Library library) {
    benchmark::RegisterBenchmark(name.c_str(), [name, set, floor, library](benchmark::State& s) {
        PairRow(s, name, set, floor, library);
    });
}

const bool kRegistered = [] {
    Pair("Add/EqualPlaces/floor: long long add", PairSet::kAddEqualPlaces, AddEqual, LibraryAdd);
    Pair("Add/MixedPlaces/floor: align and add", PairSet::kAddMixedPlaces, AddMixed, LibraryAdd);
    Pair("Subtract/EqualPlaces/floor: long long subtract", PairSet::kAddEqualPlaces, SubtractEqual,
         LibrarySubtract);
    Pair("Subtract/MixedPlaces/floor: align and subtract", PairSet::kAddMixedPlaces, SubtractMixed,
         LibrarySubtract);
    Pair("Compare/Less/floor: align and compare", PairSet::kAddMixedPlaces, LessMixed, LibraryLess);
    Pair("Compare/Equal/floor: align and compare", PairSet::kAddMixedPlaces, EqualMixed,
         LibraryEqual);
    Pair("Multiply/Small/floor: long long multiply", PairSet::kMultiplySmall, Multiply,
         LibraryMultiply);
    Pair("Multiply/Fits64/floor: long long multiply", PairSet::kMultiply64, Multiply,
         LibraryMultiply);
    Pair("Modulo/SamePlaces/floor: long long remainder", PairSet::kModuloSamePlaces,
         RemainderSamePlaces, LibraryRemainder);
    Pair("Modulo/DividendMore/floor: scaled divisor remainder", PairSet::kModuloDividendMore,
         RemainderDividendMore, LibraryRemainder);
    Pair("Modulo/DivisorMore/floor: scaled dividend remainder", PairSet::kModuloDivisorMore,
         RemainderDivisorMore, LibraryRemainder);
    Pair("Modulo/Beyond/floor: dividend kept", PairSet::kModuloBeyond, RemainderBeyond,
         LibraryRemainder);
#if defined(__SIZEOF_INT128__)
    Pair("Multiply/Wide18x18/floor: __int128 multiply-and-cut", PairSet::kMultiply18x18,
         MultiplyAndCut, LibraryMultiply);
    const auto divide = [](const CLumoNumber& a, const CLumoNumber& b) { return a / b; };
    Pair("Divide/Small/floor: __int128 exact quotient", PairSet::kDivideSmall, ExactQuotient,
         divide);
    Pair("Divide/Large/floor: __int128 exact quotient", PairSet::kDivideLarge, ExactQuotient,
         divide);
    Pair("Divide/Repeating/floor: __int128 exact quotient", PairSet::kDivideRepeating,
         ExactQuotient, divide);
    Pair("Modulo/DivisorMoreLarge/floor: __int128 scaled remainder",
         PairSet::kModuloDivisorMoreLarge, RemainderScaledWide, LibraryRemainder);
    Pair("Modulo/FarPlaces/floor: __int128 remainder, 19 places a step", PairSet::kModuloFarPlaces,
         RemainderFarPlaces, LibraryRemainder);
#endif
    benchmark::RegisterBenchmark("Round/Decimal/floor: half-up, unit 100", [](benchmark::State& s) {
        RoundRow(s, "Round/Decimal/floor", ValueSet::kRoundDecimal, -2, RoundFourPlacesToTwo);
    });
    benchmark::RegisterBenchmark("Round/Integer/floor: half-up, unit 100000",
                                 [](benchmark::State& s) {
                                     RoundRow(s, "Round/Integer/floor", ValueSet::kRoundInteger, 3,
                                              RoundTwoPlacesToThousands);
                                 });
    benchmark::RegisterBenchmark("Construct/Text/floor: hand-written parse",
                                 [](benchmark::State& s) {
                                     TextRow(s, "Construct/Text/floor", ParseLenient,
                                             [](const char* t) { return CLumoNumber(t); });
                                 });
    benchmark::RegisterBenchmark(
        "ParseStrict/Text/floor: hand-written strict parse", [](benchmark::State& s) {
            TextRow(s, "ParseStrict/Text/floor", ParseStrictly, [](const char* t) {
                const lumo::ParseResult r = lumo::ParseStrict(t);
                CLumoNumber n = r.value;
                n.m_nOverflow = r.ok() ? 0 : 1;
                return n;
            });
        });
    struct RenderFloor {
        const char* name;
        std::string (*floor)(long long, int);
        short flags;
        short fieldWidth;
        short decimalWidth;
    };
    static const RenderFloor kRender[] = {
        {"GetString/Plain/floor: hand-written to-string", Plain, 0, -1, -1},
        {"GetString/Comma/floor: hand-written to-string", Comma, NUM_COMMA, -1, -1},
        {"GetString/CommaYen/floor: hand-written to-string", CommaYen, NUM_COMMA | NUM_YEN, -1, -1},
        {"GetString/CommaHalf2/floor: hand-written to-string", CommaHalf2,
         NUM_COMMA | NUM_ROUNDHALF, -1, 2},
        {"GetString/FullWidthField20/floor: hand-written Shift_JIS", FullWidthField20,
         NUM_ZENKAKU | NUM_TRIANGLE | NUM_RIGHT | NUM_COMMA, 20, -1},
    };
    for (const RenderFloor& row : kRender) {
        benchmark::RegisterBenchmark(row.name, [&row](benchmark::State& s) {
            RenderRow(s, row.name, row.floor, row.flags, row.fieldWidth, row.decimalWidth);
        });
    }
    benchmark::RegisterBenchmark(
        "GetString/Buffer/floor: hand-written into a buffer",
        [](benchmark::State& s) { BufferRow(s, "GetString/Buffer/floor"); });
    return true;
}();

}  // namespace
