// The records of standard input for sum and calc --expr: lines split at the delimiter, or CSV
// records, each with the texts of its fields.
#ifndef LUMONUMBER_TOOLS_RECORDS_H
#define LUMONUMBER_TOOLS_RECORDS_H

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Csv.h"
#include "LineReader.h"
#include "LumoNumber.h"
#include "Options.h"

namespace lumo {
namespace cli {

struct InputRecord {
    std::string_view text;        // the record without its last line end
    std::string_view end;         // that line end
    unsigned long long line = 0;  // the line it starts on, from 1
    bool header = false;          // one of the --header lines
    bool tooLong = false;         // over the line limit: no text, no fields
    // The first byte that is no character of the input encoding, or npos.
    std::size_t invalidAt = std::string_view::npos;
    std::vector<std::string_view> fields;  // the fields' texts, CSV quotes removed
    bool csvFault = false;                 // a CSV field not closed, or text after its quote
};

// Reads records as format --field reads them (the delimiter found on character boundaries of
// Shift_JIS input, RFC 4180 with --csv), and checks each in the input encoding.
class RecordStream {
public:
    RecordStream(LineReader& lines, const InputOptions& input);

    // The next record; false at the end of the input or after a read error. The record's
    // views last until the next call.
    bool Next(InputRecord& record);
    // After this many fields the rest of a record is left unsplit (0: split all); for readers
    // that need the first fields only, once the header lines are read. The last field of such
    // a record then holds the rest of its line.
    void StopAfter(std::size_t fields);
    // The records given so far, header lines included.
    unsigned long long recordsRead() const { return index_; }
    // The input lines read so far: the records' lines, those inside quoted CSV fields included.
    unsigned long long linesRead() const { return csv_ ? csv_->linesRead() : index_; }

private:
    LineReader& lines_;
    const InputOptions& input_;
    std::unique_ptr<CsvRecordReader> csv_;  // with --csv only: it takes over the lines' spill
    Line line_;
    CsvRecord csvRecord_;
    std::deque<std::string> unquoted_;
    unsigned long long index_ = 0;
    std::size_t stopAfter_ = 0;
};

enum class FieldRead { kNumber, kEmpty, kFault };

// The number of a field's text as the options read it (--input, --input-encoding): kEmpty for
// an empty text (or spaces only) under --empty keep, which gives 0 with --empty zero and is a
// fault with --empty error; kFault with the reason for a text that is no number.
FieldRead ReadField(std::string_view text, const InputOptions& input, CLumoNumber& value,
                    std::string& reason);

// The fields of a header record in UTF-8, as names on the command line are typed.
std::vector<std::string> HeaderNames(const InputRecord& record, TextEncoding encoding);

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_RECORDS_H
