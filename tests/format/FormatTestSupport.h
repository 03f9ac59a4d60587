// Shared helpers of the rendering tests.
#ifndef LUMONUMBER_TESTS_FORMAT_FORMATTESTSUPPORT_H
#define LUMONUMBER_TESTS_FORMAT_FORMATTESTSUPPORT_H

#include <string>

#include "LumoNumber.h"

// Lets a test run one step of the rendering alone, without GetString around it. ConvertChar
// renders the record it is given. The other wrappers take their text by value, let the step edit
// that copy in place on a default CLumoNumber, and return it, so the caller's string stays as it
// was.
struct LumoNumberTestAccess {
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
};

namespace lumo_test {

// A record with exactly these fields, bypassing every normalization.
inline CLumoNumber Record(long long value, int place, int flag = 0) {
    // The fields are set directly, so a test can build records such as value 100000000000000000 at
    // place -1 or a set overflow flag without a calculation that leads there.
    CLumoNumber n;
    n.m_llValue = value;
    n.m_nPlace = place;
    n.m_nOverflow = flag;
    return n;
}

// Repeats a whole string, so a piece may be a character of several bytes, which the count
// constructor of std::string cannot repeat. Zero or negative `times` gives "".
inline std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

}  // namespace lumo_test

#endif  // LUMONUMBER_TESTS_FORMAT_FORMATTESTSUPPORT_H
