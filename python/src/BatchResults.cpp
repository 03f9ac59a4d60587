// The results of a batch call made into Python objects, or copied into a NumPy bytes array.
#include "BatchResults.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "Parallel.h"
#include "TextArena.h"

namespace lumo {
namespace python {
namespace batch {

namespace {

using namespace pybind11::literals;

// A list for the results, or an object array of the input's shape; Set steals a reference.
class Results {
public:
    // An empty shape selects a list; any other shape selects an array, filled flat and given its
    // dimensions in Take.
    Results(std::size_t count, const std::vector<py::ssize_t>& shape) : shape_(shape) {
        if (shape_.empty()) {
            // The slots of a new list are null, so each index must be set before the list is
            // handed to Python.
            PyObject* list = PyList_New(static_cast<Py_ssize_t>(count));
            if (list == nullptr) {
                throw py::error_already_set();
            }
            container_ = py::reinterpret_steal<py::object>(list);
        } else {
            // A new object array holds None in every cell.
            container_ = py::module_::import("numpy").attr("empty")(count, "dtype"_a = "object");
            cells_ = static_cast<PyObject**>(
                py::reinterpret_borrow<py::array>(container_).mutable_data());
        }
    }

    // Takes over the caller's reference to item, which must not be null. Each list index may be
    // set only once, because PyList_SET_ITEM does not release an earlier item.
    void Set(std::size_t index, PyObject* item) {
        if (cells_ == nullptr) {
            PyList_SET_ITEM(container_.ptr(), static_cast<Py_ssize_t>(index), item);
        } else {
            // The new item is stored before the old one is released, so the cell never points to a
            // freed object.
            PyObject* old = cells_[index];
            cells_[index] = item;
            Py_XDECREF(old);
        }
    }

    void SetNone(std::size_t index) {
        // None needs a reference of its own here because Set steals one.
        Py_INCREF(Py_None);
        Set(index, Py_None);
    }

    py::object Take() {
        if (shape_.empty()) {
            return container_;
        }
        py::tuple dimensions(shape_.size());
        for (std::size_t i = 0; i < shape_.size(); ++i) {
            dimensions[i] = py::int_(shape_[i]);
        }
        // For shape (2, 3) the six flat cells become two rows of three, in input order.
        return container_.attr("reshape")(dimensions);
    }

private:
    std::vector<py::ssize_t> shape_;
    py::object container_;
    // Null for a list; for an array it points into the buffer that container_ keeps alive.
    PyObject** cells_ = nullptr;
};

// Returns a new reference, or null with a Python error set, which the caller must check.
PyObject* NewText(const char* text, std::size_t length, bool ascii) {
    if (ascii) {
        // A maximum character of 127 gives one byte per character, so the text can be copied
        // without decoding. Length 0 is not written to, as Python may share its empty string.
        PyObject* result = PyUnicode_New(static_cast<Py_ssize_t>(length), 127);
        if (result != nullptr && length != 0) {
            std::memcpy(PyUnicode_DATA(result), text, length);
        }
        return result;
    }
    return PyUnicode_DecodeUTF8(text, static_cast<Py_ssize_t>(length), nullptr);
}

}  // namespace

py::object TextObjects(const Outcome& outcome, const RenderOptions& render, std::size_t count,
                       const std::vector<py::ssize_t>& shape) {
    const std::vector<unsigned char>& states = outcome.states;
    Results results(count, shape);
    // Asked once, since the answer depends on the options and not on the item.
    const bool ascii = RendersAscii(render);
    for (const Part& part : outcome.parts) {
        CountedTexts texts(part.rendered.data());
        for (std::size_t k = part.begin; k < part.end; ++k) {
            // Read for every item, even one that becomes None: unrendered items have an empty
            // entry in the block, and skipping it would give later items the wrong text.
            const std::string_view text = texts.Next();
            if (states[k] == kRecord) {
                PyObject* item = render.shiftJis()
                                     ? PyBytes_FromStringAndSize(
                                           text.data(), static_cast<Py_ssize_t>(text.size()))
                                     : NewText(text.data(), text.size(), ascii);
                if (item == nullptr) {
                    throw py::error_already_set();
                }
                results.Set(k, item);
            } else {
                results.SetNone(k);
            }
        }
    }
    return results.Take();
}

py::object NumberObjects(const Outcome& outcome, std::size_t count,
                         const std::vector<py::ssize_t>& shape) {
    Results results(count, shape);
    for (const Part& part : outcome.parts) {
        for (std::size_t i = 0; i < part.records.size(); ++i) {
            // Records are numbered within their part: record 3 of a part that begins at 100 is
            // item 103.
            const std::size_t k = part.begin + i;
            if (outcome.states[k] == kRecord) {
                // release() gives up the reference without dropping it, and Set takes it over.
                results.Set(k, py::cast(part.records[i]).release().ptr());
            } else {
                results.SetNone(k);
            }
        }
    }
    return results.Take();
}

py::array BytesArray(const std::vector<Part>& parts, std::size_t count,
                     std::vector<py::ssize_t> shape) {
    // Starts at 1 so that a batch with no text still gets a real column width.
    std::size_t width = 1;
    for (const Part& part : parts) {
        width = std::max(width, part.longest);
    }
    if (shape.empty()) {
        shape.push_back(static_cast<py::ssize_t>(count));
    }
    py::array result(py::dtype("S" + std::to_string(width)), shape);
    char* rows = static_cast<char*>(result.mutable_data());
    // The threads touch only C++ blocks and the raw rows of an array that no Python code has seen
    // yet, so the GIL is not needed.
    py::gil_scoped_release release;
    RunInParts(parts.size(), parts.size(), [&](std::size_t p, std::size_t, std::size_t) {
        const Part& part = parts[p];
        // Parts cover separate rows, so threads never write to the same bytes: with width 5, a
        // part beginning at 100 starts at byte 500.
        char* row = rows + part.begin * width;
        CountedTexts texts(part.rendered.data());
        for (std::size_t k = part.begin; k < part.end; ++k) {
            const std::string_view text = texts.Next();
            if (!text.empty()) {
                std::memcpy(row, text.data(), text.size());
            }
            // The new array's memory is not cleared, so the rest of the row is zeroed: "56" in
            // width 5 is followed by three zero bytes. No text may be longer than width, or the
            // unsigned subtraction would wrap.
            std::memset(row + text.size(), 0, width - text.size());
            row += width;
        }
    });
    return result;
}

}  // namespace batch
}  // namespace python
}  // namespace lumo
