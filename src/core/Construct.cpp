// Construction and assignment from the native integer types and from another record.
#include "core/LumoInternal.h"

CLumoNumber::CLumoNumber() : m_llValue(0), m_nPlace(0), m_nOverflow(0) {}

CLumoNumber::CLumoNumber(int value) : m_llValue(value), m_nPlace(0), m_nOverflow(0) {}

CLumoNumber::CLumoNumber(short value) : m_llValue(value), m_nPlace(0), m_nOverflow(0) {}

// Where long has 64 bits it can carry more than 18 digits, so it takes the normalizing route
// of the 64-bit assignment; for every value that fits 32 bits this is the int constructor.
CLumoNumber::CLumoNumber(long value) : CLumoNumber() {
    *this = static_cast<long long>(value);
}

CLumoNumber::CLumoNumber(long long value, int place) : CLumoNumber() {
    SetLONGLONG(value, place);
}

CLumoNumber& CLumoNumber::operator=(int value) {
    return *this = CLumoNumber(value);
}

CLumoNumber& CLumoNumber::operator=(long value) {
    return *this = CLumoNumber(value);
}

CLumoNumber& CLumoNumber::operator=(short value) {
    return *this = CLumoNumber(value);
}

CLumoNumber& CLumoNumber::operator=(long long value) {
    int place = 0;
    int flag = 0;
    _ValueCorrect(value, place, flag);
    m_llValue = value;
    m_nPlace = place;
    m_nOverflow = flag;
    return *this;
}
