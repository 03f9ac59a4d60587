// Python values to records and back.
#include "Conversion.h"
#include "text/Utf8.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace lumo {
namespace python {

namespace {

// Reads one Python value into a record or a fault, and turns records back into Decimal, int and
// float. A record's amount is m_llValue divided by ten to the power m_nPlace. ReadFormatted takes
// str and bytes itself and passes other values to ReadStrict, which tries the types in a fixed
// order. Bad amounts come back as a fault, whereas errors raised by Python calls are mostly thrown
// as exceptions. The Number type must be registered through SetNumberType before IsNumber can
// recognize its objects.
constexpr long long kLargestExact = 999'999'999'999'999'999LL;

// Null until SetNumberType fills it.
PyObject*& NumberTypeSlot() {
    static PyObject* type = nullptr;
    return type;
}

// A position of -1 means that the fault has no place in a text, as with numbers.
void SetFault(Fault& fault, const char* kind, long long position = -1) {
    fault.kind = kind;
    fault.position = position;
}

const char* TooManyDigits() {
    return lumo::ParseErrorText(lumo::ParseError::kTooManyDigits);
}

// An integer of at most 18 digits, read as ParseStrict reads its decimal text.
ReadStatus ReadInteger(py::handle value, CLumoNumber& out, Fault& fault) {
    int overflow = 0;
    const long long integer = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
    // -1 is a valid result as well as the error mark, so only a pending Python error tells them
    // apart.
    if (integer == -1 && PyErr_Occurred() != nullptr) {
        throw py::error_already_set();
    }
    // The overflow flag has to be tested too: for 10**30 the call returns -1, which lies within
    // the bounds.
    if (overflow != 0 || integer > kLargestExact || integer < -kLargestExact) {
        SetFault(fault, TooManyDigits());
        return ReadStatus::kFault;
    }
    // The record as ParseStrict gives it for the same digits: unflagged, not normalized (the
    // (value, place) constructor would flag 999999999999999999).
    out.m_llValue = integer;
    out.m_nPlace = 0;
    out.m_nOverflow = 0;
    return ReadStatus::kOk;
}

// A Decimal, exactly: its coefficient and exponent, with the rules of ParseStrict (leading
// zeros carry no value; trailing fractional zeros go only as far as the 18 digits need).
ReadStatus ReadDecimal(py::handle value, CLumoNumber& out, Fault& fault) {
    // Gives sign, digits and exponent: Decimal("-1.50") is (1, (1, 5, 0), -2).
    const py::tuple parts = value.attr("as_tuple")();
    const py::object exponentObject = parts[2];
    if (!PyLong_Check(exponentObject.ptr())) {  // 'n', 'N' or 'F': NaN, sNaN, infinity
        SetFault(fault, kNotFiniteNumber);
        return ReadStatus::kFault;
    }
    const long long exponent = exponentObject.cast<long long>();
    const bool negative = parts[0].cast<int>() != 0;
    std::vector<unsigned char> digits;
    for (const py::handle digit : py::tuple(parts[1])) {
        digits.push_back(static_cast<unsigned char>(digit.cast<int>()));
    }
    return RecordOfDigits(negative, digits.data(), digits.size(), exponent, out, fault)
               ? ReadStatus::kOk
               : ReadStatus::kFault;
}

// Negating the lowest long long would overflow; unsigned subtraction gives its magnitude,
// 9223372036854775808.
unsigned long long Magnitude(long long value) {
    return value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                     : static_cast<unsigned long long>(value);
}

}  // namespace

// Stores the pointer without taking a reference, so the type object must outlive its use here.
void SetNumberType(py::handle type) {
    NumberTypeSlot() = type.ptr();
}

py::handle NumberType() {
    return NumberTypeSlot();
}

// Imports decimal on the first call, so it needs the GIL. If the import throws, the static stays
// uninitialized and the next call tries again.
py::handle DecimalType() {
    // Leaked on purpose: a static py::object would be released after the interpreter is gone.
    static PyObject* type =
        py::object(py::module_::import("decimal").attr("Decimal")).release().ptr();
    return type;
}

bool IsNumpyFloat32(PyObject* object) {
    // Known by its type's name, so that numpy need not be imported.
    return std::strcmp(Py_TYPE(object)->tp_name, "numpy.float32") == 0;
}

// Subclasses of the registered type count too; before registration the answer is false.
bool IsNumber(py::handle value) {
    PyObject* type = NumberTypeSlot();
    return type != nullptr &&
           PyObject_TypeCheck(value.ptr(), reinterpret_cast<PyTypeObject*>(type)) != 0;
}

// The view points into the UTF-8 cached in the str object and is valid only while that object
// lives. A str with a lone surrogate has no UTF-8 and raises.
std::string_view Utf8Of(py::handle text) {
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
    if (data == nullptr) {
        throw py::error_already_set();
    }
    return std::string_view(data, static_cast<std::size_t>(size));
}

// Counts the bytes that start a character before the offset. In "¥12" the yen sign takes two
// bytes, so byte offset 3 is character 2. An offset past the end gives the full character count.
std::size_t CharacterOffset(std::string_view utf8, std::size_t byteOffset) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < byteOffset && i < utf8.size(); ++i) {
        if (!lumo::detail::IsUtf8Continuation(static_cast<unsigned char>(utf8[i]))) {
            ++characters;
        }
    }
    return characters;
}

