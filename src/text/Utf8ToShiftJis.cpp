// UTF-8 to Shift_JIS (code page 932).
//
// As in ShiftJisToUtf8.cpp, two loops give the same result: a plain one, one character at a
// time, for every platform and for whatever the other leaves; and, with SSE2, one for long
// texts that checks 64 bytes at a time for well-formed UTF-8 with bit masks, converts the
// characters that are not ASCII without a branch per character and copies the ASCII between
// them 16 bytes at a time. It stops at every fault, and before what it does not handle
// (sequences of four bytes, the lead 0xE0, which may begin an overlong form), and leaves the
// rest to the plain loop, which reports the fault.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "LumoNumberText.h"
#include "text/ShiftJisTable.h"
#include "text/Sse2Bytes.h"
#include "text/Utf8.h"

namespace {

// Input bytes converted per step of the output's growth; see ShiftJisToUtf8.cpp.
constexpr std::size_t kStepBytes = 4096;

constexpr std::uint64_t kHighBits = 0x8080808080808080u;

struct Fault {
    lumo::EncodeError error;
    std::size_t position;
};

// Converts text from byte i on, one character at a time, and appends it to out; on a fault,
// cuts out back to its first original bytes.
Fault AppendPlain(std::string_view text, std::size_t i, std::string& out, std::size_t original) {
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t written = out.size();
    auto fail = [&out, original](lumo::EncodeError error, std::size_t position) {
        out.resize(original);
        return Fault{error, position};
    };
    while (i < size) {
        // No character takes more bytes in Shift_JIS than in UTF-8; one that starts before
        // stepEnd may end up to 3 bytes after it.
        const std::size_t stepEnd = size - i > kStepBytes ? i + kStepBytes : size;
        out.resize(written + (stepEnd - i) + 3);
        char* const start = &out[0];
        char* to = start + written;
        while (i < stepEnd) {
            // ASCII is its own code, U+005C included.
            while (stepEnd - i >= 8) {
                std::uint64_t word;
                std::memcpy(&word, in + i, sizeof word);
                if ((word & kHighBits) != 0) {
                    break;
                }
                std::memcpy(to, &word, sizeof word);
                to += 8;
                i += 8;
            }
            while (i < stepEnd && in[i] < 0x80) {
                *to++ = static_cast<char>(in[i++]);
            }
            if (i == stepEnd) {
                break;
            }
            // The shortest form only. A well-formed character of four bytes lies beyond U+FFFF,
            // where the code page has no code.
            const lumo::detail::Utf8Char decoded =
                lumo::detail::DecodeUtf8Sequence(in + i, size - i);
            if (decoded.length == 0) {
                return fail(lumo::EncodeError::kInvalidUtf8, i);
            }
            const unsigned code = lumo::detail::UnicodeToShiftJis(decoded.code);
            if (code == 0) {
                return fail(lumo::EncodeError::kNotInCodePage, i);
            }
            if (code < 0x100) {
                *to++ = static_cast<char>(code);
            } else {
                to[0] = static_cast<char>(code >> 8);
                to[1] = static_cast<char>(code & 0xFF);
                to += 2;
            }
            i += decoded.length;
        }
        written = static_cast<std::size_t>(to - start);
    }
    out.resize(written);
    return Fault{lumo::EncodeError::kNone, 0};
}

#if defined(LUMONUMBER_TEXT_SSE2)

using lumo::detail::BitsOf;
using lumo::detail::Copy16;
using lumo::detail::LowestSetBit;

constexpr std::size_t kChunk = 64;
// A chunk reads up to 16 bytes past its end (the continuation bytes of its last characters,
// copies of ASCII that start near its end).
constexpr std::size_t kReadAhead = 16;
constexpr std::size_t kChunksPerStep = kStepBytes / kChunk;

// The code of every code point below U+10000 in one array of 128 KiB, made on first use from
// the pages of the generated table: one load per character instead of two that wait on each
// other. It holds 0 below U+0080, so that the overlong forms of 0xC0 and 0xC1 find no code.
struct FlatCodes {
    FlatCodes() : code{} {
        for (unsigned codePoint = 0x80; codePoint <= 0xFFFF; ++codePoint) {
            code[codePoint] =
                static_cast<std::uint16_t>(lumo::detail::UnicodeToShiftJis(codePoint));
        }
    }
    std::uint16_t code[0x10000];
};

const FlatCodes& Codes() {
    static const FlatCodes codes;
    return codes;
}

// Where WriteCharacters got to: the end of the output, the offset of the first byte of the
// chunk not yet written, and whether it wrote every character.
struct Written {
    char* to;
    unsigned done;
    bool complete;
};

// Writes the characters that are not ASCII of a chunk that passed the checks of AppendChunks,
// with the ASCII before each, from offset done on. Stops at a character that the code page
// lacks, with done set to its offset.
template <bool kOnlyThreeByte>
Written WriteCharacters(const unsigned char* chunk, std::uint64_t leads, std::uint64_t three,
                        const std::uint16_t* threeByteCodePoints, const std::uint16_t* codes,
                        unsigned done, char* to) {
    std::uint64_t characters = leads;
    while (characters != 0) {
        const unsigned at = LowestSetBit(characters);
        characters &= characters - 1;
        const unsigned ascii = at - done;
        Copy16(chunk + done, to);
        for (unsigned copied = 16; copied < ascii; copied += 16) {
            Copy16(chunk + done + copied, to + copied);
        }
        to += ascii;
        const unsigned isThree = kOnlyThreeByte ? 1 : static_cast<unsigned>(three >> at) & 1;
        std::uint32_t codePoint;
        if (isThree != 0) {
            codePoint = threeByteCodePoints[at];
        } else {
            codePoint = (chunk[at] & 0x1Fu) << 6 | (chunk[at + 1] & 0x3Fu);
        }
        const unsigned code = codes[codePoint];
        if (code == 0) {
            return Written{to, at, false};
        }
        // A double-byte code goes out lead byte first. The branch is taken almost always and
        // keeps the output's place free of the table's latency.
        if (code > 0xFF) {
            const auto stored = static_cast<std::uint16_t>(code << 8 | code >> 8);
            std::memcpy(to, &stored, sizeof stored);
            to += 2;
        } else {
            *to++ = static_cast<char>(code);
        }
        done = at + 2 + isThree;
    }
    return Written{to, done, true};
}

// Converts whole chunks of 64 bytes from byte i on while 80 bytes are left, and stops before a
// chunk or a character that it leaves to the plain loop; sets i to the first byte not
// converted, the start of a character.
void AppendChunks(std::string_view text, std::size_t& i, std::string& out) {
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    const std::uint16_t* const codes = Codes().code;
    std::size_t written = out.size();
    std::uint64_t carried = 0;  // continuation bytes at the chunk's start, of a character before
    bool stopped = false;
    while (!stopped && size - i >= kChunk + kReadAhead) {
        std::size_t chunks = (size - i - kReadAhead) / kChunk;
        chunks = chunks < kChunksPerStep ? chunks : kChunksPerStep;
        // No more bytes than the UTF-8 text; 16 for the copies of ASCII and the 2-byte stores,
        // which may write past what they keep.
        out.resize(written + kChunk * chunks + 16);
        char* const start = &out[0];
        char* to = start + written;
        for (; chunks > 0; --chunks, i += kChunk) {
            const unsigned char* chunk = in + i;
            std::uint64_t high = 0;          // 0x80..0xFF
            std::uint64_t continuation = 0;  // 0x80..0xBF
            std::uint64_t three = 0;         // 0xE0..0xFF (and ASCII until masked)
            alignas(16) std::uint16_t threeByteCodePoints[kChunk];
            __m128i largest = _mm_setzero_si128();
            __m128i e0 = _mm_setzero_si128();
            for (int quarter = 0; quarter < 4; ++quarter) {
                const __m128i x =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk + 16 * quarter));
                high |= BitsOf(x, quarter);
                // For every place of the quarter, the code point of a three-byte character
                // that would begin there.
                const __m128i first = _mm_and_si128(x, _mm_set1_epi8(0x0F));
                const __m128i second = _mm_and_si128(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk + 16 * quarter + 1)),
                    _mm_set1_epi8(0x3F));
                const __m128i third = _mm_and_si128(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk + 16 * quarter + 2)),
                    _mm_set1_epi8(0x3F));
                const __m128i zero = _mm_setzero_si128();
                const __m128i low =
                    _mm_or_si128(_mm_or_si128(_mm_slli_epi16(_mm_unpacklo_epi8(first, zero), 12),
                                              _mm_slli_epi16(_mm_unpacklo_epi8(second, zero), 6)),
                                 _mm_unpacklo_epi8(third, zero));
                const __m128i upper =
                    _mm_or_si128(_mm_or_si128(_mm_slli_epi16(_mm_unpackhi_epi8(first, zero), 12),
                                              _mm_slli_epi16(_mm_unpackhi_epi8(second, zero), 6)),
                                 _mm_unpackhi_epi8(third, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(threeByteCodePoints + 16 * quarter),
                                 low);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(threeByteCodePoints + 16 * quarter + 8),
                                 upper);
                // As signed bytes 0x80..0xBF are -128..-65 and 0xE0..0xFF are -32..-1.
                continuation |=
                    BitsOf(_mm_cmplt_epi8(x, _mm_set1_epi8(static_cast<char>(0xC0))), quarter);
                three |= BitsOf(_mm_cmpgt_epi8(x, _mm_set1_epi8(static_cast<char>(0xDF))), quarter);
                largest = _mm_max_epu8(largest, x);
                e0 = _mm_or_si128(e0, _mm_cmpeq_epi8(x, _mm_set1_epi8(static_cast<char>(0xE0))));
            }
            three &= high;
            // Sequences of four bytes (0xF0..0xF4, and 0xF5..0xFF, never UTF-8) and the lead
            // 0xE0, which may begin an overlong form, are left to the plain loop. The other
            // faults show below: 0xC0 and 0xC1 give a code point under U+0080, a surrogate
            // one in an empty page, and both find no code.
            const __m128i fourOrE0 = _mm_or_si128(
                e0, _mm_cmpeq_epi8(_mm_max_epu8(largest, _mm_set1_epi8(static_cast<char>(0xF0))),
                                   largest));
            // Each lead byte must be followed by exactly its continuation bytes: one after
            // 0xC2..0xDF, two after 0xE1..0xEF.
            // A character at the chunk's end continues in the next one; its bytes there are
            // checked now, before it is written.
            const std::uint64_t leads = high & ~continuation;
            const std::uint64_t expected = carried | leads << 1 | three << 2;
            const std::uint64_t carriedOut = leads >> 63 | (three >> 62 & 1) | (three >> 63) << 1;
            const std::uint64_t following =
                static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk + kChunk - 14)),
                    _mm_set1_epi8(static_cast<char>(0xC0)))))) >>
                14;  // bits 0 and 1: the bytes at 64 and 65 are continuation bytes
            unsigned done = carried == 0 ? 0 : carried == 1 ? 1 : 2;
            const std::uint64_t faults =
                static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(fourOrE0))) |
                (expected ^ continuation) | (carriedOut & ~following);
            if (faults != 0) {
                i += done;
                stopped = true;
                break;
            }
            carried = carriedOut;

            const Written result =
                (leads & ~three) == 0
                    ? WriteCharacters<true>(chunk, leads, three, threeByteCodePoints, codes, done,
                                            to)
                    : WriteCharacters<false>(chunk, leads, three, threeByteCodePoints, codes, done,
                                             to);
            to = result.to;
            done = result.done;
            if (!result.complete) {
                i += done;
                stopped = true;
            }
            if (stopped) {
                break;
            }
            for (unsigned copied = done; copied < kChunk; copied += 16) {
                Copy16(chunk + copied, to + (copied - done));
            }
            to += done < kChunk ? kChunk - done : 0;
        }
        written = static_cast<std::size_t>(to - start);
    }
    out.resize(written);
    if (!stopped) {
        i += carried == 0 ? 0 : carried == 1 ? 1 : 2;
    }
}

#endif  // LUMONUMBER_TEXT_SSE2

// Converts text and appends it to out; on a fault, out is left as it was.
Fault AppendEncoded(std::string_view text, std::string& out) {
    const std::size_t original = out.size();
    std::size_t i = 0;
#if defined(LUMONUMBER_TEXT_SSE2)
    AppendChunks(text, i, out);
#endif
    return AppendPlain(text, i, out, original);
}

}  // namespace

namespace lumo {

std::size_t AppendUtf8AsShiftJis(std::string_view text, std::string& out) {
    const Fault fault = AppendEncoded(text, out);
    return fault.error == EncodeError::kNone ? std::string::npos : fault.position;
}

EncodeResult Utf8ToShiftJis(std::string_view text) {
    EncodeResult result;
    const Fault fault = AppendEncoded(text, result.text);
    result.error = fault.error;
    result.position = fault.position;
    return result;
}

const char* EncodeErrorText(EncodeError error) {
    switch (error) {
        case EncodeError::kNone:
            return "";
        case EncodeError::kInvalidUtf8:
            return "invalid UTF-8";
        case EncodeError::kNotInCodePage:
            return "character not in Shift_JIS";
    }
    return "";
}

}  // namespace lumo
