// format_many and parse_many: whole sequences and NumPy arrays in one call.
//
// A call runs in up to four steps:
//  1. Copy (GIL held, threads): the ASCII str items of a list, tuple or object array are
//     copied out, their objects only read, never changed; every other item is noted.
//  2. Python (GIL held, this thread): the noted items are held and read through Python (ints,
//     Decimals, other str, ...). A list, tuple or object array is not read after these two
//     steps, so another thread may change it afterwards without changing the result.
//  3. Work (GIL released, threads): texts are parsed and records rendered, each thread into a
//     block of its own. NumPy arrays of numbers, str and bytes are read here, straight from
//     their buffer (as every C reader of a NumPy array does, without a copy of it).
//  4. Results (GIL held): the faults are raised or collected in input order, and the texts
//     become Python objects, or are copied (threads, GIL released) into a NumPy bytes array.
// The threads of a step work on contiguous parts of the input, the same parts in every step.
#include "Batch.h"

#include <pybind11/numpy.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Conversion.h"
#include "Errors.h"
#include "Parallel.h"
#include "Render.h"
#include "TextArena.h"

namespace lumo {
namespace python {

namespace {

using namespace pybind11::literals;

enum class ErrorMode { kRaise, kCollect, kCoerce };
enum class InputMode { kStrict, kFormatted };
enum class OutputMode { kObjects, kBytes };

// What is known of an item; the first states are left by the copy and Python steps, the work
// step turns texts into records or faults.
enum ItemState : unsigned char {
    kAsciiText,     // an ASCII str, copied by the copy step
    kPython,        // read by the Python step: see the part's readByPython
    kUtf8Text,      // the UTF-8 of a str (the Python step), still to be read
    kShiftJisText,  // a bytes item in Shift_JIS (formatted input), still to be read
    kRecord,        // a record, rendered or to be rendered
    kMissing,       // None, NaN, pandas.NA
    kBad,           // a value that is no amount a record holds
    kUnsupported,   // a type that holds no amount
    kRefused,       // a value that kanji numerals do not write
};

bool IsFault(unsigned char state) {
    return state == kBad || state == kUnsupported || state == kRefused;
}

// A thread of its own is started only for a part of at least this many items, so that its
// start (tens of microseconds) stays small beside its work; smaller inputs run on the calling
// thread alone.
constexpr std::size_t kLeastItemsPerThread = 8192;

// The rendered bytes reserved per item ahead of the work: an amount with commas and a few
// marks; longer texts grow the block.
constexpr std::size_t kTypicalTextBytes = 24;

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

OutputMode OutputModeNamed(const std::string& name) {
    if (name == "objects") {
        return OutputMode::kObjects;
    }
    if (name == "bytes") {
        return OutputMode::kBytes;
    }
    throw py::value_error("format_many(): output must be \"objects\" or \"bytes\", not \"" + name +
                          "\"");
}

// threads=None: the processors this process may run on; else a whole number from 1 (more
// than kMostThreads are taken as kMostThreads).
unsigned ThreadCountOf(py::handle threads, const char* function) {
    if (threads.is_none()) {
        return DefaultThreadCount();
    }
    // Integers of other libraries (numpy.int64) through __index__; True and False are no counts.
    if (PyBool_Check(threads.ptr()) || !PyIndex_Check(threads.ptr())) {
        throw py::type_error(std::string(function) + "(): threads must be None or an int, not " +
                             py::str(py::type::of(threads).attr("__name__")).cast<std::string>());
    }
    const py::object integer = py::reinterpret_steal<py::object>(PyNumber_Index(threads.ptr()));
    if (!integer) {
        throw py::error_already_set();
    }
    int overflow = 0;
    const long long count = PyLong_AsLongLongAndOverflow(integer.ptr(), &overflow);
    if (overflow < 0 || (overflow == 0 && count < 1)) {
        throw py::value_error(std::string(function) + "(): threads must be at least 1");
    }
    return overflow > 0 || count > kMostThreads ? kMostThreads : static_cast<unsigned>(count);
}

bool IsPandasMissing(PyObject* object) {
    // pandas.NA, without importing pandas: its type is pandas._libs.missing.NAType.
    const char* name = Py_TYPE(object)->tp_name;
    const std::size_t length = std::strlen(name);
    return length >= 6 && std::strcmp(name + length - 6, "NAType") == 0;
}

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

// An item that the copy step left to Python, held from before the Python step on: for its
// value in messages, and so that Python code run while another item is read (an __index__)
// cannot free it.
struct HeldItem {
    std::size_t index = 0;
    py::object value;
};

// A bad item found by the work step. text is the copied ASCII text of a str item, from which
// its value is made again for the message (the input itself is not read after the copy).
struct FoundFault {
    std::size_t index = 0;
    unsigned char state = kBad;
    Fault fault;
    std::string text;
    bool fromText = false;
};

// The share of the input of one thread, the same in every step.
struct Part {
    std::size_t begin = 0;
    std::size_t end = 0;
    // Copy step: the texts of the ASCII str items in order, counted (other items add nothing).
    TextArena copied;
    std::vector<std::size_t> pythonItems;  // the indices left to Python, until they are held
    // Python step: what Python made of each item left to it, in order (see PutRead).
    TextArena readByPython;
    // Work step: the rendered text of every item in order, counted (empty for an item not
    // rendered); or for parse_many the records.
    TextArena rendered;
    std::size_t longest = 0;
    std::vector<CLumoNumber> records;
    std::vector<FoundFault> faults;  // in input order
};

// Reads text into a record or a fault: strictly, or as formatted text in UTF-8 (characters
// true, positions counted in characters) or Shift_JIS.
bool ReadText(std::string_view text, bool characters, InputMode input, CLumoNumber& record,
              Fault& fault) {
    const lumo::ParseResult result =
        input == InputMode::kFormatted
            ? lumo::ParseFormatted(
                  text, characters ? lumo::TextEncoding::kUtf8 : lumo::TextEncoding::kShiftJis)
            : lumo::ParseStrict(text);
    return TakeParseResult(result, text, characters, record, fault);
}

template <typename Integer>
bool ReadInteger(Integer value, CLumoNumber& record, Fault& fault) {
    bool tooLarge = value > static_cast<Integer>(kLargestExact);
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

// The input: Python objects (a list, a tuple, a tuple made of another iterable, or a NumPy
// object array), or a NumPy array of numbers, str or bytes read straight from its buffer.
class Source {
public:
    explicit Source(py::handle values) {
        PyObject* object = values.ptr();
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

    std::size_t size() const { return size_; }
    // The shape of an array input; empty for a sequence.
    const std::vector<py::ssize_t>& shape() const { return shape_; }
    // True when the items are Python objects, for the copy and Python steps.
    bool objects() const { return kind_ == Kind::kObjects; }

    // The copy step for one part (objects() only), with the GIL held by the thread that waits
    // for this one: reads object fields only (no reference counts, no calls), so that no other
    // thread, Python's or this call's, changes what it reads.
    void Copy(Part& part, std::vector<unsigned char>& states) const {
        PyObject* const* items = static_cast<PyObject* const*>(data_);
        for (std::size_t k = part.begin; k < part.end; ++k) {
            PyObject* item = items[k];
            if (item == Py_None) {
                states[k] = kMissing;
            } else if (Py_TYPE(item) == &PyUnicode_Type && PyUnicode_IS_COMPACT_ASCII(item)) {
                part.copied.AppendCounted(static_cast<const char*>(PyUnicode_DATA(item)),
                                          static_cast<std::size_t>(PyUnicode_GET_LENGTH(item)));
                states[k] = kAsciiText;
            } else {
                part.pythonItems.push_back(k);
                states[k] = kPython;
            }
        }
    }

    // Holds the items that the copy step left to Python (from every part, in input order).
    // Calls no Python code, so the input cannot change meanwhile.
    std::vector<HeldItem> HoldPythonItems(std::vector<Part>& parts) const {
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
            std::vector<std::size_t>().swap(part.pythonItems);
        }
        return held;
    }

    // Reads item index of an array (not objects()) into a text to read, a record or a fault,
    // without Python. scratch is the caller's, for the UTF-8 of UCS-4 items.
    unsigned char ReadArrayItem(std::size_t index, std::string& scratch, std::string_view& text,
                                CLumoNumber& record, Fault& fault) const {
        switch (kind_) {
            case Kind::kObjects:
                break;
            case Kind::kSigned:
                return ReadInteger(static_cast<const long long*>(data_)[index], record, fault)
                           ? kRecord
                           : kBad;
            case Kind::kUnsigned:
                return ReadInteger(static_cast<const unsigned long long*>(data_)[index], record,
                                   fault)
                           ? kRecord
                           : kBad;
            case Kind::kFloat32:
                return ReadFloat(static_cast<const float*>(data_)[index], record);
            case Kind::kFloat64:
                return ReadFloat(static_cast<const double*>(data_)[index], record);
            case Kind::kUnicode:
                text = Utf8OfUcs4(index, scratch);
                return kUtf8Text;
            case Kind::kBytes: {
                const char* item = static_cast<const char*>(data_) + index * itemSize_;
                std::size_t length = itemSize_;
                while (length > 0 && item[length - 1] == '\0') {
                    --length;
                }
                text = std::string_view(item, length);
                return kShiftJisText;  // strict input reads it as ASCII
            }
        }
        return kMissing;
    }

    // Item index of an array as a Python object, for messages.
    py::object ArrayItem(std::size_t index) const { return keep_.attr("item")(index); }

private:
    enum class Kind { kObjects, kSigned, kUnsigned, kFloat32, kFloat64, kUnicode, kBytes };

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
        keep_ = contiguous.attr("ravel")();
        data_ = py::reinterpret_borrow<py::array>(keep_).data();
        size_ = static_cast<std::size_t>(contiguous.size());
        itemSize_ = static_cast<std::size_t>(contiguous.itemsize());
    }

    template <typename Floating>
    static unsigned char ReadFloat(Floating value, CLumoNumber& record) {
        if (std::isnan(value)) {
            return kMissing;
        }
        record = CLumoNumber(value);
        return kRecord;
    }

    // Fixed-width str items (dtype '<U'): UCS-4, padded with NULs that are no part of them.
    std::string_view Utf8OfUcs4(std::size_t index, std::string& utf8) const {
        const char* item = static_cast<const char*>(data_) + index * itemSize_;
        const auto character = [item](std::size_t i) {
            char32_t c = 0;
            std::memcpy(&c, item + i * 4, 4);  // the buffer need not be aligned for char32_t
            return c;
        };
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
                AppendUtf8(c, utf8);
            }
        }
        return utf8;
    }

