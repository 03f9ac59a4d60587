// The work step of a batch call: texts parsed and records rendered, one part at a time.
#include "BatchWork.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "BatchPythonStep.h"
#include "Conversion.h"
#include "FloatReading.h"
#include "LumoNumberText.h"
#include "TextArena.h"

namespace lumo {
namespace python {
namespace batch {

namespace {

// The rendered bytes reserved per item ahead of the work: an amount with commas and a few
// marks; longer texts grow the block.
constexpr std::size_t kTypicalTextBytes = 24;

// Reads text into a record or a fault: strictly, or as formatted text in UTF-8 (characters
// true, positions counted in characters) or Shift_JIS.
bool ReadText(std::string_view text, bool characters, InputMode input, CLumoNumber& record,
              Fault& fault) {
    const lumo::ParseResult result =
        input == InputMode::kFormatted
            ? lumo::ParseFormatted(
                  text, characters ? lumo::TextEncoding::kUtf8 : lumo::TextEncoding::kShiftJis)
            : lumo::ParseStrict(text);
    return TakeParseResult(result, text, characters, record, fault);
}

// A missing item with empty "zero" (the record 0) or "error" (a fault).
unsigned char TakeMissing(EmptyMode empty, CLumoNumber& record, Fault& fault) {
    if (empty == EmptyMode::kZero) {
        record = CLumoNumber();
        return kRecord;
    }
    fault.kind = kMissingValue;
    fault.position = -1;
    return kBad;
}

}  // namespace

void Work(const Source& source, const ReadOptions& read, const RenderOptions* render,
          std::vector<unsigned char>& states, Part& part) {
    std::string scratch;
    ReadByPython readByPython(part.readByPython.data());
    const std::size_t items = part.end - part.begin;
    if (render != nullptr) {
        part.rendered.Reserve(items * kTypicalTextBytes);
    } else {
        part.records.resize(items);
    }
    CountedTexts copied(part.copied.data());
    std::size_t nextFloat = 0;
    for (std::size_t i = 0; i < items; ++i) {
        const std::size_t k = part.begin + i;
        std::string_view text;
        CLumoNumber record;
        Fault fault;
        const unsigned char copiedAs =
            source.objects() ? states[k] : static_cast<unsigned char>(kPython);
        unsigned char state = copiedAs;
        double number = 0;
        if (state == kAsciiText) {
            text = copied.Next();
            state = kUtf8Text;
        } else if (state == kFloat) {
            number = part.floats[nextFloat++];
            state = std::isnan(number)                               ? kMissing
                    : ReadDouble(number, read.floats, record, fault) ? kRecord
                                                                     : kBad;
        } else if (state == kPython && source.objects()) {
            state = readByPython.Next(record, fault, text);
        } else if (state == kPython) {
            state = source.ReadArrayItem(k, scratch, text, record, fault);
        }
        if ((state == kUtf8Text || state == kShiftJisText) && text.empty()) {
            state = kMissing;
        }
        if (state == kUtf8Text || state == kShiftJisText) {
            state = ReadText(text, state == kUtf8Text, read.input, record, fault) ? kRecord : kBad;
        } else if (state == kMissing && read.empty != EmptyMode::kKeep) {
            state = TakeMissing(read.empty, record, fault);
        }
        if (render != nullptr) {
            const std::size_t mark = part.rendered.BeginCounted();
            lumo::KanjiError error = lumo::KanjiError::kNone;
            if (state == kRecord && !AppendRendered(record, *render, part.rendered, error)) {
                state = kRefused;
                fault.kind = lumo::KanjiErrorText(error);
                fault.position = -1;
            }
            part.longest = std::max(part.longest, part.rendered.size() - mark - 1);
            part.rendered.EndCounted(mark);
        } else {
            part.records[i] = record;
        }
        if (IsFault(state)) {
            FoundFault found;
            found.index = k;
            found.state = state;
            found.fault = fault;
            // Held items and array items are found again by index.
            if (copiedAs == kAsciiText) {
                found.shown = Shown::kText;
                found.text.assign(text.data(), text.size());
            } else if (copiedAs == kFloat) {
                found.shown = Shown::kFloat;
                found.number = number;
            } else if (copiedAs == kMissing) {
                found.shown = Shown::kNone;
            }
            part.faults.push_back(std::move(found));
        }
        states[k] = state;
    }
}

}  // namespace batch
}  // namespace python
}  // namespace lumo
