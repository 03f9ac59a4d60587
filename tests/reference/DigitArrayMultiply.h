// Decimal long multiplication on digit arrays: the path of products whose operands have more
// than 18 digits together. Its results define those products; each step is a function of
// its own so that a faster computation can be held against it.
//
// A digit array holds one decimal digit per cell, cell 0 the most significant. An operand
// of k digits sits in cells 1..k (units digit in cell k) with cell 0 left at 0.
#ifndef LUMONUMBER_TESTS_REFERENCE_DIGITARRAYMULTIPLY_H
#define LUMONUMBER_TESTS_REFERENCE_DIGITARRAYMULTIPLY_H

#include <array>
#include <cassert>

namespace lumo {
namespace detail {

// Two 18-digit operands fill 37 cells with their shifts; one more takes two of 19 digits.
constexpr int kDigitCells = 38;
using DigitCells = std::array<unsigned char, kDigitCells>;

// Writes the `digits` decimal digits of magnitude into cells 1..digits; all others are 0.
inline void WriteDigitCells(unsigned long long magnitude, int digits, DigitCells& cells) {
    assert(digits >= 1 && digits < kDigitCells);
    cells.fill(0);
    for (int i = digits; i >= 1; --i) {
        cells[static_cast<unsigned>(i)] = static_cast<unsigned char>(magnitude % 10);
        magnitude /= 10;
    }
}

// Adds addend into product over the cells position, position - 1, ..., 0. A cell above 9
// gives 10 back and carries 1 into the next more significant cell before that cell gets
// its own addition.
inline void AddDigitCells(DigitCells& product, const DigitCells& addend, int position) {
    assert(position >= 0 && position < kDigitCells);
    for (int i = position; i >= 0; --i) {
        const unsigned cell = static_cast<unsigned>(i);
        unsigned sum = static_cast<unsigned>(product[cell]) + addend[cell];
        if (sum > 9) {
            // The partial products never need more cells than the full product.
            assert(i > 0);
            sum -= 10;
            product[cell - 1] = static_cast<unsigned char>(product[cell - 1] + 1);
        }
        product[cell] = static_cast<unsigned char>(sum);
    }
}

// Moves every digit one cell toward the units end; cell 0 becomes 0.
inline void ShiftDigitCells(DigitCells& cells) {
    for (unsigned i = kDigitCells - 1; i > 0; --i) {
        cells[i] = cells[i - 1];
    }
    cells[0] = 0;
}

// |a| * |b| for magnitudes of ka and kb digits, the multiplier read leading digit first:
// product cells 0..ka+kb-1 hold the product, its units digit in cell ka + kb - 1.
inline void MultiplyDigitCells(unsigned long long a, int ka, unsigned long long b, int kb,
                               DigitCells& product) {
    assert(ka + kb <= kDigitCells);
    DigitCells multiplicand;
    DigitCells multiplier;
    WriteDigitCells(a, ka, multiplicand);
    WriteDigitCells(b, kb, multiplier);
    product.fill(0);
    int position = ka;
    for (int j = 1; j <= kb; ++j) {
        for (unsigned char d = multiplier[static_cast<unsigned>(j)]; d > 0; --d) {
            AddDigitCells(product, multiplicand, position);
        }
        ShiftDigitCells(multiplicand);
        ++position;
    }
}

// Cells 1..18 read as one decimal integer: cells 1..9 times 10^9 plus cells 10..18.
inline unsigned long long ReadLeadingDigitCells(const DigitCells& cells) {
    unsigned long long high = 0;
    unsigned long long low = 0;
    for (unsigned i = 1; i <= 9; ++i) {
        high = high * 10 + cells[i];
    }
    for (unsigned i = 10; i <= 18; ++i) {
        low = low * 10 + cells[i];
    }
    return high * 1000000000ULL + low;
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_TESTS_REFERENCE_DIGITARRAYMULTIPLY_H
