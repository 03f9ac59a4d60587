// LumoBase: the one function of the maker's base library that LumoNumber calls.
//
// This is a stand-in of our own, kept in its own folder so that the real base library can replace
// it without touching LumoNumber. Its source is compiled into the lumonumber library, which
// exports the function: programs that call it link lumonumber alone.
#ifndef LUMOBASE_LUMOBASE_H
#define LUMOBASE_LUMOBASE_H

#include "LumoNumberExport.h"

// Returns 10 to the power n as a signed 64-bit integer.
//   0 <= n <= 18 -> exactly 10^n (1, 10, ..., 1'000'000'000'000'000'000)
//   n < 0        -> 1
//   n > 18       -> 10^18 (10^19 does not fit 64 bits)
// The result is never 0, so callers may always divide by it. Thread-safe; no state.
LUMONUMBER_API long long LumoBpPow10(int n);

#endif  // LUMOBASE_LUMOBASE_H
