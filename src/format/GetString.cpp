// GetString: the rendering pipeline, run on a copy of the record.
#include <climits>
#include <string>

#include "core/LumoInternal.h"

namespace {

// Room for every text of a value within the 18-digit limit at ordinary place counts, marks,
// grouping and full-width conversion included; longer texts simply grow the string.
constexpr std::string::size_type kUsualLength = 64;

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
    work._RoundCalc(flags, fieldWidth, integerWidth, decimalWidth, integerPos);

    std::string text;
    text.reserve(kUsualLength);
    work._ConvertChar(text);
    if (integerWidth != -1 || decimalWidth != -1) {
        work._StringEditSupplement(flags, integerWidth, decimalWidth, text);
    }
    if ((flags & NUM_COMMA) != 0) {
        work._StringEditComma(flags, text);
    }
    work._StringEditAddSign(flags, text);
    if ((flags & NUM_ZENKAKU) != 0) {
        work._StringEditHanToZen(text);
    }
    if (fieldWidth != -1) {
        work._StringEditPosition(flags, fieldWidth, text);
    }
    return text;
}
