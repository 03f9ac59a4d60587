// The input of format_many and parse_many: a list, a tuple or another iterable of Python
// objects, or a NumPy array, and the copy step that reads its plain str items.
#ifndef LUMONUMBER_PYTHON_BATCH_SOURCE_H
#define LUMONUMBER_PYTHON_BATCH_SOURCE_H

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "BatchItems.h"
#include "Conversion.h"
#include "FloatReading.h"
#include "LumoNumber.h"

namespace lumo {
namespace python {
namespace batch {

namespace py = pybind11;

// The input: Python objects (a list, a tuple, a tuple made of another iterable, or a NumPy
// object array), or a NumPy array of numbers, str or bytes read straight from its buffer.
class Source {
public:
    // Opens values, whose floats are read as `floats` says. TypeError for a str or bytes (one
    // value, not a sequence), for an array of a dtype that holds no amounts (complex, dates,
    // ...), for an array of float16 or long double with the shortest reading (whose shortest
    // text is not a float64's), and for an object that is not iterable; a Python error of the
    // iteration is raised as it is.
    Source(py::handle values, FloatReading floats);

    std::size_t size() const { return size_; }
    // The shape of an array input; empty for a sequence.
    const std::vector<py::ssize_t>& shape() const { return shape_; }
    // True when the items are Python objects, for the copy and Python steps.
    bool objects() const { return kind_ == Kind::kObjects; }

    // The copy step for one part (objects() only), with the GIL held by the thread that waits
    // for this one: reads object fields only (no reference counts, no calls), so that no other
    // thread, Python's or this call's, changes what it reads.
    void Copy(Part& part, std::vector<unsigned char>& states) const;

    // Holds the items that the copy step left to Python (from every part, in input order).
    // Calls no Python code, so the input cannot change meanwhile.
    std::vector<HeldItem> HoldPythonItems(std::vector<Part>& parts) const;

    // Reads item index of an array (not objects()) into a text to read, a record or a fault
    // (kMissing for NaN), without Python. scratch is the caller's, for the UTF-8 of UCS-4
    // items.
    unsigned char ReadArrayItem(std::size_t index, std::string& scratch, std::string_view& text,
                                CLumoNumber& record, Fault& fault) const;

    // Item index of an array as a Python object, for messages.
    py::object ArrayItem(std::size_t index) const { return keep_.attr("item")(index); }

private:
    enum class Kind { kObjects, kSigned, kUnsigned, kFloat32, kFloat64, kUnicode, kBytes };

    void OpenArray(const py::array& array);

    // Fixed-width str items (dtype '<U'): UCS-4, padded with NULs that are no part of them.
    std::string_view Utf8OfUcs4(std::size_t index, std::string& utf8) const;

    Kind kind_ = Kind::kObjects;
    FloatReading floats_ = FloatReading::kShortest;
    py::object keep_;  // the list or tuple, or the flat contiguous array
    const void* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t itemSize_ = 0;
    std::vector<py::ssize_t> shape_;
};

}  // namespace batch
}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_BATCH_SOURCE_H
