// lumonum format: the numbers given, or standard input line by line: whole lines, or chosen
// fields of delimited or CSV lines with every other byte passed through.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "Batch.h"
#include "Commands.h"
#include "Csv.h"
#include "Diagnostics.h"
#include "ExitStatus.h"
#include "Fields.h"
#include "LineReader.h"
#include "LineText.h"
#include "LumoNumberText.h"
#include "Output.h"
#include "Render.h"
#include "text/ShiftJisBytes.h"

namespace {

using lumo::cli::CommandLine;
using lumo::cli::Output;
using lumo::cli::Report;

// Where a number came from, for messages: "argument 2", "line 7", "line 7, field 3". A field
// of a CSV record gives the offset where it starts, and its line is counted only for a message.
struct Origin {
    const char* kind;
    unsigned long long index;
    std::size_t field;
    const lumo::cli::CsvRecord* record = nullptr;
    std::size_t offset = 0;

    std::string Describe() const {
        unsigned long long line = index;
        for (std::size_t i = 0; record != nullptr && i < offset; ++i) {
            line += record->text[i] == '\n' ? 1U : 0U;
        }
        std::string text = std::string(kind) + " " + std::to_string(line);
        if (field != 0) {
            text += ", field " + std::to_string(field);
        }
        return text;
    }
};

class Formatter {
public:
    Formatter(const CommandLine& line, Output& output)
        : line_(line),
          output_(output),
          renderer_(lumo::cli::ShiftJisFormatter(line.format)),
          fields_(line.input.fields) {}

    int Run();

private:
    bool RenderNumber(std::string_view text, const Origin& origin);
    void FormatWholeLine(std::string_view text, const Origin& origin);
    void FormatDelimited(std::string_view text, unsigned long long lineNumber);
    void FormatCsv(const lumo::cli::CsvRecord& record);
    bool HoldsDelimiter(bool csvSpecials) const;
    void WritePassed(std::string_view bytes);
    bool CheckLine(std::string_view text, unsigned long long lineNumber);
    bool ResolveNames(const std::vector<std::string>& header);
    void ReportMissingField(unsigned long long lineNumber, std::size_t count);
    void ReportTooLong(unsigned long long lineNumber, const char* what);
    int RunLines(lumo::cli::LineReader& reader);
    int RunCsv(lumo::cli::LineReader& reader);
    int Finish(bool readFailed);