    Kind kind_ = Kind::kObjects;
    py::object keep_;  // the list or tuple, or the flat contiguous array
    const void* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t itemSize_ = 0;
    std::vector<py::ssize_t> shape_;
};

// What the Python step made of an item, appended to its part's readByPython: the state in a
// byte, then for a record its value, place count and flag, for a text the text counted (copied,
// so that it does not depend on the object), for a fault its kind and position.
void PutRead(TextArena& out, unsigned char state, const CLumoNumber& record, const Fault& fault,
             std::string_view text) {
    const char stateByte = static_cast<char>(state);
    out.Append(&stateByte, 1);
    if (state == kRecord) {
        out.Append(reinterpret_cast<const char*>(&record.m_llValue), sizeof record.m_llValue);
        out.Append(reinterpret_cast<const char*>(&record.m_nPlace), sizeof record.m_nPlace);
        out.Append(reinterpret_cast<const char*>(&record.m_nOverflow), sizeof record.m_nOverflow);
    } else if (state == kUtf8Text || state == kShiftJisText) {
        out.AppendCounted(text.data(), text.size());
    } else if (IsFault(state)) {
        out.Append(reinterpret_cast<const char*>(&fault.kind), sizeof fault.kind);
        out.Append(reinterpret_cast<const char*>(&fault.position), sizeof fault.position);
    }
}

// Reads back, in order, what PutRead wrote.
class ReadByPython {
public:
    explicit ReadByPython(const char* data) : next_(data) {}

