// lumonumber._core: the Python binding of CLumoNumber and of the text services.
#include <pybind11/pybind11.h>

#include <climits>
#include <string>

#include "Batch.h"
#include "Conversion.h"
#include "Errors.h"
#include "LumoNumber.h"
#include "LumoNumberExact.h"
#include "LumoNumberText.h"
#include "Render.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace lumo {
namespace python {
namespace {

// Exposes CLumoNumber to Python as the immutable class Number, together with the module functions
// for formatted text and batches. Constructor arguments and arithmetic operands go through
// ReadStrict into records, the library's operators work on those records, and the results are cast
// to new Number objects. Comparisons take the same path where they can and otherwise go through
// Decimal, which also supplies the hash and the non-empty format specs. Rendering goes through one
// helper shared by format and to_kanji. On import the exception classes are registered first and
// the Number type is handed to the readers as soon as it exists, because raising and reading
// depend on them.
const char kNumberDoc[] = R"doc(A decimal fixed-point number of at most 18 significant digits.

Number(value=0) reads
  str      strictly: an optional sign, digits, at most one point, spaces around; anything
           else raises ParseError (a ValueError) with the kind and the character position of
           the fault: Number("12abc") -> ParseError: unexpected character at position 2;
           text that parse_formatted reads ("1,234", "¥500") says so in the message.
           Trailing zeros are kept: Number("1.50").places == 2.
  int      exactly; more than 18 digits raise ParseError.
  Decimal  exactly, its exponent kept (Decimal("1.50") -> 2 places); more than 18
           significant digits, NaN and infinities raise ParseError.
  float    as the shortest decimal that gives the same float back, what repr shows, read
           as if written: Number(1.15) is 1.15, Number(0.1) is 0.1, Number(1e-05) is
           0.00001, Number(100.0) is 100 (no place: ".0" only marks a float). A
           numpy.float32 scalar by its own shortest text (numpy's repr). NaN and the
           infinities raise ParseError (not a finite number), as does a float beyond 18
           digits (1e20). Number.from_float(x, binary=True) gives the library's own
           conversion instead.
  Number   as it is.

Numbers are immutable and hashable; equal numbers hash equal, and equal to the int or
Decimal of the same value (hash(Number("1.50")) == hash(Decimal("1.5"))).

Arithmetic (+ - * / % and unary -) is the library's: exact while a result fits 18
significant digits; beyond that the 18 leading digits are kept, truncated toward zero
(never rounded), and the overflow flag is set when the integer part needs more than 18
digits. A result carries the flag of a flagged operand. Division by zero gives 0 and
the remainder by zero gives the dividend back; neither raises. The remainder has the sign
of the dividend (-7 % 3 == -1). The other operand may be a Number, an int or a Decimal
(read as Number() reads them); floats and str are refused (TypeError).

Comparisons are by value (Number("1.50") == Number("1.5")) and ignore the flag; with an
int, float or Decimal they compare exactly. The library compares a zero with a value of 18
or more places beyond its own (only products and quotients make such values) as equal; such
a pair hashes differently, as their exact values differ.

Back to Python: n.to_decimal() (exact, places kept; decimal.Decimal(n) itself cannot work, as
Decimal reads only str, int, float, tuples and Decimals), int(n) (truncated toward zero),
float(n) (the nearest float), str(n) (the library's plain rendering, no trailing fractional
zero: '1.5'), repr(n) (the places kept: Number('1.50')). Numbers pickle as they are.
)doc";

// The record of an operand of arithmetic, or false when its type is not one of them.
bool OperandOf(py::handle value, CLumoNumber& out) {
    PyObject* object = value.ptr();
    // ReadStrict would accept both of these types, so they are turned away before it is called.
    // Without this test Number("1") + "2" would add instead of ending in a TypeError.
    if (PyUnicode_Check(object) || PyFloat_Check(object)) {
        return false;
    }
    Fault fault;
    const ReadStatus status = ReadStrict(value, out, fault);
    // The type is right but the value does not fit, such as an int of 19 digits, so this raises
    // ParseError. Returning false would make Python report an unsupported operand type instead.
    if (status == ReadStatus::kFault) {
        RaiseParseError(fault, value);
    }
    return status == ReadStatus::kOk;
}

// Returning this object, rather than raising, lets Python try the other operand's method. If that
// declines too, arithmetic and ordering end in TypeError, while == and != fall back to identity.
// The singleton is borrowed, so the wrapper adds its own reference.
py::object NotImplemented() {
    return py::reinterpret_borrow<py::object>(Py_NotImplemented);
}

// The reader behind Number(x). It differs from OperandOf in that str and float are welcome, and an
// unsupported type raises here, since a constructor has no other operand to defer to.
CLumoNumber NumberFrom(py::handle value) {
    CLumoNumber record;
    Fault fault;
    const ReadStatus status = ReadStrict(value, record, fault);
    if (status == ReadStatus::kFault) {
        // The hint costs a second parse, which is run just for refused values. For "1,234" it adds
        // that parse_formatted() reads the text; for an int or a Decimal it is empty.
        RaiseParseError(fault, value, -1, FormattedAmountHint(value, "parse_formatted()"));
    }
    if (status == ReadStatus::kUnsupported) {
        throw py::type_error("Number() reads str, int, float, Decimal or Number, not " +
                             py::str(py::type::of(value).attr("__name__")).cast<std::string>());
    }
    return record;
}

// Applied to what GetString returns before it becomes a Python str, because pybind11 decodes a
// std::string as UTF-8.
std::string Utf8OfShiftJis(const std::string& text) {
    return lumo::ShiftJisToUtf8(text);
}

// The common end of format and to_kanji. The function argument is the Python name of the caller,
// so that error messages name the method the user called.
py::object Rendered(const CLumoNumber& number, const py::dict& options, const char* function) {
    const RenderOptions render = ReadRenderOptions(options, function);
    std::string text;
    lumo::KanjiError error = lumo::KanjiError::kNone;
    // On failure the reason is left in error, and its text becomes the ValueError; nothing
    // rendered so far is returned.
    if (!AppendRendered(number, render, text, error)) {
        throw py::value_error(std::string(function) + "(): " + lumo::KanjiErrorText(error));
    }
    // Shift_JIS output has to leave as bytes, because py::str would try to decode it as UTF-8.
    if (render.shiftJis()) {
        return py::bytes(text);
    }
    return py::str(text);
}

std::string Repr(const CLumoNumber& number) {
    // Number('1.50') where the strict reader gives this very record back, else the parts.
    if (number.m_nOverflow == 0 && number.m_nPlace >= 0 && number.m_nPlace <= SHRT_MAX) {
        // The fill flag together with the record's own place count keeps trailing zeros: a value
        // of 150 at 2 places gives 1.50, where plain GetString() gives 1.5.
        const std::string text =
            number.GetString(NUM_DECFILL, -1, -1, static_cast<short>(number.m_nPlace));
        const lumo::ParseResult back = lumo::ParseStrict(text);
        // Value and places are compared one by one, since == goes by value and would let 1.5 pass
        // for 1.50. If the strict reader refuses the text or yields other parts, the from_parts
        // form below is used.
        if (back.ok() && back.value.m_llValue == number.m_llValue &&
            back.value.m_nPlace == number.m_nPlace) {
            return "Number('" + text + "')";
        }
    }
    // A value of 5 at -2 places shows as Number.from_parts(5, -2). The flag is written out when it
    // is set, so that two records differing just in the flag look different.
    return "Number.from_parts(" + std::to_string(number.m_llValue) + ", " +
           std::to_string(number.m_nPlace) + (number.m_nOverflow != 0 ? ", overflow=True" : "") +
           ")";
}

// Reads an integer argument exactly or raises; what names the argument in the messages. Objects
// with __index__ are accepted, such as NumPy integers, but floats are not, so nothing is truncated
// on the way in.
long long LongLongOf(py::handle value, const char* what) {
    // bool is a subclass of int and passes the index test, so it needs its own refusal; otherwise
    // places=True would count as 1.
    if (!PyIndex_Check(value.ptr()) || PyBool_Check(value.ptr())) {
        throw py::type_error(std::string(what) + " must be an int");
    }
    // PyNumber_Index returns a new reference, which the steal takes over, or null when the
    // object's __index__ raised. That error is then passed on unchanged.
    const py::object integer = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
    if (!integer) {
        throw py::error_already_set();
    }
    int overflow = 0;
    // This call reports a value outside 64 bits through overflow and sets no Python error for it.
    // That is why overflow is tested rather than the result: -1 is also an ordinary value.
    const long long result = PyLong_AsLongLongAndOverflow(integer.ptr(), &overflow);
    if (overflow != 0) {
        throw py::value_error(std::string(what) + " does not fit 64 bits");
    }
    return result;
}

// Folds two keywords into the one signed position that Round takes: integer digits count upward,
// decimals downward. int_position=3 gives 3, decimals=2 gives -2, and neither gives 0, which
// rounds to a whole number.
short PositionOf(py::handle decimals, py::handle integerPosition) {
    // The test is for None and not for zero, so decimals=0 together with int_position=0 is refused
    // as well.
    if (!decimals.is_none() && !integerPosition.is_none()) {
        throw py::value_error("round(): give decimals or int_position, not both");
    }
    if (!integerPosition.is_none()) {
        const long long position = LongLongOf(integerPosition, "int_position");
        if (position < 0 || position > SHRT_MAX) {
            throw py::value_error("round(): int_position must be a whole number from 0 to 32767");
        }
        return static_cast<short>(position);
    }
    if (!decimals.is_none()) {
        const long long places = LongLongOf(decimals, "decimals");
        // A short reaches one further below zero than above it, so decimals may go up to 32768
        // while int_position stops at 32767. The limit is negated as a long long, where 32768
        // fits.
        if (places < 0 || places > -static_cast<long long>(SHRT_MIN)) {
            throw py::value_error("round(): decimals must be a whole number from 0 to 32768");
        }
        // Negated before narrowing: 32768 becomes -32768, the lowest value a short holds.
        return static_cast<short>(-places);
    }
    return 0;
}

// Compares in two stages. Operands that fit a record use the library's operators; other numbers
// are compared with the exact Decimal of a. Neither stage looks at the overflow flag itself.
py::object Compare(const CLumoNumber& a, py::handle other, int op) {
    CLumoNumber b;
    Fault fault;
    // Floats are kept away from ReadStrict, which would read 0.1 by its shortest text and find it
    // equal to Number("0.1"), although the float's exact value differs. A fault is not raised
    // here: an int of 19 digits simply goes on to the Decimal comparison below.
    if (!PyFloat_Check(other.ptr()) && !PyUnicode_Check(other.ptr()) &&
        ReadStrict(other, b, fault) == ReadStatus::kOk) {
        int result = 0;
        switch (op) {
            case Py_EQ:
                result = a == b;
                break;
            case Py_NE:
                result = a != b;
                break;
            case Py_LT:
                result = a < b;
                break;
            case Py_LE:
                result = a <= b;
                break;
            case Py_GT:
                result = a > b;
                break;
            // Py_GE, the one operator left of the six that DefineArithmetic binds.
            default:
                result = a >= b;
                break;
        }
        return py::bool_(result != 0);
    }
    // Other numbers (floats, ints and Decimals beyond 18 digits, fractions) compare exactly
    // with the Decimal of the value.
    // Kept for the life of the process, as the module keeps it.
    static PyObject* numberBase =
        py::object(py::module_::import("numbers").attr("Number")).release().ptr();
    // Decimal, float, int and Fraction all count as numbers.Number, while str, None and lists do
    // not. For those, Number == "1.5" ends as False and an ordering as TypeError.
    if (PyObject_IsInstance(other.ptr(), numberBase) != 1) {
        return NotImplemented();
    }
    const py::object decimal = ToDecimal(a);
    // Returns a new reference, or null with a Python error set, for instance when a Number is
    // ordered against a complex.
    PyObject* result = PyObject_RichCompare(decimal.ptr(), other.ptr(), op);
    if (result == nullptr) {
        throw py::error_already_set();
    }
    return py::reinterpret_steal<py::object>(result);
}

// One body for both directions of a binary operator. For 10 - n Python calls n.__rsub__(10), so a
// is n and b is 10; reflected swaps them back and the operation computes 10 - n. For + and * the
// swap keeps the operand order as written too.
template <typename Operation>
py::object Arithmetic(const CLumoNumber& a, py::handle other, bool reflected, Operation operation) {
    CLumoNumber b;
    if (!OperandOf(other, b)) {
        return NotImplemented();
    }
    return py::cast(reflected ? operation(b, a) : operation(a, b));
}

// a + b or a - b as the operators give it; with exact, DigitsCutError when the alignment cut
// digits off an operand.
py::object CheckedSum(const CLumoNumber& a, py::handle other, bool subtract, bool exact,
                      const char* function) {
    CLumoNumber b;
    // A named method has no reflected counterpart for Python to try, so this raises TypeError
    // where Arithmetic would return NotImplemented.
    if (!OperandOf(other, b)) {
        throw py::type_error(std::string(function) +
                             "() takes a Number, int or Decimal, as + and - do, not " +
                             py::str(py::type::of(other).attr("__name__")).cast<std::string>());
    }
    // With exact=True the plain operators still serve whenever the alignment loses nothing, so
    // both modes give the same result in that case.
    if (!exact || !lumo::AlignmentCutsDigits(a, b)) {
        return py::cast(subtract ? a - b : a + b);
    }
    // Delivers both the cut result and the exact one. For 1000000000000000 - 999999999999999.999,
    // three places would make the first operand 19 digits long, so one place is cut: the operands
    // meet at two places and give 0.01, while the exact difference is 0.001.
    const lumo::CheckedSum checked =
        subtract ? lumo::SubtractChecked(a, b) : lumo::AddChecked(a, b);
    // Repr rather than str, so that the message shows trailing zeros and negative place counts,
    // which affect the alignment.
    const std::string shown = Repr(a) + (subtract ? " - " : " + ") + Repr(b);
    // This call does not return, which is why no return follows. checked.exact is shown and
    // attached just when exactFits says that it holds the full value; otherwise the attribute is
    // None.
    RaiseDigitsCutError(
        std::string(function) + "(): aligning " + shown +
            " within 18 digits cuts digits off an operand: the result " + Repr(checked.result) +
            (checked.exactFits ? " is not the exact " + Repr(checked.exact)
                               : " is not exact, and the exact one needs more than 18 digits"),
        py::cast(checked.result), checked.exactFits ? py::cast(checked.exact) : py::none());
}

// Binds the operators, the add and subtract methods and the six comparisons. Operands arrive as
// plain handles, so pybind11 converts nothing and OperandOf or Compare decides which types are
// accepted.
void DefineArithmetic(py::class_<CLumoNumber>& number) {
    // The operators are wrapped in lambdas so that Arithmetic can take each as a parameter; the
    // bindings below capture them by copy, as they outlive this function.
    const auto add = [](const CLumoNumber& a, const CLumoNumber& b) { return a + b; };
    const auto subtract = [](const CLumoNumber& a, const CLumoNumber& b) { return a - b; };
    const auto multiply = [](const CLumoNumber& a, const CLumoNumber& b) { return a * b; };
    const auto divide = [](const CLumoNumber& a, const CLumoNumber& b) { return a / b; };
    const auto remainder = [](const CLumoNumber& a, const CLumoNumber& b) { return a % b; };
    // py::is_operator makes pybind11 return NotImplemented instead of raising TypeError when a
    // call does not match the bound signature, in line with what Arithmetic does for a foreign
    // type.
    number
        .def(
            "__add__",
            [add](const CLumoNumber& a, py::handle b) { return Arithmetic(a, b, false, add); },
            py::is_operator())
        .def(
            "__radd__",
            [add](const CLumoNumber& a, py::handle b) { return Arithmetic(a, b, true, add); },
            py::is_operator())
        .def(
            "__sub__",
            [subtract](const CLumoNumber& a, py::handle b) {
                return Arithmetic(a, b, false, subtract);
            },
            py::is_operator())
        .def(
            "__rsub__",
            [subtract](const CLumoNumber& a, py::handle b) {
                return Arithmetic(a, b, true, subtract);
            },
            py::is_operator())
        .def(
            "__mul__",
            [multiply](const CLumoNumber& a, py::handle b) {
                return Arithmetic(a, b, false, multiply);
            },
            py::is_operator())
        .def(
            "__rmul__",
            [multiply](const CLumoNumber& a, py::handle b) {
                return Arithmetic(a, b, true, multiply);
            },
            py::is_operator())
        .def(
            "__truediv__",
            [divide](const CLumoNumber& a, py::handle b) {
                return Arithmetic(a, b, false, divide);
            },
            py::is_operator())
        .def(
            "__rtruediv__",
            [divide](const CLumoNumber& a, py::handle b) { return Arithmetic(a, b, true, divide); },
            py::is_operator())
        .def(
            "__mod__",
            [remainder](const CLumoNumber& a, py::handle b) {
                return Arithmetic(a, b, false, remainder);
            },
            py::is_operator())
        .def(
            "__rmod__",
            [remainder](const CLumoNumber& a, py::handle b) {
                return Arithmetic(a, b, true, remainder);
            },
            py::is_operator())
        .def(
            "add",
            [](const CLumoNumber& a, py::handle b, bool exact) {
                // false selects addition; the name is passed along for the error messages.
                return CheckedSum(a, b, false, exact, "add");
            },
            "other"_a, py::kw_only(), "exact"_a = false,
            R"doc(self + other, as the + operator gives it; with exact=True, DigitsCutError
instead of a result whose operands lost digits in their alignment.

+ and - align their operands first. Where the two would need more than 18 digits, the lower
digits of the operand with more places are cut, without the overflow flag (a zero counts as
one digit, so a zero at a negative place count cuts the other operand too):
  Number("1000000000000000").subtract(Number("999999999999999.999")) -> Number('0.01')
  Number("1000000000000000").subtract(Number("999999999999999.999"), exact=True)
    -> DigitsCutError (.result Number('0.01'), .exact Number('0.001'))
  Number.from_parts(0, -20).add(7, exact=True) -> DigitsCutError (.exact Number('7')))doc")
        .def(
            "subtract",
            [](const CLumoNumber& a, py::handle b, bool exact) {
                return CheckedSum(a, b, true, exact, "subtract");
            },
            "other"_a, py::kw_only(), "exact"_a = false,
            R"doc(self - other, as the - operator gives it; with exact=True, DigitsCutError
instead of a result whose operands lost digits in their alignment (see add).)doc")
        .def("__neg__", [](const CLumoNumber& a) { return -a; })
        .def("__pos__", [](const CLumoNumber& a) { return a; })
        .def("__abs__", [](const CLumoNumber& a) { return a.m_llValue < 0 ? -a : a; });

    // No reflected versions are needed, as with arithmetic: for 3 < n Python itself calls
    // n.__gt__(3).
    for (const auto& [name, op] : {std::pair<const char*, int>{"__eq__", Py_EQ},
                                   {"__ne__", Py_NE},
                                   {"__lt__", Py_LT},
                                   {"__le__", Py_LE},
                                   {"__gt__", Py_GT},
                                   {"__ge__", Py_GE}}) {
        // A structured binding such as op cannot be captured by a lambda in C++17, so its value is
        // copied into a plain variable first.
        const int which = op;
        number.def(
            name, [which](const CLumoNumber& a, py::handle b) { return Compare(a, b, which); },
            py::is_operator());
    }
}

}  // namespace
}  // namespace python
}  // namespace lumo

