// The memory that the JavaScript side of the npm package shares with the module: the records
// of one operation, the status of the last call, and the growing buffers of text in and out.
// JavaScript reads and writes them through the module's memory at the addresses that
// lumo_js_exchange, lumo_js_input and lumo_js_output give; they are one per module instance,
// and JavaScript runs one call at a time, so no call needs a lock.
#ifndef LUMONUMBER_JS_SRC_EXCHANGE_H
#define LUMONUMBER_JS_SRC_EXCHANGE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "LumoNumber.h"

namespace lumo {
namespace js {

// Laid out as JavaScript reads it: four 16-byte records, then 32-bit integers.
struct Exchange {
    CLumoNumber a;              // the first operand, or the number a call reads
    CLumoNumber b;              // the second operand
    CLumoNumber result;         // what the call gives
    CLumoNumber exact;          // a checked sum: the exact value
    std::int32_t status = 0;    // a fault's kind (the library's enumeration), 0 for none
    std::int32_t position = 0;  // where the fault is, in UTF-16 code units of the text given
};
static_assert(sizeof(Exchange) == 72, "JavaScript reads the exchange at fixed offsets");

Exchange& TheExchange();
// The text JavaScript wrote (UTF-8, or bytes for decodeShiftJis), `length` bytes long.
std::string_view InputText(std::size_t length);
// What a call writes for JavaScript to read; cleared by each call that writes it.
std::string& Output();

// How many UTF-16 code units the UTF-8 text holds: one per character, two above U+FFFF. Bytes
// that are no UTF-8 count one each, as the input never holds them (JavaScript encoded it).
inline std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0U) != 0x80U ? 1U : 0U;
        units += byte >= 0xF0U ? 1U : 0U;
    }
    return units;
}

// The longest plain text (GetString(0)) of a number that the module renders: a record's 18
// digits at a place count far from 0 would make a text of gigabytes, more than the module's
// memory. toString, format and formatMany refuse a number whose plain text is longer; its other
// texts are then at most a few times as long (commas, full width, fields).
constexpr std::size_t kLongestPlainText = std::size_t{1} << 24;

// True when the plain text of value is longer than kLongestPlainText: measured (by GetString's
// buffer form, which writes nothing for a null buffer) only for place counts near that length.
bool MeasuredTooLong(const CLumoNumber& value);
inline bool PlainTextTooLong(const CLumoNumber& value) {
    constexpr int kNear = static_cast<int>(kLongestPlainText) - 64;
    return (value.m_nPlace < -kNear || value.m_nPlace > kNear) && MeasuredTooLong(value);
}

// A byte offset into a UTF-8 text as JavaScript counts string positions.
inline std::int32_t Utf16Offset(std::string_view text, std::size_t bytes) {
    return static_cast<std::int32_t>(Utf16Length(text.substr(0, bytes)));
}

}  // namespace js
}  // namespace lumo

#endif  // LUMONUMBER_JS_SRC_EXCHANGE_H
