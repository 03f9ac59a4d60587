// format_many and parse_many: whole sequences and NumPy arrays in one call.
//
// A call runs in up to four steps:
//  1. Copy (GIL held, threads): the ASCII str items of a list, tuple or object array are
//     copied out, their objects only read, never changed; every other item is noted
//     (BatchSource).
//  2. Python (GIL held, this thread): the noted items are held and read through Python (ints,
//     Decimals, other str, ...). A list, tuple or object array is not read after these two
//     steps, so another thread may change it afterwards without changing the result
//     (BatchPythonStep).
//  3. Work (GIL released, threads): texts are parsed and records rendered, each thread into a
//     block of its own. NumPy arrays of numbers, str and bytes are read here, straight from
//     their buffer (as every C reader of a NumPy array does, without a copy of it) (BatchWork).
//  4. Results (GIL held): the faults are raised or collected in input order (BatchFaults), and
//     the texts become Python objects, or are copied (threads, GIL released) into a NumPy bytes
//     array (BatchResults).
// The threads of a step work on contiguous parts of the input, the same parts in every step
// (BatchRun).
#include "Batch.h"

#include <cstddef>

#include "BatchArguments.h"
#include "BatchResults.h"
#include "BatchRun.h"
#include "BatchSource.h"
#include "Render.h"

namespace lumo {
namespace python {

py::tuple FormatMany(py::handle values, const std::string& errors, const std::string& input,
                     const std::string& output, const std::string& floats, const std::string& empty,
                     py::handle threads, const py::dict& options) {
    const RenderOptions render = ReadRenderOptions(options, "format_many");
    const batch::ErrorMode errorMode = batch::ErrorModeNamed(errors, "format_many");
    batch::ReadOptions read;
    read.input = batch::InputModeNamed(input);
    read.floats = batch::FloatReadingNamed(floats, "format_many");
    read.empty = batch::EmptyModeNamed(empty, "format_many");
    const batch::OutputMode outputMode = batch::OutputModeNamed(output);
    const unsigned threadCount = batch::ThreadCountOf(threads, "format_many");
    const batch::Source source(values, read.floats);
    const std::size_t count = source.size();

    const batch::Outcome outcome = batch::RunBatch(source, read, &render, errorMode, threadCount);
    if (outputMode == batch::OutputMode::kBytes) {
        return py::make_tuple(batch::BytesArray(outcome.parts, count, source.shape()),
                              outcome.faults);
    }
    return py::make_tuple(batch::TextObjects(outcome, render, count, source.shape()),
                          outcome.faults);
}

py::tuple ParseMany(py::handle values, const std::string& errors, const std::string& floats,
                    const std::string& empty, py::handle threads) {
    const batch::ErrorMode errorMode = batch::ErrorModeNamed(errors, "parse_many");
    batch::ReadOptions read;
    read.input = batch::InputMode::kFormatted;
    read.floats = batch::FloatReadingNamed(floats, "parse_many");
    read.empty = batch::EmptyModeNamed(empty, "parse_many");
    const unsigned threadCount = batch::ThreadCountOf(threads, "parse_many");
    const batch::Source source(values, read.floats);
    const std::size_t count = source.size();

    const batch::Outcome outcome = batch::RunBatch(source, read, nullptr, errorMode, threadCount);
    return py::make_tuple(batch::NumberObjects(outcome, count, source.shape()), outcome.faults);
}

}  // namespace python
}  // namespace lumo