// Number.format's docstring: its option list comes from the library's table.
std::string FormatDocstring() {
    return R"doc(The number rendered as lumonum format renders it, through the library's
NumberFormatter: str, or bytes in Shift_JIS with encoding="shift_jis".

Keyword options, named as the library's option table names them (dashes become underscores);
None means not given:
)doc" + lumo::python::FormatOptionsDocstring() +
           R"doc(N is a whole number from 0 to 32767. Options that would do nothing (zero_fill without
int_digits, comma with kanji) raise ValueError, with the library's message. The overflow flag
is ignored; format_options() gives the table.
  Number("1234.5").format(comma=True, yen=True, round="half") -> '¥1,235'
  Number("-1234").format(comma=True, triangle=True, width=10) -> '   △1,234'
  Number("-0.001").format(decimals=2, dec_fill=True, no_negative_zero=True) -> '0.00'
  Number("19.90").format() -> '19.90';  Number("19.90").format(trim=True) -> '19.9')doc";
}

// Runs when Python imports the module; an exception thrown in here makes the import fail. The
// order matters: exceptions, then the class and its type registration, then the methods and
// functions that rely on them.
PYBIND11_MODULE(_core, module) {
    // pybind11 keeps a pointer to a docstring: this one lives as long as the module.
    static const std::string kFormatDoc = FormatDocstring();
    using namespace lumo::python;
    module.doc() = "The compiled part of lumonumber; use the lumonumber package.";
    module.attr("__version__") = LUMONUMBER_PYTHON_VERSION;
    // Fills the slots that the raising functions read. They are null until this point.
    RegisterParseError(module);
    RegisterDigitsCutError(module);

    py::class_<CLumoNumber> number(module, "Number", kNumberDoc);
    // pickle finds a class by its module and name, so pickled Numbers refer to lumonumber.Number
    // and the package has to offer the class under that name.
    number.attr("__module__") = "lumonumber";
    // The readers recognise Number instances by this type, so it is set before anything can pass a
    // Number to ReadStrict.
    SetNumberType(number);

    // The argument is a bare handle, so the choice by type is left to ReadStrict and not to
    // pybind11's overloads. The default is stored as a Python int, so Number() takes the same path
    // as Number(0).
    number.def(py::init([](py::handle value) { return NumberFrom(value); }), "value"_a = 0)
        .def_static(
            "from_parts",
            [](py::handle value, py::handle places, bool overflow) {
                // Both arguments arrive as handles so that LongLongOf can refuse bools and report
                // a value that is too large by the argument's name.
                const long long unscaled = LongLongOf(value, "value");
                const long long place = LongLongOf(places, "places");
                // Tested on the 64-bit value, since the cast below would otherwise cut a larger
                // count to 32 bits without notice.
                if (place < INT_MIN || place > INT_MAX) {
                    throw py::value_error("places must fit 32 bits");
                }
                CLumoNumber result(unscaled, static_cast<int>(place));
                // Set after construction so that the flag can be added but not removed:
                // overflow=False leaves a flag that the constructor itself has set.
                if (overflow) {
                    result.m_nOverflow = 1;
                }
                return result;
            },
            "value"_a, "places"_a, py::kw_only(), "overflow"_a = false,
            R"doc(The number value / 10**places, normalized as the library's SetLONGLONG does.

from_parts(12345, 2) -> 123.45; from_parts(5, -2) -> 500. More than 17 places drop their last
digits, truncated: from_parts(123456789, 20) -> 0.00000000000123456 (17 places). A magnitude of
999999999999999999 or more at 0 places or fewer is flagged, keeping its 18 leading digits.
overflow=True sets the flag on the result. value must fit 64 bits, places 32 bits.)doc")
        .def_static(
            "from_float",
            [](py::handle value, bool binary) {
                // ReadStrict would also read str, int and Decimal, so the types are narrowed here.
                // numpy.float64 passes the first test, being a subclass of float; numpy.float32 is
                // not one and needs the second.
                if (!PyFloat_Check(value.ptr()) && !IsNumpyFloat32(value.ptr())) {
                    throw py::type_error(
                        "from_float() reads a float or a numpy.float32, not " +
                        py::str(py::type::of(value).attr("__name__")).cast<std::string>());
                }
                CLumoNumber record;
                Fault fault;
                // The shortest reading of 1.15 takes the digits 115 with the last at exponent -2,
                // hence value 115 at 2 places. For 1e20 it has one digit and twenty zeros to
                // append, 21 in all, which exceeds 18 and is a fault.
                if (ReadStrict(value, record, fault,
                               binary ? FloatReading::kBinary : FloatReading::kShortest) !=
                    ReadStatus::kOk) {
                    RaiseParseError(fault, value);
                }
                return record;
            },
            "value"_a, py::kw_only(), "binary"_a = false,
            R"doc(The number of a float (or numpy.float32 scalar).

binary=False (default): as Number(x) reads it, by the shortest decimal that gives the float
back (what repr shows): from_float(1.15) -> 1.15, from_float(179054.2) -> 179054.2.
binary=True: the library's own conversion (CLumoNumber(double), or CLumoNumber(float) for a
float32): 15 fraction digits (6 for float32) of the value's decimal text, the scaled value
truncated toward zero, trailing zeros kept in the place count: from_float(1.15,
binary=True) -> 1.14 (Number.from_parts(114, 2)), from_float(0.5, binary=True) -> 0.5; a
value from 1e19 up, or of -1e18 and below, is flagged as the library flags it.
Either way NaN and the infinities raise ParseError (not a finite number); the shortest
reading raises it too for a float beyond 18 digits (1e20). TypeError for other types.)doc")
        .def_property_readonly(
            "value", [](const CLumoNumber& n) { return n.m_llValue; },
            "The unscaled value: the number is value / 10**places.")
        .def_property_readonly(
            "places", [](const CLumoNumber& n) { return n.m_nPlace; },
            "The count of decimal places (negative: trailing zeros of the integer).")
        .def_property_readonly(
            "overflow", [](const CLumoNumber& n) { return n.m_nOverflow != 0; },
            "True when a result outgrew 18 digits (the library's overflow flag).")
        .def("to_decimal", &ToDecimal,
             "The exact value as decimal.Decimal, places kept: Number('1.50') -> Decimal('1.50').")
        .def("__int__", &ToInt, "The integer part, truncated toward zero (as int(Decimal)).")
        .def("__float__", &ToDouble, "The float nearest to the exact value.")
        .def("__bool__", [](const CLumoNumber& n) { return n.m_llValue != 0; })
        .def(
            "__str__", [](const CLumoNumber& n) { return Utf8OfShiftJis(n.GetString()); },
            "The library's plain rendering: '-' and the digits, no trailing fractional zero "
            "(Number('1.50') -> '1.5').")
        .def("__repr__", &Repr)
        .def(
            "__format__",
            [](const CLumoNumber& n, const std::string& spec) -> py::object {
                // Python's convention for an empty spec, which f"{n}" uses: the result matches
                // str(n), so 1.50 shows as 1.5.
                if (spec.empty()) {
                    return py::str(Utf8OfShiftJis(n.GetString()));
                }
                // The Decimal keeps the places, so format(n, "f") gives 1.50 where the empty spec
                // gives 1.5. Errors in the spec are raised by Decimal itself.
                return py::module_::import("builtins").attr("format")(ToDecimal(n), spec);
            },
            "An empty spec gives str(n); any other is Decimal's format of the exact value.")
        .def("__hash__",
             [](const CLumoNumber& n) {
                 // Decimal hashes by value and in agreement with int, which gives 1.50, 1.5 and
                 // Decimal("1.5") one hash, as equality requires. The overflow flag stays out of
                 // it because comparisons ignore it too.
                 const Py_hash_t hash = PyObject_Hash(ToDecimal(n).ptr());
                 // Python reserves -1 as the error result of a hash, so no valid hash is mistaken
                 // for a failure.
                 if (hash == -1) {
                     throw py::error_already_set();
                 }
                 return hash;
             })
        .def("__copy__", [](py::object self) { return self; })
        .def(
            "__deepcopy__", [](py::object self, py::handle) { return self; }, "memo"_a)
        .def(py::pickle(
            [](const CLumoNumber& n) {
                // Saves the raw fields rather than a text, so that negative places and the flag
                // survive the round trip. The flag is reduced to a bool, and any set flag is
                // restored as 1.
                return py::make_tuple(n.m_llValue, n.m_nPlace, n.m_nOverflow != 0);
            },
            [](const py::tuple& state) {
                // The state comes from the pickle data and may have another shape, so its length
                // is tested before the items are read.
                if (state.size() != 3) {
                    throw py::value_error("a Number's state is (value, places, overflow)");
                }
                // The fields are assigned directly. The constructor taking a value and places, as
                // from_parts uses it, normalizes its input and could give back other parts than
                // were saved.
                CLumoNumber n;
                n.m_llValue = state[0].cast<long long>();
                n.m_nPlace = state[1].cast<int>();
                n.m_nOverflow = state[2].cast<bool>() ? 1 : 0;
                return n;
            }))
        .def(
            "round",
            [](const CLumoNumber& n, const std::string& mode, py::handle decimals,
               py::handle integerPosition) {
                // Round changes the record it is called on, so it works on a copy. Changing n
                // itself would alter an object that may already be a dict key.
                CLumoNumber rounded = n;
                // round("half", 1) reaches the library as position -1, which turns 1.25 into 1.3;
                // int_position=3 reaches it as 3 and turns 1234567 into 1235000.
                rounded.Round(RoundingFlagNamed(mode), PositionOf(decimals, integerPosition));
                return rounded;
            },
            "mode"_a, "decimals"_a = py::none(), "int_position"_a = py::none(),
            R"doc(The number rounded, as the library's Round: a new Number.

mode: "floor" (toward zero), "up" (away from zero when anything is below the position) or
"half" (half away from zero). The position: decimals places kept (0 when neither is given), or
int_position, keeping multiples of 10**int_position. The result has no trailing fractional
zeros; one whose integer part needs more than 18 digits is flagged.
  Number("1.25").round("half", 1) -> 1.3      Number("-2.5").round("half") -> -3
  Number("-1.99").round("floor") -> -1        Number("1234567").round("half", int_position=3)
                                                -> 1235000)doc")
        .def(
            "format",
            [](const CLumoNumber& n, const py::kwargs& options) {
                return Rendered(n, options, "format");
            },
            kFormatDoc.c_str())
        .def(
            "to_kanji",
            [](const CLumoNumber& n, const std::string& style, const py::kwargs& options) {
                // A fresh dict is filled so that the style can be added without touching the
                // caller's keywords, which arrive as const.
                py::dict all;
                for (const auto& item : options) {
                    all[item.first] = item.second;
                }
                // Written after the copy, so the style argument decides. From here the call is the
                // same as format with a kanji option, and it goes through the same option checks.
                all["kanji"] = style;
                return Rendered(n, all, "to_kanji");
            },
            "style"_a = "plain",
            R"doc(The number in kanji numerals (the library's ToKanji): str, or Shift_JIS bytes
with encoding="shift_jis".

style: "plain" (一万二千三百四十五), "financial" (daiji: 壱萬弐千参百四拾伍), "digits" (one kanji
per digit: 二〇二六) or "receipt" (金壱萬弐千参百四拾伍円也, whole amounts of zero or more).
Keyword options: round, decimals, int_position (as in format; decimals without round cut),
triangle (△ instead of マイナス) and triangle_style ("black" for ▲), abs, unit, width and
align, encoding. Raises ValueError for an
integer part of more than 20 digits and for a receipt of a negative or fractional value.)doc");

    // Runs after __hash__ has been defined on the class. Python treats a class that defines __eq__
    // without a __hash__ of its own as unhashable, so the two belong together.
    lumo::python::DefineArithmetic(number);

    module.def(
        "parse_formatted",
        [](py::handle text) {
            CLumoNumber record;
            Fault fault;
            // ReadFormatted also takes Numbers, ints, Decimals and floats, but this function is
            // meant for text, so other types are refused first.
            if (!PyUnicode_Check(text.ptr()) && !PyBytes_Check(text.ptr())) {
                throw py::type_error("parse_formatted() reads str or bytes (Shift_JIS)");
            }
            if (ReadFormatted(text, record, fault) != ReadStatus::kOk) {
                // Adds a hint just for bytes that parse as UTF-8, such as "△1,234".encode(); for a
                // str the hint is empty. The fault's position counts characters for str and bytes
                // for bytes.
                RaiseParseError(fault, text, -1, Utf8BytesHint(text));
            }
            return record;
        },
        "text"_a,
        R"doc(Reads an amount as it is rendered, typed or exported (the library's ParseFormatted).

str is read as Unicode text, bytes as Shift_JIS. Accepted: yen marks (¥ ￥, and 円 after the
number), signs (+ - − △ ▲ マイナス, or accounting brackets), full-width digits and commas, commas
in groups of three, spaces at both ends, 金...円也, and kanji numerals (一万二千, 壱萬弐千). The
digits are kept as written ("1,234.50" -> 2 places). Ambiguous text raises ParseError with the
kind and position of the fault (characters for str, bytes for bytes):
  parse_formatted("△¥1,234") -> Number('-1234')
  parse_formatted("金壱萬弐千参百四拾伍円也") -> Number('12345')
  parse_formatted("1,23") -> ParseError: commas not between groups of three digits at 4)doc");

    module.def("format_options", &lumo::python::FormatOptionTableForPython,
               R"doc(The library's table of format options, as the keywords of Number.format and
format_many name them: a tuple of dicts with "name", "kind" ("switch", "count", "flag_word" or
"choice"), "values" (the names a choice takes, aliases included) and "help".)doc");
    // The leading underscore marks both batch functions as internal by Python's convention. None
    // of their arguments has a default, so a caller has to supply every one, and the keyword names
    // here are part of the contract with it.
    module.def("_format_many", &FormatMany, "values"_a, "errors"_a, "input"_a, "output"_a,
               "floats"_a, "empty"_a, "threads"_a, "options"_a);
    module.def("_parse_many", &ParseMany, "values"_a, "errors"_a, "floats"_a, "empty"_a,
               "threads"_a);
}
