// Checks of GetString that every fuzz target applies to the records it builds, and the check
// of snprintf's buffer contract that the C interface's text functions share.
#ifndef LUMONUMBER_FUZZ_RENDERCHECKS_H
#define LUMONUMBER_FUZZ_RENDERCHECKS_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "LumoNumber.h"
#include "Reference.h"
#include "RunText.h"

namespace lumo {
namespace detail {

// Texts up to this length are also built whole (the string form of GetString, ParseStrict of
// the text); longer ones only through buffers and the run reference.
constexpr unsigned long long kWholeTextLimit = 4096;

// Reads render arguments from the input: flags, field width, integer width, decimal width,
// integer position.
RenderArguments ReadRenderArguments(FuzzInput& input);

// render(buffer, size) writes a text into buffer with snprintf's contract and returns the
// length of the whole text. Checked for each size (and for a null buffer, sizes 0 and 8):
// every call returns the same length, the length of `expected` when it is given (SIZE_MAX for
// a longer one); the buffer holds the longest whole-character prefix of the text that leaves
// room for the zero byte, then the zero byte; nothing at buffer[size] or beyond is touched
// (guard bytes, and an exactly sized heap buffer for AddressSanitizer). Without `expected`,
// the text is what the largest buffer received, its end the first zero byte.
// A UTF-8 text is cut before a continuation byte instead (never within a character).
using BufferRender = std::function<std::size_t(char* buffer, std::size_t size)>;
enum class TextKind { kShiftJis, kUtf8 };
void CheckBufferContract(const BufferRender& render, const RunText* expected,
                         std::vector<std::size_t> sizes, const std::string& context,
                         TextKind kind = TextKind::kShiftJis);

// Buffer sizes around the interesting cuts of a text of `length` bytes: 0 to 3, a few fixed
// sizes, the length itself and one more.
std::vector<std::size_t> InterestingSizes(std::size_t length);

// GetString(args), both forms, leaves the record as it was and gives the reference text
// wherever the reference is exact: for values within the 18-digit limit, and for every value
// when nothing rounds it. The string form runs only where the text is short (see
// kWholeTextLimit), and its text converts to UTF-8 without a replacement character; the
// buffer form runs for every record, place counts at the ends of the int range included,
// against the run reference (or, where there is none, the string form's text).
void CheckRendering(const CLumoNumber& number, const RenderArguments& args);

// An unflagged record renders, with no options, to text that reads back as the same number:
// through ParseStrict whenever the text has at most 18 significant digits (from the first
// non-zero digit to the last, trailing integer zeros not counted), and through the
// text constructor, field for field after trimming, whenever it has at most 18 digits. Only
// for texts of up to kWholeTextLimit bytes.
void CheckReadBack(const CLumoNumber& number);

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_FUZZ_RENDERCHECKS_H
