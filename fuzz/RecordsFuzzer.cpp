// Fuzz target: the records of lumonum sum and calc --expr, the fields and keys they pick (by
// number or by header name) and the expressions over them.
//
// Input: a byte of block size, a byte of line limit, a byte of options (delimiter, --csv,
// Shift_JIS input, --input formatted), a byte of --header lines and --empty, a seed for the
// sizes of the reads, then the --field list, the --group-by field and the expression (each a
// length byte and its bytes), then the text. The text is read whole and in pieces of random
// sizes and walked as sum walks it: the records, every chosen field as read, the key, the
// expression's result on the record and the totals per key in first-seen order must be the
// same both ways. Each record also holds: its fields joined by the delimiter are its text
// (without --csv), and a record valid in the input encoding gives header names in valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Expression.h"
#include "Fields.h"
#include "FuzzSupport.h"
#include "LineReader.h"
#include "LineText.h"
#include "LumoNumber.h"
#include "LumoNumberExact.h"
#include "MemorySources.h"
#include "Options.h"
#include "Records.h"

namespace {

using lumo::cli::FieldRead;
using lumo::cli::FieldSelection;
using lumo::cli::InputOptions;
using lumo::cli::InputRecord;
using lumo::detail::Escape;

std::string Show(const CLumoNumber& number) {
    return std::to_string(number.m_llValue) + "e-" + std::to_string(number.m_nPlace) +
           (number.m_nOverflow != 0 ? "!" : "");
}

// The fields of one record as calc --expr names them: $N, or a name of the header line.
class RecordFields final : public lumo::cli::FieldValues {
public:
    RecordFields(const InputOptions& input, const std::vector<std::string>& header,
                 const InputRecord& record)
        : input_(input), header_(header), record_(record) {}

    Status Value(std::size_t number, std::string_view name, CLumoNumber& value,
                 std::string& reason) const override {
        if (number == 0) {
            number = lumo::cli::FieldNamed(header_, name);
        }
        if (number == 0 || number > record_.fields.size()) {
            reason = "no such field";
            return Status::kFault;
        }
        switch (lumo::cli::ReadField(record_.fields[number - 1], input_, value, reason)) {
            case FieldRead::kNumber:
                return Status::kNumber;
            case FieldRead::kEmpty:
                return Status::kEmpty;
            case FieldRead::kFault:
                break;
        }
        return Status::kFault;
    }

private:
    const InputOptions& input_;
    const std::vector<std::string>& header_;
    const InputRecord& record_;
};

struct Selection {
    std::string fields;
    std::string groupBy;
    std::string expression;
};

// Everything sum and calc --expr would make of the text, as one log.
class Walk {
public:
    Walk(const InputOptions& input, const Selection& selection)
        : input_(input), selection_(selection) {
        std::string error;
        if (!fields_.Parse(selection.fields, error)) {
            fields_.Parse("1", error);
        }
        grouped_ = groupBy_.Parse(selection.groupBy, error) && groupBy_.InListOrder().size() == 1 &&
                   groupBy_.InListOrder()[0] != FieldSelection::kOpenEnd;
    }

    std::string Run(lumo::cli::ByteSource& source, std::size_t block, std::size_t limit) {
        lumo::cli::LineReader lines(source, block, limit);
        lumo::cli::RecordStream records(lines, input_);
        InputRecord record;
        bool resolved = fields_.names().empty() && (!grouped_ || groupBy_.names().empty());
        while (records.Next(record)) {
            Check(record);
            log_ += "\nline " + std::to_string(record.line) + (record.header ? " header" : "") +
                    (record.tooLong ? " long" : "") + " invalid " +
                    std::to_string(record.invalidAt) + " " + Escape(record.end) + ":";
            for (const std::string_view field : record.fields) {
                log_ += " " + Escape(field);
            }
            if (record.header) {
                if (header_.empty()) {
                    header_ = lumo::cli::HeaderNames(record, input_.encoding);
                }
                if (!resolved) {
                    std::string error;
                    if (!fields_.ResolveNames(header_, error) ||
                        (grouped_ && !groupBy_.ResolveNames(header_, error))) {
                        LUMO_FUZZ_CHECK(!error.empty(), "a name not found without a reason");
                        return log_ + "\nstopped: " + error;
                    }
                    resolved = true;
                }
                continue;
            }
            if (!resolved) {
                return log_ + "\nstopped: no header";
            }
            Add(record);
        }
        LUMO_FUZZ_CHECK(!lines.failed(), "a read error from memory");
        for (const std::string& key : keys_) {
            log_ += "\ntotal " + Escape(key) + ":";
            for (const CLumoNumber& total : totals_[key]) {
                log_ += " " + Show(total);
            }
        }
        return log_;
    }

private:
    void Check(const InputRecord& record) const {
        if (!input_.csv && !record.tooLong) {
            std::string joined;
            for (std::size_t i = 0; i < record.fields.size(); ++i) {
                joined += (i == 0 ? "" : std::string(1, input_.delimiter));
                joined += record.fields[i];
            }
            LUMO_FUZZ_CHECK(joined == record.text, "fields " + Escape(joined) +
                                                       " are not the line " + Escape(record.text));
        }
        if (record.invalidAt == std::string_view::npos && !record.tooLong) {
            for (const std::string& name : lumo::cli::HeaderNames(record, input_.encoding)) {
                LUMO_FUZZ_CHECK(
                    lumo::cli::FirstInvalidByte(name, lumo::TextEncoding::kUtf8) ==
                        std::string_view::npos,
                    "a name that is not UTF-8: " + Escape(name) + " of " + Escape(record.text));
            }
        }
    }

