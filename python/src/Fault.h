// Why a value could not become a record, for the readers of Python values.
#ifndef LUMONUMBER_PYTHON_FAULT_H
#define LUMONUMBER_PYTHON_FAULT_H

namespace lumo {
namespace python {

// kind is a static text: the library's ParseErrorText, or one of the kinds of this module
// (kNotFiniteNumber, "unsupported type", ...).
struct Fault {
    const char* kind = "";
    // Offset of the fault in the value's text, in characters for str and in bytes for bytes;
    // -1 when the value has no text (an int, a Decimal, a float).
    long long position = -1;
};

// NaN and the infinities of floats and Decimals.
inline constexpr char kNotFiniteNumber[] = "not a finite number";
// A Decimal of more than INT_MAX places.
inline constexpr char kExponentOutOfRange[] = "exponent out of range";
// None, NaN, pandas.NA or an empty text in a batch call with empty="error".
inline constexpr char kMissingValue[] = "missing value";

}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_FAULT_H
