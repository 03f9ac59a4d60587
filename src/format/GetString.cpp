// GetString: the rendering pipeline, run on a copy of the record, into a string or into a
// caller's buffer.
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/LumoInternal.h"
#include "core/NoInline.h"
#include "format/DirectRender.h"
#include "format/OnePassRender.h"
#include "format/RenderPieces.h"
#include "round/PlainRound.h"
#include "text/ShiftJisBytes.h"

namespace {

short NoneBelowMinusOne(short width) {
    return width < -1 ? static_cast<short>(-1) : width;
}

// The record as rendering sees it, with GetString's own clamping of the widths.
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
    if ((flags & (NUM_ROUNDUP | NUM_ROUNDHALF | NUM_FLOOR)) != 0 || integerPos > 0) {
        lumo::detail::RoundLeavingZeros(work, flags, input.decimalWidth, integerPos);
    }
    return input;
}

// The common texts with rounding: the rounding on a copy first, out of line, so that the
// plain common texts need no saved registers for it.
LUMONUMBER_NOINLINE bool RenderRoundedShort(const CLumoNumber& number, short flags,
                                            short decimalWidth, lumo::detail::ShortText& text) {
    CLumoNumber work = number;
    lumo::detail::RoundLeavingZeros(work, flags, decimalWidth, 0);
    return lumo::detail::RenderShort(work, flags, decimalWidth, text);
}

// The commonest texts (RenderShort): flags among NUM_COMMA, NUM_YEN and the rounding bits, no
// field or integer width, no integer position. False for every other case, which takes the
// general path.
inline bool RenderCommonText(const CLumoNumber& number, short flags, short fieldWidth,
                             short integerWidth, short decimalWidth, short integerPos,
                             lumo::detail::ShortText& text) {
    constexpr short kRoundingBits = NUM_ROUNDUP | NUM_ROUNDHALF | NUM_FLOOR;
    constexpr short kCommon = NUM_COMMA | NUM_YEN | kRoundingBits;
    if ((flags & ~kCommon) != 0 || fieldWidth >= 0 || integerWidth >= 0 || integerPos > 0) {
        return false;
    }
    if ((flags & kRoundingBits) == 0 || decimalWidth < 0) {
        return lumo::detail::RenderShort(number, flags, decimalWidth, text);
    }
    return RenderRoundedShort(number, flags, decimalWidth, text);
}

// The common texts laid out: the short text with the triangle for a negative value
// (NUM_TRIANGLE), widened (NUM_ZENKAKU) and padded in its field (NUM_LEFT, NUM_RIGHT,
// NUM_CENTER), as the direct renderer lays them out. False, writing nothing, for flags beyond
// those and the short text's, an integer width or position, or a text the short renderer
// does not take.
bool RenderLaidOutShort(const CLumoNumber& number, short flags, short fieldWidth,
                        short integerWidth, short decimalWidth, short integerPos,
                        lumo::detail::DirectText& out) {
    constexpr short kRoundingBits = NUM_ROUNDUP | NUM_ROUNDHALF | NUM_FLOOR;
    constexpr short kLaidOut = NUM_COMMA | NUM_YEN | kRoundingBits | NUM_ZENKAKU | NUM_TRIANGLE |
                               NUM_LEFT | NUM_RIGHT | NUM_CENTER;
    if ((flags & ~kLaidOut) != 0 || integerWidth >= 0 || integerPos > 0) {
        return false;
    }
    CLumoNumber work = number;
    if ((flags & kRoundingBits) != 0 && decimalWidth >= 0) {
        lumo::detail::RoundLeavingZeros(work, flags, decimalWidth, 0);
    }
    lumo::detail::ShortText narrow;
    if (!lumo::detail::RenderShort(work, flags, decimalWidth, narrow)) {
        return false;
    }
    const char* text = narrow.bytes + narrow.begin;
    int length = narrow.length;
    // The triangle stands where the minus sign was, in front of the yen mark.
    const bool triangle = (flags & NUM_TRIANGLE) != 0 && work.m_llValue < 0;
    if (triangle) {
        ++text;
        --length;
    }
    const bool fullWidth = (flags & NUM_ZENKAKU) != 0;
    const int textLength = (fullWidth ? 2 * length : length) + (triangle ? 2 : 0);
    const lumo::detail::FieldPadding padding =
        lumo::detail::PadToField(flags, NoneBelowMinusOne(fieldWidth), fullWidth, textLength);
    char* const start = out.bytes + lumo::detail::kWidestField;
    char* write = start + textLength;
    if (fullWidth) {
        lumo::detail::WidenBefore(write, text, length);
        write -= 2 * length;
    } else {
        write -= length;
        std::memcpy(write, text, static_cast<std::size_t>(length));
    }
    if (triangle) {
        std::memcpy(write - 2, "\x81\xA2", 2);
    }
    if (padding.before > 0) {
        std::memset(start - padding.before, ' ', static_cast<std::size_t>(padding.before));
    }
    if (padding.after > 0) {
        std::memset(start + textLength, ' ', static_cast<std::size_t>(padding.after));
    }
    out.begin = lumo::detail::kWidestField - padding.before;
    out.length = padding.before + textLength + padding.after;
    return true;
}

