// GetString: the route through the renderers (Renderers.h), run on a copy of the record, into
// a string or into a caller's buffer.
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/LumoInternal.h"
#include "core/NoInline.h"
#include "format/Renderers.h"
#include "round/PlainRound.h"
#include "text/ShiftJisBytes.h"

namespace {

using lumo::detail::DirectText;
using lumo::detail::ShortText;

short NoneBelowMinusOne(short width) {
    return width < -1 ? static_cast<short>(-1) : width;
}

// The record as the renderers past the short one see it, with GetString's own clamping of
// the widths.
struct RenderInput {
    CLumoNumber work;
    short fieldWidth;
    short integerWidth;
    short decimalWidth;
};

RenderInput PrepareForRendering(const CLumoNumber& number, short flags, short fieldWidth,
                                short integerWidth, short decimalWidth, short integerPos) {
    // Rounding and NUM_ABS act on a copy, so the record is never written and concurrent calls
    // on one record are safe.
    RenderInput input{number, NoneBelowMinusOne(fieldWidth), NoneBelowMinusOne(integerWidth),
                      NoneBelowMinusOne(decimalWidth)};
    if (integerPos < 0) {
        integerPos = 0;
    }
    CLumoNumber& work = input.work;
    // -2^63 has no positive counterpart; it keeps its sign, which is harmless because rounding
    // is symmetric about zero and NUM_ABS drops the '-' of the text.
    if ((flags & NUM_ABS) != 0 && work.m_llValue < 0 && work.m_llValue != LLONG_MIN) {
        work.m_llValue = -work.m_llValue;
    }
    // Without a rounding bit or an integer position, rounding would only drop the trailing
    // fractional zeros, which rendering drops itself.
    if ((flags & lumo::detail::kRoundingBits) != 0 || integerPos > 0) {
        lumo::detail::RoundLeavingZeros(work, flags, input.decimalWidth, integerPos);
    }
    return input;
}

// The short texts with rounding: the rounding on a copy first, out of line, so that the
// plain short texts need no saved registers for it.
LUMONUMBER_NOINLINE bool RenderRoundedShort(const CLumoNumber& number, short flags,
                                            short decimalWidth, ShortText& text) {
    CLumoNumber work = number;
    lumo::detail::RoundLeavingZeros(work, flags, decimalWidth, 0);
    return lumo::detail::RenderShort(work, flags, decimalWidth, text);
}

// The short renderer after the rounding it needs, for a request TakesShort accepts.
inline bool RenderShortRounding(const CLumoNumber& number, short flags, short decimalWidth,
                                ShortText& text) {
    if ((flags & lumo::detail::kRoundingBits) == 0 || decimalWidth < 0) {
        return lumo::detail::RenderShort(number, flags, decimalWidth, text);
    }
    return RenderRoundedShort(number, flags, decimalWidth, text);
}

// The text as a std::string.
struct StringOutput {
    using Result = std::string;

    std::string FromShort(const ShortText& text) const {
        return std::string(text.bytes + text.begin, static_cast<std::size_t>(text.length));
    }
    std::string FromDirect(const DirectText& text) const {
        return std::string(text.bytes + text.begin, static_cast<std::size_t>(text.length));
    }
    std::string FromOnePass(const RenderInput& input, short flags) const {
        return lumo::detail::RenderText(input.work, flags, input.fieldWidth, input.integerWidth,
                                        input.decimalWidth);
    }
};

// The text's longest prefix of whole characters that fits `size` bytes with the terminating
// zero, in a caller's buffer (size 0: nothing written); the result is the whole text's length.
struct BufferOutput {
    using Result = std::size_t;
    char* buffer;
    std::size_t size;

