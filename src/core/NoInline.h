// LUMONUMBER_NOINLINE keeps a rarely taken path out of its caller, so that the fast path
// stays a small function without a stack frame of its own.
#ifndef LUMONUMBER_SRC_CORE_NOINLINE_H
#define LUMONUMBER_SRC_CORE_NOINLINE_H

#if defined(__GNUC__) || defined(__clang__)
#define LUMONUMBER_NOINLINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define LUMONUMBER_NOINLINE __declspec(noinline)
#else
#define LUMONUMBER_NOINLINE
#endif

#endif  // LUMONUMBER_SRC_CORE_NOINLINE_H
