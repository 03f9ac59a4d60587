// Shift_JIS (code page 932) to UTF-8.
//
// Two loops give the same result. The plain one reads one character at a time; it serves
// every platform, short texts and the last bytes of a text. Where SSE2 is available (every
// x86-64 compiler, and this project's x86 builds) long texts go first through one that
// classifies 64 bytes at a time, finds the characters that are not plain ASCII from bit masks
// without a branch per character, and copies the ASCII between them 16 bytes at a time.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "LumoNumberText.h"
#include "text/ShiftJisBytes.h"
#include "text/ShiftJisTable.h"
#include "text/Sse2Bytes.h"
#include "text/Utf8.h"

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// Input bytes converted per step of the output's growth: the output is sized for the worst case
// of the step (3 bytes of UTF-8 per byte) and trimmed after it, so that it never holds more than
// a step's worth of unused space.
constexpr std::size_t kStepBytes = 4096;

// Converts text from byte i on, one character at a time; returns the count of U+FFFD.
std::size_t AppendPlain(std::string_view text, std::size_t i, std::string& out, bool yenReading) {
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t written = out.size();
    std::size_t replaced = 0;
    while (i < size) {
        // Every character that starts before stepEnd writes at most 3 bytes per byte of its
        // own that lies before stepEnd (a pair across stepEnd writes 3 for its lead byte).
        const std::size_t stepEnd = size - i > kStepBytes ? i + kStepBytes : size;
        out.resize(written + 3 * (stepEnd - i));
        char* const start = &out[0];
        char* to = start + written;
        while (i < stepEnd) {
            const unsigned char byte = in[i];
            if (byte < 0x80 && !(yenReading && byte == lumo::detail::kYenByte)) {
                *to++ = static_cast<char>(byte);
                ++i;
            } else if (byte < 0x80) {
                to = lumo::detail::WriteUtf8(U'\u00A5', to);  // the yen mark of NUM_YEN
                ++i;
            } else if (byte >= 0xA1 && byte <= 0xDF) {
                // Half-width katakana.
                to = lumo::detail::WriteUtf8(U'\uFF61' + (byte - 0xA1u), to);
                ++i;
            } else if (lumo::detail::IsShiftJisLeadByte(byte) && i + 1 < size &&
                       lumo::detail::IsShiftJisTrailByte(in[i + 1])) {
                char32_t code = lumo::detail::ShiftJisDoubleByteToUnicode(byte, in[i + 1]);
                if (code == 0) {
                    code = kReplacement;
                    ++replaced;
                }
                to = lumo::detail::WriteUtf8(code, to);
                i += 2;
            } else {
                // 0x80, 0xA0, 0xFD..0xFF, or a lead byte without a trail byte: one byte, and
                // the next is read anew.
                to = lumo::detail::WriteUtf8(kReplacement, to);
                ++replaced;
                ++i;
            }
        }
        written = static_cast<std::size_t>(to - start);
    }
    out.resize(written);
    return replaced;
}

#if defined(LUMONUMBER_TEXT_SSE2)

using lumo::detail::BitsOf;
using lumo::detail::Copy16;
using lumo::detail::InRange;
using lumo::detail::LowestSetBit;

// The UTF-8 form of a character below U+10000 packed for one 32-bit store on a little-endian
// machine (every SSE2 machine is one): its bytes from the lowest up, their count in bits 24 and
// 25. 0 for no character.
constexpr std::uint32_t PackUtf8(char32_t code) {
    if (code == 0) {
        return 0;
    }
    // The bytes WriteUtf8 leaves alone stay 0.
    char bytes[lumo::detail::kMaxUtf8Length] = {};
    const auto length = static_cast<std::uint32_t>(lumo::detail::WriteUtf8(code, bytes) - bytes);
    const auto byte = [&bytes](int k) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k]));
    };
    return length << 24 | byte(0) | byte(1) << 8 | byte(2) << 16;
}

constexpr std::uint32_t kPackedReplacement = PackUtf8(kReplacement);

// The packed forms of the single bytes that are not plain ASCII in a reading: 0x5C (in the
// yen reading), the half-width katakana, and 0 for the bytes that are no character.
struct SingleByteForms {
    std::uint32_t form[256];
};

constexpr SingleByteForms MakeSingleByteForms(bool yenReading) {
    SingleByteForms forms{};
    for (unsigned byte = 0; byte < 0x80; ++byte) {
        forms.form[byte] = 1u << 24 | byte;
    }
    if (yenReading) {
        forms.form[static_cast<unsigned char>(lumo::detail::kYenByte)] = PackUtf8(U'\u00A5');
    }
    for (unsigned byte = 0xA1; byte <= 0xDF; ++byte) {
        forms.form[byte] = PackUtf8(U'\uFF61' + (byte - 0xA1));
    }
    return forms;
}

constexpr SingleByteForms kSingleYen = MakeSingleByteForms(true);
constexpr SingleByteForms kSingleCodePage = MakeSingleByteForms(false);

// The packed forms of the double-byte characters, made once, on first use, from the code points
// of the generated table (64 KiB). They are indexed by the six low bits of the lead byte, which
// tell apart every lead byte (0x81..0x9F -> 1..31, 0xE0..0xFC -> 32..60), and the whole trail
// byte: one load, where the generated table needs the lead's row first.
struct PairForms {
    PairForms() : form{} {
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!lumo::detail::IsShiftJisLeadByte(static_cast<unsigned char>(lead))) {
                continue;
            }
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                form[lead & 0x3F][trail] = PackUtf8(lumo::detail::ShiftJisDoubleByteToUnicode(
                    static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)));
            }
        }
    }
    std::uint32_t form[64][256];
};

const PairForms& Pairs() {
    static const PairForms forms;
    return forms;
}

