// The Python step of format_many and parse_many: the items that the copy step left to Python
// (ints, Decimals, Numbers, str that are not plain ASCII, ...) read with the GIL held into a
// block that the work step reads back without it.
#ifndef LUMONUMBER_PYTHON_BATCH_PYTHON_STEP_H
#define LUMONUMBER_PYTHON_BATCH_PYTHON_STEP_H

#include <cstddef>
#include <cstring>
#include <exception>
#include <string_view>
#include <vector>

#include "BatchArguments.h"
#include "BatchItems.h"
#include "Conversion.h"
#include "LumoNumber.h"
#include "TextArena.h"

namespace lumo {
namespace python {
namespace batch {

// Reads every held item, in input order, as Number(x) (input strict) or parse_formatted (input
// formatted) does, floats as read.floats says and NaN as missing, into the readByPython block of
// the part that holds it; held must be in input order and every index inside a part. Stops at an
// item whose reading raises (a Python error, or no memory), keeping the error in `pending` and
// returning that item's index (else `count`), so that bad items before it are handled first.
std::size_t ReadPythonItems(const std::vector<HeldItem>& held, const ReadOptions& read,
                            std::vector<Part>& parts, std::size_t count,
                            std::exception_ptr& pending);

// Reads back, in order, what ReadPythonItems wrote into one part's block: per item its state
// in a byte, then for a record its value, place count and flag, for a text the text counted
// (copied, so that it does not depend on the object), for a fault its kind and position. Pure
// C++: safe without the GIL. The block must outlive the reader and hold one entry for each
// call of Next.
class ReadByPython {
public:
    explicit ReadByPython(const char* data) : next_(data) {}

    // The state of the next item, with its record, fault or text as the state says (the others
    // left as they are); text points into the block.
    unsigned char Next(CLumoNumber& record, Fault& fault, std::string_view& text) {
        const unsigned char state = static_cast<unsigned char>(*next_++);
        if (state == kRecord) {
            Take(record.m_llValue);
            Take(record.m_nPlace);
            Take(record.m_nOverflow);
        } else if (state == kUtf8Text || state == kShiftJisText) {
            CountedTexts texts(next_);
            text = texts.Next();
            next_ = texts.rest();
        } else if (IsFault(state)) {
            Take(fault.kind);
            Take(fault.position);
        }
        return state;
    }

private:
    template <typename Field>
    void Take(Field& field) {
        std::memcpy(&field, next_, sizeof field);
        next_ += sizeof field;
    }

    const char* next_;
};

}  // namespace batch
}  // namespace python
}  // namespace lumo

#endif  // LUMONUMBER_PYTHON_BATCH_PYTHON_STEP_H
