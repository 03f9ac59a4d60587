// Checks of GetString that every fuzz target applies to the records it builds.
#ifndef LUMONUMBER_FUZZ_RENDERCHECKS_H
#define LUMONUMBER_FUZZ_RENDERCHECKS_H

#include "FuzzSupport.h"
#include "LumoNumber.h"
#include "Reference.h"

namespace lumo {
namespace detail {

// Reads render arguments from the input: flags, field width, integer width, decimal width,
// integer position.
RenderArguments ReadRenderArguments(FuzzInput& input);

// GetString(args) leaves the record as it was, gives text that converts to UTF-8 without a
// replacement character, and gives the reference text wherever the reference is exact: for
// values within the 18-digit limit, and for every value when nothing rounds it.
void CheckRendering(const CLumoNumber& number, const RenderArguments& args);

// An unflagged record renders, with no options, to text that reads back as the same number:
// through ParseStrict whenever the text has at most 18 significant digits, and through the
// text constructor, field for field after trimming, whenever it has at most 18 digits.
void CheckReadBack(const CLumoNumber& number);

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_FUZZ_RENDERCHECKS_H
