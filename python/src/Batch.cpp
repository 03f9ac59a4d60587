// format_many and parse_many: whole sequences and NumPy arrays in one call.
#include "Batch.h"

#include <pybind11/numpy.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#include "Conversion.h"
#include "Errors.h"
#include "Render.h"

namespace lumo {
namespace python {

namespace {

using namespace pybind11::literals;

enum class ErrorMode { kRaise, kCollect, kCoerce };
enum class InputMode { kStrict, kFormatted };
enum ItemState : unsigned char { kReady, kMissing, kBad };

// Items are read, rendered and turned into Python objects a block at a time, so that the
// buffers stay small, warm in the cache and reused, and the first bad item in input order is
// the one raised.
constexpr std::size_t kBlockItems = 16384;

constexpr long long kLargestExact = 999'999'999'999'999'999LL;
const char kUnsupportedType[] = "unsupported type";

ErrorMode ErrorModeNamed(const std::string& name, const char* function) {
    if (name == "raise") {
        return ErrorMode::kRaise;
    }
    if (name == "collect") {
        return ErrorMode::kCollect;
    }
    if (name == "coerce") {
        return ErrorMode::kCoerce;
    }
    throw py::value_error(std::string(function) + "(): errors must be \"raise\", \"collect\" or " +
                          "\"coerce\", not \"" + name + "\"");
}

InputMode InputModeNamed(const std::string& name) {
    if (name == "strict") {
        return InputMode::kStrict;
    }
    if (name == "formatted") {
        return InputMode::kFormatted;
    }
    throw py::value_error("format_many(): input must be \"strict\" or \"formatted\", not \"" +
                          name + "\"");
}

bool IsPandasMissing(PyObject* object) {
    // pandas.NA, without importing pandas: its type is pandas._libs.missing.NAType.
    const char* name = Py_TYPE(object)->tp_name;
    const std::size_t length = std::strlen(name);
    return length >= 6 && std::strcmp(name + length - 6, "NAType") == 0;
}

// The records of one block of items, with the state of each; faults are raised, collected or
// dropped as the error mode says.
class Block {
public:
    Block(ErrorMode errors, InputMode input) : errors_(errors), input_(input) {}

    void Start(std::size_t first) {
        first_ = first;
        records_.clear();
        states_.clear();
    }

    void AddMissing() {
        records_.emplace_back();
        states_.push_back(kMissing);
    }

    void AddRecord(const CLumoNumber& record) {
        records_.push_back(record);
        states_.push_back(kReady);
    }

    // A bad item. makeValue gives the item as a Python object, built only for a message.
    template <typename MakeValue>
    void AddFault(const Fault& fault, bool unsupported, MakeValue makeValue) {
        const long long index = static_cast<long long>(first_ + records_.size());
        if (errors_ == ErrorMode::kRaise) {
            const py::object value = makeValue();
            if (unsupported) {
                throw py::type_error(
                    "item " + std::to_string(index) + ": " + kUnsupportedType + " " +
                    py::str(py::type::of(value).attr("__name__")).cast<std::string>() + ": " +
                    FaultMessage(fault, value));
            }
            RaiseParseError(fault, value, index);
        }
        if (errors_ == ErrorMode::kCollect) {
            const py::object value = makeValue();
            Collect(index, fault, FaultMessage(fault, value));
        }
        records_.emplace_back();
        states_.push_back(kBad);
    }

    // An item of the block found bad after reading (a value that kanji numerals do not write).
    void MarkBad(std::size_t offset, const char* kind, py::handle value) {
        Fault fault;
        fault.kind = kind;
        states_[offset] = kBad;
        const long long index = static_cast<long long>(first_ + offset);
        if (errors_ == ErrorMode::kRaise) {
            throw py::value_error("item " + std::to_string(index) + ": " +
                                  FaultMessage(fault, value));
        }
        if (errors_ == ErrorMode::kCollect) {
            Collect(index, fault, FaultMessage(fault, value));
        }
    }

    // One Python object: missing, read, or a fault.
    void AddObject(py::handle item) {
        PyObject* object = item.ptr();
        if (object == Py_None || (PyFloat_Check(object) && std::isnan(PyFloat_AS_DOUBLE(object)))) {
            AddMissing();
            return;
        }
        CLumoNumber record;
        Fault fault;
        const ReadStatus status = input_ == InputMode::kFormatted
                                      ? ReadFormatted(item, record, fault)
                                      : ReadStrict(item, record, fault);
        if (status == ReadStatus::kOk) {
            AddRecord(record);
            return;
        }
        const bool unsupported = status == ReadStatus::kUnsupported;
        if (unsupported && IsPandasMissing(object)) {
            AddMissing();
            return;
        }
        if (unsupported) {
            fault.kind = kUnsupportedType;
        }
        AddFault(fault, unsupported, [&] { return py::reinterpret_borrow<py::object>(item); });
    }

