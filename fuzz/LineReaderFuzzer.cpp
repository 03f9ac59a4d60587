// Fuzz target: the line reader, the CSV record reader and the expression parser of lumonum.
//
// Input: a byte of block size, a byte of line limit, a byte of CSV delimiter, a seed for the
// sizes of the reads, then the text. Invariant: the same text read whole and read in blocks and
// pieces of random sizes gives the same lines (text, line end, too long or not), the same
// records with the same fields, and the same results of each line as an expression; the lines
// match a plain split of the text at '\n', and every byte of a too-long line or record reaches
// the spill, so that nothing is lost.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Csv.h"
#include "Expression.h"
#include "FuzzSupport.h"
#include "LineReader.h"
#include "LumoNumber.h"
#include "MemorySources.h"

namespace {

using lumo::detail::Escape;
using lumo::detail::PieceSource;
using lumo::detail::WholeSource;

struct LineSeen {
    std::string text;
    std::string end;
    bool tooLong;
    std::string spilled;
    bool evaluated;
    long long value;
    int place;
    int overflow;
    std::size_t errorPosition;

    bool operator==(const LineSeen& other) const {
        return text == other.text && end == other.end && tooLong == other.tooLong &&
               spilled == other.spilled && evaluated == other.evaluated && value == other.value &&
               place == other.place && overflow == other.overflow &&
               errorPosition == other.errorPosition;
    }
};

std::vector<LineSeen> ReadLines(lumo::cli::ByteSource& source, std::size_t block,
                                std::size_t limit) {
    lumo::cli::LineReader reader(source, block, limit);
    std::string spilled;
    reader.SetSpill([&](std::string_view bytes) { spilled.append(bytes.data(), bytes.size()); });
    std::vector<LineSeen> lines;
    lumo::cli::Line line;
    while (reader.Next(line)) {
        LineSeen seen{std::string(line.text),
                      std::string(line.end),
                      line.tooLong,
                      spilled,
                      false,
                      0,
                      0,
                      0,
                      0};
        spilled.clear();
        CLumoNumber result;
        lumo::cli::ExpressionError error;
        if (!line.tooLong) {
            seen.evaluated = lumo::cli::EvaluateExpression(line.text, result, error);
            seen.value = result.m_llValue;
            seen.place = result.m_nPlace;
            seen.overflow = result.m_nOverflow;
            seen.errorPosition = seen.evaluated ? 0 : error.position;
            LUMO_FUZZ_CHECK(seen.evaluated || !error.message.empty(),
                            "an error without a message: " + Escape(seen.text));
            LUMO_FUZZ_CHECK(seen.evaluated || error.position == lumo::cli::kNoPosition ||
                                error.position <= line.text.size(),
                            "an error beyond the line: " + Escape(seen.text));
        }
        lines.push_back(seen);
    }
    LUMO_FUZZ_CHECK(!reader.failed(), "a read error from memory");
    return lines;
}

// The lines by their definition: split at '\n'; one '\r' before it, or at the very end, is
// the line end; no line after a final '\n'.
void CheckAgainstSplit(std::string_view text, const std::vector<LineSeen>& lines,
                       std::size_t limit) {
    std::size_t start = 0;
    std::size_t index = 0;
    while (start < text.size()) {
        std::size_t newline = text.find('\n', start);
        const bool hasNewline = newline != std::string_view::npos;
        if (!hasNewline) {
            newline = text.size();
        }
        std::string_view raw = text.substr(start, newline - start);
        LUMO_FUZZ_CHECK(index < lines.size(), "a line is missing: " + Escape(raw));
        const LineSeen& seen = lines[index];
        const bool carriageReturn = !raw.empty() && raw.back() == '\r';
        const std::string_view bare = raw.substr(0, raw.size() - (carriageReturn ? 1 : 0));
        if (bare.size() > limit) {
            LUMO_FUZZ_CHECK(seen.tooLong && seen.text.empty(),
                            "a long line was kept: " + Escape(raw));
            LUMO_FUZZ_CHECK(seen.spilled == raw, "the spill lost bytes of a long line: " +
                                                     Escape(seen.spilled) + " for " + Escape(raw));
            LUMO_FUZZ_CHECK(seen.end == (hasNewline ? "\n" : ""), "line end of a long line");
        } else {
            LUMO_FUZZ_CHECK(!seen.tooLong && seen.text == bare && seen.spilled.empty(),
                            "line " + Escape(seen.text) + " for " + Escape(raw));
            const std::string end =
                std::string(carriageReturn ? "\r" : "") + (hasNewline ? "\n" : "");
            LUMO_FUZZ_CHECK(seen.end == end, "line end " + Escape(seen.end) + " of " + Escape(raw));
        }
        start = newline + 1;
        ++index;
    }
    LUMO_FUZZ_CHECK(index == lines.size(), "a line too many");
}

struct RecordSeen {
    std::string text;
    std::string end;
    bool tooLong;
    std::string spilled;
    std::vector<lumo::cli::CsvField> fields;

