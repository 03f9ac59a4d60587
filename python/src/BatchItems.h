// The state that the steps of format_many and parse_many share: what is known of each item, and
// each thread's part of the input.
#ifndef LUMONUMBER_PYTHON_BATCH_ITEMS_H
#define LUMONUMBER_PYTHON_BATCH_ITEMS_H

#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>
#include <vector>

#include "Conversion.h"
#include "LumoNumber.h"
#include "TextArena.h"

namespace lumo {
namespace python {
namespace batch {

namespace py = pybind11;

// What is known of an item; the first states are left by the copy and Python steps, the work
// step turns texts into records or faults.
enum ItemState : unsigned char {
    kAsciiText,     // an ASCII str, copied by the copy step
    kFloat,         // a float (exactly), its value copied by the copy step
    kPython,        // read by the Python step: see the part's readByPython
    kUtf8Text,      // the UTF-8 of a str (the Python step), still to be read
    kShiftJisText,  // a bytes item in Shift_JIS (formatted input), still to be read
    kRecord,        // a record, rendered or to be rendered
    kMissing,       // None, NaN, pandas.NA
    kBad,           // a value that is no amount a record holds
    kUnsupported,   // a type that holds no amount
    kRefused,       // a value that kanji numerals do not write
};

// True for the states of items that are reported as faults (bad, unsupported, refused).
inline bool IsFault(unsigned char state) {
    return state == kBad || state == kUnsupported || state == kRefused;
}

// The fault kind of an item of a type that holds no amount.
inline constexpr char kUnsupportedType[] = "unsupported type";

// An item that the copy step left to Python, held from before the Python step on: for its
// value in messages, and so that Python code run while another item is read (an __index__)
// cannot free it.
struct HeldItem {
    std::size_t index = 0;
    py::object value;
};

// Where the value of a bad item is found again for its message: the input itself is not read
// after the copy step.
enum class Shown : unsigned char {
    kItem,   // a held item, or an array item, by its index
    kText,   // an ASCII str, from its copied text
    kNone,   // None
    kFloat,  // a float, from its copied value
};

// A bad item found by the work step.
struct FoundFault {
    std::size_t index = 0;
    unsigned char state = kBad;
    Fault fault;
    Shown shown = Shown::kItem;
    std::string text;   // with Shown::kText
    double number = 0;  // with Shown::kFloat
};

// The share of the input of one thread, the same in every step.
struct Part {
    std::size_t begin = 0;
    std::size_t end = 0;
    // Copy step: the texts of the ASCII str items in order, counted (other items add nothing).
    TextArena copied;
    std::vector<double> floats;            // the values of the float items, in order
    std::vector<std::size_t> pythonItems;  // the indices left to Python, until they are held
    // Python step: what Python made of each item left to it, in order (see ReadByPython).
    TextArena readByPython;
    // Work step: the rendered text of every item in order, counted (empty for an item not
    // rendered); or for parse_many the records.
    TextArena rendered;
    std::size_t longest = 0;
    std::vector<CLumoNumber> records;
    std::vector<FoundFault> faults;  // in input order
};

}  // namespace batch
}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_BATCH_ITEMS_H
