// lumonum calc --expr: an expression over the fields of each line (or CSV record) of standard
// input; its result one a line, or with --append added to the line as a last field.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "Batch.h"
#include "Commands.h"
#include "Diagnostics.h"
#include "ExitStatus.h"
#include "Expression.h"
#include "Fields.h"
#include "LineReader.h"
#include "LineText.h"
#include "Output.h"
#include "Records.h"
#include "Render.h"

namespace {

using lumo::cli::Report;

// The fields of one record, read as the input options say, named by the header line.
class RecordFields : public lumo::cli::FieldValues {
public:
    // Keeps references only. header is still empty at this point; Run fills it later, and lookups
    // by name see it through the reference.
    RecordFields(const lumo::cli::InputOptions& input, const std::vector<std::string>& header)
        : input_(input), header_(header) {}

    // The record whose fields are read, for one evaluation; null after it.
    void Use(const lumo::cli::InputRecord* record) { record_ = record; }

    // Answers one field reference of the expression. number counts from 1, and 0 means that the
    // field is given by name. Use must have set a record before, as record_ is not tested here.
    Status Value(std::size_t number, std::string_view name, CLumoNumber& value,
                 std::string& reason) const override {
        if (number == 0) {
            number = lumo::cli::FieldNamed(header_, name);
            if (number == 0) {
                reason = header_.empty()
                             ? "field names need --header, which names the fields"
                             : "no field of the header line is named " + lumo::cli::Quote(name);
                return Status::kFault;
            }
        }
        // Checked for each record, since lines may differ in length: field 4 of a line with 3
        // fields is a fault of that line only, and the next record is still evaluated.
        if (number > record_->fields.size()) {
            reason = "no field " + std::to_string(number) + " (the line has " +
                     std::to_string(record_->fields.size()) + ")";
            return Status::kFault;
        }
        const std::string_view text = record_->fields[number - 1];
        std::string why;
        switch (lumo::cli::ReadField(text, input_, value, why)) {
            case lumo::cli::FieldRead::kNumber:
                return Status::kNumber;
            case lumo::cli::FieldRead::kEmpty:
                return Status::kEmpty;
            // Leaves the switch so that the reason can be built below with the field's number and
            // its text.
            case lumo::cli::FieldRead::kFault:
                break;
        }
        reason = "field " + std::to_string(number) + " " + lumo::cli::Quote(text) + ": " + why;
        return Status::kFault;
    }

private:
    const lumo::cli::InputOptions& input_;
    const std::vector<std::string>& header_;
    const lumo::cli::InputRecord* record_ = nullptr;
};

// Turns each record into one line of output. Every path through Evaluate ends in one EndLine call,
// faults included, so that results stay in step with the records read. Faults and warnings are
// only noted in outcome_, and the run goes on.
class RowCalculator {
public:
    RowCalculator(const lumo::cli::CommandLine& line, lumo::cli::Output& output)
        : line_(line),
          output_(output),
          renderer_(lumo::cli::ShiftJisFormatter(line.format)),
          fields_(line.input, header_) {}

    int Run();

private:
    bool WriteLine(const lumo::cli::InputRecord& record);
    void WriteField(std::string_view text, bool rendered);
    void Evaluate(const lumo::cli::InputRecord& record);

