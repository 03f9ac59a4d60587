#!/usr/bin/env bash
# The other platforms: 32-bit Linux (-m32), 32-bit Windows (MinGW-w64 i686, lumonumber.dll, the
# suite under wine), 64-bit Windows (MinGW-w64 x86_64, under wine as well), and the suite under
# valgrind; and the Windows zips, checked under wine. Installs what a fresh machine lacks, prints
# each stage with its duration and stops at the first failure. Build folders: ci-m32,
# ci-mingw32, ci-mingw64, their -zip builds and ci-valgrind under $LUMONUMBER_CI_BUILD_ROOT
# (build by default); the wine prefix is ci-wine there.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="${LUMONUMBER_CI_BUILD_ROOT:-build}"

# shellcheck source=common.sh
source .ci/common.sh

install_dependencies() {
    local missing=()
    command -v cmake >/dev/null || missing+=(cmake)
    [ -f /usr/src/googletest/CMakeLists.txt ] || missing+=(googletest)
    # g++-multilib brings the 32-bit libstdc++ and crt files.
    [ -d /usr/lib/gcc/x86_64-linux-gnu/"$(g++ -dumpversion 2>/dev/null || echo none)"/32 ] ||
        missing+=(g++-multilib)
    command -v i686-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-i686-posix)
    command -v x86_64-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-x86-64-posix)
    command -v valgrind >/dev/null || missing+=(valgrind)
    # wine runs 32-bit programs only with wine32, a package of the i386 architecture, and 64-bit
    # ones only with wine64: each is checked on its own, as a machine may have one without the
    # other.
    dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
    command -v wine >/dev/null || missing+=(wine)
    dpkg -s wine64 >/dev/null 2>&1 || missing+=(wine64)
    dpkg -s wine32:i386 >/dev/null 2>&1 || missing+=(wine32:i386)
    command -v unzip >/dev/null || missing+=(unzip)
    install_packages ${missing[@]+"${missing[@]}"}
    i686-w64-mingw32-g++-posix --version | head -n 1
    x86_64-w64-mingw32-g++-posix --version | head -n 1
    wine --version
    valgrind --version
}

linux_m32() {
    cmake -S . -B "$ROOT"/ci-m32 --toolchain cmake/toolchains/linux-m32.cmake \
        -DCMAKE_BUILD_TYPE=Debug -DLUMONUMBER_WARNINGS_AS_ERRORS=ON
    cmake --build "$ROOT"/ci-m32
    readelf -h "$ROOT"/ci-m32/tests/lumonumber_core_tests | grep 'Class:.*ELF32' >/dev/null
    ctest --test-dir "$ROOT"/ci-m32 --no-tests=error
}

# A prefix of our own, nothing from the user's ~/.wine. One made earlier is kept only if it runs
# both 32-bit and 64-bit programs: a prefix made while wine64 was missing is a 32-bit one, where
# every 64-bit program fails with "Bad EXE format", so it is made anew.
wine_prefix() {
    export WINEPREFIX="$PWD/$ROOT/ci-wine"
    export WINEDEBUG=-all
    # No Mono or Gecko: the tests are console programs.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    unset WINEARCH
    if ! grep -qx '#arch=win64' "$WINEPREFIX/system.reg" 2>/dev/null ||
        [ ! -d "$WINEPREFIX/drive_c/windows/syswow64" ]; then
        rm -rf "$WINEPREFIX"
        wineboot -i
        wineserver -w
    fi
}

# The cli tests run the tool from bash scripts, which cannot start a Windows program; everything
# else runs through wine (CMAKE_CROSSCOMPILING_EMULATOR).
windows_build_and_test() {
    local toolchain="$1" triple="$2" build="$3"
    cmake -S . -B "$build" --toolchain "cmake/toolchains/${toolchain}.cmake" \
        -DCMAKE_BUILD_TYPE=Debug -DLUMONUMBER_WARNINGS_AS_ERRORS=ON
    cmake --build "$build"
    "${triple}-objdump" -p "$build/bin/lumonumber.dll" | grep 'DLL Name'
    wine_prefix
    ctest --test-dir "$build" --no-tests=error -LE cli
    wineserver -k || true
}