    // Text of an array item: UTF-8 (characters true) or bytes.
    template <typename MakeValue>
    void AddText(std::string_view text, bool characters, MakeValue makeValue) {
        lumo::ParseResult result;
        if (input_ == InputMode::kFormatted) {
            result = lumo::ParseFormatted(
                text, characters ? lumo::TextEncoding::kUtf8 : lumo::TextEncoding::kShiftJis);
        } else {
            result = lumo::ParseStrict(text);
        }
        CLumoNumber record;
        Fault fault;
        if (TakeParseResult(result, text, characters, record, fault)) {
            AddRecord(record);
        } else {
            AddFault(fault, false, makeValue);
        }
    }

    template <typename Integer>
    void AddInteger(Integer value) {
        bool tooLarge = value > static_cast<Integer>(kLargestExact);
        if constexpr (std::is_signed<Integer>::value) {
            tooLarge = tooLarge || value < -kLargestExact;
        }
        if (tooLarge) {
            Fault fault;
            fault.kind = lumo::ParseErrorText(lumo::ParseError::kTooManyDigits);
            AddFault(fault, false, [&] { return py::object(py::int_(value)); });
            return;
        }
        CLumoNumber record;
        record.m_llValue = static_cast<long long>(value);  // as Number(int): no normalization
        AddRecord(record);
    }

    std::size_t size() const { return records_.size(); }
    const CLumoNumber& record(std::size_t offset) const { return records_[offset]; }
    ItemState state(std::size_t offset) const { return static_cast<ItemState>(states_[offset]); }
    py::object faults() const {
        return errors_ == ErrorMode::kCollect ? py::object(faults_) : py::object(py::none());
    }

private:
    void Collect(long long index, const Fault& fault, const std::string& message) {
        faults_.append(py::make_tuple(
            index, fault.kind,
            fault.position < 0 ? py::object(py::none()) : py::object(py::int_(fault.position)),
            message));
    }

    ErrorMode errors_;
    InputMode input_;
    std::size_t first_ = 0;
    std::vector<CLumoNumber> records_;
    std::vector<unsigned char> states_;
    py::list faults_;
};

bool NumpyLoaded() {
    return PyDict_GetItemString(PyImport_GetModuleDict(), "numpy") != nullptr;
}

void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The input: a sequence, or a NumPy array read straight from its buffer by dtype.
class Source {
public:
    explicit Source(py::handle values) {
        if (PyUnicode_Check(values.ptr()) || PyBytes_Check(values.ptr())) {
            throw py::type_error("a str or bytes is one value, not a sequence of values");
        }
        if (NumpyLoaded() && py::isinstance<py::array>(values)) {
            OpenArray(py::reinterpret_borrow<py::array>(values));
            return;
        }
        kind_ = Kind::kSequence;
        // A tuple of its own: the GIL is let go between blocks, and another thread may change
        // a list meanwhile.
        keep_ = py::reinterpret_steal<py::object>(PySequence_Tuple(values.ptr()));
        if (!keep_) {
            throw py::error_already_set();
        }
        size_ = static_cast<std::size_t>(PyTuple_GET_SIZE(keep_.ptr()));
    }

    std::size_t size() const { return size_; }
    // The shape of an array input; empty for a sequence.
    const std::vector<py::ssize_t>& shape() const { return shape_; }

    // Reads items [first, last) into the block.
    void Read(std::size_t first, std::size_t last, Block& block) const {
        switch (kind_) {
            case Kind::kSequence: {
                for (std::size_t i = first; i < last; ++i) {
                    block.AddObject(PyTuple_GET_ITEM(keep_.ptr(), static_cast<Py_ssize_t>(i)));
                }
                break;
            }
            case Kind::kObjects: {
                PyObject* const* items = static_cast<PyObject* const*>(data_);
                for (std::size_t i = first; i < last; ++i) {
                    block.AddObject(items[i]);
                }
                break;
            }
            case Kind::kSigned:
                ReadIntegers<long long>(first, last, block);
                break;
            case Kind::kUnsigned:
                ReadIntegers<unsigned long long>(first, last, block);
                break;
            case Kind::kFloat32:
                ReadFloats<float>(first, last, block);
                break;
            case Kind::kFloat64:
                ReadFloats<double>(first, last, block);
                break;
            case Kind::kUnicode:
                ReadUnicode(first, last, block);
                break;
            case Kind::kBytes:
                ReadBytes(first, last, block);
                break;
        }
    }

