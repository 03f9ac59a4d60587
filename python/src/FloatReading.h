// Python and NumPy floats to records: by the shortest decimal text that gives the float back
// (what repr shows), or by the library's own binary conversion.
#ifndef LUMONUMBER_PYTHON_FLOAT_READING_H
#define LUMONUMBER_PYTHON_FLOAT_READING_H

#include <cstddef>

#include "Fault.h"
#include "LumoNumber.h"

namespace lumo {
namespace python {

enum class FloatReading {
    // The shortest decimal that reads back as the same float, read as if it had been written:
    // 1.15 -> 1.15, 0.1 -> 0.1, 1e-05 -> 0.00001, 100.0 -> 100 (no place: the ".0" of repr
    // only marks a float). A float32 by its own shortest text (numpy's repr of it).
    kShortest,
    // CLumoNumber(double) or CLumoNumber(float): 15 (6 for float32) fraction digits of the
    // value's decimal text, the scaled value truncated, so 1.15 -> 1.14.
    kBinary,
};

// Reads a float as `reading` says. NaN and the infinities are no amounts: false with the fault
// kNotFiniteNumber (callers that take NaN as a missing value test for it first). In the
// shortest reading, a float whose digits need more than 18 places of integer and fraction
// together (1e20) is the fault of more than 18 significant digits, as Number(Decimal) has it;
// the binary reading keeps what the library gives (values from 1e19 up flagged). Pure C++.
bool ReadDouble(double value, FloatReading reading, CLumoNumber& out, Fault& fault);
bool ReadSingle(float value, FloatReading reading, CLumoNumber& out, Fault& fault);

// The record of the decimal digits[0..count) (each 0 to 9, most significant first) times
// 10**exponent, negated when `negative`: leading zeros carry no value, trailing fractional
// zeros stay in the place count as far as the 18 digits allow. False with the fault of more
// than 18 significant digits, or kExponentOutOfRange for more than INT_MAX places.
bool RecordOfDigits(bool negative, const unsigned char* digits, std::size_t count,
                    long long exponent, CLumoNumber& out, Fault& fault);

}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_FLOAT_READING_H
