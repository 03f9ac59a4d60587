// The steps of a batch call run in order over the parts of its input, the faults after them.
#include "BatchRun.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "BatchFaults.h"
#include "BatchPythonStep.h"
#include "BatchWork.h"
#include "Parallel.h"

namespace lumo {
namespace python {
namespace batch {

namespace {

// A thread of its own is started only for a part of at least this many items, so that its
// start (tens of microseconds) stays small beside its work; smaller inputs run on the calling
// thread alone.
constexpr std::size_t kLeastItemsPerThread = 8192;

// The parts of a call over count items, with the threads given.
std::vector<Part> PartsOf(std::size_t count, unsigned threads) {
    const std::size_t parts = PartCount(count, threads, kLeastItemsPerThread);
    std::vector<Part> result(parts);
    for (std::size_t p = 0; p < parts; ++p) {
        result[p].begin = PartBegin(p, parts, count);
        result[p].end = PartBegin(p + 1, parts, count);
    }
    return result;
}

// Steps 1 to 3 over the whole input; returns the items read (the count, or less when reading
// an item raised a Python error, then kept in pending).
std::size_t ReadAndWork(const Source& source, const ReadOptions& read, const RenderOptions* render,
                        std::vector<Part>& parts, std::vector<HeldItem>& held,
                        std::vector<unsigned char>& states, std::exception_ptr& pending) {
    std::size_t count = source.size();
    if (source.objects()) {
        RunInParts(count, parts.size(),
                   [&](std::size_t p, std::size_t, std::size_t) { source.Copy(parts[p], states); });
        held = source.HoldPythonItems(parts);
        count = ReadPythonItems(held, read, parts, count, pending);
        if (count < source.size()) {
            // The items from the one that raised on are not read; the parts end there.
            for (Part& part : parts) {
                part.begin = std::min(part.begin, count);
                part.end = std::min(part.end, count);
            }
        }
    }
    py::gil_scoped_release release;
    RunInParts(count, parts.size(), [&](std::size_t p, std::size_t, std::size_t) {
        Work(source, read, render, states, parts[p]);
    });
    return count;
}

}  // namespace

Outcome RunBatch(const Source& source, const ReadOptions& read, const RenderOptions* render,
                 ErrorMode errors, unsigned threads) {
    Outcome outcome;
    outcome.parts = PartsOf(source.size(), threads);
    outcome.states.assign(source.size(), kMissing);
    std::exception_ptr pending;
    ReadAndWork(source, read, render, outcome.parts, outcome.held, outcome.states, pending);
    FaultHandler handler(errors, read.input, source, outcome.held);
    if (handler.handles()) {
        for (const Part& part : outcome.parts) {
            for (const FoundFault& found : part.faults) {
                handler.Handle(found);
            }
        }
    }
    if (pending) {
        std::rethrow_exception(pending);
    }
    outcome.faults = handler.faults();
    return outcome;
}

}  // namespace batch
}  // namespace python
}  // namespace lumo