    // Item `index` as a Python object, for messages.
    py::object Item(std::size_t index) const {
        if (kind_ == Kind::kSequence) {
            return py::reinterpret_borrow<py::object>(
                PyTuple_GET_ITEM(keep_.ptr(), static_cast<Py_ssize_t>(index)));
        }
        return keep_.attr("item")(index);
    }

private:
    enum class Kind {
        kSequence,
        kObjects,
        kSigned,
        kUnsigned,
        kFloat32,
        kFloat64,
        kUnicode,
        kBytes
    };

    void OpenArray(const py::array& array) {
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
            kind_ = Kind::kUnsigned;
            contiguous =
                py::array_t<unsigned long long, py::array::c_style | py::array::forcecast>::ensure(
                    array);
        } else if (kind == 'f' && itemSize == 4) {
            kind_ = Kind::kFloat32;
            contiguous = py::array_t<float, py::array::c_style>::ensure(array);
        } else if (kind == 'f') {
            kind_ = Kind::kFloat64;
            contiguous =
                py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(array);
        } else if (kind == 'U' || kind == 'S' || kind == 'O') {
            kind_ = kind == 'U' ? Kind::kUnicode : kind == 'S' ? Kind::kBytes : Kind::kObjects;
            contiguous = py::array::ensure(array, py::array::c_style);
        } else {
            throw py::type_error("arrays of dtype " + py::str(array.dtype()).cast<std::string>() +
                                 " hold no amounts");
        }
        if (!contiguous) {
            throw py::error_already_set();
        }
        keep_ = contiguous.attr("ravel")();
        data_ = py::reinterpret_borrow<py::array>(keep_).data();
        size_ = static_cast<std::size_t>(contiguous.size());
        itemSize_ = static_cast<std::size_t>(contiguous.itemsize());
    }

    template <typename Integer>
    void ReadIntegers(std::size_t first, std::size_t last, Block& block) const {
        const Integer* items = static_cast<const Integer*>(data_);
        for (std::size_t i = first; i < last; ++i) {
            block.AddInteger(items[i]);
        }
    }

    template <typename Floating>
    void ReadFloats(std::size_t first, std::size_t last, Block& block) const {
        const Floating* items = static_cast<const Floating*>(data_);
        for (std::size_t i = first; i < last; ++i) {
            if (std::isnan(items[i])) {
                block.AddMissing();
            } else {
                block.AddRecord(CLumoNumber(items[i]));
            }
        }
    }

    // Fixed-width str items (dtype '<U'): UCS-4, padded with NULs that are no part of them.
    void ReadUnicode(std::size_t first, std::size_t last, Block& block) const {
        const std::size_t width = itemSize_ / 4;
        std::vector<char32_t> item(width);
        std::string utf8;
        for (std::size_t i = first; i < last; ++i) {
            std::memcpy(item.data(), static_cast<const char*>(data_) + i * itemSize_, itemSize_);
            std::size_t length = width;
            while (length > 0 && item[length - 1] == 0) {
                --length;
            }
            utf8.clear();
            for (std::size_t k = 0; k < length; ++k) {
                if (item[k] > 0x10FFFF || (item[k] >= 0xD800 && item[k] <= 0xDFFF)) {
                    utf8 += '\x01';  // no character; the parser reports it where it stands
                } else {
                    AppendUtf8(item[k], utf8);
                }
            }
            block.AddText(utf8, true, [&] {
                return py::reinterpret_steal<py::object>(PyUnicode_FromKindAndData(
                    PyUnicode_4BYTE_KIND, item.data(), static_cast<Py_ssize_t>(length)));
            });
        }
    }

    // Fixed-width bytes items (dtype 'S'): ASCII for strict input, Shift_JIS for formatted.
    void ReadBytes(std::size_t first, std::size_t last, Block& block) const {
        for (std::size_t i = first; i < last; ++i) {
            const char* item = static_cast<const char*>(data_) + i * itemSize_;
            std::size_t length = itemSize_;
            while (length > 0 && item[length - 1] == '\0') {
                --length;
            }
            block.AddText(std::string_view(item, length), false,
                          [&] { return py::object(py::bytes(item, length)); });
        }
    }