    const CommandLine& line_;
    Output& output_;
    lumo::NumberFormatter renderer_;
    lumo::cli::Outcome outcome_;
    lumo::cli::FieldSelection fields_;  // --field, its names found in the header line
    bool kept_ = false;                 // the text just read was an empty cell, kept as it is
    std::string sjis_;                  // the text just rendered
    std::string scratch_;               // an unquoted CSV field
    std::string converted_;
};

// Parses and renders one number into sjis_, or reports why not. Warnings are reported too,
// and the text is rendered all the same.
bool Formatter::RenderNumber(std::string_view text, const Origin& origin) {
    kept_ = false;
    const bool blank = text.find_first_not_of(' ') == std::string_view::npos;
    if (blank && line_.input.empty == lumo::cli::EmptyCells::kKeep) {
        kept_ = true;  // an empty cell stays as it is, and is no fault
        return false;
    }
    const lumo::ParseResult number =
        blank && line_.input.empty == lumo::cli::EmptyCells::kZero ? lumo::ParseStrict("0")
        : line_.input.formatted ? lumo::ParseFormatted(text, line_.input.encoding)
                                : lumo::ParseStrict(text);
    if (!number.ok()) {
        Report("format: " + origin.Describe() + " " +
               lumo::cli::QuoteInput(text, line_.input.encoding) + ": " +
               lumo::cli::DescribeParseError(number, text) +
               (line_.input.formatted ? std::string()
                                      : lumo::cli::FormattedHint(text, line_.input.encoding)));
        outcome_.badInput = true;
        return false;
    }
    sjis_.clear();
    const lumo::FormatNotes notes = renderer_.Append(number.value, sjis_);
    if (!notes.ok()) {
        Report("format: " + origin.Describe() + " " + lumo::cli::Quote(text) + ": " +
               lumo::KanjiErrorText(notes.kanjiError));
        outcome_.badInput = true;
        return false;
    }
    if (notes.overflow) {
        Report("format: " + origin.Describe() + " " + lumo::cli::Quote(text) + ": " +
               lumo::cli::kOverflowWarning);
        outcome_.warned = true;
    }
    if (notes.digitsCut) {
        Report("format: " + origin.Describe() + " " + lumo::cli::Quote(text) + ": " +
               lumo::cli::DigitsCutWarning(line_.format.intDigits));
        outcome_.warned = true;
    }
    return true;
}

// One number a line, or a bad one reported with its output line left empty, so that output
// lines stay in step with the input.
void Formatter::FormatWholeLine(std::string_view text, const Origin& origin) {
    if (RenderNumber(text, origin)) {
        output_.WriteRendered(sjis_);
    } else if (kept_) {
        WritePassed(text);
    }
    output_.EndLine();
}

// Whether the text just rendered holds the delimiter (as the output encoding writes it: in
// UTF-8 the yen mark 0x5C is no longer a backslash), or with csvSpecials a quote or line end.
bool Formatter::HoldsDelimiter(bool csvSpecials) const {
    const char delimiter = line_.input.delimiter;
    const bool yenIsDelimiter =
        delimiter == '\\' && line_.format.encoding == lumo::TextEncoding::kShiftJis;
    for (std::size_t i = 0; i < sjis_.size(); ++i) {
        const char c = sjis_[i];
        if ((c == delimiter && (c != '\\' || yenIsDelimiter)) ||
            (csvSpecials && (c == '"' || c == '\r' || c == '\n'))) {
            return true;
        }
        if (lumo::detail::IsShiftJisLeadByte(static_cast<unsigned char>(c))) {
            ++i;
        }
    }
    return false;
}

// Bytes of the input passed through, in the output encoding.
void Formatter::WritePassed(std::string_view bytes) {
    if (line_.input.encoding == line_.format.encoding) {
        output_.WriteRaw(bytes);
        return;
    }
    converted_.clear();
    const std::size_t lacking = lumo::cli::AppendConvertedOrMarked(
        bytes, line_.input.encoding, line_.format.encoding, converted_);
    if (lacking != std::string_view::npos) {
        Report("format: " + lumo::cli::Quote(bytes) + ": the character at byte " +
               std::to_string(lacking + 1) + " has no Shift_JIS code; written as '?'");
        outcome_.badInput = true;
    }
    output_.WriteRaw(converted_);
}

// A line whose bytes are not all characters of the input encoding is reported and not
// written, so that the output never mixes two encodings.
bool Formatter::CheckLine(std::string_view text, unsigned long long lineNumber) {
    const std::size_t invalid = lumo::cli::FirstInvalidByte(text, line_.input.encoding);
    if (invalid == std::string_view::npos) {
        return true;
    }
    Report("format: line " + std::to_string(lineNumber) + ": " +
           lumo::cli::DescribeInvalidLine(text, line_.input.encoding, invalid));
    outcome_.badInput = true;
    return false;
}

// The names of --field, found in the first header line.
bool Formatter::ResolveNames(const std::vector<std::string>& header) {
    std::string error;
    if (!fields_.ResolveNames(header, error)) {
        Report("format: --field: " + error);
        return false;
    }
    return true;
}

void Formatter::ReportMissingField(unsigned long long lineNumber, std::size_t count) {
    const std::size_t missing = fields_.FirstMissing(count);
    if (missing != 0) {
        Report("format: line " + std::to_string(lineNumber) + ": no field " +
               std::to_string(missing) + " (the line has " + std::to_string(count) + ")");
        outcome_.badInput = true;
    }
}

void Formatter::ReportTooLong(unsigned long long lineNumber, const char* what) {
    Report("format: line " + std::to_string(lineNumber) + ": " + what + "longer than " +
           std::to_string(lumo::cli::LineReader::kMaxLineBytes) + " bytes" +
           (fields_.empty() ? "" : "; passed through unchanged"));
    outcome_.badInput = true;
}

// The chosen fields of a line split at the delimiter; a field that cannot be read stays as it
// is. Splitting stops after the last field chosen: the rest is copied as it stands.
void Formatter::FormatDelimited(std::string_view text, unsigned long long lineNumber) {
    const lumo::cli::FieldSelection& fields = fields_;
    const bool shiftJis = line_.input.encoding == lumo::TextEncoding::kShiftJis;
    const char delimiter = line_.input.delimiter;
    std::size_t written = 0;
    std::size_t start = 0;
    std::size_t field = 1;
    for (;; ++field) {
        const std::size_t delimiterAt = lumo::cli::FindDelimiter(text, start, delimiter, shiftJis);
        const std::size_t end = delimiterAt == std::string_view::npos ? text.size() : delimiterAt;
        if (fields.Contains(field)) {
            const std::string_view content = text.substr(start, end - start);
            const Origin origin{"line", lineNumber, field};
            if (RenderNumber(content, origin)) {
                if (HoldsDelimiter(false)) {
                    Report("format: " + origin.Describe() + " " + lumo::cli::Quote(content) +
                           ": its rendered text " + lumo::cli::Quote(sjis_) +
                           " holds the delimiter; left unchanged (--csv quotes such fields)");
                    outcome_.badInput = true;
                } else {
                    WritePassed(text.substr(written, start - written));
                    output_.WriteRendered(sjis_);
                    written = end;
                }
            }
        }
        if (delimiterAt == std::string_view::npos) {
            ReportMissingField(lineNumber, field);
            break;
        }
        if (field == fields.Last()) {
            break;
        }
        start = delimiterAt + 1;
    }
    WritePassed(text.substr(written));
}

// The chosen fields of a CSV record; a rendered field that holds the delimiter or a quote is
// quoted. A quoted field that cannot be read (not closed, or bytes after its closing quote)
// stays as it is.
void Formatter::FormatCsv(const lumo::cli::CsvRecord& record) {
    const lumo::cli::FieldSelection& fields = fields_;
    const std::string_view text = record.text;
    std::size_t written = 0;
    const std::size_t count = record.fields.size();
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t field = index + 1;
        if (!fields.Contains(field)) {
            if (field >= fields.Last()) {
                break;
            }
            continue;
        }
        const lumo::cli::CsvField& at = record.fields[index];
        const std::string_view raw = text.substr(at.begin, at.end - at.begin);
        const Origin origin{"line", record.firstLine, field, &record, at.begin};
        if (at.fault != lumo::cli::CsvFault::kNone) {
            Report("format: " + origin.Describe() + " " + lumo::cli::Quote(raw) + ": " +
                   (at.fault == lumo::cli::CsvFault::kUnclosedQuote
                        ? "quoted field not closed"
                        : "text after the closing quote") +
                   "; left unchanged");
            outcome_.badInput = true;
            continue;
        }
        const std::string_view content = lumo::cli::CsvRecordReader::Unquote(text, at, scratch_);
        if (!RenderNumber(content, origin)) {
            continue;
        }
        WritePassed(text.substr(written, at.begin - written));
        if (HoldsDelimiter(true)) {
            // GetString and ToKanji write no quote; one would be doubled all the same.
            output_.WriteRaw("\"");
            std::size_t from = 0;
            for (std::size_t quote = sjis_.find('"'); quote != std::string::npos;
                 quote = sjis_.find('"', from)) {
                output_.WriteRendered(std::string_view(sjis_).substr(from, quote + 1 - from));
                output_.WriteRaw("\"");
                from = quote + 1;
            }
            output_.WriteRendered(from == 0 ? std::string_view(sjis_)
                                            : std::string_view(sjis_).substr(from));
            output_.WriteRaw("\"");
        } else {
            output_.WriteRendered(sjis_);
        }
        written = at.end;
    }
    ReportMissingField(record.firstLine, count);
    WritePassed(text.substr(written));
}

