// The C interface: each function converts its records, calls the C++ operation and converts back.
#include "LumoNumber_c.h"

#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "LumoNumber.h"
#include "text/ShiftJisBytes.h"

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

// Length of the longest prefix of text of at most limit bytes that ends at a character
// boundary, so that a cut text never ends in half a double-byte character.
inline size_t WholeCharacterPrefix(const std::string& text, size_t limit) {
    size_t length = 0;
    while (length < text.size()) {
        size_t next =
            length +
            (lumo::detail::IsShiftJisLeadByte(static_cast<unsigned char>(text[length])) ? 2 : 1);
        if (next > text.size())
            next = text.size();  // a stray lead byte at the end
        if (next > limit)
            break;
        length = next;
    }
    return length;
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

size_t LumoNumberC_GetString(LumoNumberC value, short flags, short fieldWidth, short integerWidth,
                             short decimalWidth, short integerPos, char* buffer,
                             size_t bufferSize) {
    if (buffer == nullptr)
        bufferSize = 0;
    // The returned string is the only allocation; its failure must not cross into C callers.
    try {
        const std::string text =
            RecordFromC(value).GetString(flags, fieldWidth, integerWidth, decimalWidth, integerPos);
        if (bufferSize > 0) {
            const size_t copied = lumo::detail::WholeCharacterPrefix(text, bufferSize - 1);
            std::memcpy(buffer, text.data(), copied);
            buffer[copied] = '\0';
        }
        return text.size();
    } catch (const std::exception&) {
        // No exception may cross into a C caller; an impossible length tells the failure.
        if (bufferSize > 0)
            buffer[0] = '\0';
        return static_cast<size_t>(-1);
    }
}

}  // extern "C"