    Kind kind_ = Kind::kSequence;
    py::object keep_;  // the sequence, or the flat contiguous array
    const void* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t itemSize_ = 0;
    std::vector<py::ssize_t> shape_;
};

// A list for the results, or an object array of the input's shape; Set steals a reference.
class Results {
public:
    Results(std::size_t count, const std::vector<py::ssize_t>& shape) : shape_(shape) {
        if (shape_.empty()) {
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

    void Set(std::size_t index, PyObject* item) {
        if (cells_ == nullptr) {
            PyList_SET_ITEM(container_.ptr(), static_cast<Py_ssize_t>(index), item);
        } else {
            PyObject* old = cells_[index];
            cells_[index] = item;
            Py_XDECREF(old);
        }
    }

    void SetNone(std::size_t index) {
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
        return container_.attr("reshape")(dimensions);
    }

private:
    std::vector<py::ssize_t> shape_;
    py::object container_;
    PyObject** cells_ = nullptr;
};

PyObject* NewText(const char* text, std::size_t length, bool ascii) {
    if (ascii) {
        PyObject* result = PyUnicode_New(static_cast<Py_ssize_t>(length), 127);
        if (result != nullptr) {
            std::memcpy(PyUnicode_DATA(result), text, length);
        }
        return result;
    }
    return PyUnicode_DecodeUTF8(text, static_cast<Py_ssize_t>(length), nullptr);
}

}  // namespace

py::tuple FormatMany(py::handle values, const std::string& errors, const std::string& input,
                     const py::dict& options) {
    const RenderOptions render = ReadRenderOptions(options, "format_many");
    Block block(ErrorModeNamed(errors, "format_many"), InputModeNamed(input));
    const Source source(values);
    const std::size_t count = source.size();
    Results results(count, source.shape());
    const bool ascii = RendersAscii(render);

    // The texts of a block one after the other; ends[k] is where that of item k ends.
    std::string texts;
    std::vector<std::size_t> ends;
    std::vector<std::size_t> refused;  // items that kanji numerals do not write
    std::vector<lumo::KanjiError> refusals;
    for (std::size_t first = 0; first < count; first += kBlockItems) {
        const std::size_t last = std::min(count, first + kBlockItems);
        block.Start(first);
        source.Read(first, last, block);
        texts.clear();
        ends.resize(block.size());
        refused.clear();
        refusals.clear();
        {
            py::gil_scoped_release release;
            for (std::size_t k = 0; k < block.size(); ++k) {
                if (block.state(k) == kReady) {
                    lumo::KanjiError error = lumo::KanjiError::kNone;
                    if (!AppendRendered(block.record(k), render, texts, error)) {
                        refused.push_back(k);
                        refusals.push_back(error);
                    }
                }
                ends[k] = texts.size();
            }
        }
        for (std::size_t r = 0; r < refused.size(); ++r) {
            block.MarkBad(refused[r], KanjiFaultText(refusals[r]), source.Item(first + refused[r]));
        }
        std::size_t start = 0;
        for (std::size_t k = 0; k < block.size(); ++k) {
            if (block.state(k) == kReady) {
                const char* text = texts.data() + start;
                const std::size_t length = ends[k] - start;
                PyObject* item = render.shiftJis ? PyBytes_FromStringAndSize(
                                                       text, static_cast<Py_ssize_t>(length))
                                                 : NewText(text, length, ascii);
                if (item == nullptr) {
                    throw py::error_already_set();
                }
                results.Set(first + k, item);
            } else {
                results.SetNone(first + k);
            }
            start = ends[k];
        }
    }
    return py::make_tuple(results.Take(), block.faults());
}

py::tuple ParseMany(py::handle values, const std::string& errors) {
    Block block(ErrorModeNamed(errors, "parse_many"), InputMode::kFormatted);
    const Source source(values);
    const std::size_t count = source.size();
    Results results(count, source.shape());
    for (std::size_t first = 0; first < count; first += kBlockItems) {
        const std::size_t last = std::min(count, first + kBlockItems);
        block.Start(first);
        source.Read(first, last, block);
        for (std::size_t k = 0; k < block.size(); ++k) {
            if (block.state(k) == kReady) {
                results.Set(first + k, py::cast(block.record(k)).release().ptr());
            } else {
                results.SetNone(first + k);
            }
        }
    }
    return py::make_tuple(results.Take(), block.faults());
}

}  // namespace python
}  // namespace lumo
