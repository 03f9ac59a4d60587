// format_many and parse_many: whole sequences and NumPy arrays in one call.
#ifndef LUMONUMBER_PYTHON_BATCH_H
#define LUMONUMBER_PYTHON_BATCH_H

#include <pybind11/pybind11.h>

#include <string>

namespace lumo {
namespace python {

namespace py = pybind11;

// Renders every item of values (a sequence, or a NumPy array of integers, floats, str, bytes or
// objects) with the rendering options, in C++ with the GIL released. Returns (results, faults):
// results a list, or an object array of the input's shape for an array; an item is None where
// it is missing (None, NaN, pandas.NA) or bad. faults is a list of (index, kind, position,
// message) tuples with errors "collect", else None. errors "raise" raises ParseError (TypeError
// for an unsupported type) for the first bad item, "coerce" leaves None in its place. input
// "strict" reads text as Number(str) does, "formatted" as parse_formatted does.
py::tuple FormatMany(py::handle values, const std::string& errors, const std::string& input,
                     const py::dict& options);

// Reads every item as parse_formatted does (a Number, an int or a Decimal as Number(x) does).
// Returns (numbers, faults) as FormatMany does, with Number objects for results.
py::tuple ParseMany(py::handle values, const std::string& errors);

}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_BATCH_H
