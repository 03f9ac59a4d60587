// The SQLite extension lumonumber: exact decimal arithmetic and the library's rendering over
// decimal texts, for a database whose only numbers are 64-bit integers and doubles.
//
// Values are TEXT ('1234.50', read as lumo::ParseStrict reads it) or INTEGER (of at most 18
// digits); a REAL is refused, since its decimal value is already inexact. lumo_round's places
// is an INTEGER or a TEXT of one integer. Results are TEXT in the library's plain form with the
// written decimals. Every fault is an SQL error with the library's message, never a silent 0:
// a bad number, an overflow, division by zero, an alignment that cuts digits, a bad option,
// style, mode or places; a message quotes at most 40 bytes of the input, as valid UTF-8.
// Texts are read whole, zero bytes included. NULL in gives NULL out; lumo_sum skips NULLs as
// sum does.
#include <cstring>
#include <new>
#include <string>

#include "LumoNumberExact.h"
#include "LumoNumberFormat.h"
#include "LumoNumberText.h"
#include "core/ExactInteger.h"
#include "sqlite3ext.h"
#include "text/Utf8.h"

SQLITE_EXTENSION_INIT1

namespace {

constexpr std::size_t kQuotedBytes = 40;  // the longest input a message quotes

// Input as a message quotes it, so that the message is short, valid UTF-8 and whole: the
// characters of its first kQuotedBytes bytes, "..." when there are more; a byte that is not
// valid UTF-8 and a control character as \xNN, a backslash doubled.
std::string Quoted(const char* input, std::size_t length) {
    static const char kHex[] = "0123456789ABCDEF";
    const auto* bytes = reinterpret_cast<const unsigned char*>(input);
    std::string out;
    std::size_t i = 0;
    while (i < length && i < kQuotedBytes) {
        const unsigned char byte = bytes[i];
        const std::size_t size = lumo::detail::DecodeUtf8(bytes + i, length - i).length;
        if (size == 0 || byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
            ++i;
        } else if (i + size > kQuotedBytes) {
            break;
        } else {
            if (byte == '\\') {
                out += '\\';
            }
            out.append(input + i, size);
            i += size;
        }
    }
    if (i < length) {
        out += "...";
    }
    return out;
}

// The bytes of a TEXT (or BLOB read as text) argument, zero bytes included.
std::string_view TextOf(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    if (text == nullptr) {
        return {};
    }
    return std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

// Reads argument `index` as a record, or sets the error and returns false.
bool ReadValue(sqlite3_context* context, sqlite3_value* value, CLumoNumber& out) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER: {
            // Every integer of at most 18 digits, at place 0 as text input reads it.
            if (!lumo::detail::ExactIntegerRecord(sqlite3_value_int64(value), out)) {
                sqlite3_result_error(context, "lumonumber: integer of more than 18 digits", -1);
                return false;
            }
            return true;
        }
        case SQLITE_TEXT: {
            const std::string_view text = TextOf(value);
            const lumo::ParseResult parsed = lumo::ParseStrict(text);
            if (!parsed.ok()) {
                const std::string message = std::string("lumonumber: ") +
                                            lumo::ParseErrorText(parsed.error) + " at byte " +
                                            std::to_string(parsed.position + 1) + " of '" +
                                            Quoted(text.data(), text.size()) + "'";
                sqlite3_result_error(context, message.c_str(), -1);
                return false;
            }
            out = parsed.value;
            return true;
        }
        case SQLITE_FLOAT:
            sqlite3_result_error(
                context, "lumonumber: a REAL is no exact decimal; pass the amount as TEXT", -1);
            return false;
        default:
            sqlite3_result_error(context, "lumonumber: a number is TEXT or INTEGER", -1);
            return false;
    }
}

bool AnyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            return true;
        }
    }
    return false;
}

