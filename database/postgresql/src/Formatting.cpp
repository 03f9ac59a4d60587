// lumo_format, lumo_kanji, lumo_parse_formatted and lumo_round.
//
// Options are the library's text form ('comma yen triangle decimals=0 round=half') and are
// checked as every front end checks them: a bad option, value or combination raises
// invalid_parameter_value (22023) with the library's description. Texts are UTF-8 inside the
// library and converted from and to the database's encoding; the encoding option, which
// chooses the bytes of a text, does not apply: any encoding but utf8 (the default) is refused.
// lumo_round takes SQL's position (round(x, 2) keeps two decimals, round(x, -2) rounds to
// hundreds), the opposite sign of the library's Round.
#include <new>
#include <string>
#include <type_traits>

#include "LumoNumberFormat.h"
#include "LumoNumberText.h"
#include "Record.h"
#include "Text.h"

extern "C" {
PG_FUNCTION_INFO_V1(lumo_format);
PG_FUNCTION_INFO_V1(lumo_kanji);
PG_FUNCTION_INFO_V1(lumo_parse_formatted);
PG_FUNCTION_INFO_V1(lumo_round);
}

using lumo::FormatOptionId;
using lumo::NumberFormatter;
using lumo::pg::DatumOf;
using lumo::pg::RecordOf;
using lumo::pg::SqlFault;

static_assert(std::is_trivially_destructible<NumberFormatter>::value,
              "a formatter kept in the function's memory is never destroyed");