    std::size_t FromShort(const ShortText& text) const {
        // Only ASCII bytes and the yen mark 0x5C: any prefix is whole characters.
        const std::size_t length = static_cast<std::size_t>(text.length);
        if (size > 0) {
            const std::size_t written = length < size ? length : size - 1;
            std::memcpy(buffer, text.bytes + text.begin, written);
            buffer[written] = '\0';
        }
        return length;
    }
    std::size_t FromDirect(const DirectText& text) const {
        const char* const start = text.bytes + text.begin;
        const std::size_t length = static_cast<std::size_t>(text.length);
        if (size > 0) {
            // A text that fits needs no walk over its characters to find where it may be cut.
            const std::size_t written =
                length < size ? length
                              : lumo::detail::WholeCharacterPrefix(start, length, size - 1);
            std::memcpy(buffer, start, written);
            buffer[written] = '\0';
        }
        return length;
    }
    std::size_t FromOnePass(const RenderInput& input, short flags) const {
        std::size_t written = 0;
        const unsigned long long length = lumo::detail::RenderTextPrefix(
            input.work, flags, input.fieldWidth, input.integerWidth, input.decimalWidth, buffer,
            size > 0 ? size - 1 : 0, written);
        if (size > 0) {
            buffer[written] = '\0';
        }
        // Only a 32-bit size_t can fall short of a length: place counts near the int range.
        return length > static_cast<unsigned long long>(SIZE_MAX)
                   ? SIZE_MAX
                   : static_cast<std::size_t>(length);
    }
};

// GetString's route past the short renderer, for either output: the other renderers of
// Renderers.h in turn, each behind its test; the first that renders the input gives the
// text. Out of line: its large blocks and saved registers would otherwise weigh on every
// call of the short texts.
template <typename Output>
LUMONUMBER_NOINLINE typename Output::Result RenderPastShort(const CLumoNumber& number, short flags,
                                                            short fieldWidth, short integerWidth,
                                                            short decimalWidth, short integerPos,
                                                            const Output& output) {
    const RenderInput input =
        PrepareForRendering(number, flags, fieldWidth, integerWidth, decimalWidth, integerPos);
    DirectText text;
    if (lumo::detail::TakesLaidOutShort(flags, integerWidth, integerPos) &&
        lumo::detail::RenderLaidOutShort(input.work, flags, input.fieldWidth, input.decimalWidth,
                                         text)) {
        return output.FromDirect(text);
    }
    if (lumo::detail::TakesDirect(input.work) &&
        lumo::detail::RenderDirect(input.work, flags, input.fieldWidth, input.integerWidth,
                                   input.decimalWidth, text)) {
        return output.FromDirect(text);
    }
    return output.FromOnePass(input, flags);
}

// GetString's route, for either output: the short renderer inline, so that the commonest
// texts return before anything of the rest is set up, then the others.
template <typename Output>
inline typename Output::Result RenderByRoute(const CLumoNumber& number, short flags,
                                             short fieldWidth, short integerWidth,
                                             short decimalWidth, short integerPos,
                                             const Output& output) {
    ShortText shortText;
    if (lumo::detail::TakesShort(flags, fieldWidth, integerWidth, integerPos) &&
        RenderShortRounding(number, flags, decimalWidth, shortText)) {
        return output.FromShort(shortText);
    }
    return RenderPastShort(number, flags, fieldWidth, integerWidth, decimalWidth, integerPos,
                           output);
}

}  // namespace

std::string CLumoNumber::GetString(short flags, short fieldWidth, short integerWidth,
                                   short decimalWidth, short integerPos) const {
    return RenderByRoute(*this, flags, fieldWidth, integerWidth, decimalWidth, integerPos,
                         StringOutput{});
}

std::size_t CLumoNumber::GetString(short flags, short fieldWidth, short integerWidth,
                                   short decimalWidth, short integerPos, char* buffer,
                                   std::size_t size) const {
    return RenderByRoute(*this, flags, fieldWidth, integerWidth, decimalWidth, integerPos,
                         BufferOutput{buffer, buffer == nullptr ? 0 : size});
}