    unsigned char Next(CLumoNumber& record, Fault& fault, std::string_view& text) {
        const unsigned char state = static_cast<unsigned char>(*next_++);
        if (state == kRecord) {
            Take(record.m_llValue);
            Take(record.m_nPlace);
            Take(record.m_nOverflow);
        } else if (state == kUtf8Text || state == kShiftJisText) {
            CountedTexts texts(next_);
            text = texts.Next();
            next_ = texts.rest();
        } else if (IsFault(state)) {
            Take(fault.kind);
            Take(fault.position);
        }
        return state;
    }

private:
    template <typename Field>
    void Take(Field& field) {
        std::memcpy(&field, next_, sizeof field);
        next_ += sizeof field;
    }

    const char* next_;
};

// Reads one item as Number(x) (or parse_formatted) does, into its part's readByPython.
void ReadPythonItem(PyObject* object, InputMode input, TextArena& out) {
    CLumoNumber record;
    Fault fault;
    if (PyFloat_Check(object) && std::isnan(PyFloat_AS_DOUBLE(object))) {
        PutRead(out, kMissing, record, fault, {});
    } else if (PyUnicode_Check(object)) {
        PutRead(out, kUtf8Text, record, fault, Utf8Of(object));
    } else if (input == InputMode::kFormatted && PyBytes_Check(object)) {
        PutRead(out, kShiftJisText, record, fault,
                std::string_view(PyBytes_AS_STRING(object),
                                 static_cast<std::size_t>(PyBytes_GET_SIZE(object))));
    } else {
        const ReadStatus status = input == InputMode::kFormatted
                                      ? ReadFormatted(object, record, fault)
                                      : ReadStrict(object, record, fault);
        if (status == ReadStatus::kOk) {
            PutRead(out, kRecord, record, fault, {});
        } else if (status == ReadStatus::kFault) {
            PutRead(out, kBad, record, fault, {});
        } else if (IsPandasMissing(object)) {
            PutRead(out, kMissing, record, fault, {});
        } else {
            fault.kind = kUnsupportedType;
            fault.position = -1;
            PutRead(out, kUnsupported, record, fault, {});
        }
    }
}

// The Python step over every held item, in input order. Stops at an item whose reading raises
// (a Python error, or no memory), keeping the error in `pending` and returning that item's
// index (else `count`), so that bad items before it are handled first.
std::size_t ReadPythonItems(const std::vector<HeldItem>& held, InputMode input,
                            std::vector<Part>& parts, std::size_t count,
                            std::exception_ptr& pending) {
    auto part = parts.begin();
    for (const HeldItem& item : held) {
        while (item.index >= part->end) {
            ++part;
        }
        try {
            ReadPythonItem(item.value.ptr(), input, part->readByPython);
        } catch (...) {
            pending = std::current_exception();
            return item.index;
        }
    }
    return count;
}

// The work step for one part: every item of [part.begin, part.end) read into a record or a
// fault and, with render, rendered; without the GIL.
void Work(const Source& source, InputMode input, const RenderOptions* render,
          std::vector<unsigned char>& states, Part& part) {
    std::string scratch;
    ReadByPython readByPython(part.readByPython.data());
    const std::size_t items = part.end - part.begin;
    if (render != nullptr) {
        part.rendered.Reserve(items * kTypicalTextBytes);
    } else {
        part.records.resize(items);
    }
    CountedTexts copied(part.copied.data());
    for (std::size_t i = 0; i < items; ++i) {
        const std::size_t k = part.begin + i;
        std::string_view text;
        CLumoNumber record;
        Fault fault;
        unsigned char state = source.objects() ? states[k] : static_cast<unsigned char>(kPython);
        if (state == kAsciiText) {
            text = copied.Next();
            state = kUtf8Text;
        } else if (state == kPython && source.objects()) {
            state = readByPython.Next(record, fault, text);
        } else if (state == kPython) {
            state = source.ReadArrayItem(k, scratch, text, record, fault);
        }
        if (state == kUtf8Text || state == kShiftJisText) {
            state = ReadText(text, state == kUtf8Text, input, record, fault) ? kRecord : kBad;
        }
        if (render != nullptr) {
            const std::size_t mark = part.rendered.BeginCounted();
            lumo::KanjiError error = lumo::KanjiError::kNone;
            if (state == kRecord && !AppendRendered(record, *render, part.rendered, error)) {
                state = kRefused;
                fault.kind = KanjiFaultText(error);
                fault.position = -1;
            }
            part.longest = std::max(part.longest, part.rendered.size() - mark - 1);
            part.rendered.EndCounted(mark);
        } else {
            part.records[i] = record;
        }
        if (IsFault(state)) {
            FoundFault found;
            found.index = k;
            found.state = state;
            found.fault = fault;
            // The copied text of an ASCII str, for its value in the message; held items and
            // array items are found again by index.
            if (source.objects() && states[k] == kAsciiText) {
                found.text.assign(text.data(), text.size());
                found.fromText = true;
            }
            part.faults.push_back(std::move(found));
        }
        states[k] = state;
    }
}

// Raises, collects or drops the faults of bad items as the error mode says, given in input
// order.
class FaultHandler {
public:
    FaultHandler(ErrorMode errors, const Source& source, const std::vector<HeldItem>& held)
        : errors_(errors), source_(source), held_(held) {}

