// The modes and thread count of format_many and parse_many, read from their arguments.
#include "BatchArguments.h"

#include <string>

#include "Parallel.h"

namespace lumo {
namespace python {
namespace batch {

// Names are compared whole and with their case, so "Raise" or an empty name matches nothing and
// ends at the throw; no name falls back to a default mode.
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
    // The message starts as a std::string because two plain C strings cannot be joined with +.
    throw py::value_error(std::string(function) + "(): errors must be \"raise\", \"collect\" or " +
                          "\"coerce\", not \"" + name + "\"");
}

// Takes no function name because FormatMany is the caller; ParseMany sets kFormatted itself.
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

// FormatMany calls this before it builds the Source, so a wrong name is reported before the values
// are looked at.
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

// The result is used twice by the callers: in ReadOptions for reading items, and by the Source
// constructor.
FloatReading FloatReadingNamed(const std::string& name, const char* function) {
    if (name == "shortest") {
        return FloatReading::kShortest;
    }
    if (name == "binary") {
        return FloatReading::kBinary;
    }
    throw py::value_error(std::string(function) + "(): float must be \"shortest\" or " +
                          "\"binary\", not \"" + name + "\"");
}

EmptyMode EmptyModeNamed(const std::string& name, const char* function) {
    if (name == "keep") {
        return EmptyMode::kKeep;
    }
    if (name == "error") {
        return EmptyMode::kError;
    }
    if (name == "zero") {
        return EmptyMode::kZero;
    }
    throw py::value_error(std::string(function) + "(): empty must be \"keep\", \"error\" or " +
                          "\"zero\", not \"" + name + "\"");
}

unsigned ThreadCountOf(py::handle threads, const char* function) {
    if (threads.is_none()) {
        return DefaultThreadCount();
    }
    // Integers of other libraries (numpy.int64) through __index__; True and False are no counts.
    if (PyBool_Check(threads.ptr()) || !PyIndex_Check(threads.ptr())) {
        throw py::type_error(std::string(function) + "(): threads must be None or an int, not " +
                             py::str(py::type::of(threads).attr("__name__")).cast<std::string>());
    }
    // PyNumber_Index returns a new reference, so it is stolen here; null means that __index__
    // raised, and that Python error is passed on.
    const py::object integer = py::reinterpret_steal<py::object>(PyNumber_Index(threads.ptr()));
    if (!integer) {
        throw py::error_already_set();
    }
    // For an int outside long long, overflow becomes -1 or 1 by its sign and count is -1, so
    // overflow has to be tested before count is believed.
    int overflow = 0;
    const long long count = PyLong_AsLongLongAndOverflow(integer.ptr(), &overflow);
    // 0 and -10**30 both end here; 10**30 does not, although its count is -1, because its overflow
    // is 1.
    if (overflow < 0 || (overflow == 0 && count < 1)) {
        throw py::value_error(std::string(function) + "(): threads must be at least 1");
    }
    // The cast sees only counts from 1 to kMostThreads, so it cannot lose bits.
    return overflow > 0 || count > kMostThreads ? kMostThreads : static_cast<unsigned>(count);
}

}  // namespace batch
}  // namespace python
}  // namespace lumo
