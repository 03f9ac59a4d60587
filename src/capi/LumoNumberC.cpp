// The C interface: each function converts its records, calls the C++ operation and converts back.
#include "LumoNumber_c.h"

#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "LumoNumber.h"

static_assert(sizeof(LumoNumberC) == sizeof(CLumoNumber), "the C record mirrors CLumoNumber");
static_assert(LUMO_NUM_ABS == NUM_ABS && LUMO_NUM_ZEROFILL == NUM_ZEROFILL &&
                  LUMO_NUM_DECFILL == NUM_DECFILL && LUMO_NUM_LEFT == NUM_LEFT &&
                  LUMO_NUM_RIGHT == NUM_RIGHT && LUMO_NUM_CENTER == NUM_CENTER &&
                  LUMO_NUM_COMMA == NUM_COMMA && LUMO_NUM_YEN == NUM_YEN &&
                  LUMO_NUM_FLOOR == NUM_FLOOR && LUMO_NUM_ROUNDUP == NUM_ROUNDUP &&
                  LUMO_NUM_ROUNDHALF == NUM_ROUNDHALF && LUMO_NUM_PLUS == NUM_PLUS &&
                  LUMO_NUM_ZENKAKU == NUM_ZENKAKU && LUMO_NUM_TRIANGLE == NUM_TRIANGLE,
              "the C flags are the NUM_* flags");

namespace lumo {
namespace detail {

inline CLumoNumber RecordFromC(const LumoNumberC& number) {
    CLumoNumber record;
    record.m_llValue = number.value;
    record.m_nPlace = number.place;
    record.m_nOverflow = number.overflow;
    return record;
}

inline LumoNumberC RecordToC(const CLumoNumber& record) {
    LumoNumberC number;
    number.value = record.m_llValue;
    number.place = record.m_nPlace;
    number.overflow = record.m_nOverflow;
    return number;
}

// A width or position of the C interface as the short of the C++ API: values outside the
// range that has a meaning there become `none`.
inline short WidthOrNone(int width, int lowest, short none) {
    return width < lowest || width > 32767 ? none : static_cast<short>(width);
}

}  // namespace detail
}  // namespace lumo

using lumo::detail::RecordFromC;
using lumo::detail::RecordToC;

extern "C" {

LumoNumberC LumoNumberC_FromInt(int value) {
    return RecordToC(CLumoNumber(value));
}

LumoNumberC LumoNumberC_FromLongLong(long long value, int place) {
    return RecordToC(CLumoNumber(value, place));
}

LumoNumberC LumoNumberC_FromDouble(double value) {
    return RecordToC(CLumoNumber(value));
}

LumoNumberC LumoNumberC_FromFloat(float value) {
    return RecordToC(CLumoNumber(value));
}

LumoNumberC LumoNumberC_FromText(const char* text) {
    return RecordToC(CLumoNumber(text));
}

LumoNumberC LumoNumberC_Add(LumoNumberC a, LumoNumberC b) {
    return RecordToC(RecordFromC(a) + RecordFromC(b));
}

LumoNumberC LumoNumberC_Sub(LumoNumberC a, LumoNumberC b) {
    return RecordToC(RecordFromC(a) - RecordFromC(b));
}

LumoNumberC LumoNumberC_Mul(LumoNumberC a, LumoNumberC b) {
    return RecordToC(RecordFromC(a) * RecordFromC(b));
}

LumoNumberC LumoNumberC_Div(LumoNumberC a, LumoNumberC b) {
    return RecordToC(RecordFromC(a) / RecordFromC(b));
}

LumoNumberC LumoNumberC_Mod(LumoNumberC a, LumoNumberC b) {
    return RecordToC(RecordFromC(a) % RecordFromC(b));
}

LumoNumberC LumoNumberC_Neg(LumoNumberC a) {
    return RecordToC(-RecordFromC(a));
}

int LumoNumberC_Compare(LumoNumberC a, LumoNumberC b) {
    const CLumoNumber x = RecordFromC(a);
    const CLumoNumber y = RecordFromC(b);
    if (x < y)
        return -1;
    return x > y ? 1 : 0;
}

int LumoNumberC_Equal(LumoNumberC a, LumoNumberC b) {
    return RecordFromC(a) == RecordFromC(b);
}

LumoNumberC LumoNumberC_Round(LumoNumberC value, short flags, short position) {
    CLumoNumber record = RecordFromC(value);
    record.Round(flags, position);
    return RecordToC(record);
}

size_t LumoNumberC_GetString(LumoNumberC value, short flags, int fieldWidth, int integerWidth,
                             int decimalWidth, int integerPos, char* buffer, size_t bufferSize) {
    using lumo::detail::WidthOrNone;
    // The buffer form allocates nothing and throws nothing.
    return RecordFromC(value).GetString(
        flags, WidthOrNone(fieldWidth, -1, -1), WidthOrNone(integerWidth, -1, -1),
        WidthOrNone(decimalWidth, -1, -1), WidthOrNone(integerPos, 0, 0), buffer, bufferSize);
}

}  // extern "C"
