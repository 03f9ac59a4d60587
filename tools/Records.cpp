// The records of standard input for sum and calc --expr.
#include "Records.h"

#include "Diagnostics.h"
#include "Fields.h"
#include "LineText.h"

namespace lumo {
namespace cli {

// Both references are kept, so the reader and the options must outlive the stream. Next goes by
// input_.csv alone before it uses csv_, so the CSV reader has to be made exactly when that option
// is set.
RecordStream::RecordStream(LineReader& lines, const InputOptions& input)
    : lines_(lines), input_(input) {
    if (input.csv) {
        csv_ = std::make_unique<CsvRecordReader>(lines, input.delimiter);
    }
}

bool RecordStream::Next(InputRecord& record) {
    record.fields.clear();
    record.csvFault = false;
    // Counts the quoted fields of this record: the nth one reuses the nth string of unquoted_.
    std::size_t scratch = 0;
    if (input_.csv) {
        if (!csv_->Next(csvRecord_)) {
            return false;
        }
        record.text = csvRecord_.text;
        record.end = csvRecord_.end;
        record.line = csvRecord_.firstLine;
        record.tooLong = csvRecord_.tooLong;
        for (const CsvField& field : csvRecord_.fields) {
            // One faulty field marks the whole record, yet its text is still added, so that the
            // fields after it keep their numbers.
            record.csvFault = record.csvFault || field.fault != CsvFault::kNone;
            if (!field.quoted) {
                record.fields.push_back(record.text.substr(field.begin, field.end - field.begin));
                continue;
            }
            // The unquoted copies are kept from record to record: no allocation once they
            // have grown, and a deque never moves the strings it holds.
            if (scratch == unquoted_.size()) {
                unquoted_.emplace_back();
            }
            record.fields.push_back(
                CsvRecordReader::Unquote(record.text, field, unquoted_[scratch++]));
        }
    } else {
        if (!lines_.Next(line_)) {
            return false;
        }
        record.text = line_.text;
        record.end = line_.end;
        // index_ goes up only at the end of this call, and here each record is one line. A CSV
        // record may span several lines, so it brings its own first line.
        record.line = index_ + 1;
        record.tooLong = line_.tooLong;
        const bool shiftJis = input_.encoding == TextEncoding::kShiftJis;
        // "a,b" gives "a" from 0 to 1, then "b" from 2 to the end. An empty line gives one empty
        // field, and a line that is too long gives none.
        for (std::size_t start = 0; !record.tooLong;) {
            const std::size_t at = FindDelimiter(record.text, start, input_.delimiter, shiftJis);
            const std::size_t end = at == std::string_view::npos ? record.text.size() : at;
            record.fields.push_back(record.text.substr(start, end - start));
            // With a limit of 2, "a,b,c" gives "a" and "b", and the loop ends before "c".
            if (at == std::string_view::npos ||
                (stopAfter_ != 0 && record.fields.size() == stopAfter_)) {
                break;
            }
            start = at + 1;
        }
    }
    ++index_;
    // Counts records, not lines: with --header 1 the first record has index_ 1 and is a header,
    // the second has 2 and is not. A quoted header that spans lines is still one.
    record.header = index_ <= input_.headerLines;
    // A bad byte does not make Next fail; the caller must look at invalidAt before it uses the
    // fields.
    record.invalidAt = FirstInvalidByte(record.text, input_.encoding);
    return true;
}

// value is set only for kNumber and reason only for kFault.
FieldRead ReadField(std::string_view text, const InputOptions& input, CLumoNumber& value,
                    std::string& reason) {
    // Under kError an empty text falls through to the parser, whose message then becomes the
    // reason.
    if (text.find_first_not_of(' ') == std::string_view::npos) {
        if (input.empty == EmptyCells::kKeep) {
            return FieldRead::kEmpty;
        }
        if (input.empty == EmptyCells::kZero) {
            value = CLumoNumber(0);
            return FieldRead::kNumber;
        }
    }
    const ParseResult number =
        input.formatted ? ParseFormatted(text, input.encoding) : ParseStrict(text);
    if (!number.ok()) {
        reason = DescribeParseError(number, text) +
                 (input.formatted ? std::string() : FormattedHint(text, input.encoding));
        return FieldRead::kFault;
    }
    value = number.value;
    return FieldRead::kNumber;
}

void RecordStream::StopAfter(std::size_t fields) {
    stopAfter_ = fields;
    // The CSV reader splits its records itself, so it needs the limit as well.
    if (csv_) {
        csv_->StopAfter(fields);
    }
}

// Gives one name for each field, empty ones included, so names and fields share their positions.
std::vector<std::string> HeaderNames(const InputRecord& record, TextEncoding encoding) {
    std::vector<std::string> names;
    for (const std::string_view field : record.fields) {
        std::string name;
        AppendConverted(field, encoding, TextEncoding::kUtf8, name);
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace cli
}  // namespace lumo
