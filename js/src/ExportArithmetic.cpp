// The arithmetic of LumoNumber for JavaScript: the operands in the exchange's a and b, the
// result in its result record.
#include <emscripten/emscripten.h>

#include "Exchange.h"
#include "LumoNumberExact.h"
#include "LumoNumberFormat.h"

namespace {

// The operations of lumo_js_binary, as the JavaScript side numbers them.
enum BinaryOperation {
    kAdd = 0,
    kSubtract = 1,
    kMultiply = 2,
    kDivide = 3,
    kRemainder = 4,
};

// Bits of what lumo_js_checked returns.
constexpr int kDigitsCut = 1;
constexpr int kExactFits = 2;

}  // namespace

extern "C" {

// result = a op b, as the library's operators give it. An unknown operation gives a.
EMSCRIPTEN_KEEPALIVE void lumo_js_binary(int operation) {
    lumo::js::Exchange& io = lumo::js::TheExchange();
    switch (operation) {
        case kAdd:
            io.result = io.a + io.b;
            break;
        case kSubtract:
            io.result = io.a - io.b;
            break;
        case kMultiply:
            io.result = io.a * io.b;
            break;
        case kDivide:
            io.result = io.a / io.b;
            break;
        case kRemainder:
            io.result = io.a % io.b;
            break;
        default:
            io.result = io.a;
            break;
    }
}

// result = a + b (or a - b with subtract non-zero) and exact = the exact sum; returns
// kDigitsCut when the alignment cut digits and kExactFits when exact holds the exact sum.
EMSCRIPTEN_KEEPALIVE int lumo_js_checked(int subtract) {
    lumo::js::Exchange& io = lumo::js::TheExchange();
    const lumo::CheckedSum sum =
        subtract != 0 ? lumo::SubtractChecked(io.a, io.b) : lumo::AddChecked(io.a, io.b);
    io.result = sum.result;
    io.exact = sum.exact;
    return (sum.digitsCut ? kDigitsCut : 0) | (sum.exactFits ? kExactFits : 0);
}

// -1, 0 or 1 as a is below, equal to or above b, by the library's comparisons.
EMSCRIPTEN_KEEPALIVE int lumo_js_compare() {
    const lumo::js::Exchange& io = lumo::js::TheExchange();
    if (io.a < io.b) {
        return -1;
    }
    return io.a == io.b ? 0 : 1;
}

EMSCRIPTEN_KEEPALIVE void lumo_js_negate() {
    lumo::js::Exchange& io = lumo::js::TheExchange();
    io.result = -io.a;
}

// result = a rounded by CLumoNumber::Round at position (-32768 to 32767) in the mode named by
// the input, a choice of the round option ("half"); returns 0, or for another name the length
// of the message written to the output.
EMSCRIPTEN_KEEPALIVE int lumo_js_round(std::size_t length, int position) {
    const lumo::FormatOptionInfo& round = lumo::FormatOptionOf(lumo::FormatOptionId::kRound);
    const std::string_view name = lumo::js::InputText(length);
    const lumo::FormatOptionChoice* choice = lumo::FindFormatChoice(round, name);
    if (choice == nullptr) {
        lumo::FormatOptionError error;
        error.fault = lumo::FormatOptionFault::kBadValue;
        error.option = &round;
        error.value = std::string(name);
        lumo::js::Output() =
            lumo::DescribeFormatOptionError(error, lumo::OptionSpelling::kCamelCase);
        return static_cast<int>(lumo::js::Output().size());
    }
    short flags = 0;
    switch (static_cast<lumo::RoundingMode>(choice->value)) {
        case lumo::RoundingMode::kFloor:
            flags = NUM_FLOOR;
            break;
        case lumo::RoundingMode::kUp:
            flags = NUM_ROUNDUP;
            break;
        case lumo::RoundingMode::kHalf:
            flags = NUM_ROUNDHALF;
            break;
        case lumo::RoundingMode::kNone:
            break;
    }
    lumo::js::Exchange& io = lumo::js::TheExchange();
    io.result = io.a;
    io.result.Round(flags, static_cast<short>(position));
    return 0;
}

// result = CLumoNumber(value, places): normalized as SetLONGLONG normalizes.
EMSCRIPTEN_KEEPALIVE void lumo_js_from_parts(long long value, int places) {
    lumo::js::TheExchange().result = CLumoNumber(value, places);
}

}  // extern "C"
