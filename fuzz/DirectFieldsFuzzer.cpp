// Fuzz target: lumonum sum's direct path. The lines that DirectFieldScanner takes from the line
// reader's block, mixed with the records that RecordStream reads for the rest, must be the
// records that RecordStream alone reads, with the same line numbers and field texts; the plain
// decimals read there must be what ParseStrict reads; and PlainTotal, for as long as it takes
// them, and sum's Total, digit columns and all, must hold what adding the same values one by
// one with operator+ gives, and the same first line of a cut.
//
// Input: a byte of block size, a byte of line limit, a byte of options (--csv, the delimiter),
// a byte that the take refuses when a text starts with it, a seed for the sizes of the reads (odd:
// whole blocks), a count byte and that many field numbers (1 to 8), then the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DirectFields.h"
#include "FuzzSupport.h"
#include "LineReader.h"
#include "LumoNumberExact.h"
#include "LumoNumberText.h"
#include "MemorySources.h"
#include "Options.h"
#include "PlainTotal.h"
#include "Records.h"
#include "SumTotal.h"

namespace {

using lumo::detail::Escape;

struct Seen {
    bool direct = false;
    unsigned long long line = 0;
    std::string text;  // RecordStream's only
    std::string end;
    bool tooLong = false;
    std::size_t invalidAt = std::string_view::npos;
    bool csvFault = false;
    std::vector<std::string> fields;  // all of RecordStream's; the wanted ones when direct
};

Seen FromRecord(const lumo::cli::InputRecord& record, unsigned long long lineOffset) {
    Seen seen;
    seen.line = record.line + lineOffset;
    seen.text.assign(record.text);
    seen.end.assign(record.end);
    seen.tooLong = record.tooLong;
    seen.invalidAt = record.invalidAt;
    seen.csvFault = record.csvFault;
    for (const std::string_view field : record.fields) {
        seen.fields.emplace_back(field);
    }
    return seen;
}

// The values of the direct texts in order: added one by one with operator+, which is what
// sum must give; in a PlainTotal while it takes them; and in the Total that sum keeps, through
// its digit columns wherever they take a text.
class TotalCheck {
public:
    void Add(std::string_view text, std::string_view block, unsigned long long line) {
        const lumo::ParseResult strict = lumo::ParseStrict(text);
        long long value = 0;
        int places = 0;
        const bool plain = lumo::cli::ReadPlainDecimal(text.data(), text.size(), value, places);
        if (plain) {
            LUMO_FUZZ_CHECK(
                strict.ok() && strict.value.m_llValue == value && strict.value.m_nPlace == places &&
                    strict.value.m_nOverflow == 0,
                ("plain read of " + Escape(text) + " differs from ParseStrict").c_str());
        }
        if (!strict.ok()) {
            return;
        }
        if (cutAt_ == 0 && lumo::AlignmentCutsDigits(chain_, strict.value)) {
            cutAt_ = line;
        }
        chain_ = chain_ + strict.value;
        if (!total_.AddPlainText(text.data(), text.size(), block.data(),
                                 block.data() + block.size(), line)) {
            LUMO_FUZZ_CHECK(!plain, ("Total refused the plain " + Escape(text)).c_str());
            total_.Add(strict.value, line);
        }
        if (!plainTaking_ || !plain || !plain_.Add(value, places)) {
            plainTaking_ = false;
            return;
        }
        const CLumoNumber sum = plain_.Number();
        LUMO_FUZZ_CHECK(cutAt_ == 0 && Same(sum, chain_),
                        ("plain total differs from operator+ after " + Escape(text)).c_str());
    }

    void CheckTotal() {
        const CLumoNumber sum = total_.Sum();
        LUMO_FUZZ_CHECK(Same(sum, chain_) && total_.cutAt() == cutAt_,
                        "sum's total differs from operator+ value by value");
    }

private:
    static bool Same(const CLumoNumber& a, const CLumoNumber& b) {
        return a.m_llValue == b.m_llValue && a.m_nPlace == b.m_nPlace &&
               a.m_nOverflow == b.m_nOverflow;
    }

