// The exceptions lumonumber.ParseError and DigitsCutError, and the messages of faults.
#include "Errors.h"

#include <string>
#include <string_view>

#include "text/Utf8.h"

namespace lumo {
namespace python {

namespace {

// Creates the two exception classes, keeps a pointer to each in a static slot, and raises them
// with their attributes filled in. The Register functions must run before a Raise function, which
// calls the type in its slot, and the slots start as null. Each Raise function builds a Python
// instance, sets its attributes, makes it the current Python error and throws error_already_set to
// carry it through C++. The hint functions parse a refused value a second time to find out whether
// another way of reading it would have worked.
PyObject*& ParseErrorSlot() {
    static PyObject* type = nullptr;
    return type;
}

PyObject*& DigitsCutErrorSlot() {
    static PyObject* type = nullptr;
    return type;
}

// Counts bytes of UTF-8, not characters: sixty ASCII characters fit, but at most twenty kanji of
// three bytes each.
constexpr std::size_t kShownLength = 60;

// Serves both fault positions and batch indexes: 0 is a real offset and stays an int, a negative
// value becomes None.
py::object PositionOrNone(long long position) {
    return position < 0 ? py::object(py::none()) : py::object(py::int_(position));
}

// Makes the exception class lumonumber.<name> and adds it to the module; slot keeps it for the
// life of the process, as the module keeps it.
void RegisterException(py::module_& module, const char* name, const char* doc, PyObject* base,
                       PyObject*& slot) {
    // The C API wants a dotted name and takes the class's __module__ from the part before the last
    // dot.
    const std::string qualified = std::string("lumonumber.") + name;
    PyObject* type = PyErr_NewExceptionWithDoc(qualified.c_str(), doc, base, nullptr);
    if (type == nullptr) {
        throw py::error_already_set();
    }
    slot = type;
    module.add_object(name, py::handle(type));
}

}  // namespace

void RegisterParseError(py::module_& module) {
    RegisterException(
        module, "ParseError",
        "A text, int or Decimal that is no number a Number holds exactly.\n\n"
        "A ValueError with the attributes kind (a short English text such as\n"
        "'unexpected character'), position (the offset of the fault in the text: characters\n"
        "for str, bytes for bytes; None for values without text), value (what was read) and\n"
        "index (the item's index in format_many and parse_many; None elsewhere).",
        PyExc_ValueError, ParseErrorSlot());
}

void RegisterDigitsCutError(py::module_& module) {
    RegisterException(
        module, "DigitsCutError",
        "A sum or difference whose operands could not be aligned within 18 digits without\n"
        "cutting digits off one of them, raised by Number.add and Number.subtract with\n"
        "exact=True.\n\n"
        "An ArithmeticError with the attributes result (the Number that + or - gives, with the\n"
        "digits cut) and exact (the exact Number, or None when it needs more than 18 digits).",
        PyExc_ArithmeticError, DigitsCutErrorSlot());
}

void RaiseDigitsCutError(const std::string& message, py::object result, py::object exact) {
    py::handle type(DigitsCutErrorSlot());
    py::object error = type(message);
    error.attr("result") = std::move(result);
    error.attr("exact") = std::move(exact);
    // Must come before the throw, because error_already_set takes its exception from Python's
    // current error.
    PyErr_SetObject(type.ptr(), error.ptr());
    throw py::error_already_set();
}

std::string FaultMessage(const Fault& fault, py::handle value) {
    std::string shown = py::repr(value).cast<std::string>();
    if (shown.size() > kShownLength) {
        // Cut at a character boundary of the UTF-8 text.
        std::size_t cut = kShownLength;
        // shown[cut] is the first byte to be dropped. If a three-byte character fills bytes 59 to
        // 61, byte 60 is a continuation, so cut moves back to 59 and the whole character goes.
        while (cut > 0 &&
               lumo::detail::IsUtf8Continuation(static_cast<unsigned char>(shown[cut]))) {
            --cut;
        }
        shown = shown.substr(0, cut) + "...";
    }
    std::string message = fault.kind;
    if (fault.position >= 0) {
        message += " at position " + std::to_string(fault.position);
    }
    return message + ": " + shown;
}

// Keeps just the success of the formatted parse; the amount it read is discarded, so the refusal
// stands.
std::string FormattedAmountHint(py::handle value, const char* reader) {
    PyObject* object = value.ptr();
    lumo::ParseResult read;
    if (PyUnicode_Check(object)) {
        read = lumo::ParseFormatted(Utf8Of(value), lumo::TextEncoding::kUtf8);
    } else if (PyBytes_Check(object)) {
        read = lumo::ParseFormatted(
            std::string_view(PyBytes_AS_STRING(object),
                             static_cast<std::size_t>(PyBytes_GET_SIZE(object))),
            lumo::TextEncoding::kShiftJis);
    } else {
        return std::string();
    }
    return read.ok() ? std::string(" (a formatted amount, which ") + reader + " reads)"
                     : std::string();
}

std::string Utf8BytesHint(py::handle value) {
    PyObject* object = value.ptr();
    // A str gets no hint, since its text has already been read as UTF-8.
    if (!PyBytes_Check(object)) {
        return std::string();
    }
    const std::string_view bytes(PyBytes_AS_STRING(object),
                                 static_cast<std::size_t>(PyBytes_GET_SIZE(object)));
    return lumo::ParseFormatted(bytes, lumo::TextEncoding::kUtf8).ok()
               ? std::string(" (UTF-8 text: bytes are read as Shift_JIS; pass it as str)")
               : std::string();
}

void RaiseParseError(const Fault& fault, py::handle value, long long index,
                     const std::string& hint) {
    // The hint follows the shown value and the index goes in front, as in "item 3: unexpected
    // character at position 2: '12abc'".
    std::string message = FaultMessage(fault, value) + hint;
    if (index >= 0) {
        message = "item " + std::to_string(index) + ": " + message;
    }
    py::handle type(ParseErrorSlot());
    py::object error = type(message);
    error.attr("kind") = py::str(fault.kind);
    error.attr("position") = PositionOrNone(fault.position);
    error.attr("value") = value;
    error.attr("index") = PositionOrNone(index);
    PyErr_SetObject(type.ptr(), error.ptr());
    throw py::error_already_set();
}

}  // namespace python
}  // namespace lumo