    bool operator==(const RecordSeen& other) const {
        if (text != other.text || end != other.end || tooLong != other.tooLong ||
            spilled != other.spilled || fields.size() != other.fields.size()) {
            return false;
        }
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const lumo::cli::CsvField& a = fields[i];
            const lumo::cli::CsvField& b = other.fields[i];
            if (a.begin != b.begin || a.end != b.end || a.quoted != b.quoted ||
                a.fault != b.fault) {
                return false;
            }
        }
        return true;
    }
};

std::vector<RecordSeen> ReadRecords(lumo::cli::ByteSource& source, std::size_t block,
                                    std::size_t limit, char delimiter, std::size_t stopAfter,
                                    bool longWay) {
    lumo::cli::LineReader lines(source, block, limit);
    lumo::cli::CsvRecordReader reader(lines, delimiter);
    reader.StopAfter(stopAfter);
    reader.SplitAllTheLongWay(longWay);
    std::string spilled;
    reader.SetSpill([&](std::string_view bytes) { spilled.append(bytes.data(), bytes.size()); });
    std::vector<RecordSeen> records;
    lumo::cli::CsvRecord record;
    while (reader.Next(record)) {
        records.push_back(RecordSeen{std::string(record.text), std::string(record.end),
                                     record.tooLong, spilled, record.fields});
        spilled.clear();
        std::size_t previousEnd = 0;
        for (const lumo::cli::CsvField& field : record.fields) {
            LUMO_FUZZ_CHECK(field.begin <= field.end && field.end <= record.text.size() &&
                                field.begin >= previousEnd,
                            "field out of place in " + Escape(record.text));
            previousEnd = field.end;
        }
    }
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumo::detail::FuzzInput input(data, size);
    const std::size_t block = 1 + input.Byte() % 32U;
    const std::size_t limit = 1 + input.Byte() % 48U;
    const char delimiters[] = {',', ';', '\t', '|'};
    const std::uint8_t options = input.Byte();
    const char delimiter = delimiters[options % 4U];
    const std::size_t stopAfter = (options >> 2) % 4U;
    const unsigned seed = static_cast<unsigned>(input.Bits(4));
    const std::size_t used = size < 7 ? size : 7;
    const std::string text(reinterpret_cast<const char*>(data) + used, size - used);

    // Lines, whole and in pieces, and with the tool's own block and line limit.
    WholeSource whole(text);
    const std::vector<LineSeen> reference = ReadLines(whole, 1 << 16, limit);
    CheckAgainstSplit(text, reference, limit);
    PieceSource pieces(text, seed);
    LUMO_FUZZ_CHECK(ReadLines(pieces, block, limit) == reference,
                    "lines differ when read in pieces: " + Escape(text));
    WholeSource again(text);
    const std::vector<LineSeen> wide =
        ReadLines(again, lumo::cli::LineReader::kBlockBytes, lumo::cli::LineReader::kMaxLineBytes);
    CheckAgainstSplit(text, wide, lumo::cli::LineReader::kMaxLineBytes);

    // Records: the same in pieces, the same without the shortcut for lines without quotes, and
    // nothing lost: every byte is in a record, its line end or the spill, in order.
    WholeSource wholeCsv(text);
    const std::vector<RecordSeen> records =
        ReadRecords(wholeCsv, 1 << 16, limit, delimiter, stopAfter, false);
    PieceSource piecesCsv(text, seed ^ 0x5A5A5A5AU);
    LUMO_FUZZ_CHECK(ReadRecords(piecesCsv, block, limit, delimiter, stopAfter, true) == records,
                    "records differ when read in pieces the long way: " + Escape(text));
    WholeSource wholeLongWay(text);
    LUMO_FUZZ_CHECK(
        ReadRecords(wholeLongWay, 1 << 16, limit, delimiter, stopAfter, true) == records,
        "records differ without the shortcut: " + Escape(text));
    std::string rebuilt;
    for (const RecordSeen& record : records) {
        rebuilt += record.tooLong ? record.spilled : record.text;
        rebuilt += record.end;
    }
    LUMO_FUZZ_CHECK(rebuilt == text,
                    "records lost bytes: " + Escape(rebuilt) + " for " + Escape(text));
    return 0;
}
