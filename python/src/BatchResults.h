// The results of format_many and parse_many as Python objects: a list or object array of str,
// bytes or Number, or a NumPy array of fixed-width bytes.
#ifndef LUMONUMBER_PYTHON_BATCH_RESULTS_H
#define LUMONUMBER_PYTHON_BATCH_RESULTS_H

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <vector>

#include "BatchItems.h"
#include "BatchRun.h"
#include "Render.h"

namespace lumo {
namespace python {
namespace batch {

namespace py = pybind11;

// The rendered texts of outcome's count items, each a str (bytes in Shift_JIS when render says
// so), None for an item missing or bad; a list when shape is empty, else an object array of
// that shape. Needs the GIL; MemoryError when Python runs out of memory.
py::object TextObjects(const Outcome& outcome, const RenderOptions& render, std::size_t count,
                       const std::vector<py::ssize_t>& shape);

// The records of outcome's count items (a run without rendering) as Number objects, None for
// an item missing or bad; a list or object array as TextObjects.
py::object NumberObjects(const Outcome& outcome, std::size_t count,
                         const std::vector<py::ssize_t>& shape);

// The rendered texts as a NumPy array of fixed-width bytes of the given shape (count items in
// one dimension when empty), as wide as the longest text (at least 1); shorter texts, and
// missing or bad items, padded with NULs. Every item must have been read (a call whose
// reading raised has raised before). Copies with the GIL released, one thread a part.
py::array BytesArray(const std::vector<Part>& parts, std::size_t count,
                     std::vector<py::ssize_t> shape);

}  // namespace batch
}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_BATCH_RESULTS_H
