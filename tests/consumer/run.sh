#!/usr/bin/env bash
# The library as its users get it. For the shared and then the static library: installs it into
# a temporary prefix, checks the layout (headers in include/lumonumber/, one library, the SONAME),
# and builds and runs a C++ and a C program against it through find_package (the C one in a
# project that enables C alone) and through pkg-config, and against the build tree through
# find_package. The shared install's lumonum and pkg-config programs run without
# LD_LIBRARY_PATH, also after the prefix has been moved elsewhere.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
consumer_dir="$source_dir/tests/consumer"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unset LD_LIBRARY_PATH
version="$(sed -n 's/^project(LumoNumber VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")"
major="${version%%.*}"
minor="${version#*.}"
minor="${minor%%.*}"
soname="liblumonumber.so.$major"
[ "$major" = 0 ] && soname="liblumonumber.so.$major.$minor"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# expect_run LABEL EXPECTED PROGRAM...: the program succeeds and prints EXPECTED.
expect_run() {
    local label="$1" expected="$2" out
    shift 2
    out="$("$@" 2>&1)" || fail "$label: $* exits with $?: $out"
    [ "$out" = "$expected" ] || fail "$label prints \"$out\", not \"$expected\""
    echo "$label: ok"
}

# cmake_consumers LABEL KIND: the C++ and the C project, built with CMAKE_PREFIX_PATH=$3.
cmake_consumers() {
    local label="$1" kind="$2" where="$3"
    cmake -S "$consumer_dir" -B "$work/$label-cxx-$kind" -DCMAKE_PREFIX_PATH="$where" >/dev/null
    cmake --build "$work/$label-cxx-$kind" >/dev/null
    expect_run "$label, C++" "37035 1 $version" "$work/$label-cxx-$kind/consumer"
    cmake -S "$consumer_dir/c" -B "$work/$label-c-$kind" -DCMAKE_PREFIX_PATH="$where" >/dev/null
    cmake --build "$work/$label-c-$kind" >/dev/null
    expect_run "$label, C project" "$(printf '\\3,704') $version" "$work/$label-c-$kind/consumer_c"
}

# pkg_config_consumers PREFIX KIND: the C++ and the C program, compiled by hand with the flags of
# pkg-config (--static for the static library); the shared library is found through the run
# path that README.md gives.
pkg_config_consumers() {
    local prefix="$1" kind="$2" flags out
    export PKG_CONFIG_PATH
    PKG_CONFIG_PATH="$(dirname "$(find "$prefix" -name lumonumber.pc)")"
    if [ "$kind" = static ]; then
        flags="$(pkg-config --static --cflags --libs lumonumber)"
    else
        flags="$(pkg-config --cflags --libs lumonumber)"
        flags="$flags -Wl,-rpath,$(pkg-config --variable=libdir lumonumber)"
    fi
    out="$work/pc-$kind"
    # shellcheck disable=SC2086
    c++ -std=c++17 "$consumer_dir/main.cpp" $flags -o "$out-cxx"
    expect_run "pkg-config, C++" "37035 1 $version" "$out-cxx"
    # shellcheck disable=SC2086
    cc -std=c99 "$consumer_dir/main.c" $flags -o "$out-c"
    expect_run "pkg-config, C" "$(printf '\\3,704') $version" "$out-c"
    unset PKG_CONFIG_PATH
}

for kind in shared static; do
    shared=ON tools=ON
    [ "$kind" = static ] && shared=OFF tools=OFF
    prefix="$work/prefix-$kind"
    build="$work/build-$kind"
    echo "--- $kind library"
    cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_SHARED_LIBS=$shared -DLUMONUMBER_BUILD_TESTS=OFF \
        -DLUMONUMBER_BUILD_EXAMPLES=OFF -DLUMONUMBER_BUILD_TOOLS=$tools \
        -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
    cmake --build "$build" >/dev/null
    cmake --install "$build" >/dev/null

    # One library, the headers in their own folder.
    libdir="$(dirname "$(find "$prefix" -name 'liblumonumber.*' | head -n 1)")"
    [ -z "$(find "$prefix" -name '*lumobase*')" ] || fail "a separate base library is installed"
    { [ -f "$prefix/include/lumonumber/LumoNumber.h" ] && [ -f "$prefix/include/lumonumber/LumoBase.h" ] &&
        [ -f "$prefix/include/lumonumber/LumoNumberVersion.h" ]; } ||
        fail "headers missing in include/lumonumber"
    [ -z "$(find "$prefix/include" -maxdepth 1 -type f)" ] || fail "headers straight in include/"
    if [ "$kind" = shared ]; then
        readelf -d "$libdir/liblumonumber.so" | grep -F "Library soname: [$soname]" >/dev/null ||
            fail "the SONAME is not $soname: $(readelf -d "$libdir/liblumonumber.so" | grep SONAME)"
        echo "layout and SONAME $soname: ok"
    fi

    cmake_consumers find_package "$kind" "$prefix"
    pkg_config_consumers "$prefix" "$kind"
    # The build tree as a package, as found through LumoNumber_DIR or CMAKE_PREFIX_PATH.
    cmake_consumers "build tree" "$kind" "$build"

    if [ "$kind" = shared ]; then
        expect_run "installed lumonum --version" "lumonum $version" "$prefix/bin/lumonum" --version
        # A moved prefix: lumonum, the pkg-config file and the CMake package all still work.
        mv "$prefix" "$work/moved"
        prefix="$work/moved"
        expect_run "moved lumonum" "¥3,704" "$prefix/bin/lumonum" calc --comma --yen \
            --round half --decimals 0 1234.5 '*' 3
        pkg_config_consumers "$prefix" "$kind"
        cmake_consumers "moved find_package" "$kind" "$prefix"
    fi
done
echo "consumer tests passed"
