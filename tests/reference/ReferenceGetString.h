// GetString as first written: rounding through the threshold texts, then each editing step
// on a std::string in turn. GetString renders in one pass instead; this is what it is held
// against.
#ifndef LUMONUMBER_TESTS_REFERENCE_REFERENCEGETSTRING_H
#define LUMONUMBER_TESTS_REFERENCE_REFERENCEGETSTRING_H

#include <climits>
#include <string>

#include "LumoNumber.h"
#include "reference/Oracles.h"

struct LumoNumberTestAccess {
    static std::string ReferenceGetString(const CLumoNumber& number, short flags, short fieldWidth,
                                          short integerWidth, short decimalWidth,
                                          short integerPos) {
        const auto noneBelowMinusOne = [](short width) {
            return width < -1 ? static_cast<short>(-1) : width;
        };
        fieldWidth = noneBelowMinusOne(fieldWidth);
        integerWidth = noneBelowMinusOne(integerWidth);
        decimalWidth = noneBelowMinusOne(decimalWidth);
        if (integerPos < 0) {
            integerPos = 0;
        }
        CLumoNumber work(number);
        if ((flags & NUM_ABS) != 0 && work.m_llValue < 0 && work.m_llValue != LLONG_MIN) {
            work.m_llValue = -work.m_llValue;
        }
        lumo::reference::RoundAtPosition(work, flags, decimalWidth, integerPos);

        std::string text;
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
};

#endif  // LUMONUMBER_TESTS_REFERENCE_REFERENCEGETSTRING_H