    bool handles() const { return errors_ != ErrorMode::kCoerce; }

    void Handle(const FoundFault& found) {
        if (errors_ == ErrorMode::kCoerce) {
            return;
        }
        const long long index = static_cast<long long>(found.index);
        const Fault& fault = found.fault;
        const py::object value = ValueOf(found);
        if (errors_ == ErrorMode::kCollect) {
            faults_.append(py::make_tuple(
                index, fault.kind,
                fault.position < 0 ? py::object(py::none()) : py::object(py::int_(fault.position)),
                FaultMessage(fault, value)));
            return;
        }
        switch (found.state) {
            case kUnsupported:
                throw py::type_error(
                    "item " + std::to_string(index) + ": " + kUnsupportedType + " " +
                    py::str(py::type::of(value).attr("__name__")).cast<std::string>() + ": " +
                    FaultMessage(fault, value));
            case kRefused:
                throw py::value_error("item " + std::to_string(index) + ": " +
                                      FaultMessage(fault, value));
            default:
                RaiseParseError(fault, value, index);
        }
    }

    py::object faults() const {
        return errors_ == ErrorMode::kCollect ? py::object(faults_) : py::object(py::none());
    }

private:
    py::object ValueOf(const FoundFault& found) const {
        if (found.fromText) {
            return py::str(found.text);
        }
        if (!source_.objects()) {
            return source_.ArrayItem(found.index);
        }
        const auto item = std::lower_bound(
            held_.begin(), held_.end(), found.index,
            [](const HeldItem& held, std::size_t index) { return held.index < index; });
        return item->value;
    }

