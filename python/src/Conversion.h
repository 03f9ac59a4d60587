// Python values to records and back, for the lumonumber extension.
#ifndef LUMONUMBER_PYTHON_CONVERSION_H
#define LUMONUMBER_PYTHON_CONVERSION_H

#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "Fault.h"
#include "FloatReading.h"
#include "LumoNumber.h"
#include "LumoNumberText.h"

namespace lumo {
namespace python {

namespace py = pybind11;

enum class ReadStatus {
    kOk,
    kFault,        // a value of a supported type that is no number a record holds exactly
    kUnsupported,  // a type that is no number here (a list, bytes where text is read strictly)
};

// Set once by the module: the Python types the readers recognise.
void SetNumberType(py::handle type);
py::handle NumberType();
py::handle DecimalType();

// True for Number instances.
bool IsNumber(py::handle value);

// True for numpy.float32 scalars (numpy.float64 scalars are Python floats).
bool IsNumpyFloat32(PyObject* object);

// Reads a value strictly, as Number(x) does: str through lumo::ParseStrict, int and
// decimal.Decimal exactly (at most 18 significant digits), a float (a Python float or
// subclass, a numpy.float32 scalar) as `floats` says (NaN and the infinities are the fault
// kNotFiniteNumber), Number as it is. Raises only for errors of Python itself (a failing
// __index__).
ReadStatus ReadStrict(py::handle value, CLumoNumber& out, Fault& fault,
                      FloatReading floats = FloatReading::kShortest);

// Reads formatted text (lumo::ParseFormatted): str as UTF-8, bytes as Shift_JIS; a Number
// as it is; int, Decimal and float as ReadStrict.
ReadStatus ReadFormatted(py::handle value, CLumoNumber& out, Fault& fault,
                         FloatReading floats = FloatReading::kShortest);

// True for a float NaN (a Python float or a numpy.float32 scalar): the missing value of pandas.
bool IsFloatNaN(py::handle value);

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
