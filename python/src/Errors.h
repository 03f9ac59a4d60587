// The exceptions lumonumber.ParseError and DigitsCutError, and the messages of faults.
#ifndef LUMONUMBER_PYTHON_ERRORS_H
#define LUMONUMBER_PYTHON_ERRORS_H

#include <pybind11/pybind11.h>

#include <string>

#include "Conversion.h"

namespace lumo {
namespace python {

namespace py = pybind11;

// Creates ParseError, a subclass of ValueError, and adds it to the module.
void RegisterParseError(py::module_& module);

// Creates DigitsCutError, a subclass of ArithmeticError, and adds it to the module.
void RegisterDigitsCutError(py::module_& module);

// Raises DigitsCutError with the message and the attributes result (what the operator gives)
// and exact (the exact sum, or None when it needs more than 18 digits).
[[noreturn]] void RaiseDigitsCutError(const std::string& message, py::object result,
                                      py::object exact);

// "<kind> at position <n>: <repr of value>", or without the position when there is none.
std::string FaultMessage(const Fault& fault, py::handle value);

// A hint for a str (or bytes, read strictly as ASCII) that the strict reader refused but that
// lumo::ParseFormatted reads as an amount ("1,234", "¥1,234", "△500"; bytes as Shift_JIS):
// " (a formatted amount, which <reader> reads)", else "". Needs the GIL.
std::string FormattedAmountHint(py::handle value, const char* reader);

// A hint for bytes that the formatted reader refused as Shift_JIS but reads as UTF-8 text
// ("△1,234".encode()): " (UTF-8 text: bytes are read as Shift_JIS; pass it as str)", else "".
// Needs the GIL.
std::string Utf8BytesHint(py::handle value);

// Raises ParseError for the value, with the attributes kind, position (None when there is
// none), value and index (None when index is negative); the message starts with "item <index>: "
// when there is an index, and ends with hint.
[[noreturn]] void RaiseParseError(const Fault& fault, py::handle value, long long index = -1,
                                  const std::string& hint = std::string());

}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_ERRORS_H