    ErrorMode errors_;
    const Source& source_;
    const std::vector<HeldItem>& held_;
    py::list faults_;
};

// The parts of a call over count items, with the threads given.
std::vector<Part> PartsOf(std::size_t count, unsigned threads) {
    const std::size_t parts = PartCount(count, threads, kLeastItemsPerThread);
    std::vector<Part> result(parts);
    for (std::size_t p = 0; p < parts; ++p) {
        result[p].begin = PartBegin(p, parts, count);
        result[p].end = PartBegin(p + 1, parts, count);
    }
    return result;
}

// Steps 1 to 3 over the whole input; returns the items read (the count, or less when reading
// an item raised a Python error, then kept in pending).
std::size_t ReadAndWork(const Source& source, InputMode input, const RenderOptions* render,
                        std::vector<Part>& parts, std::vector<HeldItem>& held,
                        std::vector<unsigned char>& states, std::exception_ptr& pending) {
    std::size_t count = source.size();
    if (source.objects()) {
        RunInParts(count, parts.size(),
                   [&](std::size_t p, std::size_t, std::size_t) { source.Copy(parts[p], states); });
        held = source.HoldPythonItems(parts);
        count = ReadPythonItems(held, input, parts, count, pending);
        if (count < source.size()) {
            // The items from the one that raised on are not read; the parts end there.
            for (Part& part : parts) {
                part.begin = std::min(part.begin, count);
                part.end = std::min(part.end, count);
            }
        }
    }
    py::gil_scoped_release release;
    RunInParts(count, parts.size(), [&](std::size_t p, std::size_t, std::size_t) {
        Work(source, input, render, states, parts[p]);
    });
    return count;
}

// What a call has read and rendered (steps 1 to 3), its faults raised or collected.
struct Batch {
    std::vector<Part> parts;
    std::vector<HeldItem> held;
    std::vector<unsigned char> states;  // of every item, as the work step left it
    py::object faults;                  // a list with errors "collect", else None
};

// Steps 1 to 3, then the faults in input order, raised or collected as errors says; then the
// Python error that stopped the reading, if one did.
Batch RunBatch(const Source& source, InputMode input, const RenderOptions* render, ErrorMode errors,
               unsigned threads) {
    Batch batch;
    batch.parts = PartsOf(source.size(), threads);
    batch.states.assign(source.size(), kMissing);
    std::exception_ptr pending;
    ReadAndWork(source, input, render, batch.parts, batch.held, batch.states, pending);
    FaultHandler handler(errors, source, batch.held);
    if (handler.handles()) {
        for (const Part& part : batch.parts) {
            for (const FoundFault& found : part.faults) {
                handler.Handle(found);
            }
        }
    }
    if (pending) {
        std::rethrow_exception(pending);
    }
    batch.faults = handler.faults();
    return batch;
}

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
        if (result != nullptr && length != 0) {
            std::memcpy(PyUnicode_DATA(result), text, length);
        }
        return result;
    }
    return PyUnicode_DecodeUTF8(text, static_cast<Py_ssize_t>(length), nullptr);
}

