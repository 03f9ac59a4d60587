// GetString's four renderers, in the order GetString (GetString.cpp) tries them, each declared
// beside the test of the inputs it takes:
//   1. RenderShort, if TakesShort: the commonest texts, inline in GetString;
//   2. RenderLaidOutShort, if TakesLaidOutShort: the short text with the triangle, full width
//      and a field;
//   3. RenderDirect, if TakesDirect: every flag and width, written in fixed blocks;
//   4. RenderText or RenderTextPrefix: every input, in one pass.
// A test looks at the request (flags, widths, integer position) or at the record alone, so
// that it costs a few comparisons. A renderer may still decline a value that its test lets
// through (it returns false and writes nothing), and the next one in the order takes it.
// Every renderer works on the record after GetString's rounding and NUM_ABS, with widths of
// -1 or more (-1: none), and writes the same bytes as the others for every input it renders.
#ifndef LUMONUMBER_SRC_FORMAT_RENDERERS_H
#define LUMONUMBER_SRC_FORMAT_RENDERERS_H

#include "format/DirectRender.h"
#include "format/OnePassRender.h"

#endif  // LUMONUMBER_SRC_FORMAT_RENDERERS_H