    void Add(const InputRecord& record) {
        if (record.tooLong || record.invalidAt != std::string_view::npos) {
            return;
        }
        std::string key;
        if (grouped_) {
            const std::size_t field = groupBy_.InListOrder()[0];
            if (field > record.fields.size()) {
                log_ += " no key";
                return;
            }
            key = std::string(record.fields[field - 1]);
        }
        const std::vector<std::size_t>& order = fields_.InListOrder();
        auto found = totals_.find(key);
        if (found == totals_.end()) {
            keys_.push_back(key);
            found = totals_.emplace(key, std::vector<CLumoNumber>(order.size())).first;
        }
        for (std::size_t k = 0; k < order.size(); ++k) {
            const std::size_t field = order[k];
            if (field == FieldSelection::kOpenEnd || field > record.fields.size()) {
                log_ += " missing";
                continue;
            }
            CLumoNumber value;
            std::string reason;
            const FieldRead read =
                lumo::cli::ReadField(record.fields[field - 1], input_, value, reason);
            if (read == FieldRead::kFault) {
                LUMO_FUZZ_CHECK(!reason.empty(),
                                "a fault without a reason: " + Escape(record.fields[field - 1]));
                log_ += " fault";
                continue;
            }
            if (read == FieldRead::kEmpty) {
                log_ += " empty";
                continue;
            }
            log_ += " " + Show(value);
            CLumoNumber& total = found->second[k];
            if (lumo::AlignmentCutsDigits(total, value)) {
                log_ += " cut";
            }
            total = total + value;
        }
        RecordFields values(input_, header_, record);
        CLumoNumber result;
        lumo::cli::ExpressionError error;
        lumo::cli::AlignmentCut cut;
        if (lumo::cli::EvaluateExpression(selection_.expression, result, error, &cut, &values)) {
            log_ += " = " + Show(result) + (cut.happened ? " cut" : "");
            return;
        }
        LUMO_FUZZ_CHECK(error.emptyField || !error.message.empty(),
                        "an expression error without a message: " + Escape(selection_.expression));
        LUMO_FUZZ_CHECK(error.position == lumo::cli::kNoPosition ||
                            error.position <= selection_.expression.size(),
                        "an error beyond the expression: " + Escape(selection_.expression));
        log_ += " error " + std::to_string(error.position) + (error.emptyField ? " empty" : "");
    }

    const InputOptions& input_;
    const Selection& selection_;
    FieldSelection fields_;
    FieldSelection groupBy_;
    bool grouped_ = false;
    std::vector<std::string> header_;
    std::vector<std::string> keys_;  // in first-seen order
    std::unordered_map<std::string, std::vector<CLumoNumber>> totals_;
    std::string log_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumo::detail::FuzzInput input(data, size);
    const std::size_t block = 1 + input.Byte() % 32U;
    const std::uint8_t limitByte = input.Byte();
    const std::size_t limit = limitByte < 0xC0 ? 1 + limitByte % 64U : 1U << 16;
    const std::uint8_t options = input.Byte();
    const std::uint8_t more = input.Byte();
    const unsigned seed = static_cast<unsigned>(input.Bits(4));
    Selection selection;
    selection.fields = input.Text(16);
    selection.groupBy = input.Text(8);
    selection.expression = input.Text(24);

    InputOptions reading;
    const char delimiters[] = {',', ';', '\t', '|'};
    reading.delimiter = delimiters[options % 4U];
    reading.csv = (options & 4U) != 0;
    reading.encoding =
        (options & 8U) != 0 ? lumo::TextEncoding::kShiftJis : lumo::TextEncoding::kUtf8;
    reading.formatted = (options & 16U) != 0;
    reading.headerLines = more % 3U;
    const lumo::cli::EmptyCells empties[] = {
        lumo::cli::EmptyCells::kKeep, lumo::cli::EmptyCells::kError, lumo::cli::EmptyCells::kZero};
    reading.empty = empties[(more >> 2) % 3U];

    std::string text;
    while (!input.Empty()) {
        text += static_cast<char>(input.Byte());
    }
    lumo::detail::WholeSource whole(text);
    const std::string reference = Walk(reading, selection).Run(whole, 1 << 16, limit);
    lumo::detail::PieceSource pieces(text, seed);
    const std::string inPieces = Walk(reading, selection).Run(pieces, block, limit);
    LUMO_FUZZ_CHECK(inPieces == reference, "read in pieces:" + inPieces + "\nwhole:" + reference);
    return 0;
}
