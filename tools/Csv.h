// Records of CSV text (RFC 4180) over a LineReader: quoted fields, doubled quotes, delimiters
// and line ends inside quotes, CRLF.
#ifndef LUMONUMBER_TOOLS_CSV_H
#define LUMONUMBER_TOOLS_CSV_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "LineReader.h"

namespace lumo {
namespace cli {

enum class CsvFault {
    kNone,
    kUnclosedQuote,   // a quoted field that the input ends in: "12
    kTextAfterQuote,  // bytes between a closing quote and the delimiter: "12"x
};

struct CsvField {
    // The field's bytes in the record text: [begin, end), its quotes included.
    std::size_t begin = 0;
    std::size_t end = 0;
    bool quoted = false;
    CsvFault fault = CsvFault::kNone;
};

struct CsvRecord {
    // The record without its last line end; line ends inside quoted fields are kept as they are.
    // Lasts until the next call of Next.
    std::string_view text;
    // The line end after it, as Line::end gives it ("" at the end of the input).
    std::string_view end;
    // The line of the input on which the record starts, from 1.
    unsigned long long firstLine = 0;
    // Longer than the line limit: its bytes went to the spill, text and fields are empty.
    bool tooLong = false;
    // The fields in order; none for an empty line.
    std::vector<CsvField> fields;
};

// Reads records as Python's csv module does with its default dialect: a field that starts with
// '"' is quoted up to the next lone '"', and "" within it is one quote; a quote inside an
// unquoted field is an ordinary byte; a record ends at a line end ('\n' or "\r\n") outside
// quotes. Bytes after a closing quote are kept in the field and marked (kTextAfterQuote).
//   a,"b,c",d          -> a | "b,c" | d
//   "x ""y""",1\r\n    -> "x ""y""" | 1, end "\r\n"
//   "two\nlines",2     -> one record over two lines
//   (empty line)       -> no fields;   a,  -> a | (empty)
class CsvRecordReader {
public:
    // delimiter is not '"', '\r' or '\n'. Installs its own spill on lines.
    CsvRecordReader(LineReader& lines, char delimiter);
    CsvRecordReader(const CsvRecordReader&) = delete;
    CsvRecordReader& operator=(const CsvRecordReader&) = delete;

    // Records longer than the line limit go to spill, every byte in order but the last line
    // end, whatever their lines; without a spill they are skipped.
    void SetSpill(LineReader::Spill spill) { spill_ = std::move(spill); }

    // After this many fields of a record the rest of its line is not split when it holds no
    // quote: the record then ends with the line, and its fields stop there. 0: split all.
    void StopAfter(std::size_t fields) { stopAfter_ = fields; }

    // Splits every line with the full state machine, without the shortcut for lines that hold
    // no quote; for tests, which compare the two: the records are the same.
    void SplitAllTheLongWay(bool longWay) { longWay_ = longWay; }

    // The next record; false at the end of the input or after a read error.
    bool Next(CsvRecord& record);
    // Lines read so far.
    unsigned long long linesRead() const { return linesRead_; }

    // The text of a field without its quotes, "" read as '"'.
    //   "\"x \"\"y\"\"\"" -> x "y";   " 12 " -> " 12 "
    static std::string_view Unquote(std::string_view record, const CsvField& field,
                                    std::string& scratch);

private:
    // kRest: the rest of the line is left unsplit (StopAfter).
    enum class State { kFieldStart, kUnquoted, kQuoted, kQuoteInQuoted, kRest };

    bool SplitUnquoted(const Line& line, CsvRecord& record);
    bool AddUnquoted(std::size_t begin, std::size_t at, CsvRecord& record) const;
    void Scan(std::string_view text, std::size_t from, std::vector<CsvField>* fields);
    void EndField(std::size_t at, std::vector<CsvField>* fields);
    void StartSpilling();
    void Spill(std::string_view bytes);

    LineReader& lines_;
    char delimiter_;
    bool stops_[256] = {};  // the delimiter and the quote, where an unquoted run stops
    LineReader::Spill spill_;
    std::string record_;  // a record of several lines, copied; one of one line is not
    State state_ = State::kFieldStart;
    std::size_t fieldBegin_ = 0;
    bool quoted_ = false;
    CsvFault fault_ = CsvFault::kNone;
    bool spilling_ = false;
    std::size_t stopAfter_ = 0;
    bool longWay_ = false;
    unsigned long long linesRead_ = 0;
};

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_CSV_H
