// The SSE2 steps that the fast conversion loops (ShiftJisToUtf8.cpp, Utf8ToShiftJis.cpp) and
// lumonum's line scanners (tools/, through lumonumber_internal_headers) share: byte classes of
// 16 bytes as bit masks, the lowest set bit, 16-byte copies. Defines LUMONUMBER_TEXT_SSE2 where
// the target has SSE2; elsewhere it declares nothing and the plain loops run alone.
#ifndef LUMONUMBER_SRC_TEXT_SSE2BYTES_H
#define LUMONUMBER_SRC_TEXT_SSE2BYTES_H

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif
#define LUMONUMBER_TEXT_SSE2 1
#endif

#if defined(LUMONUMBER_TEXT_SSE2)

#include <cstdint>

namespace lumo {
namespace detail {

// The bytes of x from low to high (as unsigned) -> a byte 0xFF where low <= byte <= high.
inline __m128i InRange(__m128i x, int low, int high) {
    const __m128i shifted = _mm_sub_epi8(x, _mm_set1_epi8(static_cast<char>(low - 128)));
    return _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(high - low + 1 - 128)));
}

inline std::uint64_t BitsOf(__m128i flags, int quarter) {
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(flags)))
           << (16 * quarter);
}

// The index of the lowest set bit of a mask that is not 0.
inline unsigned LowestSetBit(std::uint64_t mask) {
#if defined(__GNUC__) || defined(__clang__)
    return static_cast<unsigned>(__builtin_ctzll(mask));
#elif defined(_M_X64)
    unsigned long index = 0;
    _BitScanForward64(&index, mask);
    return static_cast<unsigned>(index);
#else
    unsigned long index = 0;
    if (_BitScanForward(&index, static_cast<unsigned long>(mask))) {
        return static_cast<unsigned>(index);
    }
    _BitScanForward(&index, static_cast<unsigned long>(mask >> 32));
    return static_cast<unsigned>(index) + 32;
#endif
}

inline void Copy16(const unsigned char* from, char* to) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_TEXT_SSE2

#endif  // LUMONUMBER_SRC_TEXT_SSE2BYTES_H
