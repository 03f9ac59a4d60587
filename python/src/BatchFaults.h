// The faults of a batch call's bad items, raised, collected or dropped as errors= says.
#ifndef LUMONUMBER_PYTHON_BATCH_FAULTS_H
#define LUMONUMBER_PYTHON_BATCH_FAULTS_H

#include <pybind11/pybind11.h>

#include <vector>

#include "BatchArguments.h"
#include "BatchItems.h"
#include "BatchSource.h"

namespace lumo {
namespace python {
namespace batch {

namespace py = pybind11;

// Raises, collects or drops the faults of bad items as the error mode says, given in input
// order; with strict input, the message of a text that reads as a formatted amount says that
// input="formatted" reads it; with formatted input, that of bytes that read as UTF-8 text says
// so. Needs the GIL. source and held (in input order) must outlive the
// handler; they give back each bad item's value for its message.
class FaultHandler {
public:
    FaultHandler(ErrorMode errors, InputMode input, const Source& source,
                 const std::vector<HeldItem>& held)
        : errors_(errors), input_(input), source_(source), held_(held) {}

    // False with errors "coerce": the faults need not be handed to Handle.
    bool handles() const { return errors_ != ErrorMode::kCoerce; }

    // With errors "collect" appends (index, kind, position or None, message); with "raise"
    // raises TypeError for an unsupported type, ValueError for a value that kanji numerals do
    // not write, ParseError for any other fault; with "coerce" does nothing.
    void Handle(const FoundFault& found);

    // The list of collected faults with errors "collect", else None.
    py::object faults() const {
        return errors_ == ErrorMode::kCollect ? py::object(faults_) : py::object(py::none());
    }

private:
    py::object ValueOf(const FoundFault& found) const;

    ErrorMode errors_;
    InputMode input_;
    const Source& source_;
    const std::vector<HeldItem>& held_;
    py::list faults_;
};

}  // namespace batch
}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_BATCH_FAULTS_H
