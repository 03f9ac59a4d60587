// The work step of a batch call: texts parsed and records rendered, one part at a time.
#include "BatchWork.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "BatchPythonStep.h"
#include "Conversion.h"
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

}  // namespace

void Work(const Source& source, InputMode input, const RenderOptions* render,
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
    for (std::size_t i = 0; i < items; ++i) {
        const std::size_t k = part.begin + i;
        std::string_view text;
        CLumoNumber record;
        Fault fault;
        unsigned char state = source.objects() ? states[k] : static_cast<unsigned char>(kPython);
        if (state == kAsciiText) {
            text = copied.Next();
            state = kUtf8Text;
        } else if (state == kPython && source.objects()) {
            state = readByPython.Next(record, fault, text);
        } else if (state == kPython) {
            state = source.ReadArrayItem(k, scratch, text, record, fault);
        }
        if (state == kUtf8Text || state == kShiftJisText) {
            state = ReadText(text, state == kUtf8Text, input, record, fault) ? kRecord : kBad;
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
            // The copied text of an ASCII str, for its value in the message; held items and
            // array items are found again by index.
            if (source.objects() && states[k] == kAsciiText) {
                found.text.assign(text.data(), text.size());
                found.fromText = true;
            }
            part.faults.push_back(std::move(found));
        }
        states[k] = state;
    }
}

}  // namespace batch
}  // namespace python
}  // namespace lumo
