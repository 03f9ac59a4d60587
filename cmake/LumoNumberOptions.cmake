# Warning flags and sanitizers shared by every target of this repository.

add_library(lumonumber_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(lumonumber_warnings INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
    if(LUMONUMBER_WARNINGS_AS_ERRORS)
        target_compile_options(lumonumber_warnings INTERFACE -Werror)
    endif()
    # x87 arithmetic would round products twice; the floating-point constructors need IEEE
    # single and double products, so 32-bit x86 builds use SSE2. Emscripten's toolchain names
    # an x86 processor too, but WebAssembly has IEEE arithmetic and no such options.
    if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "86" AND NOT EMSCRIPTEN)
        add_compile_options(-msse2 -mfpmath=sse)
    endif()
elseif(MSVC)
    target_compile_options(lumonumber_warnings INTERFACE /W4)
    if(LUMONUMBER_WARNINGS_AS_ERRORS)
        target_compile_options(lumonumber_warnings INTERFACE /WX)
    endif()
endif()

if(LUMONUMBER_SANITIZE)
    add_compile_options(-fsanitize=${LUMONUMBER_SANITIZE} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=${LUMONUMBER_SANITIZE})
endif()

# libFuzzer builds: every target gets the fuzzer's coverage instrumentation, so that the
# library's own branches guide it; only the fuzz executables link libFuzzer itself.
if(LUMONUMBER_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "LUMONUMBER_BUILD_FUZZERS needs clang (libFuzzer)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
