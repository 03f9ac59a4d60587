/* The version of the LumoNumber library.
 *
 * The macros are the version of the headers that a program is compiled with; LumoNumberVersion()
 * is the version of the library that the program runs with. The two differ when a program built
 * against one version loads the shared library of another, which is what the function is for:
 *
 *     LUMONUMBER_VERSION_MAJOR   -> 0
 *     LUMONUMBER_VERSION_MINOR   -> 2
 *     LUMONUMBER_VERSION_PATCH   -> 0
 *     LUMONUMBER_VERSION_STRING  -> "0.2.0"
 *     LumoNumberVersion()        -> "0.2.0" (from a library of 0.2.0, whatever the headers say)
 *
 * While the major version is 0, every minor version may change the binary interface: the shared
 * library's SONAME (liblumonumber.so.0.2) carries the major and minor version, so that a program
 * never loads a library of another minor version by mistake. The header compiles as C and C++. */
#ifndef LUMONUMBER_LUMONUMBERVERSION_H
#define LUMONUMBER_LUMONUMBERVERSION_H

#include "LumoNumberExport.h"

/* The C calling convention, as LumoNumber_c.h spells it. */
#ifndef LUMONUMBER_CALL
#if defined(_WIN32) || defined(__CYGWIN__)
#define LUMONUMBER_CALL __cdecl
#else
#define LUMONUMBER_CALL
#endif
#endif

#define LUMONUMBER_VERSION_MAJOR 0
#define LUMONUMBER_VERSION_MINOR 2
#define LUMONUMBER_VERSION_PATCH 0
#define LUMONUMBER_VERSION_STRING "0.2.0"

#ifdef __cplusplus
extern "C" {
#endif

/* The version of the library itself, as "MAJOR.MINOR.PATCH" in decimal digits ("0.2.0"). The
 * text is static and never changes: the caller neither frees nor copies it, and calls from
 * several threads at once are safe. Never NULL. */
LUMONUMBER_API const char* LUMONUMBER_CALL LumoNumberVersion(void);

#ifdef __cplusplus
}
#endif

#endif /* LUMONUMBER_LUMONUMBERVERSION_H */
