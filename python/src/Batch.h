// format_many and parse_many: whole sequences and NumPy arrays in one call.
#ifndef LUMONUMBER_PYTHON_BATCH_H
#define LUMONUMBER_PYTHON_BATCH_H

#include <pybind11/pybind11.h>

#include <string>

namespace lumo {
namespace python {

namespace py = pybind11;

// Renders every item of values (a sequence, or a NumPy array of integers, floats, str, bytes or
// objects) with the rendering options, in C++ with the GIL released, shared among `threads`
// threads (None: the processors this process may run on; small inputs use one). Returns
// (results, faults). With output "objects", results is a list, or an object array of the
// input's shape for an array, with None where an item is missing (None, NaN, pandas.NA) or
// bad; with output "bytes", a NumPy array of fixed-width bytes (the texts in UTF-8, or
// Shift_JIS with encoding="shift_jis"; as wide as the longest text) of the input's shape,
// empty where an item is missing or bad. faults is a list of (index, kind, position, message)
// tuples with errors "collect", else None. errors "raise" raises ParseError (TypeError for an
// unsupported type) for the first bad item in input order, "coerce" leaves the item empty.
// input "strict" reads text as Number(str) does, "formatted" as parse_formatted does. floats
// "shortest" reads a float by its shortest round-trip text, "binary" by the library's
// conversion. empty "keep" leaves missing items (None, NaN, pandas.NA, "" and b"") missing,
// "error" makes them faults of the kind "missing value", "zero" renders them as 0.
py::tuple FormatMany(py::handle values, const std::string& errors, const std::string& input,
                     const std::string& output, const std::string& floats, const std::string& empty,
                     py::handle threads, const py::dict& options);

// Reads every item as parse_formatted does (a Number, an int, a Decimal or a float as Number(x)
// does, floats and missing items as FormatMany reads them), shared among threads as
// FormatMany. Returns (numbers, faults) as FormatMany does with output "objects", with Number
// objects for results.
py::tuple ParseMany(py::handle values, const std::string& errors, const std::string& floats,
                    const std::string& empty, py::handle threads);

}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_BATCH_H
