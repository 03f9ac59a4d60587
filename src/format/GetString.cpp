// GetString: the rendering pipeline, run on a copy of the record.
#include <climits>
#include <string>

#include "core/LumoInternal.h"
#include "format/DirectRender.h"
#include "format/OnePassRender.h"
#include "round/PlainRound.h"

namespace {

short NoneBelowMinusOne(short width) {
    return width < -1 ? static_cast<short>(-1) : width;
}

}  // namespace

std::string CLumoNumber::GetString(short flags, short fieldWidth, short integerWidth,
                                   short decimalWidth, short integerPos) const {
    fieldWidth = NoneBelowMinusOne(fieldWidth);
    integerWidth = NoneBelowMinusOne(integerWidth);
    decimalWidth = NoneBelowMinusOne(decimalWidth);
    if (integerPos < 0) {
        integerPos = 0;
    }

    // Rounding and NUM_ABS act on a copy, so the record is never written and concurrent calls
    // on one record are safe.
    CLumoNumber work(*this);
    // -2^63 has no positive counterpart; it keeps its sign, which is harmless because rounding
    // is symmetric about zero and NUM_ABS drops the '-' of the text.
    if ((flags & NUM_ABS) != 0 && work.m_llValue < 0 && work.m_llValue != LLONG_MIN) {
        work.m_llValue = -work.m_llValue;
    }
    // Without a rounding bit or an integer position, rounding would only drop the trailing
    // fractional zeros, which rendering drops itself.
    if ((flags & (NUM_ROUNDUP | NUM_ROUNDHALF | NUM_FLOOR)) != 0 || integerPos > 0) {
        lumo::detail::RoundLeavingZeros(work, flags, decimalWidth, integerPos);
    }

    lumo::detail::DirectText text;
    if (lumo::detail::RenderDirect(work, flags, fieldWidth, integerWidth, decimalWidth, text)) {
        return std::string(text.bytes + text.begin, static_cast<std::size_t>(text.length));
    }
    return lumo::detail::RenderText(work, flags, fieldWidth, integerWidth, decimalWidth);
}
