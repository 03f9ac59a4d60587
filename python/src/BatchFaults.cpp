// The faults of a batch call turned into Python: exceptions, or the collected tuples.
#include "BatchFaults.h"

#include <algorithm>
#include <string>

#include "Errors.h"

namespace lumo {
namespace python {
namespace batch {

// In collect mode each call adds one tuple, so the list follows the order of the calls; in raise
// mode the first call ends the batch by throwing.
void FaultHandler::Handle(const FoundFault& found) {
    if (errors_ == ErrorMode::kCoerce) {
        return;
    }
    const long long index = static_cast<long long>(found.index);
    const Fault& fault = found.fault;
    const py::object value = ValueOf(found);
    std::string hint;
    // Only kBad gets a hint; for unsupported and refused items it stays empty.
    if (found.state == kBad) {
        hint = input_ == InputMode::kStrict ? FormattedAmountHint(value, "input=\"formatted\"")
                                            : Utf8BytesHint(value);
    }
    if (errors_ == ErrorMode::kCollect) {
        faults_.append(py::make_tuple(
            index, fault.kind,
            fault.position < 0 ? py::object(py::none()) : py::object(py::int_(fault.position)),
            FaultMessage(fault, value) + hint));
        return;
    }
    switch (found.state) {
        case kUnsupported:
            // For a list as item 4 the text begins "item 4: unsupported type list: ".
            throw py::type_error("item " + std::to_string(index) + ": " + kUnsupportedType + " " +
                                 py::str(py::type::of(value).attr("__name__")).cast<std::string>() +
                                 ": " + FaultMessage(fault, value));
        case kRefused:
            throw py::value_error("item " + std::to_string(index) + ": " +
                                  FaultMessage(fault, value));
        default:
            RaiseParseError(fault, value, index, hint);
    }
}

// Text and floats are rebuilt from the copies in the fault, since the input may have changed after
// the copy step.
py::object FaultHandler::ValueOf(const FoundFault& found) const {
    switch (found.shown) {
        case Shown::kText:
            return py::str(found.text);
        case Shown::kFloat:
            return py::float_(found.number);
        case Shown::kNone:
            return py::none();
        case Shown::kItem:
            break;
    }
    if (!source_.objects()) {
        return source_.ArrayItem(found.index);
    }
    // Binary search, which relies on held_ being sorted by index: with held indices 2, 5 and 9,
    // index 5 finds the second entry. The index must be among the held ones, as the entry found is
    // not compared again.
    const auto item = std::lower_bound(
        held_.begin(), held_.end(), found.index,
        [](const HeldItem& held, std::size_t index) { return held.index < index; });
    return item->value;
}

}  // namespace batch
}  // namespace python
}  // namespace lumo
