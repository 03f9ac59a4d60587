// The format options of Number.format and format_many, read through the library's option
// table, and the rendering with its formatter.
#include "Render.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace lumo {
namespace python {

namespace {

// Room enough for every text of an amount that fits a field of the direct renderer.
constexpr std::size_t kQuickRoom = 128;

// The Python error must be set before the throw: error_already_set picks up the pending error when
// it is constructed. Both steps touch the interpreter, so every path that ends here needs the GIL.
[[noreturn]] void Fail(PyObject* type, const std::string& message) {
    PyErr_SetString(type, message.c_str());
    throw py::error_already_set();
}

[[noreturn]] void FailWith(const FormatOptionError& error, const char* function) {
    Fail(PyExc_ValueError, std::string(function) +
                               "(): " + DescribeFormatOptionError(error, OptionSpelling::kKeyword));
}

// Checks the Python type by the option's kind, then hands the value to the library, which writes
// it into options. A wrong type is a TypeError and leaves from inside the switch; a value the
// library refuses leaves through error at the end, as a ValueError.
void ReadOption(const FormatOptionInfo& option, const std::string& name, py::handle value,
                const char* function, FormatOptions& options) {
    const std::string prefix = std::string(function) + "(): " + name;
    FormatOptionError error;
    switch (option.kind) {
        case FormatOptionKind::kSwitch:
            if (!PyBool_Check(value.ptr()) && !PyLong_Check(value.ptr())) {
                Fail(PyExc_TypeError, prefix + " must be True or False");
            }
            // An int counts by its truth: 0 switches off, and any other number, such as 2,
            // switches on.
            error = ApplyFormatSwitch(options, option, PyObject_IsTrue(value.ptr()) == 1);
            break;
        case FormatOptionKind::kCount:
        case FormatOptionKind::kFlagWord: {
            // bool is a subclass of int and would pass the index check, so it is refused first;
            // without that, True would be taken as the number 1.
            if (PyBool_Check(value.ptr()) || !PyIndex_Check(value.ptr())) {
                Fail(PyExc_TypeError, prefix + " must be an int");
            }
            // PyNumber_Index returns a new reference, which the object takes over and releases on
            // every way out, throws included.
            const py::object integer =
                py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
            // An __index__ method may itself raise; its error is already pending and goes to the
            // caller unchanged.
            if (!integer) {
                throw py::error_already_set();
            }
            int overflow = 0;
            // An int beyond long long does not raise here but sets overflow, and the library is
            // then handed -1 in its place.
            const long long number = PyLong_AsLongLongAndOverflow(integer.ptr(), &overflow);
            error = ApplyFormatNumber(options, option, overflow != 0 ? -1 : number);
            if (!error.ok()) {
                // The message must show what the caller wrote: for 10**30 the library saw only -1,
                // so the text is taken from the Python int.
                error.value = py::str(integer).cast<std::string>();
            }
            break;
        }
        case FormatOptionKind::kChoice:
            if (!PyUnicode_Check(value.ptr())) {
                Fail(PyExc_TypeError, prefix + " must be a str");
            }
            error = ApplyFormatOption(options, option, value.cast<std::string>());
            break;
    }
    if (!error.ok()) {
        FailWith(error, function);
    }
}

// The library's text, which is the result as it stands, written straight into the arena: with
// room for the texts of amounts, and once more with room for the whole text when that is
// longer.
bool WriteIntoArena(const CLumoNumber& number, const NumberFormatter& formatter, TextArena& out,
                    lumo::KanjiError& error) {
    // The first call offers all the free room, which may be more than kQuickRoom. Nothing is
    // committed before the text is known to fit, so a refusal leaves the arena's texts as they
    // were.
    FormatNotes notes;
    char* room = out.Room(kQuickRoom);
    std::size_t length = formatter.Format(number, room, out.room(), notes);
    if (!notes.ok()) {
        error = notes.kanjiError;
        return false;
    }
    // A length equal to the room is already too long, as one byte beyond the text is needed: with
    // 128 bytes free, a text of 127 fits and one of 128 is formatted again with room for 129.
    if (length >= out.room()) {
        // Adding 1 to SIZE_MAX would wrap to 0 and ask for no room at all.
        if (length == SIZE_MAX) {
            throw std::length_error("a text longer than memory");
        }
        // Growing may move the block, so the earlier pointer is replaced, not reused.
        room = out.Room(length + 1);
        length = formatter.Format(number, room, out.room(), notes);
    }
    out.Commit(length);
    return true;
}

const char* KindName(FormatOptionKind kind) {
    switch (kind) {
        case FormatOptionKind::kSwitch:
            return "switch";
        case FormatOptionKind::kCount:
            return "count";
        case FormatOptionKind::kFlagWord:
            return "flag_word";
        case FormatOptionKind::kChoice:
            return "choice";
    }
    return "";
}

}  // namespace

RenderOptions ReadRenderOptions(const py::dict& options, const char* function) {
    FormatOptions read;
    for (const auto& item : options) {
        const std::string name = py::str(item.first);
        const FormatOptionInfo* option = FindFormatOption(name);
        // A name that the lookup finds under another spelling is refused too; only the exact
        // keyword form passes.
        if (option == nullptr || SpellFormatOption(*option, OptionSpelling::kKeyword) != name) {
            Fail(PyExc_TypeError,
                 std::string(function) + "() got an unexpected keyword argument '" + name + "'");
        }
        if (!item.second.is_none()) {  // None stands for an option not given
            ReadOption(*option, name, item.second, function, read);
        }
    }
    // Combinations are checked once all options are read, so the order of the keywords does not
    // matter.
    const FormatOptionError error = CheckFormatOptions(read);
    if (!error.ok()) {
        FailWith(error, function);
    }
    return RenderOptions{NumberFormatter(read)};
}

short RoundingFlagNamed(const std::string& name) {
    const FormatOptionInfo& round = FormatOptionOf(FormatOptionId::kRound);
    const FormatOptionChoice* choice = FindFormatChoice(round, name);
    if (choice == nullptr) {
        // Filled in by hand so that an unknown name is described by the same library function as a
        // bad option value.
        FormatOptionError error;
        error.fault = FormatOptionFault::kBadValue;
        error.option = &round;
        error.value = name;
        Fail(PyExc_ValueError, DescribeFormatOptionError(error, OptionSpelling::kKeyword));
    }
    switch (static_cast<RoundingMode>(choice->value)) {
        case RoundingMode::kFloor:
            return NUM_FLOOR;
        case RoundingMode::kUp:
            return NUM_ROUNDUP;
        case RoundingMode::kHalf:
            return NUM_ROUNDHALF;
        // No rounding has no flag and takes the 0 below.
        case RoundingMode::kNone:
            break;
    }
    return 0;
}

bool AppendRendered(const CLumoNumber& number, const RenderOptions& options, TextArena& out,
                    lumo::KanjiError& error) {
    return WriteIntoArena(number, options.formatter, out, error);
}

// Here error is assigned on success as well, while the arena form sets it only on a refusal; the
// return value tells whether it counts.
bool AppendRendered(const CLumoNumber& number, const RenderOptions& options, std::string& out,
                    lumo::KanjiError& error) {
    const FormatNotes notes = options.formatter.Append(number, out);
    error = notes.kanjiError;
    return notes.ok();
}

py::tuple FormatOptionTableForPython() {
    py::tuple table(FormatOptionCount());
    for (std::size_t i = 0; i < FormatOptionCount(); ++i) {
        const FormatOptionInfo& option = FormatOptionTable()[i];
        py::list values;
        for (std::size_t k = 0; k < option.choiceCount; ++k) {
            // The Shift_JIS spellings of the units are no str: only a command line has them.
            const char* name = option.choices[k].name;
            PyObject* text =
                PyUnicode_DecodeUTF8(name, static_cast<Py_ssize_t>(std::strlen(name)), "strict");
            if (text == nullptr) {
                // The failed decoding leaves a Python error pending, which must be cleared before
                // further Python calls are made.
                PyErr_Clear();
                continue;
            }
            values.append(py::reinterpret_steal<py::str>(text));
        }
        py::dict entry;
        entry["name"] = SpellFormatOption(option, OptionSpelling::kKeyword);
        entry["kind"] = KindName(option.kind);
        entry["values"] = py::tuple(values);
        entry["help"] = FormatOptionHelp(option, OptionSpelling::kKeyword);
        table[i] = entry;
    }
    return table;
}

std::string FormatOptionsDocstring() {
    constexpr std::size_t kHelpColumn = 20;
    std::string doc;
    for (std::size_t i = 0; i < FormatOptionCount(); ++i) {
        const FormatOptionInfo& option = FormatOptionTable()[i];
        std::string entry = "  " + SpellFormatOption(option, OptionSpelling::kKeyword) + "=" +
                            (option.kind == FormatOptionKind::kSwitch ? "True" : option.valueName);
        // Pads the entry to the help column: 16 characters get 4 spaces, while an entry of 20 or
        // more gets 2, so that its help still stands apart.
        entry += entry.size() < kHelpColumn ? std::string(kHelpColumn - entry.size(), ' ') : "  ";
        for (const char c : FormatOptionHelp(option, OptionSpelling::kKeyword)) {
            entry += c;
            if (c == '\n') {
                // Further lines of a help text are indented to the same column.
                entry += std::string(kHelpColumn, ' ');
            }
        }
        doc += entry + "\n";
    }
    return doc;
}

}  // namespace python
}  // namespace lumo
