// The 18-digit limit, the overflow form and normalization of a record.
#include "LumoBase.h"
#include "core/LumoInternal.h"

namespace {

constexpr long long kOverflowBound = static_cast<long long>(lumo::detail::kOverflowBound);

}  // namespace

int _IsOverflowValue(const long long& value) {
    return (value >= kOverflowBound || value <= -kOverflowBound) ? 1 : 0;
}

int _IsOverflowValue(long long& value, int& place, int& flag) {
    if (_IsOverflowValue(value)) {
        _SetOverflow(value, place, flag);
        return 1;
    }
    flag = 0;
    return 0;
}

void _SetOverflow(long long& value, int& place, int& flag) {
    const int digits = lumo::detail::_KetaCount(value);
    // For fewer than 18 digits the power is 1 and only the place count moves; the record is
    // then meaningful through its flag alone.
    value /= LumoBpPow10(digits - 18);
    place = lumo::detail::AddPlace(place, 18 - digits);
    flag = 1;
}

void _SetOverflow(CLumoNumber& number) {
    _SetOverflow(number.m_llValue, number.m_nPlace, number.m_nOverflow);
}

void _ValueCorrect(long long& value, int& place, int& flag) {
    if (!_IsOverflowValue(value)) {
        flag = 0;
        return;
    }
    if (place <= 0) {
        _SetOverflow(value, place, flag);
        return;
    }
    const int digits = lumo::detail::_KetaCount(value);
    place = lumo::detail::AddPlace(place, 18 - digits);
    value /= LumoBpPow10(digits - 18);
    flag = 0;
}

void _ValueKetaCorrect(long long& value, int& place, int& flag) {
    if (place >= 18) {
        // The same as dividing by 10 once per surplus place: truncation toward zero composes.
        const long long surplus = static_cast<long long>(place) - 17;
        value = surplus >= 19 ? 0 : value / LumoBpPow10(static_cast<int>(surplus));
        place = 17;
    }
    _ValueCorrect(value, place, flag);
}

void CLumoNumber::GetLONGLONG(long long& value, int& place) const {
    value = m_llValue;
    place = m_nPlace;
}

void CLumoNumber::SetLONGLONG(long long value, int place) {
    int flag = 0;
    _ValueKetaCorrect(value, place, flag);
    m_llValue = value;
    m_nPlace = place;
    m_nOverflow = flag;
}

int CLumoNumber::IsOverflow() const {
    return m_nOverflow;
}

void CLumoNumber::_ZeroClear() {
    m_llValue = 0;
    m_nPlace = 0;
    m_nOverflow = 0;
}

int CLumoNumber::_sign() const {
    return m_llValue >= 0 ? 1 : 0;
}
