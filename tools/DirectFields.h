// The common lines of lumonum sum, split straight from the line reader's block: one pass over
// each line, 16 bytes at a time, for its end and its wanted fields, without a record or a copy.
#ifndef LUMONUMBER_TOOLS_DIRECTFIELDS_H
#define LUMONUMBER_TOOLS_DIRECTFIELDS_H

#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "LineReader.h"
#include "LineText.h"
#include "text/Sse2Bytes.h"

namespace lumo {
namespace cli {

// Takes from a LineReader's block the lines that need none of RecordStream's care, and gives
// their wanted fields. A line is taken when it lies whole in the block (its '\n' there), is
// not empty, stays within the reader's line limit, is valid UTF-8 (checked only when it has a
// byte from 0x80 up; no byte of a multibyte character is an ASCII delimiter), holds no '"'
// with --csv (so its CSV fields are the texts between the delimiters) and has every wanted
// field. Such a line splits the same way RecordStream splits it, in UTF-8 input: its fields
// are the bytes between delimiters, and a '\r' before the '\n' belongs to the line end. Every
// other line is left unread, for RecordStream.
class DirectFieldScanner {
public:
    // wanted: the field numbers (from 1) whose texts take receives, in that order; a number
    // may come twice. delimiter is neither '\n', '\r' nor '"'.
    DirectFieldScanner(std::vector<std::size_t> wanted, char delimiter, bool csv)
        : wanted_(std::move(wanted)), delimiter_(delimiter), csv_(csv) {
        for (const std::size_t field : wanted_) {
            last_ = field > last_ ? field : last_;
        }
        byField_.resize(last_);
        texts_.resize(wanted_.size());
    }

    // Goes through the lines at the start of reader's block: for each line it can take, calls
    // take(texts), texts holding the wanted fields' texts in the order of wanted (views into
    // the block, valid during the call, each followed there by its delimiter or line end). Stops
    // before the first line it cannot take, or whose take returned false: that line and the rest
    // stay for reader.Next. Returns the lines taken, which the reader then skips.
    template <typename Take>
    unsigned long long Scan(LineReader& reader, Take&& take) {
        const std::string_view block = reader.Buffered();
        const char* const begin = block.data();
        const char* const end = begin + block.size();
        const std::size_t maxLine = reader.maxLineBytes();
        const char* line = begin;
        unsigned long long taken = 0;
        const char* next = nullptr;
        while (line < end && SplitLine(line, end, maxLine, next) && take(texts_)) {
            ++taken;
            line = next;
        }
        reader.Skip(static_cast<std::size_t>(line - begin));
        return taken;
    }

    // For one wanted field: as Scan, but take gets the texts of up to kBatch lines at once,
    // take(texts, sizes, count), and returns how many of them, from the first, it took; the
    // scan stops before the first one it did not take. A run of texts lets the taker keep its
    // sums in registers.
    template <typename TakeMany>
    unsigned long long ScanBatches(LineReader& reader, TakeMany&& take) {
        const std::string_view block = reader.Buffered();
        const char* const begin = block.data();
        const char* const end = begin + block.size();
        const std::size_t maxLine = reader.maxLineBytes();
        const char* line = begin;
        unsigned long long taken = 0;
        const char* texts[kBatch];
        std::size_t sizes[kBatch];
        const char* nexts[kBatch];
        for (;;) {
            std::size_t count = 0;
            const char* at = line;
            const char* next = nullptr;
            while (count < kBatch && at < end && SplitLine(at, end, maxLine, next)) {
                texts[count] = texts_[0].data();
                sizes[count] = texts_[0].size();
                nexts[count] = next;
                ++count;
                at = next;
            }
            const std::size_t took = count == 0 ? 0 : take(texts, sizes, count);
            if (took > 0) {
                line = nexts[took - 1];
                taken += took;
            }
            if (took < kBatch) {
                break;  // one not taken, or none left that can be
            }
        }
        reader.Skip(static_cast<std::size_t>(line - begin));
        return taken;
    }

private:
    static constexpr std::size_t kBatch = 128;

    // The wanted fields of the line at [line, end) into texts_, and next after its '\n'; false
    // when the line cannot be taken.
    bool SplitLine(const char* line, const char* end, std::size_t maxLine, const char*& next) {
#if defined(LUMONUMBER_TEXT_SSE2)
        if (end - line >= 16) {
            return SplitLineSse2(line, end, maxLine, next);
        }
#endif
        return SplitLineBytes(line, end, maxLine, next);
    }

