// Python values to records and back, for the lumonumber extension.
#ifndef LUMONUMBER_PYTHON_CONVERSION_H
#define LUMONUMBER_PYTHON_CONVERSION_H

#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "LumoNumber.h"
#include "LumoNumberText.h"

namespace lumo {
namespace python {

namespace py = pybind11;

// Why a value could not become a record. kind is a static text: the library's ParseErrorText,
// or one of the kinds of this module ("not a finite number", "unsupported type", ...).
struct Fault {
    const char* kind = "";
    // Offset of the fault in the value's text, in characters for str and in bytes for bytes;
    // -1 when the value has no text (an int, a Decimal).
    long long position = -1;
};

enum class ReadStatus {
    kOk,
    kFault,        // a value of a supported type that is no number a record holds exactly
    kUnsupported,  // a type that is no number here (a list, a float where floats are refused)
};

// Set once by the module: the Python types the readers recognise.
void SetNumberType(py::handle type);
py::handle NumberType();
py::handle DecimalType();

// True for Number instances.
bool IsNumber(py::handle value);

// Reads a value strictly, as Number(x) does: str through lumo::ParseStrict, int and
// decimal.Decimal exactly (at most 18 significant digits), float through the library's
// conversion (truncated; NaN and the infinities give 0 with the flag), Number as it is.
// Raises only for errors of Python itself (a failing __index__).
ReadStatus ReadStrict(py::handle value, CLumoNumber& out, Fault& fault);

// Reads formatted text (lumo::ParseFormatted): str as UTF-8, bytes as Shift_JIS; a Number
// as it is; int and Decimal as ReadStrict. Floats are unsupported.
ReadStatus ReadFormatted(py::handle value, CLumoNumber& out, Fault& fault);

// The record from a parser's result, or the fault; positions of UTF-8 text become character
// offsets when `characters` is true.
bool TakeParseResult(const lumo::ParseResult& result, std::string_view text, bool characters,
                     CLumoNumber& out, Fault& fault);

// The exact value as decimal.Decimal, its exponent the negated place count (1.50 -> 1.50).
py::object ToDecimal(const CLumoNumber& number);

// The exact value as int, truncated toward zero.
py::object ToInt(const CLumoNumber& number);

// The nearest double to the exact value (the decimal text read by strtod).
double ToDouble(const CLumoNumber& number);

// The UTF-8 bytes of a str, without copying; throws for text that UTF-8 cannot hold (lone
// surrogates).
std::string_view Utf8Of(py::handle text);

// Character offset of a byte offset in UTF-8 text.
std::size_t CharacterOffset(std::string_view utf8, std::size_t byteOffset);

}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_CONVERSION_H