    CLumoNumber chain_{0};
    unsigned long long cutAt_ = 0;
    lumo::cli::PlainTotal plain_;
    bool plainTaking_ = true;
    lumo::cli::Total total_;
};

// How a walk reads the text.
struct Reads {
    unsigned seed = 0;
    bool whole = false;
    std::size_t blockBytes = 1;
    std::size_t maxLineBytes = 1;
};

// One walk over the text: its source, line reader and record stream.
struct Walk {
    Walk(std::string_view text, const Reads& reads, const lumo::cli::InputOptions& input,
         std::size_t last)
        : pieces(text, reads.seed),
          whole(text),
          reader(reads.whole ? static_cast<lumo::cli::ByteSource&>(whole) : pieces,
                 reads.blockBytes, reads.maxLineBytes),
          records(reader, input) {
        records.StopAfter(last);
    }

    lumo::detail::PieceSource pieces;
    lumo::detail::WholeSource whole;
    lumo::cli::LineReader reader;
    lumo::cli::RecordStream records;
};

// The records of a walk that mixes the direct path in must be RecordStream's alone.
void CompareWalks(const std::vector<Seen>& mixed, const std::vector<Seen>& expected,
                  const std::vector<std::size_t>& wanted, std::size_t last) {
    LUMO_FUZZ_CHECK(mixed.size() == expected.size(), "the direct path gives another record count");
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        const Seen& got = mixed[i];
        const Seen& want = expected[i];
        const std::string where = " at record " + std::to_string(i + 1);
        LUMO_FUZZ_CHECK(got.line == want.line, ("line number differs" + where).c_str());
        if (!got.direct) {
            LUMO_FUZZ_CHECK(got.text == want.text && got.end == want.end &&
                                got.tooLong == want.tooLong && got.invalidAt == want.invalidAt &&
                                got.csvFault == want.csvFault && got.fields == want.fields,
                            ("record read after the direct path differs" + where).c_str());
            continue;
        }
        LUMO_FUZZ_CHECK(!want.tooLong && want.invalidAt == std::string_view::npos &&
                            !want.csvFault && want.fields.size() >= last,
                        ("the direct path took a line that needs RecordStream" + where).c_str());
        for (std::size_t k = 0; k < wanted.size(); ++k) {
            LUMO_FUZZ_CHECK(
                got.fields[k] == want.fields[wanted[k] - 1],
                ("direct field " + std::to_string(wanted[k]) + " is " + Escape(got.fields[k]) +
                 ", RecordStream's " + Escape(want.fields[wanted[k] - 1]) + where)
                    .c_str());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6) {
        return 0;
    }
    Reads reads;
    // Small blocks split lines often; larger ones give the digit columns room around a field.
    reads.blockBytes = data[0] < 128 ? 1 + data[0] % 64 : 64 + 8 * (data[0] - 128U);
    reads.maxLineBytes = 1 + data[1] % 48;
    static const char kDelimiters[] = {',', '\t', '|', ';'};
    lumo::cli::InputOptions input;
    input.csv = (data[2] & 1U) != 0;
    input.delimiter = kDelimiters[(data[2] >> 1) % 4];
    const char refuse = static_cast<char>(data[3]);
    reads.seed = data[4];
    // Reads of whole blocks, as from a file, fill the block; pieces, as from a pipe, split lines.
    reads.whole = (reads.seed & 1U) != 0;
    const std::size_t count = 1 + data[5] % 3;
    if (size < 6 + count) {
        return 0;
    }
    std::vector<std::size_t> wanted;
    std::size_t last = 0;
    for (std::size_t k = 0; k < count; ++k) {
        wanted.push_back(1 + data[6 + k] % 8);
        last = wanted.back() > last ? wanted.back() : last;
    }
    const std::string_view text(reinterpret_cast<const char*>(data + 6 + count), size - 6 - count);

    // RecordStream alone.
    std::vector<Seen> expected;
    {
        Walk walk(text, reads, input, last);
        lumo::cli::InputRecord record;
        while (walk.records.Next(record)) {
            expected.push_back(FromRecord(record, 0));
        }
    }

    // The scanner first at every turn, RecordStream for what it leaves.
    std::vector<Seen> mixed;
    TotalCheck totals;
    {
        Walk walk(text, reads, input, last);
        lumo::cli::LineReader& reader = walk.reader;
        lumo::cli::RecordStream& records = walk.records;
        lumo::cli::DirectFieldScanner scanner(wanted, input.delimiter, input.csv);
        unsigned long long direct = 0;
        std::string_view block;  // the reader's block during a Scan
        const auto take = [&](const std::vector<std::string_view>& texts) {
            if (!texts[0].empty() && texts[0][0] == refuse) {
                return false;
            }
            Seen seen;
            seen.direct = true;
            seen.line = records.linesRead() + direct + 1;
            for (const std::string_view field : texts) {
                seen.fields.emplace_back(field);
                totals.Add(field, block, seen.line);
            }
            mixed.push_back(std::move(seen));
            ++direct;
            return true;
        };
        lumo::cli::InputRecord record;
        for (;;) {
            block = reader.Buffered();
            scanner.Scan(reader, take);
            if (!records.Next(record)) {
                break;
            }
            mixed.push_back(FromRecord(record, direct));
        }
        totals.CheckTotal();
    }

    CompareWalks(mixed, expected, wanted, last);

    // With one field, the runs of lines that sum takes at once, into its Total.
    if (wanted.size() == 1) {
        std::vector<Seen> batched;
        lumo::cli::Total total;
        CLumoNumber chain{0};
        unsigned long long cutAt = 0;
        Walk walk(text, reads, input, last);
        lumo::cli::RecordStream& records = walk.records;
        lumo::cli::DirectFieldScanner scanner(wanted, input.delimiter, input.csv);
        unsigned long long direct = 0;
        std::string_view block;
        const auto takeMany = [&](const char* const* texts, const std::size_t* sizes,
                                  std::size_t runLength) {
            std::size_t offered = 0;
            while (offered < runLength && !(sizes[offered] > 0 && texts[offered][0] == refuse)) {
                ++offered;
            }
            const unsigned long long firstLine = records.linesRead() + direct + 1;
            const std::size_t took = total.AddPlainTexts(texts, sizes, offered, block.data(),
                                                         block.data() + block.size(), firstLine);
            for (std::size_t k = 0; k < took; ++k) {
                const std::string_view field(texts[k], sizes[k]);
                const lumo::ParseResult strict = lumo::ParseStrict(field);
                LUMO_FUZZ_CHECK(strict.ok(),
                                ("Total took " + Escape(field) + ", no number").c_str());
                if (cutAt == 0 && lumo::AlignmentCutsDigits(chain, strict.value)) {
                    cutAt = firstLine + k;
                }
                chain = chain + strict.value;
                Seen seen;
                seen.direct = true;
                seen.line = firstLine + k;
                seen.fields.emplace_back(field);
                batched.push_back(std::move(seen));
            }
            direct += took;
            return took;
        };
        lumo::cli::InputRecord record;
        for (;;) {
            block = walk.reader.Buffered();
            scanner.ScanBatches(walk.reader, takeMany);
            if (!records.Next(record)) {
                break;
            }
            batched.push_back(FromRecord(record, direct));
        }
        CompareWalks(batched, expected, wanted, last);
        const CLumoNumber sum = total.Sum();
        LUMO_FUZZ_CHECK(sum.m_llValue == chain.m_llValue && sum.m_nPlace == chain.m_nPlace &&
                            sum.m_nOverflow == chain.m_nOverflow && total.cutAt() == cutAt,
                        "the total of the runs differs from operator+ value by value");
    }
    return 0;
}
