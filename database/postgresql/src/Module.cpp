// The module: its magic block, its setting and the error bridge shared by every function.
#include <algorithm>
#include <cstring>

#include "PgHeaders.h"
#include "Record.h"

extern "C" {
#include "utils/guc.h"

PG_MODULE_MAGIC;

PGDLLEXPORT void _PG_init(void);
}

namespace {

// The server keeps this variable's address from _PG_init on and writes the setting through it, so
// it must live as long as the module.
bool allowAlignmentCut = false;

// Copies as much of from as fits, always zero-terminated.
void CopyCut(char* out, std::size_t size, const char* from) {
    // Null counts as an empty text, and one byte is kept for the zero: a 240-byte buffer takes at
    // most 239 bytes of text. size must be at least 1, or size - 1 wraps around.
    const std::size_t length = from == nullptr ? 0 : std::min(std::strlen(from), size - 1);
    if (length != 0) {
        std::memcpy(out, from, length);
    }
    out[length] = '\0';
}

}  // namespace

namespace lumo::pg {

void SqlFault::Set(int code, const char* what, const char* more) {
    sqlstate = code;
    CopyCut(message, sizeof message, what);
    CopyCut(detail, sizeof detail, more);
}

void RaiseIfFailed(const SqlFault& fault) {
    if (!fault.failed()) {
        return;
    }
    // The texts are passed as arguments of %s, so a percent sign in them is printed and not read
    // as a format.
    if (fault.detail[0] != '\0') {
        ereport(ERROR, (errcode(fault.sqlstate), errmsg("%s", fault.message),
                        errdetail("%s", fault.detail)));
    }
    ereport(ERROR, (errcode(fault.sqlstate), errmsg("%s", fault.message)));
}

void Raise(int code, const char* message) {
    ereport(ERROR, (errcode(code), errmsg("%s", message)));
    pg_unreachable();
}

Datum DatumOf(const CLumoNumber& number) {
    if (number.m_nOverflow != 0) {
        Raise(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE,
              "lumonumber out of range: the result needs more than 18 integer digits");
    }
    void* datum = palloc(sizeof number);
    std::memcpy(datum, &number, sizeof number);
    return PointerGetDatum(datum);
}

bool AlignmentCutAllowed() {
    return allowAlignmentCut;
}

}  // namespace lumo::pg

void _PG_init(void) {
    DefineCustomBoolVariable(
        "lumonumber.allow_alignment_cut",
        "Lets + and - of lumonumber cut digits in alignment instead of raising an error.",
        "When the two operands need more than 18 digits at a common place count, the library "
        "cuts the lower digits of the finer one; with this off (the default) such a sum raises "
        "numeric_value_out_of_range.",
        &allowAlignmentCut, false, PGC_USERSET, 0, nullptr, nullptr, nullptr);
    // Reserving the prefix must follow the definition: it drops placeholder settings under
    // lumonumber that no variable has claimed, and the server then refuses unknown names there.
    MarkGUCPrefixReserved("lumonumber");
}