// Writes out only on success. Without characters the position stays a byte offset, as for
// Shift_JIS. It calls no Python, so the batch work step can use it without the GIL.
bool TakeParseResult(const lumo::ParseResult& result, std::string_view text, bool characters,
                     CLumoNumber& out, Fault& fault) {
    if (result.ok()) {
        out = result.value;
        return true;
    }
    const std::size_t position =
        characters ? CharacterOffset(text, result.position) : result.position;
    SetFault(fault, lumo::ParseErrorText(result.error), static_cast<long long>(position));
    return false;
}

ReadStatus ReadStrict(py::handle value, CLumoNumber& out, Fault& fault, FloatReading floats) {
    PyObject* object = value.ptr();
    if (PyUnicode_Check(object)) {
        const std::string_view text = Utf8Of(value);
        return TakeParseResult(lumo::ParseStrict(text), text, true, out, fault)
                   ? ReadStatus::kOk
                   : ReadStatus::kFault;
    }
    // bool is a subclass of int, so True is read as 1.
    if (PyLong_Check(object)) {
        return ReadInteger(value, out, fault);
    }
    if (IsNumber(value)) {
        out = value.cast<const CLumoNumber&>();
        return ReadStatus::kOk;
    }
    if (PyFloat_Check(object)) {
        return ReadDouble(PyFloat_AS_DOUBLE(object), floats, out, fault) ? ReadStatus::kOk
                                                                         : ReadStatus::kFault;
    }
    if (IsNumpyFloat32(object)) {
        // Its float() is the float32 value widened, exactly; narrowed back it is the float32.
        const double widened = PyFloat_AsDouble(object);
        if (widened == -1.0 && PyErr_Occurred() != nullptr) {
            throw py::error_already_set();
        }
        return ReadSingle(static_cast<float>(widened), floats, out, fault) ? ReadStatus::kOk
                                                                           : ReadStatus::kFault;
    }
    // Comes after the cheaper type checks, so decimal is not imported for values they settle.
    if (PyObject_IsInstance(object, DecimalType().ptr()) == 1) {
        return ReadDecimal(value, out, fault);
    }
    // Integers of other libraries (numpy.int64) through __index__.
    if (PyIndex_Check(object)) {
        const py::object integer = py::reinterpret_steal<py::object>(PyNumber_Index(object));
        if (!integer) {
            throw py::error_already_set();
        }
        return ReadInteger(integer, out, fault);
    }
    // Neither out nor fault has been written; the caller decides what an unsupported type means.
    return ReadStatus::kUnsupported;
}