# The Windows zip (cpack -G ZIP) of a Release build: it holds the DLL, its import library, the
# headers, the CMake package and lumonum.exe; unpacked, lumonum.exe runs under wine, and a C++
# and a C program build against it with the MinGW toolchain and run.
windows_zip() {
    local toolchain="$1" triple="$2" build="$3" system="$4"
    local version unpacked
    version="$(project_version)"
    [[ "$build" = /* ]] || build="$PWD/$build"
    cmake -S . -B "$build" --toolchain "cmake/toolchains/${toolchain}.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DLUMONUMBER_WARNINGS_AS_ERRORS=ON \
        -DLUMONUMBER_BUILD_TESTS=OFF -DLUMONUMBER_BUILD_EXAMPLES=OFF
    cmake --build "$build"
    (cd "$build" && cpack -G ZIP)
    local zip="$build/lumonumber-$version-$system.zip"
    unpacked="$build/unpacked"
    rm -rf "$unpacked"
    unzip -q "$zip" -d "$unpacked"
    unpacked="$unpacked/lumonumber-$version-$system"
    local file
    for file in bin/lumonumber.dll bin/lumonum.exe lib/liblumonumber.dll.a \
        include/lumonumber/LumoNumber.h include/lumonumber/LumoNumberVersion.h \
        lib/cmake/LumoNumber/LumoNumberConfig.cmake lib/pkgconfig/lumonumber.pc; do
        [ -f "$unpacked/$file" ] || { echo "the zip lacks $file"; return 1; }
    done
    wine_prefix
    local out
    out="$(wine "$unpacked/bin/lumonum.exe" --version | tr -d '\r')"
    echo "$out"
    [ "$out" = "lumonum $version" ]
    local kind expected
    for kind in cxx c; do
        local source_dir=tests/consumer program=consumer
        expected="37035 1 $version"
        if [ "$kind" = c ]; then
            source_dir=tests/consumer/c program=consumer_c expected="$(printf '\\3,704') $version"
        fi
        cmake -S "$source_dir" -B "$build/consumer-$kind" \
            --toolchain "$PWD/cmake/toolchains/${toolchain}.cmake" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$unpacked" \
            -DCMAKE_PREFIX_PATH="$unpacked"
        cmake --build "$build/consumer-$kind"
        "${triple}-objdump" -p "$build/consumer-$kind/bin/$program.exe" | grep 'DLL Name: lumonumber.dll' >/dev/null
        out="$(WINEPATH="$(winepath -w "$unpacked/bin")" wine "$build/consumer-$kind/bin/$program.exe" |
            tr -d '\r')"
        echo "$out"
        [ "$out" = "$expected" ]
    done
    wineserver -k || true
}

windows_32() {
    windows_build_and_test mingw-w64-i686 i686-w64-mingw32 "$ROOT"/ci-mingw32
    windows_zip mingw-w64-i686 i686-w64-mingw32 "$ROOT"/ci-mingw32-zip win32
}

windows_64() {
    windows_build_and_test mingw-w64-x86_64 x86_64-w64-mingw32 "$ROOT"/ci-mingw64
    windows_zip mingw-w64-x86_64 x86_64-w64-mingw32 "$ROOT"/ci-mingw64-zip win64
}

# Every test program of the suite under valgrind's memcheck, on a plain Debug build.
valgrind_suite() {
    cmake -S . -B "$ROOT"/ci-valgrind -DCMAKE_BUILD_TYPE=Debug -DLUMONUMBER_WARNINGS_AS_ERRORS=ON \
        -DLUMONUMBER_BUILD_EXAMPLES=OFF -DLUMONUMBER_BUILD_TOOLS=OFF
    cmake --build "$ROOT"/ci-valgrind
    local memcheck=(valgrind --quiet --error-exitcode=99 --leak-check=full
        --errors-for-leak-kinds=definite)
    local program
    for program in "$ROOT"/ci-valgrind/tests/lumonumber_*_tests; do
        echo "--- valgrind $program"
        # The allocation tests count through their own operator new, which memcheck replaces
        # with its own; they run in every other configuration.
        "${memcheck[@]}" "$program" --gtest_brief=1 --gtest_filter='-Allocation.*'
    done
    if [ -x "$ROOT"/ci-valgrind/tests/capi/lumonumber_capi_test ]; then
        echo "--- valgrind lumonumber_capi_test"
        "${memcheck[@]}" "$ROOT"/ci-valgrind/tests/capi/lumonumber_capi_test
    fi
    local target inputs
    for target in text program float; do
        echo "--- valgrind fuzz replay: $target"
        inputs=("fuzz/corpus/$target")
        [ -d "fuzz/regressions/$target" ] && inputs+=("fuzz/regressions/$target")
        "${memcheck[@]}" "$ROOT/ci-valgrind/fuzz/lumonumber_fuzz_${target}_replay" \
            "${inputs[@]}" 2>&1 | grep -v ' bytes)$'
    done
}

stage "install platform dependencies" install_dependencies
stage "32-bit Linux (-m32), whole suite" linux_m32
stage "32-bit Windows (MinGW-w64 i686, lumonumber.dll), suite under wine, zip" windows_32
stage "64-bit Windows (MinGW-w64 x86_64), suite under wine, zip" windows_64
stage "valgrind memcheck of the suite" valgrind_suite
echo
echo "platforms passed in $SECONDS s"
