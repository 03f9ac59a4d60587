// The comparisons, the B-tree and hash support functions, and min/max.
//
// Indexes, sorting, DISTINCT and hash joins need one total order whose equality the hash
// follows. The library's comparisons align their operands first and so call a zero equal to a
// value 18 or more places finer (0 = 1e-18, while 1e-18 <> 2e-18), which no index can hold;
// here values compare by their exact number, which for every other pair is the library's
// result. Equal values have equal hashes: 1.50 and 1.5 hash as one, in the standard hash and in
// the extended one (hash partitioning), whose low 32 bits with seed 0 are the standard hash's.
#include <cstdint>

#include "Record.h"

extern "C" {
#include "common/hashfn.h"

PG_FUNCTION_INFO_V1(lumonumber_eq);
PG_FUNCTION_INFO_V1(lumonumber_ne);
PG_FUNCTION_INFO_V1(lumonumber_lt);
PG_FUNCTION_INFO_V1(lumonumber_le);
PG_FUNCTION_INFO_V1(lumonumber_gt);
PG_FUNCTION_INFO_V1(lumonumber_ge);
PG_FUNCTION_INFO_V1(lumonumber_cmp);
PG_FUNCTION_INFO_V1(lumonumber_hash);
PG_FUNCTION_INFO_V1(lumonumber_hash_extended);
PG_FUNCTION_INFO_V1(lumonumber_smaller);
PG_FUNCTION_INFO_V1(lumonumber_larger);
}

using lumo::pg::RecordOf;

namespace {

// A value as sign, magnitude without trailing zeros and its place count: the same number has
// one canonical form whatever places it was written with.
struct Canonical {
    int sign = 0;
    unsigned long long magnitude = 0;
    long long place = 0;
    int digits = 0;
};

Canonical CanonicalOf(const CLumoNumber& number) {
    Canonical out;
    if (number.m_llValue == 0) {
        return out;
    }
    out.sign = number.m_llValue < 0 ? -1 : 1;
    out.magnitude = number.m_llValue < 0 ? 0ULL - static_cast<unsigned long long>(number.m_llValue)
                                         : static_cast<unsigned long long>(number.m_llValue);
    out.place = number.m_nPlace;
    while (out.magnitude % 10 == 0) {
        out.magnitude /= 10;
        --out.place;
    }
    for (unsigned long long rest = out.magnitude; rest != 0; rest /= 10) {
        ++out.digits;
    }
    return out;
}

// -1, 0 or 1 as a is below, equal to or above b, by exact value.
int CompareExact(const CLumoNumber& a, const CLumoNumber& b) {
    const Canonical x = CanonicalOf(a);
    const Canonical y = CanonicalOf(b);
    if (x.sign != y.sign) {
        return x.sign < y.sign ? -1 : 1;
    }
    if (x.sign == 0) {
        return 0;
    }
    // The power of ten of the leading digit decides first; equal ones compare digit by digit,
    // the shorter magnitude padded with zeros (at most 19 digits, which fit 64 bits unsigned).
    const long long leadX = x.digits - x.place;
    const long long leadY = y.digits - y.place;
    int order = 0;
    if (leadX != leadY) {
        order = leadX < leadY ? -1 : 1;
    } else {
        unsigned long long mx = x.magnitude;
        unsigned long long my = y.magnitude;
        for (int d = x.digits; d < y.digits; ++d) {
            mx *= 10;
        }
        for (int d = y.digits; d < x.digits; ++d) {
            my *= 10;
        }
        order = mx < my ? -1 : (mx > my ? 1 : 0);
    }
    return x.sign * order;
}

// The bytes both hashes read: the canonical form, so that equal values hash alike.
struct HashKey {
    std::uint64_t words[2];
};

HashKey HashKeyOf(const CLumoNumber& number) {
    const Canonical form = CanonicalOf(number);
    // A negative magnitude is stored complemented, so that -5 and 5 differ.
    return HashKey{
        {form.sign < 0 ? ~form.magnitude : form.magnitude, static_cast<std::uint64_t>(form.place)}};
}

int CompareArgs(FunctionCallInfo fcinfo) {
    return CompareExact(RecordOf(PG_GETARG_DATUM(0)), RecordOf(PG_GETARG_DATUM(1)));
}

}  // namespace

extern "C" PGDLLEXPORT Datum lumonumber_eq(PG_FUNCTION_ARGS) {
    PG_RETURN_BOOL(CompareArgs(fcinfo) == 0);
}
extern "C" PGDLLEXPORT Datum lumonumber_ne(PG_FUNCTION_ARGS) {
    PG_RETURN_BOOL(CompareArgs(fcinfo) != 0);
}
extern "C" PGDLLEXPORT Datum lumonumber_lt(PG_FUNCTION_ARGS) {
    PG_RETURN_BOOL(CompareArgs(fcinfo) < 0);
}
extern "C" PGDLLEXPORT Datum lumonumber_le(PG_FUNCTION_ARGS) {
    PG_RETURN_BOOL(CompareArgs(fcinfo) <= 0);
}
extern "C" PGDLLEXPORT Datum lumonumber_gt(PG_FUNCTION_ARGS) {
    PG_RETURN_BOOL(CompareArgs(fcinfo) > 0);
}
extern "C" PGDLLEXPORT Datum lumonumber_ge(PG_FUNCTION_ARGS) {
    PG_RETURN_BOOL(CompareArgs(fcinfo) >= 0);
}
extern "C" PGDLLEXPORT Datum lumonumber_cmp(PG_FUNCTION_ARGS) {
    PG_RETURN_INT32(CompareArgs(fcinfo));
}

extern "C" PGDLLEXPORT Datum lumonumber_hash(PG_FUNCTION_ARGS) {
    const HashKey key = HashKeyOf(RecordOf(PG_GETARG_DATUM(0)));
    return hash_any(reinterpret_cast<const unsigned char*>(key.words), sizeof key.words);
}

extern "C" PGDLLEXPORT Datum lumonumber_hash_extended(PG_FUNCTION_ARGS) {
    const HashKey key = HashKeyOf(RecordOf(PG_GETARG_DATUM(0)));
    return hash_any_extended(reinterpret_cast<const unsigned char*>(key.words), sizeof key.words,
                             static_cast<uint64>(PG_GETARG_INT64(1)));
}

extern "C" PGDLLEXPORT Datum lumonumber_smaller(PG_FUNCTION_ARGS) {
    return CompareArgs(fcinfo) <= 0 ? PG_GETARG_DATUM(0) : PG_GETARG_DATUM(1);
}

extern "C" PGDLLEXPORT Datum lumonumber_larger(PG_FUNCTION_ARGS) {
    return CompareArgs(fcinfo) >= 0 ? PG_GETARG_DATUM(0) : PG_GETARG_DATUM(1);
}