int Formatter::RunLines(lumo::cli::LineReader& reader) {
    const bool fieldMode = !fields_.empty();
    bool passing = false;  // the line being read is passed through, however long
    reader.SetSpill([&](std::string_view bytes) {
        if (passing) {
            output_.WriteRaw(bytes);
        }
    });
    lumo::cli::Line input;
    unsigned long long number = 1;
    for (passing = fieldMode || line_.input.headerLines > 0; reader.Next(input); ++number) {
        const bool header = number <= line_.input.headerLines;
        if (input.tooLong) {
            if (!header) {
                ReportTooLong(number, "");
            }
            output_.EndLine(fieldMode ? input.end : "\n");
        } else if (header) {
            if (number == 1 && !fields_.names().empty()) {
                std::vector<std::string> names;
                const bool shiftJis = line_.input.encoding == lumo::TextEncoding::kShiftJis;
                for (std::size_t start = 0;;) {
                    const std::size_t at = lumo::cli::FindDelimiter(
                        input.text, start, line_.input.delimiter, shiftJis);
                    const std::size_t end = at == std::string_view::npos ? input.text.size() : at;
                    names.emplace_back();
                    lumo::cli::AppendConverted(input.text.substr(start, end - start),
                                               line_.input.encoding, lumo::TextEncoding::kUtf8,
                                               names.back());
                    if (at == std::string_view::npos) {
                        break;
                    }
                    start = at + 1;
                }
                if (!ResolveNames(names)) {
                    return lumo::cli::kExitUsage;
                }
            }
            if (!fieldMode || CheckLine(input.text, number)) {
                WritePassed(input.text);
            }
            output_.EndLine(fieldMode ? input.end : "\n");
        } else if (fieldMode) {
            if (CheckLine(input.text, number)) {
                FormatDelimited(input.text, number);
            }
            output_.EndLine(input.end);
        } else {
            FormatWholeLine(input.text, Origin{"line", number, 0});
        }
        if (output_.failed()) {
            break;
        }
        passing = fieldMode || number + 1 <= line_.input.headerLines;
    }
    return Finish(reader.failed());
}

