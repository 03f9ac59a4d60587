// A total of lumonum sum: exact, in the cheapest form that gives the same record as adding
// its values one by one with CLumoNumber's operator+.
#ifndef LUMONUMBER_TOOLS_SUMTOTAL_H
#define LUMONUMBER_TOOLS_SUMTOTAL_H

#include <cstddef>

#include "DigitColumns.h"
#include "LumoNumber.h"
#include "LumoNumberExact.h"
#include "PlainTotal.h"

namespace lumo {
namespace cli {

// A total, and the first line whose value its alignment cut. Texts of plain decimals from the
// block go into digit columns, values into a plain 64-bit sum while they stay in its range,
// and every value from the first one beyond it through operator+: the total is the same every
// way, the first two far quicker.
class Total {
public:
    // Adds a value that ParseStrict or ParseFormatted read on the given line.
    void Add(const CLumoNumber& value, unsigned long long line) {
        FlushColumns();
        if (plainOnly_ && value.m_nOverflow == 0 && plain_.Add(value.m_llValue, value.m_nPlace)) {
            return;
        }
        AddNumber(value, line);
    }
    // Adds the record (value, places) of a plain decimal (see ReadPlainDecimal).
    void AddPlain(long long value, int places, unsigned long long line) {
        FlushColumns();
        if (plainOnly_ && plain_.Add(value, places)) {
            return;
        }
        CLumoNumber number;
        number.m_llValue = value;
        number.m_nPlace = places;
        number.m_nOverflow = 0;
        AddNumber(number, line);
    }
    // Adds the text of a field in a block, [readable, readableEnd), when it is a plain decimal
    // (see ReadPlainDecimal); false, nothing added, when it is not.
    bool AddPlainText(const char* text, std::size_t size, const char* readable,
                      const char* readableEnd, unsigned long long line) {
        return AddPlainTexts(&text, &size, 1, readable, readableEnd, line) == 1;
    }
    // AddPlainText for texts[0..count) (sizes in sizes), the first read on firstLine and each
    // on the next: returns how many, from the first, were plain decimals and were added.
    std::size_t AddPlainTexts(const char* const* texts, const std::size_t* sizes, std::size_t count,
                              const char* readable, const char* readableEnd,
                              unsigned long long firstLine) {
        std::size_t done = 0;
        while (done < count) {
            if (plainOnly_) {
                done += columns_.AddMany(texts + done, sizes + done, count - done, readable,
                                         readableEnd, plain_);
                if (done == count) {
                    break;
                }
            }
            // One the columns did not take: read alone, into the plain sum or operator+.
            long long value = 0;
            int places = 0;
            if (!ReadPlainDecimal(texts[done], sizes[done], value, places)) {
                break;
            }
            AddPlain(value, places, firstLine + done);
            ++done;
        }
        return done;
    }
    CLumoNumber Sum() {
        FlushColumns();
        return plainOnly_ ? plain_.Number() : sum_;
    }
    unsigned long long cutAt() const { return cutAt_; }

private:
    void FlushColumns() {
        if (plainOnly_) {
            columns_.Flush(plain_);
        }
    }
    void AddNumber(const CLumoNumber& value, unsigned long long line) {
        if (plainOnly_) {
            sum_ = plain_.Number();
            plainOnly_ = false;
        }
        if (cutAt_ == 0 && AlignmentCutsDigits(sum_, value)) {
            cutAt_ = line;
        }
        sum_ = sum_ + value;
    }

    DigitColumns columns_;
    PlainTotal plain_;
    bool plainOnly_ = true;  // false once sum_ holds the total
    CLumoNumber sum_{0};
    unsigned long long cutAt_ = 0;
};

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_SUMTOTAL_H