    // A byte at a time, for the last bytes of a block and where SSE2 is not there.
    bool SplitLineBytes(const char* line, const char* end, std::size_t maxLine, const char*& next) {
        const auto* newline =
            static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
        if (newline == nullptr) {
            return false;
        }
        const char* const textEnd = TextEnd(line, newline);
        const char* start = line;
        std::size_t found = 0;
        bool beyondAscii = false;
        for (const char* p = line; p < textEnd; ++p) {
            const auto byte = static_cast<unsigned char>(*p);
            if (csv_ && byte == '"') {
                return false;
            }
            beyondAscii = beyondAscii || byte >= 0x80;
            if (byte == static_cast<unsigned char>(delimiter_) && found < last_) {
                byField_[found++] = std::string_view(start, static_cast<std::size_t>(p - start));
                start = p + 1;
            }
        }
        next = newline + 1;
        return Finish(line, start, textEnd, found, maxLine, beyondAscii);
    }

#if defined(LUMONUMBER_TEXT_SSE2)
    // 16 bytes at a time: the masks of one comparison each give the line's end, its
    // delimiters and any byte that stops the line, without a branch per byte. Falls back to
    // SplitLineBytes where fewer than 16 bytes are left before the end of the block.
    bool SplitLineSse2(const char* line, const char* end, std::size_t maxLine, const char*& next) {
        const __m128i newlines = _mm_set1_epi8('\n');
        const __m128i delimiters = _mm_set1_epi8(delimiter_);
        const __m128i quotes = _mm_set1_epi8(csv_ ? '"' : '\n');
        unsigned beyondAscii = 0;
        // Locals: a store through a char view would otherwise reload every member.
        std::string_view* const fields = byField_.data();
        const std::size_t last = last_;
        const char* start = line;
        std::size_t found = 0;
        for (const char* chunkAt = line;; chunkAt += 16) {
            if (end - chunkAt < 16) {
                return SplitLineBytes(line, end, maxLine, next);
            }
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunkAt));
            const auto lineEnds =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, newlines)));
            // The bytes before the first '\n' of the chunk, or all 16.
            const unsigned inLine = (lineEnds & (0U - lineEnds)) - 1U;
            const auto stops =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, quotes)));
            if ((stops & inLine & 0xFFFFU) != 0) {
                return false;
            }
            beyondAscii |= static_cast<unsigned>(_mm_movemask_epi8(chunk)) & inLine;
            if (found < last) {
                unsigned delimiterBits =
                    static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, delimiters))) &
                    inLine;
                while (delimiterBits != 0 && found < last) {
                    const char* const at = chunkAt + lumo::detail::LowestSetBit(delimiterBits);
                    delimiterBits &= delimiterBits - 1;
                    fields[found++] = std::string_view(start, static_cast<std::size_t>(at - start));
                    start = at + 1;
                }
            }
            if (lineEnds != 0) {
                const char* const newline = chunkAt + lumo::detail::LowestSetBit(lineEnds);
                next = newline + 1;
                return Finish(line, start, TextEnd(line, newline), found, maxLine,
                              (beyondAscii & 0xFFFFU) != 0);
            }
        }
    }

#endif

    // The text of a line ends before its '\n', and before a '\r' there.
    static const char* TextEnd(const char* line, const char* newline) {
        return newline > line && newline[-1] == '\r' ? newline - 1 : newline;
    }

    // After the delimiters: the field that the line end closes, the limit, and texts_.
    bool Finish(const char* line, const char* start, const char* textEnd, std::size_t found,
                std::size_t maxLine, bool beyondAscii) {
        // An empty line has no field at all in CSV and one empty field otherwise: it is left
        // to RecordStream, as a line too long is, and one that is not UTF-8, which it reports.
        const auto size = static_cast<std::size_t>(textEnd - line);
        if (size == 0 || size > maxLine ||
            (beyondAscii && FirstInvalidByte(std::string_view(line, size), TextEncoding::kUtf8) !=
                                std::string_view::npos)) {
            return false;
        }
        if (found < last_) {
            // A '\r' before the '\n' is no part of the last field.
            byField_[found++] = std::string_view(start, static_cast<std::size_t>(textEnd - start));
            if (found < last_) {
                return false;  // fewer fields than wanted
            }
        }
        const std::size_t* const wanted = wanted_.data();
        const std::string_view* const fields = byField_.data();
        std::string_view* const texts = texts_.data();
        for (std::size_t k = 0, count = wanted_.size(); k < count; ++k) {
            texts[k] = fields[wanted[k] - 1];
        }
        return true;
    }

    std::vector<std::size_t> wanted_;
    char delimiter_;
    bool csv_;
    std::size_t last_ = 0;
    std::vector<std::string_view> byField_;
    std::vector<std::string_view> texts_;
};

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_DIRECTFIELDS_H