constexpr std::size_t kChunk = 64;
// A chunk reads up to 16 bytes past its end (the trail byte of its last lead byte, copies of
// ASCII that start near its end).
constexpr std::size_t kReadAhead = 16;
constexpr std::size_t kChunksPerStep = kStepBytes / kChunk;

// Converts whole chunks of 64 bytes from byte i on while 80 bytes are left; returns the count
// of U+FFFD and sets i to the first byte not converted, the start of a character.
template <bool kYenReading>
std::size_t AppendChunks(std::string_view text, std::size_t& i, std::string& out) {
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    const std::uint32_t* single = kYenReading ? kSingleYen.form : kSingleCodePage.form;
    const PairForms& forms = Pairs();
    std::size_t written = out.size();
    std::size_t replaced = 0;
    unsigned skip = 0;  // 1 when the chunk begins with the trail byte of a pair before it
    while (size - i >= kChunk + kReadAhead) {
        std::size_t chunks = (size - i - kReadAhead) / kChunk;
        chunks = chunks < kChunksPerStep ? chunks : kChunksPerStep;
        // 3 bytes per byte, the byte of a pair after the last chunk, and 16 for the copies of
        // ASCII and the 4-byte stores, which may write past what they keep.
        out.resize(written + 3 * (kChunk * chunks + 1) + 16);
        char* const start = &out[0];
        char* to = start + written;
        for (; chunks > 0; --chunks, i += kChunk) {
            const unsigned char* chunk = in + i;
            std::uint64_t lead = 0;
            std::uint64_t trail = 0;
            std::uint64_t special = 0;  // bytes that are not plain ASCII in this reading
            for (int quarter = 0; quarter < 4; ++quarter) {
                const __m128i x =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk + 16 * quarter));
                lead |=
                    BitsOf(_mm_or_si128(InRange(x, 0x81, 0x9F), InRange(x, 0xE0, 0xFC)), quarter);
                trail |=
                    BitsOf(_mm_or_si128(InRange(x, 0x40, 0x7E), InRange(x, 0x80, 0xFC)), quarter);
                __m128i notPlain = x;  // the high bit
                if (kYenReading) {
                    notPlain = _mm_or_si128(
                        notPlain, _mm_cmpeq_epi8(x, _mm_set1_epi8(lumo::detail::kYenByte)));
                }
                special |= BitsOf(notPlain, quarter);
            }
            const std::uint64_t notSkipped = ~static_cast<std::uint64_t>(skip);
            // A lead byte followed by a trail byte may begin a pair; in a run of such bytes
            // the pairs begin at the run's start and every second byte after it.
            const std::uint64_t pairable =
                lead & notSkipped &
                (trail >> 1 |
                 static_cast<std::uint64_t>(lumo::detail::IsShiftJisTrailByte(chunk[kChunk]))
                     << 63);
            const std::uint64_t runStarts = pairable & ~(pairable << 1);
            const std::uint64_t evenBits = 0x5555555555555555u;
            const std::uint64_t runsFromEven = pairable & ~(pairable + (runStarts & evenBits));
            const std::uint64_t pairs =
                (runsFromEven & evenBits) | (pairable & ~runsFromEven & ~evenBits);
            std::uint64_t characters = ~(pairs << 1) & special & notSkipped;

            unsigned done = skip;  // offset of the first byte not yet written
            while (characters != 0) {
                const unsigned at = LowestSetBit(characters);
                characters &= characters - 1;
                const unsigned ascii = at - done;
                Copy16(chunk + done, to);
                for (unsigned copied = 16; copied < ascii; copied += 16) {
                    Copy16(chunk + done + copied, to + copied);
                }
                to += ascii;
                const unsigned isPair = static_cast<unsigned>(pairs >> at) & 1;
                const std::uint32_t pairForm = forms.form[chunk[at] & 0x3F][chunk[at + 1]];
                const std::uint32_t singleForm = single[chunk[at]];
                std::uint32_t form = singleForm ^ ((pairForm ^ singleForm) & (0u - isPair));
                if (form == 0) {
                    form = kPackedReplacement;
                    ++replaced;
                }
                std::memcpy(to, &form, sizeof form);
                to += form >> 24;
                done = at + 1 + isPair;
            }
            for (unsigned copied = done; copied < kChunk; copied += 16) {
                Copy16(chunk + copied, to + (copied - done));
            }
            to += done < kChunk ? kChunk - done : 0;
            skip = done > kChunk ? 1 : 0;
        }
        written = static_cast<std::size_t>(to - start);
    }
    out.resize(written);
    i += skip;
    return replaced;
}

#endif  // LUMONUMBER_TEXT_SSE2

}  // namespace

namespace lumo {

std::size_t AppendShiftJisAsUtf8(std::string_view text, std::string& out, ShiftJisReading reading) {
    const bool yenReading = reading == ShiftJisReading::kRenderedAmount;
    std::size_t i = 0;
    std::size_t replaced = 0;
#if defined(LUMONUMBER_TEXT_SSE2)
    replaced = yenReading ? AppendChunks<true>(text, i, out) : AppendChunks<false>(text, i, out);
#endif
    return replaced + AppendPlain(text, i, out, yenReading);
}

std::size_t AppendShiftJisAsUtf8(std::string_view text, std::string& out) {
    return AppendShiftJisAsUtf8(text, out, ShiftJisReading::kRenderedAmount);
}

std::string ShiftJisToUtf8(std::string_view text, ShiftJisReading reading) {
    std::string out;
    AppendShiftJisAsUtf8(text, out, reading);
    return out;
}

std::string ShiftJisToUtf8(std::string_view text) {
    return ShiftJisToUtf8(text, ShiftJisReading::kRenderedAmount);
}

}  // namespace lumo
