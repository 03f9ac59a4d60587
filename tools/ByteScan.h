// What the byte scanners of lumonum share: whether SSE2 compares 16 bytes at a time here, and
// the lowest set bit of the masks that its comparisons give.
#ifndef LUMONUMBER_TOOLS_BYTESCAN_H
#define LUMONUMBER_TOOLS_BYTESCAN_H

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define LUMONUM_SSE2 1
#else
#define LUMONUM_SSE2 0
#endif
#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

namespace lumo {
namespace cli {

// The index of the lowest set bit of a mask that is not 0.
inline unsigned LowestSetBit(unsigned mask) {
#if defined(__GNUC__) || defined(__clang__)
    return static_cast<unsigned>(__builtin_ctz(mask));
#elif defined(_MSC_VER)
    unsigned long index = 0;
    _BitScanForward(&index, mask);
    return static_cast<unsigned>(index);
#else
    unsigned index = 0;
    for (; (mask & 1U) == 0; mask >>= 1) {
        ++index;
    }
    return index;
#endif
}

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_BYTESCAN_H
