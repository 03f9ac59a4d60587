// Opening the input of a batch call, the copy step over its str items, and the reading of
// NumPy array items straight from their buffer.
#include "BatchSource.h"
#include "text/Utf8.h"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace lumo {
namespace python {
namespace batch {

namespace {

// Opens a batch input once as one of seven kinds and then hands out its items without further type
// checks on the container. Lists, tuples, other iterables and object arrays become an array of
// object pointers, which Copy sorts part by part and HoldPythonItems finishes; other arrays become
// one contiguous buffer that ReadArrayItem reads by index. The returned state codes tell the work
// step whether it has a record, a fault, a missing item or text to parse. The data pointer borrows
// from the object held in keep_, so it is valid only as long as that object is.
constexpr long long kLargestExact = 999'999'999'999'999'999LL;

// Looks numpy up among the modules already imported. Without it no value can be an array, and the
// pybind11 array check, which would import numpy, is skipped.
bool NumpyLoaded() {
    return PyDict_GetItemString(PyImport_GetModuleDict(), "numpy") != nullptr;
}

template <typename Integer>
bool ReadInteger(Integer value, CLumoNumber& record, Fault& fault) {
    // Compared in the item's own type, so an unsigned value above the range of long long is
    // refused here instead of turning negative in the cast below.
    bool tooLarge = value > static_cast<Integer>(kLargestExact);
    // For an unsigned type the negative bound would wrap to 17446744073709551617, and an item of 5
    // would count as too small; the test is compiled for signed types only.
    if constexpr (std::is_signed<Integer>::value) {
        tooLarge = tooLarge || value < -kLargestExact;
    }
    if (tooLarge) {
        fault.kind = lumo::ParseErrorText(lumo::ParseError::kTooManyDigits);
        fault.position = -1;
        return false;
    }
    record = CLumoNumber();
    record.m_llValue = static_cast<long long>(value);  // as Number(int): no normalization
    return true;
}

// NaN stands for a missing item, not a bad one; infinities go on to ReadDouble.
unsigned char ReadFloat(double value, FloatReading floats, CLumoNumber& record, Fault& fault) {
    if (std::isnan(value)) {
        return kMissing;
    }
    return ReadDouble(value, floats, record, fault) ? kRecord : kBad;
}

// Kept apart from the double overload so that a float32 reaches ReadSingle unwidened: 0.1f as a
// double is 0.10000000149011612.
unsigned char ReadFloat(float value, FloatReading floats, CLumoNumber& record, Fault& fault) {
    if (std::isnan(value)) {
        return kMissing;
    }
    return ReadSingle(value, floats, record, fault) ? kRecord : kBad;
}

}  // namespace

Source::Source(py::handle values, FloatReading floats) : floats_(floats) {
    PyObject* object = values.ptr();
    // Both are iterable themselves: without this test "123" would be read as the three items "1",
    // "2" and "3".
    if (PyUnicode_Check(object) || PyBytes_Check(object)) {
        throw py::type_error("a str or bytes is one value, not a sequence of values");
    }
    if (NumpyLoaded() && py::isinstance<py::array>(values)) {
        OpenArray(py::reinterpret_borrow<py::array>(values));
        return;
    }
    kind_ = Kind::kObjects;
    // A list or tuple is read as it is (its items are read before the GIL is let go);
    // another iterable through a tuple of its items.
    keep_ = py::reinterpret_steal<py::object>(PyList_Check(object) || PyTuple_Check(object)
                                                  ? PySequence_Fast(object, "")
                                                  : PySequence_Tuple(object));
    if (!keep_) {
        throw py::error_already_set();
    }
    data_ = PySequence_Fast_ITEMS(keep_.ptr());
    size_ = static_cast<std::size_t>(PySequence_Fast_GET_SIZE(keep_.ptr()));
}

// Floats and texts are appended in item order without their indexes. The work step walks the same
// states and takes the next float or text at each matching one, so the order must not change.
// Parts write separate ranges of states, which must already have the input's full size.
void Source::Copy(Part& part, std::vector<unsigned char>& states) const {
    PyObject* const* items = static_cast<PyObject* const*>(data_);
    for (std::size_t k = part.begin; k < part.end; ++k) {
        PyObject* item = items[k];
        if (item == Py_None) {
            states[k] = kMissing;
        } else if (Py_TYPE(item) == &PyFloat_Type) {
            // The test is for the exact type; a subclass such as numpy.float64 is left to the
            // Python step.
            part.floats.push_back(PyFloat_AS_DOUBLE(item));
            states[k] = kFloat;
        } else if (Py_TYPE(item) == &PyUnicode_Type && PyUnicode_IS_COMPACT_ASCII(item)) {
            // A compact ASCII str stores one byte per character, so its data is already valid
            // UTF-8 and needs no encoding call.
            part.copied.AppendCounted(static_cast<const char*>(PyUnicode_DATA(item)),
                                      static_cast<std::size_t>(PyUnicode_GET_LENGTH(item)));
            states[k] = kAsciiText;
        } else {
            part.pythonItems.push_back(k);
            states[k] = kPython;
        }
    }
}

// Takes a reference to each item, because Python code run later could drop it from the input list.
// It changes reference counts and so needs the GIL.
std::vector<HeldItem> Source::HoldPythonItems(std::vector<Part>& parts) const {
    PyObject* const* items = static_cast<PyObject* const*>(data_);
    std::vector<HeldItem> held;
    std::size_t count = 0;
    for (const Part& part : parts) {
        count += part.pythonItems.size();
    }
    held.reserve(count);
    for (Part& part : parts) {
        for (std::size_t index : part.pythonItems) {
            held.emplace_back();
            held.back().index = index;
            held.back().value = py::reinterpret_borrow<py::object>(items[index]);
        }
        // Swapping with an empty vector frees the index memory at once; clear() would keep the
        // capacity.
        std::vector<std::size_t>().swap(part.pythonItems);
    }
    return held;
}

// A returned text points into scratch or the array's buffer, so it must be used before the next
// call with the same scratch.
unsigned char Source::ReadArrayItem(std::size_t index, std::string& scratch, std::string_view& text,
                                    CLumoNumber& record, Fault& fault) const {
    switch (kind_) {
        case Kind::kObjects:
            break;
        case Kind::kSigned:
            return ReadInteger(static_cast<const long long*>(data_)[index], record, fault) ? kRecord
                                                                                           : kBad;
        case Kind::kUnsigned:
            return ReadInteger(static_cast<const unsigned long long*>(data_)[index], record, fault)
                       ? kRecord
                       : kBad;
        case Kind::kFloat32:
            return ReadFloat(static_cast<const float*>(data_)[index], floats_, record, fault);
        case Kind::kFloat64:
            return ReadFloat(static_cast<const double*>(data_)[index], floats_, record, fault);
        case Kind::kUnicode:
            text = Utf8OfUcs4(index, scratch);
            return kUtf8Text;
        case Kind::kBytes: {
            const char* item = static_cast<const char*>(data_) + index * itemSize_;
            std::size_t length = itemSize_;
            // Padding is stripped from the end only: "12" in a four-byte item gives length 2, and
            // an item of NULs gives an empty text, which the work step takes as missing.
            while (length > 0 && item[length - 1] == '\0') {
                --length;
            }
            text = std::string_view(item, length);
            return kShiftJisText;  // strict input reads it as ASCII
        }
    }
    return kMissing;
}

void Source::OpenArray(const py::array& array) {
    shape_.assign(array.shape(), array.shape() + array.ndim());
    if (shape_.empty()) {
        shape_.push_back(1);  // a 0-d array is one value; the result has the shape (1,)
    }
    const char kind = array.dtype().kind();
    const py::ssize_t itemSize = array.itemsize();
    py::array contiguous;
    if (kind == 'i' || kind == 'b' || (kind == 'u' && itemSize < 8)) {
        kind_ = Kind::kSigned;
        contiguous =
            py::array_t<long long, py::array::c_style | py::array::forcecast>::ensure(array);
    } else if (kind == 'u') {
        // A uint64 can exceed long long, so it keeps its own kind; narrower unsigned types fit and
        // share the signed path.
        kind_ = Kind::kUnsigned;
        contiguous =
            py::array_t<unsigned long long, py::array::c_style | py::array::forcecast>::ensure(
                array);
    } else if (kind == 'f' && itemSize == 4) {
        kind_ = Kind::kFloat32;
        contiguous = py::array_t<float, py::array::c_style>::ensure(array);
    } else if (kind == 'f') {
        // Widening shows the difference: 0.1 as float16 is 0.0999755859375 as a double, no longer
        // 0.1 in shortest form.
        if (itemSize != 8 && floats_ == FloatReading::kShortest) {
            throw py::type_error("arrays of dtype " + py::str(array.dtype()).cast<std::string>() +
                                 " are read as float32 or float64 arrays only: convert them "
                                 "(.astype), or pass float=\"binary\"");
        }
        kind_ = Kind::kFloat64;
        contiguous = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(array);
    } else if (kind == 'U' || kind == 'S' || kind == 'O') {
        kind_ = kind == 'U' ? Kind::kUnicode : kind == 'S' ? Kind::kBytes : Kind::kObjects;
        contiguous = py::array::ensure(array, py::array::c_style);
        if (kind == 'U' && contiguous && !array.dtype().attr("isnative").cast<bool>()) {
            // UCS-4 in the other byte order ('>U' on this machine): read in this one.
            contiguous = contiguous.attr("astype")(array.dtype().attr("newbyteorder")("="));
        }
    } else {
        throw py::type_error("arrays of dtype " + py::str(array.dtype()).cast<std::string>() +
                             " hold no amounts");
    }
    if (!contiguous) {
        throw py::error_already_set();
    }
    // Raveling a contiguous array gives a flat view that keeps the memory alive.
    keep_ = contiguous.attr("ravel")();
    data_ = py::reinterpret_borrow<py::array>(keep_).data();
    size_ = static_cast<std::size_t>(contiguous.size());
    itemSize_ = static_cast<std::size_t>(contiguous.itemsize());
}

std::string_view Source::Utf8OfUcs4(std::size_t index, std::string& utf8) const {
    const char* item = static_cast<const char*>(data_) + index * itemSize_;
    const auto character = [item](std::size_t i) {
        char32_t c = 0;
        std::memcpy(&c, item + i * 4, 4);  // the buffer need not be aligned for char32_t
        return c;
    };
    // Four bytes a character: a '<U5' item has 20 bytes and at most 5 characters.
    std::size_t length = itemSize_ / 4;
    while (length > 0 && character(length - 1) == 0) {
        --length;
    }
    utf8.clear();
    for (std::size_t i = 0; i < length; ++i) {
        const char32_t c = character(i);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            utf8 += '\x01';  // no character; the parser reports it where it stands
        } else {
            lumo::detail::AppendUtf8(c, utf8);
        }
    }
    return utf8;
}

}  // namespace batch
}  // namespace python
}  // namespace lumo
