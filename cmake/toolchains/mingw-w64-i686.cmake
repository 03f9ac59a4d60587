# 32-bit Windows with MinGW-w64 (Debian: g++-mingw-w64-i686-posix; wine32 to run the tests).
#   cmake -S . -B build-mingw32 --toolchain cmake/toolchains/mingw-w64-i686.cmake
set(CMAKE_SYSTEM_PROCESSOR i686)
set(LUMONUMBER_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