int Formatter::RunCsv(lumo::cli::LineReader& reader) {
    lumo::cli::CsvRecordReader records(reader, line_.input.delimiter);
    // Field names are found in the header first: until then every field is split.
    const std::size_t last = fields_.names().empty() ? fields_.Last() : 0;
    records.StopAfter(last == lumo::cli::FieldSelection::kOpenEnd ? 0 : last);
    records.SetSpill([&](std::string_view bytes) { output_.WriteRaw(bytes); });
    lumo::cli::CsvRecord record;
    for (unsigned long long index = 1; records.Next(record); ++index) {
        const bool header = index <= line_.input.headerLines;
        if (record.tooLong) {
            if (!header) {
                ReportTooLong(record.firstLine, "record ");
            }
        } else if (!CheckLine(record.text, record.firstLine)) {
            // not written: the output would mix two encodings
        } else if (header) {
            if (index == 1 && !fields_.names().empty()) {
                std::vector<std::string> names;
                for (const lumo::cli::CsvField& field : record.fields) {
                    names.emplace_back();
                    lumo::cli::AppendConverted(
                        lumo::cli::CsvRecordReader::Unquote(record.text, field, scratch_),
                        line_.input.encoding, lumo::TextEncoding::kUtf8, names.back());
                }
                if (!ResolveNames(names)) {
                    return lumo::cli::kExitUsage;
                }
                const std::size_t stop = fields_.Last();
                records.StopAfter(stop == lumo::cli::FieldSelection::kOpenEnd ? 0 : stop);
            }
            WritePassed(record.text);
        } else {
            FormatCsv(record);
        }
        output_.EndLine(record.end);
        if (output_.failed()) {
            break;
        }
    }
    return Finish(reader.failed());
}

int Formatter::Finish(bool readFailed) {
    if (!output_.Flush()) {
        Report("format: cannot write to standard output");
        return lumo::cli::kExitIoError;
    }
    if (readFailed) {
        Report("format: cannot read standard input");
        return lumo::cli::kExitIoError;
    }
    return outcome_.Status();
}

int Formatter::Run() {
    if (!line_.operands.empty()) {
        for (std::size_t i = 0; i < line_.operands.size() && !output_.failed(); ++i) {
            FormatWholeLine(line_.operands[i], Origin{"argument", i + 1, 0});
        }
        return Finish(false);
    }
    lumo::cli::UseBinaryStreams(!fields_.empty());
    const bool terminal = lumo::cli::HintAtTerminal("format", "numbers");
    output_.FlushEachLine(terminal);
    lumo::cli::FileSource source(stdin, terminal);
    lumo::cli::LineReader reader(source);
    return line_.input.csv ? RunCsv(reader) : RunLines(reader);
}

}  // namespace

namespace lumo {
namespace cli {

int RunFormat(const CommandLine& line) {
    Output output(stdout, line.format.encoding);
    Formatter formatter(line, output);
    return formatter.Run();
}

}  // namespace cli
}  // namespace lumo
