// The arguments of format_many and parse_many that choose how a call runs: the error, input
// and output modes and the thread count, read from their Python values.
#ifndef LUMONUMBER_PYTHON_BATCH_ARGUMENTS_H
#define LUMONUMBER_PYTHON_BATCH_ARGUMENTS_H

#include <pybind11/pybind11.h>

#include <string>

#include "FloatReading.h"

namespace lumo {
namespace python {
namespace batch {

namespace py = pybind11;

enum class ErrorMode { kRaise, kCollect, kCoerce };
enum class InputMode { kStrict, kFormatted };
enum class OutputMode { kObjects, kBytes };
// What a missing item (None, NaN, pandas.NA, an empty str or bytes) becomes: kept missing, a
// fault, or 0.
enum class EmptyMode { kKeep, kError, kZero };

// How a call reads its items.
struct ReadOptions {
    InputMode input = InputMode::kStrict;
    FloatReading floats = FloatReading::kShortest;
    EmptyMode empty = EmptyMode::kKeep;
};

// errors= "raise", "collect" or "coerce"; ValueError naming `function` for any other name.
ErrorMode ErrorModeNamed(const std::string& name, const char* function);

// input= "strict" or "formatted" (format_many only); ValueError for any other name.
InputMode InputModeNamed(const std::string& name);

// output= "objects" or "bytes" (format_many only); ValueError for any other name.
OutputMode OutputModeNamed(const std::string& name);

// float= "shortest" or "binary"; ValueError naming `function` for any other name.
FloatReading FloatReadingNamed(const std::string& name, const char* function);

// empty= "keep", "error" or "zero"; ValueError naming `function` for any other name.
EmptyMode EmptyModeNamed(const std::string& name, const char* function);

// threads=None: the processors this process may run on; else a whole number from 1, an int or
// any integer with __index__ (more than kMostThreads are taken as kMostThreads). TypeError for
// a bool or a value of another type, ValueError below 1; `function` names the caller.
unsigned ThreadCountOf(py::handle threads, const char* function);

}  // namespace batch
}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_BATCH_ARGUMENTS_H