    const lumo::cli::CommandLine& line_;
    lumo::cli::Output& output_;
    lumo::NumberFormatter renderer_;
    // Empty until a header line is read. fields_ holds a reference to it.
    std::vector<std::string> header_;
    RecordFields fields_;
    lumo::cli::Outcome outcome_;
    // This and converted_ are work buffers, kept as members for reuse from record to record; each
    // user clears its buffer first.
    std::string sjis_;
    std::string converted_;
};

// The record's own bytes in the output encoding; false (nothing written) when it has a
// character that the output encoding lacks.
bool RowCalculator::WriteLine(const lumo::cli::InputRecord& record) {
    converted_.clear();
    // The whole text is converted before a byte is written, so a character that fails halfway
    // leaves no partial line in the output.
    const std::size_t lacking = lumo::cli::AppendConverted(record.text, line_.input.encoding,
                                                           line_.format.encoding, converted_);
    if (lacking != std::string_view::npos) {
        Report("calc: line " + std::to_string(record.line) + ": the character at byte " +
               std::to_string(lacking + 1) + " has no Shift_JIS code; the line is not written");
        outcome_.badInput = true;
        return false;
    }
    output_.WriteRaw(converted_);
    return true;
}

// The new field after the delimiter: rendered Shift_JIS text (or the header's name, in
// UTF-8 as typed), quoted for CSV where it holds the delimiter, a quote or a line end.
void RowCalculator::WriteField(std::string_view text, bool rendered) {
    output_.WriteRaw(std::string_view(&line_.input.delimiter, 1));
    // Declared outside the block because text is pointed at it and read until the end of the
    // method.
    std::string name;
    if (!rendered) {
        lumo::cli::AppendConverted(text, lumo::TextEncoding::kUtf8, line_.format.encoding, name);
        text = name;
    }
    // With --csv and ',' a result such as 1,234 is written as "1,234" in quotes; otherwise it
    // would read back as two fields. Without --csv nothing is quoted.
    const bool quote =
        line_.input.csv &&
        text.find_first_of(std::string("\"\r\n") + line_.input.delimiter) != std::string_view::npos;
    if (quote) {
        output_.WriteRaw("\"");
    }
    // Rendered text is still Shift_JIS and needs WriteRendered to convert it. The header name was
    // converted above, so it goes out raw.
    if (rendered) {
        output_.WriteRendered(text);
    } else {
        output_.WriteRaw(text);
    }
    if (quote) {
        output_.WriteRaw("\"");
    }
}

void RowCalculator::Evaluate(const lumo::cli::InputRecord& record) {
    const std::string where = "calc: line " + std::to_string(record.line);
    const bool append = !line_.input.appendName.empty();
    sjis_.clear();
    bool good = false;
    // A line that is too long has no text to copy, but goes on to the end of the method: with
    // --append it becomes just the delimiter and its line end.
    if (record.tooLong) {
        Report(where + ": longer than " + std::to_string(lumo::cli::LineReader::kMaxLineBytes) +
               " bytes");
        outcome_.badInput = true;
    } else if (record.invalidAt != std::string_view::npos) {
        Report(where + ": " +
               lumo::cli::DescribeInvalidLine(record.text, line_.input.encoding, record.invalidAt));
        outcome_.badInput = true;
        // The text cannot be converted, so only a line end is written, even with --append.
        // Appended lines keep their own line end, while plain results use "\n".
        output_.EndLine(append ? record.end : "\n");
        return;
    } else {
        fields_.Use(&record);
        CLumoNumber result;
        lumo::cli::ExpressionError error;
        lumo::cli::AlignmentCut cut;
        const bool evaluated =
            lumo::cli::EvaluateExpression(line_.input.expression, result, error, &cut, &fields_);
        // The pointer is good only for this evaluation, so it is dropped before the record can
        // change.
        fields_.Use(nullptr);
        if (evaluated) {
            const lumo::FormatNotes notes = renderer_.Append(result, sjis_);
            if (!notes.ok()) {
                Report(where + ": " + lumo::KanjiErrorText(notes.kanjiError));
                outcome_.badInput = true;
                // Drops whatever was rendered before the error. good stays false, so the result is
                // left empty.
                sjis_.clear();
            } else {
                good = true;
                // The three warnings do not exclude each other, and the result is still written
                // after them.
                if (cut.happened) {
                    Report(where + ": " + lumo::cli::AlignmentCutWarning(cut));
                    outcome_.warned = true;
                }
                if (notes.overflow) {
                    Report(where + ": " + lumo::cli::kOverflowWarning);
                    outcome_.warned = true;
                }
                if (notes.digitsCut) {
                    Report(where + ": " + lumo::cli::DigitsCutWarning(line_.format.intDigits));
                    outcome_.warned = true;
                }
            }
        } else if (!error.emptyField) {
            // An evaluation that ended on an empty field does not get here: its result is empty,
            // without a message or bad input. Positions count from 0, so 2 is shown as byte 3, and
            // a fault without a position leaves that part out.
            Report(where + ": " + error.message +
                   (error.position == lumo::cli::kNoPosition
                        ? std::string()
                        : " at byte " + std::to_string(error.position + 1) + " of --expr"));
            outcome_.badInput = true;
        }
    }
    if (append) {
        // When the line cannot be written its result is dropped too, as a new field alone would
        // stand in the first column.
        if (!record.tooLong && !WriteLine(record)) {
            output_.EndLine(record.end);
            return;
        }
        if (good) {
            WriteField(sjis_, true);
        } else {
            // The delimiter is written even without a result, so that the line still has the new
            // field, empty.
            output_.WriteRaw(std::string_view(&line_.input.delimiter, 1));
        }
        output_.EndLine(record.end);
    } else {
        if (good) {
            output_.WriteRendered(sjis_);
        }
        output_.EndLine();
    }
}

int RowCalculator::Run() {
    lumo::cli::UseBinaryStreams(true);
    // At a terminal each line is flushed as it ends, so that a result shows before the next line
    // is typed.
    const bool terminal = lumo::cli::HintAtTerminal("calc", "lines");
    output_.FlushEachLine(terminal);
    lumo::cli::FileSource source(stdin, terminal);
    lumo::cli::LineReader reader(source);
    lumo::cli::RecordStream records(reader, line_.input);
    lumo::cli::InputRecord record;
    // Next fails at the end of the input and after a read error alike; reader.failed() tells them
    // apart below. A failed write ends the loop early, as nothing more could be written.
    while (records.Next(record) && !output_.failed()) {
        if (record.header) {
            // With --header 2 the second line leaves the names from the first as they are.
            if (header_.empty()) {
                header_ = lumo::cli::HeaderNames(record, line_.input.encoding);
            }
            // Header lines are passed on only with --append; without it the output holds results
            // alone.
            if (!line_.input.appendName.empty() && WriteLine(record)) {
                // The first header line names the new field; the others get an empty one.
                WriteField(record.line == 1 ? line_.input.appendName : "", false);
                output_.EndLine(record.end);
            }
            continue;
        }
        Evaluate(record);
    }
    // Output does not flush when it is destroyed, so the last block would be lost without this
    // call. It also returns false for a write that failed earlier in the loop, and it comes before
    // the read check so that results made before a read error still go out.
    if (!output_.Flush()) {
        Report("calc: cannot write to standard output");
        return lumo::cli::kExitIoError;
    }
    if (reader.failed()) {
        Report("calc: cannot read standard input");
        return lumo::cli::kExitIoError;
    }
    return outcome_.Status();
}

}  // namespace

namespace lumo {
namespace cli {

int RunRows(const CommandLine& line) {
    // Declared before the calculator, which keeps a reference to it.
    Output output(stdout, line.format.encoding);
    RowCalculator calculator(line, output);
    return calculator.Run();
}

}  // namespace cli
}  // namespace lumo
