# 64-bit Windows with MinGW-w64 (Debian: g++-mingw-w64-x86-64-posix; wine64 to run the tests).
#   cmake -S . -B build-mingw64 --toolchain cmake/toolchains/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LUMONUMBER_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
