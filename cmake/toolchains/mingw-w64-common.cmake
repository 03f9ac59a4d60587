# Shared part of the MinGW-w64 toolchain files; the caller sets LUMONUMBER_MINGW_TRIPLE.
#
# The -posix compilers carry the threads of the C++ standard library. Executables and the DLL
# are linked with -static, so that they need no runtime DLL of the compiler (libstdc++,
# libgcc, libwinpthread) beside them: lumonumber.dll imports only what Windows itself has.
# Every executable and DLL lands in one folder, where Windows finds a program's DLLs.
# Where wine is installed, ctest runs the programs through it.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${LUMONUMBER_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LUMONUMBER_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${LUMONUMBER_MINGW_TRIPLE}-windres)

# Packages and libraries come from the MinGW sysroot, and from the folders that the caller names
# in -DCMAKE_FIND_ROOT_PATH (an unpacked LumoNumber zip, for one), which are kept.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${LUMONUMBER_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

if(NOT DEFINED CMAKE_RUNTIME_OUTPUT_DIRECTORY)
    set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endif()

if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(LUMONUMBER_WINE wine)
    if(LUMONUMBER_WINE)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${LUMONUMBER_WINE})
    endif()
endif()
