# 32-bit x86 Linux on a 64-bit host (Debian: g++-multilib). Everything, GoogleTest included, is
# compiled and linked with -m32; the programs run natively.
#   cmake -S . -B build-m32 --toolchain cmake/toolchains/linux-m32.cmake
set(CMAKE_C_FLAGS_INIT "-m32")
set(CMAKE_CXX_FLAGS_INIT "-m32")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
