/* The export macro of the LumoNumber library, shared by the C++ and the C headers.
 *
 * LUMONUMBER_API marks what the library exports: dllexport while the library itself is built
 * on Windows (LUMONUMBER_BUILDING), dllimport for its callers there, default visibility
 * elsewhere (everything else is hidden). A static library defines LUMONUMBER_STATIC, which
 * the CMake target passes on to its users. */
#ifndef LUMONUMBER_LUMONUMBEREXPORT_H
#define LUMONUMBER_LUMONUMBEREXPORT_H

#if defined(LUMONUMBER_STATIC)
#define LUMONUMBER_API
#elif defined(_WIN32) || defined(__CYGWIN__)
#if defined(LUMONUMBER_BUILDING)
#define LUMONUMBER_API __declspec(dllexport)
#else
#define LUMONUMBER_API __declspec(dllimport)
#endif
#else
#define LUMONUMBER_API __attribute__((visibility("default")))
#endif

#endif /* LUMONUMBER_LUMONUMBEREXPORT_H */
