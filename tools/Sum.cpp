// lumonum sum: exact totals of the chosen fields of standard input, for the whole input or
// per value of a --group-by field, in the order the values first appear.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Batch.h"
#include "Commands.h"
#include "Diagnostics.h"
#include "DirectFields.h"
#include "ExitStatus.h"
#include "LineReader.h"
#include "LineText.h"
#include "LumoNumberExact.h"
#include "Output.h"
#include "PlainTotal.h"
#include "Records.h"
#include "Render.h"
#include "SumTotal.h"

namespace {

using lumo::cli::Report;

using lumo::cli::Total;

struct Group {
    std::string key;  // the --group-by field's text, in the input encoding
    std::vector<Total> totals;
};

class Summer {
public:
    Summer(const lumo::cli::CommandLine& line, lumo::cli::Output& output)
        : line_(line),
          output_(output),
          renderer_(lumo::cli::ShiftJisFormatter(line.format)),
          fields_(line.input.fields),
          groupBy_(line.input.groupBy) {}

    int Run();

private:
    bool ReadHeader(const lumo::cli::InputRecord& record);
    void Add(const lumo::cli::InputRecord& record);
    bool AddDirect(const std::vector<std::string_view>& texts, unsigned long long line);
    bool UsesDirectScan() const;
    Group& GroupOf(std::string_view key);
    Group& AddGroup(std::string_view key);
    void WriteText(std::string_view text, bool csvQuoted);
    void WriteTotal(Total& total, const std::string& where);
    void WriteResults();
    std::string NameOf(std::size_t field) const;

