// The bridge between the server's calling convention and the library: a lumonumber datum is
// the library's 16-byte record (value, place, flag), passed by reference; a fault found while
// C++ objects are alive is written into a SqlFault and raised only once they are gone, since
// the server's errors unwind with longjmp and would skip their destructors.
#ifndef LUMONUMBER_PG_RECORD_H
#define LUMONUMBER_PG_RECORD_H

#include <cstring>

#include "LumoNumber.h"
#include "PgHeaders.h"

namespace lumo::pg {

// A fault to raise as an SQL error: an SQLSTATE made by the server's MAKE_SQLSTATE (0: none),
// its message and an optional detail, both cut to fit.
struct SqlFault {
    int sqlstate = 0;
    char message[240] = {};
    char detail[240] = {};

    bool failed() const { return sqlstate != 0; }
    // Sets the fault; message and detail are printf-free texts (detail may be null).
    void Set(int code, const char* what, const char* more = nullptr);
};

// Raises the fault as an ERROR; returns only when there is none.
void RaiseIfFailed(const SqlFault& fault);
// Raises code with message; never returns.
[[noreturn]] void Raise(int code, const char* message);

// The record of a datum (the datum is not changed).
inline CLumoNumber RecordOf(Datum datum) {
    CLumoNumber number;
    std::memcpy(&number, DatumGetPointer(datum), sizeof number);
    return number;
}

// A datum holding number, in the current memory context. A flagged record is an overflow:
// it raises 22003 (numeric_value_out_of_range) instead of being stored.
Datum DatumOf(const CLumoNumber& number);

// Whether a + b and a - b may keep the library's result when alignment cut digits
// (lumonumber.allow_alignment_cut; off by default).
bool AlignmentCutAllowed();

}  // namespace lumo::pg

#endif  // LUMONUMBER_PG_RECORD_H
