// Records of CSV text over a LineReader.
#include "Csv.h"

#include <cstring>
#include <utility>

#include "text/Sse2Bytes.h"

namespace {

// Whether size bytes at data hold a '"'.
bool HoldsQuote(const char* data, std::size_t size) {
    std::size_t i = 0;
#if defined(LUMONUMBER_TEXT_SSE2)
    const __m128i quotes = _mm_set1_epi8('"');
    for (; i + 16 <= size; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, quotes)) != 0) {
            return true;
        }
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == '"') {
            return true;
        }
    }
    return false;
}

}  // namespace

namespace lumo {
namespace cli {

CsvRecordReader::CsvRecordReader(LineReader& lines, char delimiter)
    : lines_(lines), delimiter_(delimiter) {
    stops_[static_cast<unsigned char>(delimiter)] = true;
    stops_[static_cast<unsigned char>('"')] = true;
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

// A field of the common line, from begin to the delimiter at `at`; false when it was the last
// one wanted, so that the rest of the line needs no splitting.
bool CsvRecordReader::AddUnquoted(std::size_t begin, std::size_t at, CsvRecord& record) const {
    // Filled in place: a copy of a field built on the stack stalls on its narrow stores.
    CsvField& field = record.fields.emplace_back();
    field.begin = begin;
    field.end = at;
    return record.fields.size() != stopAfter_;
}

// The common line without any quote: its fields end at delimiters, the record with the line.
// Returns false, with nothing split, when the line holds a quote after all. Where SSE2 is
// there, 16 bytes are compared at a time and the delimiters found from the bits of the match,
// without a branch per byte that the ends of fields of random lengths would mispredict.
bool CsvRecordReader::SplitUnquoted(const Line& line, CsvRecord& record) {
    const char* const data = line.text.data();
    const std::size_t size = line.text.size();
    if (size == 0) {
        return true;  // an empty line has no field at all
    }
    std::size_t begin = 0;
    std::size_t i = 0;
    bool more = true;
#if defined(LUMONUMBER_TEXT_SSE2)
    const __m128i delimiters = _mm_set1_epi8(delimiter_);
    const __m128i quotes = _mm_set1_epi8('"');
    for (; more && i + 16 <= size; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, quotes)) != 0) {
            record.fields.clear();
            return false;
        }
        unsigned found =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, delimiters)));
        while (more && found != 0) {
            const std::size_t at = i + lumo::detail::LowestSetBit(found);
            found &= found - 1;
            more = AddUnquoted(begin, at, record);
            begin = at + 1;
        }
    }
#endif
    for (; more && i < size; ++i) {
        const unsigned char byte = static_cast<unsigned char>(data[i]);
        if (!stops_[byte]) {
            continue;
        }
        if (byte == '"') {
            record.fields.clear();
            return false;
        }
        more = AddUnquoted(begin, i, record);
        begin = i + 1;
    }
    if (!more) {
        // The last field wanted has ended: the rest, from the first byte not looked at, stays
        // whole if it holds no quote.
        if (HoldsQuote(data + i, size - i)) {
            record.fields.clear();
            return false;
        }
        return true;
    }
    CsvField& last = record.fields.emplace_back();
    last.begin = begin;
    last.end = size;
    return true;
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
    if (!line.tooLong && !longWay_ && SplitUnquoted(line, record)) {
        record.text = line.text;
        record.end = line.end;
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
        record.text = std::string_view();
        record.fields.clear();
        return true;
    }
    record.text = oneLine ? line.text : std::string_view(record_);
    if (state_ == State::kRest ||
        (state_ == State::kFieldStart && stopAfter_ != 0 && record.fields.size() == stopAfter_)) {
        return true;  // the fields wanted have ended; the rest stays whole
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
