// A batch call's reading and work over its whole input, shared among threads, and its faults
// raised or collected in input order.
#ifndef LUMONUMBER_PYTHON_BATCH_RUN_H
#define LUMONUMBER_PYTHON_BATCH_RUN_H

#include <pybind11/pybind11.h>

#include <vector>

#include "BatchArguments.h"
#include "BatchItems.h"
#include "BatchSource.h"
#include "Render.h"

namespace lumo {
namespace python {
namespace batch {

namespace py = pybind11;

// What a call has read and rendered (the copy, Python and work steps), its faults raised or
// collected.
struct Outcome {
    std::vector<Part> parts;
    std::vector<HeldItem> held;
    std::vector<unsigned char> states;  // of every item, as the work step left it
    py::object faults;                  // a list with errors "collect", else None
};

// Reads every item of source (texts strictly or as formatted text, floats and missing items as
// read says) and, with
// render, renders it, shared among at most `threads` threads (one for small inputs); without
// render keeps the records. Then hands the faults to a FaultHandler in input order (errors "raise"
// raises the first), and last raises the Python error that stopped the reading of an item, if one
// did: a bad item before that one is reported first. Called with the GIL held; releases it for the
// work.
Outcome RunBatch(const Source& source, const ReadOptions& read, const RenderOptions* render,
                 ErrorMode errors, unsigned threads);

}  // namespace batch
}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_BATCH_RUN_H