// The rendered texts as a NumPy array of fixed-width bytes of the given shape, as wide as the
// longest text (at least 1); shorter texts, and missing or bad items, padded with NULs. Every
// item has been read (a call whose reading raised has raised before).
py::array BytesArray(const std::vector<Part>& parts, std::size_t count,
                     std::vector<py::ssize_t> shape) {
    std::size_t width = 1;
    for (const Part& part : parts) {
        width = std::max(width, part.longest);
    }
    if (shape.empty()) {
        shape.push_back(static_cast<py::ssize_t>(count));
    }
    py::array result(py::dtype("S" + std::to_string(width)), shape);
    char* rows = static_cast<char*>(result.mutable_data());
    py::gil_scoped_release release;
    RunInParts(parts.size(), parts.size(), [&](std::size_t p, std::size_t, std::size_t) {
        const Part& part = parts[p];
        char* row = rows + part.begin * width;
        CountedTexts texts(part.rendered.data());
        for (std::size_t k = part.begin; k < part.end; ++k) {
            const std::string_view text = texts.Next();
            if (!text.empty()) {
                std::memcpy(row, text.data(), text.size());
            }
            std::memset(row + text.size(), 0, width - text.size());
            row += width;
        }
    });
    return result;
}

}  // namespace

py::tuple FormatMany(py::handle values, const std::string& errors, const std::string& input,
                     const std::string& output, py::handle threads, const py::dict& options) {
    const RenderOptions render = ReadRenderOptions(options, "format_many");
    const ErrorMode errorMode = ErrorModeNamed(errors, "format_many");
    const InputMode inputMode = InputModeNamed(input);
    const OutputMode outputMode = OutputModeNamed(output);
    const unsigned threadCount = ThreadCountOf(threads, "format_many");
    const Source source(values);
    const std::size_t count = source.size();

    const Batch batch = RunBatch(source, inputMode, &render, errorMode, threadCount);
    const std::vector<unsigned char>& states = batch.states;
    if (outputMode == OutputMode::kBytes) {
        return py::make_tuple(BytesArray(batch.parts, count, source.shape()), batch.faults);
    }
    Results results(count, source.shape());
    const bool ascii = RendersAscii(render);
    for (const Part& part : batch.parts) {
        CountedTexts texts(part.rendered.data());
        for (std::size_t k = part.begin; k < part.end; ++k) {
            const std::string_view text = texts.Next();
            if (states[k] == kRecord) {
                PyObject* item = render.shiftJis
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
    return py::make_tuple(results.Take(), batch.faults);
}

py::tuple ParseMany(py::handle values, const std::string& errors, py::handle threads) {
    const ErrorMode errorMode = ErrorModeNamed(errors, "parse_many");
    const unsigned threadCount = ThreadCountOf(threads, "parse_many");
    const Source source(values);
    const std::size_t count = source.size();

    const Batch batch = RunBatch(source, InputMode::kFormatted, nullptr, errorMode, threadCount);
    Results results(count, source.shape());
    for (const Part& part : batch.parts) {
        for (std::size_t i = 0; i < part.records.size(); ++i) {
            const std::size_t k = part.begin + i;
            if (batch.states[k] == kRecord) {
                results.Set(k, py::cast(part.records[i]).release().ptr());
            } else {
                results.SetNone(k);
            }
        }
    }
    return py::make_tuple(results.Take(), batch.faults);
}

}  // namespace python
}  // namespace lumo