    const lumo::cli::CommandLine& line_;
    lumo::cli::Output& output_;
    lumo::NumberFormatter renderer_;
    lumo::cli::FieldSelection fields_;
    lumo::cli::FieldSelection groupBy_;
    std::vector<std::size_t> order_;      // the fields in the order of the list
    std::size_t keyField_ = 0;            // the --group-by field, or 0
    std::vector<std::string> header_;     // the first header line's fields, in UTF-8
    std::vector<std::string> headerRaw_;  // the same in the input encoding
    std::vector<Group> groups_;
    std::unordered_map<std::string, std::size_t> groupIndex_;
    lumo::cli::Outcome outcome_;
    std::string sjis_;
    std::string converted_;
    std::string keyBuffer_;  // the key looked up, without an allocation per record
    std::vector<std::pair<long long, int>> plainValues_;  // AddDirect's values of a line
    std::string_view block_;       // the reader's block that the direct lines come from
    Total* wholeTotal_ = nullptr;  // with one field and no --group-by, its total
};

// The first header line names the fields: the names of the lists are looked up there.
bool Summer::ReadHeader(const lumo::cli::InputRecord& record) {
    header_ = lumo::cli::HeaderNames(record, line_.input.encoding);
    headerRaw_.assign(record.fields.begin(), record.fields.end());
    std::string error;
    if ((!fields_.names().empty() && !fields_.ResolveNames(header_, error)) ||
        (!groupBy_.names().empty() && !groupBy_.ResolveNames(header_, error))) {
        Report("sum: " + error);
        return false;
    }
    return true;
}

Group& Summer::GroupOf(std::string_view key) {
    if (keyField_ == 0 && !groups_.empty()) {
        return groups_[0];  // one total for the whole input
    }
    return AddGroup(key);
}

Group& Summer::AddGroup(std::string_view key) {
    keyBuffer_.assign(key.data(), key.size());
    const auto found = groupIndex_.find(keyBuffer_);
    if (found != groupIndex_.end()) {
        return groups_[found->second];
    }
    groupIndex_.emplace(std::string(key), groups_.size());
    groups_.push_back(Group{std::string(key), std::vector<Total>(order_.size())});
    return groups_.back();
}

void Summer::Add(const lumo::cli::InputRecord& record) {
    const auto where = [&record] { return "sum: line " + std::to_string(record.line); };
    if (record.tooLong) {
        Report(where() + ": longer than " + std::to_string(lumo::cli::LineReader::kMaxLineBytes) +
               " bytes");
        outcome_.badInput = true;
        return;
    }
    if (record.invalidAt != std::string_view::npos) {
        Report(where() + ": " +
               lumo::cli::DescribeInvalidLine(record.text, line_.input.encoding, record.invalidAt));
        outcome_.badInput = true;
        return;
    }
    std::string_view key;
    if (keyField_ != 0) {
        if (keyField_ > record.fields.size()) {
            Report(where() + ": no field " + std::to_string(keyField_) + " (the line has " +
                   std::to_string(record.fields.size()) + ")");
            outcome_.badInput = true;
            return;
        }
        key = record.fields[keyField_ - 1];
    }
    Group& group = GroupOf(key);
    for (std::size_t k = 0; k < order_.size(); ++k) {
        const std::size_t field = order_[k];
        if (field > record.fields.size()) {
            Report(where() + ": no field " + std::to_string(field) + " (the line has " +
                   std::to_string(record.fields.size()) + ")");
            outcome_.badInput = true;
            continue;
        }
        const std::string_view text = record.fields[field - 1];
        CLumoNumber value;
        std::string reason;
        const lumo::cli::FieldRead read = lumo::cli::ReadField(text, line_.input, value, reason);
        if (read == lumo::cli::FieldRead::kFault) {
            std::string message = where();
            message.append(", field ").append(std::to_string(field)).append(" ");
            message.append(lumo::cli::Quote(text)).append(": ").append(reason);
            Report(message);
            outcome_.badInput = true;
            continue;
        }
        if (read == lumo::cli::FieldRead::kEmpty) {
            continue;  // an empty cell adds nothing
        }
        group.totals[k].Add(value, record.line);
    }
}

// Whether the lines that DirectFieldScanner takes split there as RecordStream splits them:
// UTF-8 input (Shift_JIS needs the delimiter found on character boundaries) read strictly.
bool Summer::UsesDirectScan() const {
    const char delimiter = line_.input.delimiter;
    return line_.input.encoding == lumo::TextEncoding::kUtf8 && !line_.input.formatted &&
           delimiter != '\n' && delimiter != '\r' && delimiter != '"';
}

// A line from DirectFieldScanner: texts holds the fields of order_, then the --group-by key.
// Every value must be a plain decimal; false, and nothing added, when one is not, so that the
// line goes through RecordStream and Add, which read and report everything else.
bool Summer::AddDirect(const std::vector<std::string_view>& texts, unsigned long long line) {
    const std::size_t count = order_.size();
    std::pair<long long, int>* const values = plainValues_.data();
    for (std::size_t k = 0; k < count; ++k) {
        if (!lumo::cli::ReadPlainDecimal(texts[k].data(), texts[k].size(), values[k].first,
                                         values[k].second)) {
            return false;
        }
    }
    Group& group = keyField_ != 0 ? GroupOf(texts[count]) : GroupOf(std::string_view());
    Total* const totals = group.totals.data();
    for (std::size_t k = 0; k < count; ++k) {
        totals[k].AddPlain(values[k].first, values[k].second, line);
    }
    return true;
}

std::string Summer::NameOf(std::size_t field) const {
    return field <= header_.size() ? header_[field - 1] : "field " + std::to_string(field);
}

// Text of the input (a name or a key) in the output encoding, quoted for CSV where it holds
// the delimiter, a quote or a line end.
void Summer::WriteText(std::string_view text, bool csvQuoted) {
    converted_.clear();
    if (lumo::cli::AppendConverted(text, line_.input.encoding, line_.format.encoding, converted_) !=
        std::string_view::npos) {
        Report("sum: " + lumo::cli::Quote(text) + " has a character that " +
               (line_.format.encoding == lumo::TextEncoding::kShiftJis ? "Shift_JIS" : "UTF-8") +
               " lacks; written as '?'");
        outcome_.badInput = true;
        converted_ = "?";
    }
    const bool quote =
        csvQuoted && converted_.find_first_of(std::string("\"\r\n") + line_.input.delimiter) !=
                         std::string::npos;
    if (!quote) {
        output_.WriteRaw(converted_);
        return;
    }
    std::string quoted = "\"";
    for (const char c : converted_) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    output_.WriteRaw(quoted + "\"");
}

void Summer::WriteTotal(Total& total, const std::string& where) {
    sjis_.clear();
    const CLumoNumber sum = total.Sum();
    const lumo::FormatNotes notes = renderer_.Append(sum, sjis_);
    if (!notes.ok()) {
        Report("sum: " + where + ": " + lumo::KanjiErrorText(notes.kanjiError));
        outcome_.badInput = true;
        return;
    }
    const bool quote = line_.input.csv && sjis_.find(line_.input.delimiter) != std::string::npos;
    if (quote) {
        output_.WriteRaw("\"");
    }
    output_.WriteRendered(sjis_);
    if (quote) {
        output_.WriteRaw("\"");
    }
    if (total.cutAt() != 0) {
        Report("sum: " + where + ": warning: adding line " + std::to_string(total.cutAt()) +
               " cut digits off the total or the value to align the two within 18 digits; the "
               "total is not exact");
        outcome_.warned = true;
    }
    if (notes.overflow || sum.IsOverflow() != 0) {
        Report("sum: " + where + ": " + lumo::cli::kOverflowWarning);
        outcome_.warned = true;
    }
    if (notes.digitsCut) {
        Report("sum: " + where + ": " + lumo::cli::DigitsCutWarning(line_.format.intDigits));
        outcome_.warned = true;
    }
}

// One line per field (its name first, with --header), or with --csv a line of names and one
// of totals; with --group-by one line per key: the key, then the totals.
void Summer::WriteResults() {
    const std::string delimiter(1, line_.input.delimiter);
    const bool named = line_.input.headerLines > 0;
    if (groups_.empty()) {
        GroupOf("");
    }
    if (keyField_ == 0 && !line_.input.csv) {
        for (std::size_t k = 0; k < order_.size(); ++k) {
            if (named) {
                WriteText(headerRaw_.size() >= order_[k] ? headerRaw_[order_[k] - 1] : "", false);
                output_.WriteRaw(delimiter);
            }
            WriteTotal(groups_[0].totals[k], NameOf(order_[k]));
            output_.EndLine();
        }
        return;
    }
    if (named) {
        if (keyField_ != 0) {
            WriteText(headerRaw_.size() >= keyField_ ? headerRaw_[keyField_ - 1] : "",
                      line_.input.csv);
        }
        for (std::size_t k = 0; k < order_.size(); ++k) {
            if (k > 0 || keyField_ != 0) {
                output_.WriteRaw(delimiter);
            }
            WriteText(headerRaw_.size() >= order_[k] ? headerRaw_[order_[k] - 1] : "",
                      line_.input.csv);
        }
        output_.EndLine();
    }
    for (Group& group : groups_) {
        if (keyField_ != 0) {
            WriteText(group.key, line_.input.csv);
        }
        for (std::size_t k = 0; k < order_.size(); ++k) {
            if (k > 0 || keyField_ != 0) {
                output_.WriteRaw(delimiter);
            }
            std::string where = NameOf(order_[k]);
            if (keyField_ != 0) {
                where += ", key " + lumo::cli::Quote(group.key);
            }
            WriteTotal(group.totals[k], where);
        }
        output_.EndLine();
    }
}

int Summer::Run() {
    lumo::cli::UseBinaryStreams(true);
    const bool terminal = lumo::cli::HintAtTerminal("sum", "lines");
    lumo::cli::FileSource source(stdin, terminal);
    lumo::cli::LineReader reader(source);
    lumo::cli::RecordStream records(reader, line_.input);
    lumo::cli::InputRecord record;
    bool resolved = fields_.names().empty() && groupBy_.names().empty();
    // Once the fields are known, the plain lines are taken straight from the reader's block;
    // the others, and a line that runs past the block, come through records.
    std::unique_ptr<lumo::cli::DirectFieldScanner> scanner;
    unsigned long long directLines = 0;  // lines that scanner took, which records did not count
    const auto addDirect = [&](const std::vector<std::string_view>& texts) {
        if (!AddDirect(texts, records.linesRead() + directLines + 1)) {
            return false;
        }
        ++directLines;
        return true;
    };
    const auto addMany = [&](const char* const* texts, const std::size_t* sizes,
                             std::size_t count) {
        const std::size_t took = wholeTotal_->AddPlainTexts(texts, sizes, count, block_.data(),
                                                            block_.data() + block_.size(),
                                                            records.linesRead() + directLines + 1);
        directLines += took;
        return took;
    };
    for (;;) {
        if (scanner) {
            block_ = reader.Buffered();
            if (wholeTotal_ != nullptr) {
                scanner->ScanBatches(reader, addMany);
            } else {
                scanner->Scan(reader, addDirect);
            }
        }
        if (!records.Next(record)) {
            break;
        }
        record.line += directLines;
        if (record.header) {
            if (!resolved && !ReadHeader(record)) {
                return lumo::cli::kExitUsage;
            }
            if (header_.empty()) {
                header_ = lumo::cli::HeaderNames(record, line_.input.encoding);
                headerRaw_.assign(record.fields.begin(), record.fields.end());
            }
            resolved = true;
            continue;
        }
        if (order_.empty()) {
            for (const std::size_t field : fields_.InListOrder()) {
                if (field == lumo::cli::FieldSelection::kOpenEnd) {
                    Report(
                        "sum: --field: sum adds fields of closed lists (2, 2-4, a name), not "
                        "open ranges");
                    return lumo::cli::kExitUsage;
                }
                order_.push_back(field);
            }
            keyField_ = groupBy_.empty() ? 0 : groupBy_.InListOrder()[0];
            std::size_t last = keyField_;
            for (const std::size_t field : order_) {
                last = field > last ? field : last;
            }
            records.StopAfter(last);
            if (UsesDirectScan()) {
                std::vector<std::size_t> wanted = order_;
                if (keyField_ != 0) {
                    wanted.push_back(keyField_);
                }
                plainValues_.resize(order_.size());
                if (order_.size() == 1 && keyField_ == 0) {
                    // The one group never moves: no other is ever added.
                    wholeTotal_ = &GroupOf(std::string_view()).totals[0];
                }
                scanner = std::make_unique<lumo::cli::DirectFieldScanner>(
                    std::move(wanted), line_.input.delimiter, line_.input.csv);
            }
        }
        Add(record);
    }
    if (!resolved) {
        Report("sum: the input ends before its header line, which names the fields");
        return lumo::cli::kExitBadInput;
    }
    if (order_.empty()) {
        order_ = fields_.InListOrder();
        keyField_ = groupBy_.empty() ? 0 : groupBy_.InListOrder()[0];
    }
    WriteResults();
    if (!output_.Flush()) {
        Report("sum: cannot write to standard output");
        return lumo::cli::kExitIoError;
    }
    if (reader.failed()) {
        Report("sum: cannot read standard input");
        return lumo::cli::kExitIoError;
    }
    return outcome_.Status();
}

}  // namespace

namespace lumo {
namespace cli {

int RunSum(const CommandLine& line) {
    Output output(stdout, line.format.encoding);
    Summer summer(line, output);
    return summer.Run();
}

}  // namespace cli
}  // namespace lumo
