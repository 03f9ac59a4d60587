// Records of CSV text over a LineReader.
#include "Csv.h"

#include <cstring>
#include <utility>

namespace lumo {
namespace cli {

CsvRecordReader::CsvRecordReader(LineReader& lines, char delimiter)
    : lines_(lines), delimiter_(delimiter) {
    lines_.SetSpill([this](std::string_view bytes) {
        StartSpilling();
        Scan(bytes, 0, nullptr);
        Spill(bytes);
    });
}

void CsvRecordReader::Spill(std::string_view bytes) {
    if (spill_ && !bytes.empty()) {
        spill_(bytes);
    }
}

// From here on the record is passed through: what it held so far goes out first.
void CsvRecordReader::StartSpilling() {
    if (!spilling_) {
        spilling_ = true;
        Spill(record_);
        record_.clear();
    }
}

void CsvRecordReader::EndField(std::size_t at, std::vector<CsvField>* fields) {
    if (fields != nullptr) {
        CsvField& field = fields->emplace_back();
        field.begin = fieldBegin_;
        field.end = at;
        field.quoted = quoted_;
        field.fault = fault_;
    }
    state_ = State::kFieldStart;
}

// Runs the state machine over text[from...]; it stops in the middle of a field at the end of
// the text and goes on with the next text. Unquoted and quoted runs are skipped with memchr.
void CsvRecordReader::Scan(std::string_view text, std::size_t from, std::vector<CsvField>* fields) {
    const char* data = text.data();
    const char delimiter = delimiter_;
    std::size_t i = from;
    while (i < text.size()) {
        switch (state_) {
            case State::kFieldStart:
                if (fields != nullptr && stopAfter_ != 0 && fields->size() == stopAfter_ &&
                    std::memchr(data + i, '"', text.size() - i) == nullptr) {
                    state_ = State::kRest;
                    i = text.size();
                    break;
                }
                fieldBegin_ = i;
                quoted_ = data[i] == '"';
                fault_ = CsvFault::kNone;
                if (quoted_) {
                    state_ = State::kQuoted;
                    ++i;
                } else {
                    state_ = State::kUnquoted;
                }
                break;
            case State::kUnquoted: {
                // Fields are short: a plain loop beats memchr's set-up.
                std::size_t at = i;
                while (at < text.size() && data[at] != delimiter) {
                    ++at;
                }
                if (at == text.size()) {
                    i = at;
                    break;
                }
                EndField(at, fields);
                i = at + 1;
                break;
            }
            case State::kQuoted: {
                const void* found = std::memchr(data + i, '"', text.size() - i);
                if (found == nullptr) {
                    i = text.size();
                    break;
                }
                i = static_cast<std::size_t>(static_cast<const char*>(found) - data) + 1;
                state_ = State::kQuoteInQuoted;
                break;
            }
            case State::kQuoteInQuoted:
                if (data[i] == '"') {
                    state_ = State::kQuoted;
                    ++i;
                } else if (data[i] == delimiter) {
                    EndField(i, fields);
                    ++i;
                } else {
                    fault_ = CsvFault::kTextAfterQuote;
                    state_ = State::kUnquoted;
                }
                break;
            case State::kRest:
                i = text.size();
                break;
        }
    }
}

// The common line without any quote: its fields end at delimiters, the record with the line.
void CsvRecordReader::SplitUnquoted(const Line& line, CsvRecord& record) {
    record.text = line.text;
    record.end = line.end;
    if (line.text.empty()) {
        return;  // an empty line has no field at all
    }
    // Locals, not members: a store through a char pointer could change a member, so the loop
    // would read it again at every byte.
    const char delimiter = delimiter_;
    const std::size_t stopAfter = stopAfter_;
    const char* const data = line.text.data();
    const char* const end = data + line.text.size();
    const char* begin = data;
    for (;;) {
        const char* at = begin;
        while (at != end && *at != delimiter) {
            ++at;
        }
        // Filled in place: a copy of a field built on the stack stalls on its narrow stores.
        CsvField& field = record.fields.emplace_back();
        field.begin = static_cast<std::size_t>(begin - data);
        field.end = static_cast<std::size_t>(at - data);
        if (at == end || record.fields.size() == stopAfter) {
            return;
        }
        begin = at + 1;
    }
}

bool CsvRecordReader::Next(CsvRecord& record) {
    record.text = std::string_view();
    record.end = std::string_view();
    record.tooLong = false;
    record.fields.clear();
    record_.clear();
    spilling_ = false;
    state_ = State::kFieldStart;

    Line line;
    if (!lines_.Next(line)) {
        return false;
    }
    record.firstLine = ++linesRead_;
    if (!line.tooLong && std::memchr(line.text.data(), '"', line.text.size()) == nullptr) {
        SplitUnquoted(line, record);
        return true;
    }
    bool oneLine = true;
    bool endOfInput = false;
    for (;;) {
        if (!spilling_) {
            if (oneLine) {
                Scan(line.text, 0, &record.fields);
            } else if (record_.size() + line.text.size() > lines_.maxLineBytes()) {
                StartSpilling();
                Scan(line.text, 0, nullptr);
                Spill(line.text);
            } else {
                const std::size_t from = record_.size();
                record_.append(line.text.data(), line.text.size());
                Scan(record_, from, &record.fields);
            }
        } else if (!line.tooLong) {
            Scan(line.text, 0, nullptr);
            Spill(line.text);
        }
        // Only a quoted field goes on over a line end; the end of the input stops it too.
        if (state_ != State::kQuoted || line.end.empty()) {
            break;
        }
        if (spilling_) {
            Spill(line.end);
        } else {
            if (oneLine) {
                record_.assign(line.text.data(), line.text.size());
            }
            record_.append(line.end.data(), line.end.size());
        }
        oneLine = false;
        if (!lines_.Next(line)) {
            endOfInput = true;
            break;
        }
        ++linesRead_;
    }
    record.end = endOfInput ? std::string_view() : line.end;
    if (spilling_) {
        record.tooLong = true;
        record.fields.clear();
        return true;
    }
    record.text = oneLine ? line.text : std::string_view(record_);
    if (state_ == State::kRest) {
        return true;
    }
    if (state_ == State::kQuoted) {
        fault_ = CsvFault::kUnclosedQuote;
    }
    if (state_ == State::kFieldStart) {
        if (record.fields.empty() && record.text.empty()) {
            return true;  // an empty line has no field at all
        }
        fieldBegin_ = record.text.size();
        quoted_ = false;
        fault_ = CsvFault::kNone;
    }
    EndField(record.text.size(), &record.fields);
    return true;
}

std::string_view CsvRecordReader::Unquote(std::string_view record, const CsvField& field,
                                          std::string& scratch) {
    std::string_view text = record.substr(field.begin, field.end - field.begin);
    if (!field.quoted) {
        return text;
    }
    // Between the opening quote and the closing one (none when the field is not closed).
    text.remove_prefix(1);
    if (field.fault == CsvFault::kNone && !text.empty()) {
        text.remove_suffix(1);
    }
    if (text.find('"') == std::string_view::npos) {
        return text;
    }
    scratch.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        scratch += text[i];
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            ++i;
        }
    }
    return scratch;
}

}  // namespace cli
}  // namespace lumo