namespace {

// The formatter of the options a call site used last, kept in the function's memory: a query
// formats every row with the same options. The key is the options' bytes as the argument holds
// them, in the database's encoding: a row whose bytes are the same is neither copied,
// converted nor parsed again.
struct FormatterCache {
    bool built;
    std::size_t length;    // of the key
    std::size_t capacity;  // the bytes that options can hold
    std::size_t room;      // FormattedTextDatum's room for the texts of this call site
    alignas(NumberFormatter) unsigned char formatter[sizeof(NumberFormatter)];
    char options[1];  // capacity bytes follow
};

void DescribeFault(const lumo::FormatOptionError& error, SqlFault& fault) {
    try {
        const std::string message = lumo::DescribeFormatOptionTextError(error);
        fault.Set(ERRCODE_INVALID_PARAMETER_VALUE, message.c_str());
    } catch (const std::bad_alloc&) {
        fault.Set(ERRCODE_OUT_OF_MEMORY, "out of memory");
    }
}

// Reads the options into a formatter built in memory, or sets fault.
void BuildFormatter(const char* written, std::size_t length, void* memory, SqlFault& fault) {
    lumo::FormatOptions options;
    const lumo::FormatOptionError error =
        lumo::ParseFormatOptions(std::string_view(written, length), options);
    if (!error.ok()) {
        DescribeFault(error, fault);
        return;
    }
    if (options.encoding != lumo::TextEncoding::kUtf8) {
        fault.Set(ERRCODE_INVALID_PARAMETER_VALUE,
                  "encoding does not apply in SQL: texts are in the database's encoding");
        return;
    }
    new (memory) NumberFormatter(options);
}

// Reads the options argument, whose bytes (key, length) the cache does not hold, as UTF-8 (a
// bad option raises) into the cache's formatter, and keeps its bytes as the key.
pg_noinline FormatterCache& NewCachedFormatter(FunctionCallInfo fcinfo, const char* key,
                                               std::size_t length) {
    const char* written = lumo::pg::Utf8FromTextDatum(PG_GETARG_DATUM(1));
    auto* cache = static_cast<FormatterCache*>(fcinfo->flinfo->fn_extra);
    if (cache == nullptr || cache->capacity < length) {
        if (cache != nullptr) {
            fcinfo->flinfo->fn_extra = nullptr;
            pfree(cache);
        }
        cache = static_cast<FormatterCache*>(
            MemoryContextAlloc(fcinfo->flinfo->fn_mcxt, sizeof(FormatterCache) + length));
        cache->capacity = length;
        cache->room = lumo::pg::kTextRoom;
        fcinfo->flinfo->fn_extra = cache;
    }
    cache->built = false;
    SqlFault fault;
    BuildFormatter(written, std::strlen(written), cache->formatter, fault);
    lumo::pg::RaiseIfFailed(fault);
    cache->built = true;
    cache->length = length;
    if (length != 0) {
        std::memcpy(cache->options, key, length);
    }
    return *cache;
}

const NumberFormatter& FormatterOf(const FormatterCache& cache) {
    return *reinterpret_cast<const NumberFormatter*>(cache.formatter);
}

// Whether the n bytes at a and b are the same, without a call for the few bytes of most
// options: from 4 to 16 bytes, two words that overlap, each read inside both texts.
template <typename Word>
bool SameWords(const char* a, const char* b, std::size_t n) {
    Word first[2];
    Word last[2];
    std::memcpy(&first[0], a, sizeof(Word));
    std::memcpy(&first[1], b, sizeof(Word));
    std::memcpy(&last[0], a + n - sizeof(Word), sizeof(Word));
    std::memcpy(&last[1], b + n - sizeof(Word), sizeof(Word));
    return ((first[0] ^ first[1]) | (last[0] ^ last[1])) == 0;
}

inline bool SameBytes(const char* a, const char* b, std::size_t n) {
    if (n >= 8) {
        return n <= 16 ? SameWords<uint64>(a, b, n) : std::memcmp(a, b, n) == 0;
    }
    if (n >= 4) {
        return SameWords<uint32>(a, b, n);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// The cache of the formatter of the options argument (argument 1), holding that formatter.
FormatterCache& CachedFormatter(FunctionCallInfo fcinfo) {
    // pg_detoast_datum_packed inline: a short or plain text is read in place; only a compressed
    // or external one is copied.
    auto* options = reinterpret_cast<struct varlena*>(PG_GETARG_POINTER(1));
    if (unlikely(VARATT_IS_COMPRESSED(options) || VARATT_IS_EXTERNAL(options))) {
        options = pg_detoast_datum_packed(options);
    }
    const char* key = VARDATA_ANY(options);
    const std::size_t length = VARSIZE_ANY_EXHDR(options);
    auto* cache = static_cast<FormatterCache*>(fcinfo->flinfo->fn_extra);
    if (likely(cache != nullptr && cache->built && cache->length == length &&
               SameBytes(cache->options, key, length))) {
        return *cache;
    }
    return NewCachedFormatter(fcinfo, key, length);
}

// The choice named by a text argument for a kChoice option, or a raised 22023 naming it.
int ChoiceOf(Datum nameDatum, FormatOptionId id) {
    const char* name = lumo::pg::Utf8FromTextDatum(nameDatum);
    const lumo::FormatOptionInfo& option = lumo::FormatOptionOf(id);
    const lumo::FormatOptionChoice* choice = lumo::FindFormatChoice(option, name);
    if (choice != nullptr) {
        return choice->value;
    }
    SqlFault fault;
    try {
        lumo::FormatOptionError error;
        error.fault = lumo::FormatOptionFault::kBadValue;
        error.option = &option;
        error.value = name;
        const std::string message =
            lumo::DescribeFormatOptionError(error, lumo::OptionSpelling::kText);
        fault.Set(ERRCODE_INVALID_PARAMETER_VALUE, message.c_str());
    } catch (const std::bad_alloc&) {
        fault.Set(ERRCODE_OUT_OF_MEMORY, "out of memory");
    }
    lumo::pg::RaiseIfFailed(fault);
    return 0;
}

}  // namespace

extern "C" PGDLLEXPORT Datum lumo_format(PG_FUNCTION_ARGS) {
    const CLumoNumber value = RecordOf(PG_GETARG_DATUM(0));
    FormatterCache& cache = CachedFormatter(fcinfo);
    return lumo::pg::FormattedTextDatum(FormatterOf(cache), value, cache.room);
}

extern "C" PGDLLEXPORT Datum lumo_kanji(PG_FUNCTION_ARGS) {
    const CLumoNumber value = RecordOf(PG_GETARG_DATUM(0));
    lumo::FormatOptions options;
    options.kanji = true;
    options.kanjiStyle =
        static_cast<lumo::KanjiStyle>(ChoiceOf(PG_GETARG_DATUM(1), FormatOptionId::kKanji));
    const NumberFormatter formatter(options);
    std::size_t room = lumo::pg::kTextRoom;
    return lumo::pg::FormattedTextDatum(formatter, value, room);
}

extern "C" PGDLLEXPORT Datum lumo_parse_formatted(PG_FUNCTION_ARGS) {
    text* written = PG_GETARG_TEXT_PP(0);
    const char* amount = lumo::pg::Utf8FromTextDatum(PointerGetDatum(written));
    const lumo::ParseResult parsed = lumo::ParseFormatted(amount, lumo::TextEncoding::kUtf8);
    if (!parsed.ok()) {
        ereport(ERROR,
                (errcode(ERRCODE_INVALID_TEXT_REPRESENTATION),
                 errmsg("invalid formatted amount: \"%s\"",
                        lumo::pg::QuotedPrefix(VARDATA_ANY(written), VARSIZE_ANY_EXHDR(written))),
                 errdetail("%s at byte %zu of its UTF-8 form.", lumo::ParseErrorText(parsed.error),
                           parsed.position + 1)));
    }
    return DatumOf(parsed.value);
}

extern "C" PGDLLEXPORT Datum lumo_round(PG_FUNCTION_ARGS) {
    CLumoNumber value = RecordOf(PG_GETARG_DATUM(0));
    const auto mode =
        static_cast<lumo::RoundingMode>(ChoiceOf(PG_GETARG_DATUM(1), FormatOptionId::kRound));
    const int position = PG_GETARG_INT32(2);
    if (position < -32767 || position > 32767) {
        ereport(ERROR,
                (errcode(ERRCODE_INVALID_PARAMETER_VALUE),
                 errmsg("lumo_round position %d is not between -32767 and 32767", position)));
    }
    const short flags = mode == lumo::RoundingMode::kFloor ? NUM_FLOOR
                        : mode == lumo::RoundingMode::kUp  ? NUM_ROUNDUP
                                                           : NUM_ROUNDHALF;
    value.Round(flags, static_cast<short>(-position));
    return DatumOf(value);
}