void ResultText(sqlite3_context* context, const std::string& text) {
    sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Sets the plain text of number, or the overflow error for a flagged record.
void ResultNumber(sqlite3_context* context, const CLumoNumber& number) {
    if (number.m_nOverflow != 0) {
        sqlite3_result_error(context, "lumonumber: out of range (more than 18 integer digits)", -1);
        return;
    }
    std::string out;
    lumo::FormatNumber(number, lumo::FormatOptions(), out);
    ResultText(context, out);
}

void ResultFormatted(sqlite3_context* context, const CLumoNumber& number,
                     const lumo::FormatOptions& options) {
    std::string out;
    const lumo::FormatNotes notes = lumo::FormatNumber(number, options, out);
    if (!notes.ok()) {
        sqlite3_result_error(
            context, (std::string("lumonumber: ") + KanjiErrorText(notes.kanjiError)).c_str(), -1);
    } else if (notes.overflow) {
        sqlite3_result_error(context, "lumonumber: out of range (more than 18 integer digits)", -1);
    } else {
        ResultText(context, out);
    }
}

// The choice of a kChoice option named by a text, or -1 with the error set.
int ChoiceOf(sqlite3_context* context, sqlite3_value* value, lumo::FormatOptionId id) {
    const std::string_view name = TextOf(value);
    const lumo::FormatOptionInfo& option = lumo::FormatOptionOf(id);
    const lumo::FormatOptionChoice* choice = lumo::FindFormatChoice(option, name);
    if (choice != nullptr) {
        return choice->value;
    }
    lumo::FormatOptionError error;
    error.fault = lumo::FormatOptionFault::kBadValue;
    error.option = &option;
    error.value = std::string(name);  // quoted by the description: short and ASCII
    sqlite3_result_error(
        context,
        ("lumonumber: " + lumo::DescribeFormatOptionError(error, lumo::OptionSpelling::kText))
            .c_str(),
        -1);
    return -1;
}

// Runs a function body, turning an exhausted memory into SQLite's error.
template <typename Body>
void Guarded(sqlite3_context* context, Body body) {
    try {
        body();
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

void Format(sqlite3_context* context, int argc, sqlite3_value** argv) {
    Guarded(context, [&] {
        CLumoNumber number;
        if (AnyNull(argc, argv) || !ReadValue(context, argv[0], number)) {
            return;
        }
        lumo::FormatOptions options;
        const lumo::FormatOptionError error = lumo::ParseFormatOptions(TextOf(argv[1]), options);
        if (!error.ok()) {
            sqlite3_result_error(
                context, ("lumonumber: " + lumo::DescribeFormatOptionTextError(error)).c_str(), -1);
        } else if (options.encoding != lumo::TextEncoding::kUtf8) {
            sqlite3_result_error(context, "lumonumber: encoding does not apply: texts are UTF-8",
                                 -1);
        } else {
            ResultFormatted(context, number, options);
        }
    });
}

void Kanji(sqlite3_context* context, int argc, sqlite3_value** argv) {
    Guarded(context, [&] {
        CLumoNumber number;
        if (AnyNull(argc, argv) || !ReadValue(context, argv[0], number)) {
            return;
        }
        lumo::FormatOptions options;
        options.kanji = true;
        if (argc > 1) {
            const int style = ChoiceOf(context, argv[1], lumo::FormatOptionId::kKanji);
            if (style < 0) {
                return;
            }
            options.kanjiStyle = static_cast<lumo::KanjiStyle>(style);
        }
        ResultFormatted(context, number, options);
    });
}

void ParseFormatted(sqlite3_context* context, int argc, sqlite3_value** argv) {
    Guarded(context, [&] {
        if (AnyNull(argc, argv)) {
            return;
        }
        const lumo::ParseResult parsed =
            lumo::ParseFormatted(TextOf(argv[0]), lumo::TextEncoding::kUtf8);
        if (!parsed.ok()) {
            sqlite3_result_error(context,
                                 (std::string("lumonumber: ") + lumo::ParseErrorText(parsed.error) +
                                  " at byte " + std::to_string(parsed.position + 1))
                                     .c_str(),
                                 -1);
            return;
        }
        ResultNumber(context, parsed.value);
    });
}

enum class Operation { kAdd, kSubtract, kMultiply, kDivide };

template <Operation op>
void Arithmetic(sqlite3_context* context, int argc, sqlite3_value** argv) {
    Guarded(context, [&] {
        CLumoNumber a;
        CLumoNumber b;
        if (AnyNull(argc, argv) || !ReadValue(context, argv[0], a) ||
            !ReadValue(context, argv[1], b)) {
            return;
        }
        if (op == Operation::kAdd || op == Operation::kSubtract) {
            if (lumo::AlignmentCutsDigits(a, b)) {
                sqlite3_result_error(context,
                                     "lumonumber: the operands need more than 18 digits at a "
                                     "common place count (alignment would cut digits)",
                                     -1);
                return;
            }
            ResultNumber(context, op == Operation::kAdd ? a + b : a - b);
        } else if (op == Operation::kMultiply) {
            ResultNumber(context, a * b);
        } else if (b.m_llValue == 0) {
            sqlite3_result_error(context, "lumonumber: division by zero", -1);
        } else {
            ResultNumber(context, a / b);
        }
    });
}

// Reads lumo_round's places: an INTEGER, or a TEXT that is one whole integer ("-2"), as numbers
// are TEXT or INTEGER; otherwise sets the error and returns false. A magnitude beyond the range
// of places is kept beyond it, for the range error.
bool ReadPlaces(sqlite3_context* context, sqlite3_value* value, sqlite3_int64& out) {
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_INTEGER) {
        out = sqlite3_value_int64(value);
        return true;
    }
    if (type != SQLITE_TEXT) {
        sqlite3_result_error(context, "lumonumber: places is an INTEGER, or a TEXT of one", -1);
        return false;
    }
    const std::string_view text = TextOf(value);
    std::size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    const bool negative = i == 1 && text[0] == '-';
    sqlite3_int64 magnitude = 0;
    const std::size_t first = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (magnitude <= 32767) {
            magnitude = magnitude * 10 + (text[i] - '0');
        }
    }
    if (i == first || i != text.size()) {
        sqlite3_result_error(
            context,
            ("lumonumber: places '" + Quoted(text.data(), text.size()) + "' is no integer").c_str(),
            -1);
        return false;
    }
    out = negative ? -magnitude : magnitude;
    return true;
}

void Round(sqlite3_context* context, int argc, sqlite3_value** argv) {
    Guarded(context, [&] {
        CLumoNumber number;
        if (AnyNull(argc, argv) || !ReadValue(context, argv[0], number)) {
            return;
        }
        const int mode = ChoiceOf(context, argv[1], lumo::FormatOptionId::kRound);
        if (mode < 0) {
            return;
        }
        sqlite3_int64 places = 0;
        if (!ReadPlaces(context, argv[2], places)) {
            return;
        }
        if (places < -32767 || places > 32767) {
            sqlite3_result_error(context, "lumonumber: places not between -32767 and 32767", -1);
            return;
        }
        const auto rounding = static_cast<lumo::RoundingMode>(mode);
        const short flags = rounding == lumo::RoundingMode::kFloor ? NUM_FLOOR
                            : rounding == lumo::RoundingMode::kUp  ? NUM_ROUNDUP
                                                                   : NUM_ROUNDHALF;
        // SQL's places: 2 keeps two decimals, -2 rounds to hundreds (the library's opposite).
        number.Round(flags, static_cast<short>(-places));
        ResultNumber(context, number);
    });
}

// lumo_sum's state, in the aggregate context SQLite zero-fills.
struct SumState {
    CLumoNumber sum;
    bool any;
    bool failed;
};

void SumStep(sqlite3_context* context, int /*argc*/, sqlite3_value** argv) {
    auto* state = static_cast<SumState*>(sqlite3_aggregate_context(context, sizeof(SumState)));
    if (state == nullptr) {
        sqlite3_result_error_nomem(context);
        return;
    }
    if (state->failed || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        return;
    }
    CLumoNumber value;
    if (!ReadValue(context, argv[0], value)) {
        state->failed = true;
        return;
    }
    if (!state->any) {
        state->sum = value;
        state->any = true;
        return;
    }
    if (lumo::AlignmentCutsDigits(state->sum, value)) {
        state->failed = true;
        sqlite3_result_error(context, "lumonumber: lumo_sum would cut digits in alignment", -1);
        return;
    }
    state->sum = state->sum + value;
    if (state->sum.m_nOverflow != 0) {
        state->failed = true;
        sqlite3_result_error(context, "lumonumber: lumo_sum out of range", -1);
    }
}

void SumFinal(sqlite3_context* context) {
    auto* state = static_cast<SumState*>(sqlite3_aggregate_context(context, 0));
    if (state == nullptr || !state->any || state->failed) {
        return;  // no rows: NULL; a failed step has set its error
    }
    Guarded(context, [&] { ResultNumber(context, state->sum); });
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int sqlite3_lumonumber_init(
    sqlite3* db, char** /*errorMessage*/, const sqlite3_api_routines* api) {
    SQLITE_EXTENSION_INIT2(api);
    struct Function {
        const char* name;
        int argc;
        void (*call)(sqlite3_context*, int, sqlite3_value**);
    };
    const Function functions[] = {
        {"lumo_format", 2, Format},
        {"lumo_kanji", 1, Kanji},
        {"lumo_kanji", 2, Kanji},
        {"lumo_parse_formatted", 1, ParseFormatted},
        {"lumo_add", 2, Arithmetic<Operation::kAdd>},
        {"lumo_sub", 2, Arithmetic<Operation::kSubtract>},
        {"lumo_mul", 2, Arithmetic<Operation::kMultiply>},
        {"lumo_div", 2, Arithmetic<Operation::kDivide>},
        {"lumo_round", 3, Round},
    };
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    for (const Function& function : functions) {
        const int rc = sqlite3_create_function(db, function.name, function.argc, flags, nullptr,
                                               function.call, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            return rc;
        }
    }
    return sqlite3_create_function(db, "lumo_sum", 1, flags, nullptr, nullptr, SumStep, SumFinal);
}