// Every text that the common path does not take, out of line: its large blocks and saved
// registers would otherwise weigh on the common path's every call.
LUMONUMBER_NOINLINE std::string RenderGeneral(const CLumoNumber& number, short flags,
                                              short fieldWidth, short integerWidth,
                                              short decimalWidth, short integerPos) {
    lumo::detail::DirectText text;
    if (RenderLaidOutShort(number, flags, fieldWidth, integerWidth, decimalWidth, integerPos,
                           text)) {
        return std::string(text.bytes + text.begin, static_cast<std::size_t>(text.length));
    }
    const RenderInput input =
        PrepareForRendering(number, flags, fieldWidth, integerWidth, decimalWidth, integerPos);
    if (lumo::detail::RenderDirect(input.work, flags, input.fieldWidth, input.integerWidth,
                                   input.decimalWidth, text)) {
        return std::string(text.bytes + text.begin, static_cast<std::size_t>(text.length));
    }
    return lumo::detail::RenderText(input.work, flags, input.fieldWidth, input.integerWidth,
                                    input.decimalWidth);
}

LUMONUMBER_NOINLINE std::size_t RenderGeneralInto(const CLumoNumber& number, short flags,
                                                  short fieldWidth, short integerWidth,
                                                  short decimalWidth, short integerPos,
                                                  char* buffer, std::size_t size) {
    const std::size_t room = size > 0 ? size - 1 : 0;
    unsigned long long length = 0;
    std::size_t written = 0;
    lumo::detail::DirectText text;
    const bool laidOut =
        RenderLaidOutShort(number, flags, fieldWidth, integerWidth, decimalWidth, integerPos, text);
    const RenderInput input = laidOut ? RenderInput{number, -1, -1, -1}
                                      : PrepareForRendering(number, flags, fieldWidth, integerWidth,
                                                            decimalWidth, integerPos);
    if (laidOut || lumo::detail::RenderDirect(input.work, flags, input.fieldWidth,
                                              input.integerWidth, input.decimalWidth, text)) {
        const char* const start = text.bytes + text.begin;
        length = static_cast<unsigned long long>(text.length);
        // A text that fits needs no walk over its characters to find where it may be cut.
        const std::size_t whole = static_cast<std::size_t>(text.length);
        written = whole <= room ? whole : lumo::detail::WholeCharacterPrefix(start, whole, room);
        if (written > 0) {
            std::memcpy(buffer, start, written);
        }
    } else {
        length =
            lumo::detail::RenderTextPrefix(input.work, flags, input.fieldWidth, input.integerWidth,
                                           input.decimalWidth, buffer, room, written);
    }
    if (size > 0) {
        buffer[written] = '\0';
    }
    // Only a 32-bit size_t can fall short of a length: place counts near the int range.
    return length > static_cast<unsigned long long>(SIZE_MAX) ? SIZE_MAX
                                                              : static_cast<std::size_t>(length);
}

}  // namespace

std::string CLumoNumber::GetString(short flags, short fieldWidth, short integerWidth,
                                   short decimalWidth, short integerPos) const {
    lumo::detail::ShortText shortText;
    if (RenderCommonText(*this, flags, fieldWidth, integerWidth, decimalWidth, integerPos,
                         shortText)) {
        return std::string(shortText.bytes + shortText.begin,
                           static_cast<std::size_t>(shortText.length));
    }
    return RenderGeneral(*this, flags, fieldWidth, integerWidth, decimalWidth, integerPos);
}

std::size_t CLumoNumber::GetString(short flags, short fieldWidth, short integerWidth,
                                   short decimalWidth, short integerPos, char* buffer,
                                   std::size_t size) const {
    if (buffer == nullptr) {
        size = 0;
    }
    lumo::detail::ShortText shortText;
    if (RenderCommonText(*this, flags, fieldWidth, integerWidth, decimalWidth, integerPos,
                         shortText)) {
        // Only ASCII bytes and the yen mark 0x5C: any prefix is whole characters.
        const std::size_t length = static_cast<std::size_t>(shortText.length);
        if (size > 0) {
            const std::size_t written = length < size ? length : size - 1;
            std::memcpy(buffer, shortText.bytes + shortText.begin, written);
            buffer[written] = '\0';
        }
        return length;
    }
    return RenderGeneralInto(*this, flags, fieldWidth, integerWidth, decimalWidth, integerPos,
                             buffer, size);
}
