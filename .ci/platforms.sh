#!/usr/bin/env bash
# The other platforms: 32-bit Linux (-m32), 32-bit Windows (MinGW-w64 i686, lumonumber.dll, the
# suite under wine), 64-bit Windows (MinGW-w64 x86_64, under wine as well), and the suite under
# valgrind. Installs what a fresh machine lacks, prints each stage with its duration and stops at
# the first failure. Build folders: ci-m32, ci-mingw32, ci-mingw64 and ci-valgrind under
# $LUMONUMBER_CI_BUILD_ROOT (build by default); the wine prefix is made anew in ci-wine there.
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
    # wine runs 32-bit programs only with wine32, a package of the i386 architecture.
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        dpkg --add-architecture i386
        missing+=(wine wine64 wine32:i386)
    elif ! command -v wine >/dev/null || ! dpkg -s wine32:i386 >/dev/null 2>&1; then
        missing+=(wine wine64 wine32:i386)
    fi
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
    readelf -h "$ROOT"/ci-m32/tests/lumonumber_core_tests | grep -q 'Class:.*ELF32'
    ctest --test-dir "$ROOT"/ci-m32 --no-tests=error
}

# A fresh prefix of our own: nothing from an earlier run or from the user's ~/.wine.
wine_prefix() {
    export WINEPREFIX="$PWD/$ROOT/ci-wine"
    export WINEDEBUG=-all
    # No Mono or Gecko: the tests are console programs.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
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

windows_32() {
    windows_build_and_test mingw-w64-i686 i686-w64-mingw32 "$ROOT"/ci-mingw32
}

windows_64() {
    windows_build_and_test mingw-w64-x86_64 x86_64-w64-mingw32 "$ROOT"/ci-mingw64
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
stage "32-bit Windows (MinGW-w64 i686, lumonumber.dll), suite under wine" windows_32
stage "64-bit Windows (MinGW-w64 x86_64), suite under wine" windows_64
stage "valgrind memcheck of the suite" valgrind_suite
echo
echo "platforms passed in $SECONDS s"
