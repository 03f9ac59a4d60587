// LumoNumberTestAccess, the friend that the public header declares for the tests: it reaches the
// private normalization, rounding and editing steps of CLumoNumber. A class may be defined only
// once in a program, so every test area gets all of its members from this header.
#ifndef LUMONUMBER_TESTS_SUPPORT_TESTACCESS_H
#define LUMONUMBER_TESTS_SUPPORT_TESTACCESS_H

#include <climits>
#include <string>

#include "LumoNumber.h"
#include "reference/Oracles.h"

struct LumoNumberTestAccess {
    // Value core.
    static void ZeroClear(CLumoNumber& n) { n._ZeroClear(); }
    static int Sign(const CLumoNumber& n) { return n._sign(); }
    static int ChangeValue(const CLumoNumber& n, const char* text, int* out) {
        return n._ChangeValue(text, out);
    }
    static void ConvertDecimal(CLumoNumber& n, const char* text) { n._ConvertDecimal(text); }

    // Rounding.
    static void RoundCalc(CLumoNumber& n, short flags, short ignored1, short ignored2,
                          short decimalPos, short integerPos) {
        n._RoundCalc(flags, ignored1, ignored2, decimalPos, integerPos);
    }
    static void RoundDecimalCalc(CLumoNumber& n, short flags, short decimalPos) {
        n._RoundDecimalCalc(flags, decimalPos);
    }
    static void RoundIntegerCalc(CLumoNumber& n, short flags, short integerPos) {
        n._RoundIntegerCalc(flags, integerPos);
    }
    static void Floor(CLumoNumber& n, short decimalPos) { n._Floor(decimalPos); }

    // The editing steps of rendering, one at a time.
    static std::string ConvertChar(const CLumoNumber& n) {
        std::string text = "stale";  // must be replaced, not appended to
        n._ConvertChar(text);
        return text;
    }
    static std::string Supplement(short flags, short integerWidth, short decimalWidth,
                                  std::string text) {
        CLumoNumber()._StringEditSupplement(flags, integerWidth, decimalWidth, text);
        return text;
    }
    static std::string Comma(std::string text) {
        CLumoNumber()._StringEditComma(0, text);
        return text;
    }
    static std::string AddSign(short flags, std::string text) {
        CLumoNumber()._StringEditAddSign(flags, text);
        return text;
    }
    static std::string HanToZen(std::string text) {
        CLumoNumber()._StringEditHanToZen(text);
        return text;
    }
    static std::string Position(short flags, short fieldWidth, std::string text) {
        CLumoNumber()._StringEditPosition(flags, fieldWidth, text);
        return text;
    }

    // GetString as first written: rounding through the threshold texts, then each editing step
    // on a std::string in turn. GetString renders in one pass instead; this is what it is held
    // against.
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

#endif  // LUMONUMBER_TESTS_SUPPORT_TESTACCESS_H
