// The work step of format_many and parse_many: every item of a part read into a record or a
// fault and rendered, without the GIL.
#ifndef LUMONUMBER_PYTHON_BATCH_WORK_H
#define LUMONUMBER_PYTHON_BATCH_WORK_H

#include <vector>

#include "BatchArguments.h"
#include "BatchItems.h"
#include "BatchSource.h"
#include "Render.h"

namespace lumo {
namespace python {
namespace batch {

// The work step for one part: every item of [part.begin, part.end) read into a record or a
// fault (texts, floats and missing items as read says; array items straight from the source's
// buffer; the others from what the copy and Python steps left) and, with render, rendered into
// part.rendered, else kept in part.records. The faults go to part.faults in input order, and
// states[k] becomes the item's final state. Pure C++ apart from the source's buffer: run it without
// the GIL, one thread a part. Throws std::bad_alloc when memory runs out.
void Work(const Source& source, const ReadOptions& read, const RenderOptions* render,
          std::vector<unsigned char>& states, Part& part);

}  // namespace batch
}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_BATCH_WORK_H
