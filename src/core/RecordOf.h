// A record with given fields, made without the default constructor: that one is defined out
// of line, and a call to it in every result would cost the fast paths more than their work.
#ifndef LUMONUMBER_SRC_CORE_RECORDOF_H
#define LUMONUMBER_SRC_CORE_RECORDOF_H

#include "LumoNumber.h"

namespace lumo {
namespace detail {

// The record (value, place, flag), copied from `shape` (a trivial copy) and overwritten.
inline CLumoNumber RecordOf(const CLumoNumber& shape, long long value, int place, int flag) {
    CLumoNumber record(shape);
    record.m_llValue = value;
    record.m_nPlace = place;
    record.m_nOverflow = flag;
    return record;
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_CORE_RECORDOF_H