ReadStatus ReadFormatted(py::handle value, CLumoNumber& out, Fault& fault, FloatReading floats) {
    PyObject* object = value.ptr();
    if (PyUnicode_Check(object)) {
        const std::string_view text = Utf8Of(value);
        return TakeParseResult(lumo::ParseFormatted(text, lumo::TextEncoding::kUtf8), text, true,
                               out, fault)
                   ? ReadStatus::kOk
                   : ReadStatus::kFault;
    }
    // Bytes are taken as Shift_JIS, and fault positions count bytes.
    if (PyBytes_Check(object)) {
        const std::string_view text(PyBytes_AS_STRING(object),
                                    static_cast<std::size_t>(PyBytes_GET_SIZE(object)));
        return TakeParseResult(lumo::ParseFormatted(text, lumo::TextEncoding::kShiftJis), text,
                               false, out, fault)
                   ? ReadStatus::kOk
                   : ReadStatus::kFault;
    }
    return ReadStrict(value, out, fault, floats);
}

// True for float NaNs only. A Decimal NaN gives false here and becomes a fault in ReadDecimal.
bool IsFloatNaN(py::handle value) {
    PyObject* object = value.ptr();
    if (PyFloat_Check(object)) {
        return std::isnan(PyFloat_AS_DOUBLE(object));
    }
    if (!IsNumpyFloat32(object)) {
        return false;
    }
    const double widened = PyFloat_AsDouble(object);
    if (widened == -1.0 && PyErr_Occurred() != nullptr) {
        throw py::error_already_set();
    }
    return std::isnan(widened);
}

py::object ToDecimal(const CLumoNumber& number) {
    // "<sign><digits>E<exponent>" keeps the exponent as it is: Decimal("150E-2") is 1.50.
    char text[48];
    const long long exponent = -static_cast<long long>(number.m_nPlace);
    // The longest text has 41 characters: a sign, 19 digits, the E and an exponent of up to 20, so
    // the buffer holds it with its NUL.
    const int length =
        std::snprintf(text, sizeof text, "%s%lluE%lld", number.m_llValue < 0 ? "-" : "",
                      Magnitude(number.m_llValue), exponent);
    return DecimalType()(py::str(text, static_cast<std::size_t>(length)));
}

// Drops the fraction toward zero: value 1999 with place 2 gives 19, and -1999 gives -19. A
// negative place multiplies, so 5 with place -3 gives 5000.
py::object ToInt(const CLumoNumber& number) {
    const int place = number.m_nPlace;
    if (place <= 0) {
        py::object value = py::int_(number.m_llValue);
        if (place == 0) {
            return value;
        }
        // The power and product are Python ints, which cannot overflow.
        const py::object scale = py::int_(10).attr("__pow__")(-static_cast<long long>(place));
        return value * scale;
    }
    // |value| < 10^19, so 19 or more places leave no integer digit.
    unsigned long long magnitude = Magnitude(number.m_llValue);
    if (place >= 19) {
        magnitude = 0;
    } else {
        // Repeated truncating division equals one division by the full power: 1999, 199, 19.
        for (int i = 0; i < place; ++i) {
            magnitude /= 10;
        }
    }
    if (number.m_llValue < 0) {
        return py::int_(0) - py::int_(magnitude);
    }
    return py::int_(magnitude);
}

// Converting the text rounds once, where dividing by a power of ten could round twice. The text
// has no decimal point, so the locale's choice of one does not matter: 150 with place 2 is read
// from "150E-2" as 1.5.
double ToDouble(const CLumoNumber& number) {
    // strtod rounds decimal text correctly; the text is exact.
    char text[48];
    std::snprintf(text, sizeof text, "%lldE%lld", number.m_llValue,
                  -static_cast<long long>(number.m_nPlace));
    return std::strtod(text, nullptr);
}

}  // namespace python
}  // namespace lumo
