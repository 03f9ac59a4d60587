// The six comparisons: each one reads only the sign of a difference made by operator-.
#include "LumoNumber.h"

int operator==(const CLumoNumber& a, const CLumoNumber& b) {
    return (a - b).m_llValue == 0 ? 1 : 0;
}

int operator!=(const CLumoNumber& a, const CLumoNumber& b) {
    return (a - b).m_llValue != 0 ? 1 : 0;
}

int operator<(const CLumoNumber& a, const CLumoNumber& b) {
    return (a - b).m_llValue < 0 ? 1 : 0;
}

int operator<=(const CLumoNumber& a, const CLumoNumber& b) {
    return (b - a).m_llValue >= 0 ? 1 : 0;
}

int operator>(const CLumoNumber& a, const CLumoNumber& b) {
    return (b - a).m_llValue < 0 ? 1 : 0;
}

int operator>=(const CLumoNumber& a, const CLumoNumber& b) {
    return (a - b).m_llValue >= 0 ? 1 : 0;
}
