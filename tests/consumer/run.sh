#!/usr/bin/env bash
# Installs the library (shared, then static) into a temporary prefix and builds and runs a small
# program against it, once through find_package and once through pkg-config.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for kind in shared static; do
    shared=ON
    [ "$kind" = static ] && shared=OFF
    prefix="$work/prefix-$kind"
    echo "--- $kind library"
    cmake -S "$source_dir" -B "$work/build-$kind" -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_SHARED_LIBS=$shared -DLUMONUMBER_BUILD_TESTS=OFF \
        -DLUMONUMBER_BUILD_EXAMPLES=OFF -DLUMONUMBER_BUILD_TOOLS=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
    cmake --build "$work/build-$kind" >/dev/null
    cmake --install "$work/build-$kind" >/dev/null

    cmake -S "$source_dir/tests/consumer" -B "$work/consumer-$kind" \
        -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    cmake --build "$work/consumer-$kind" >/dev/null
    LD_LIBRARY_PATH="$prefix/lib:${LD_LIBRARY_PATH:-}" "$work/consumer-$kind/consumer"
    echo "find_package: ok"

    pc_dir="$(dirname "$(find "$prefix" -name lumonumber.pc)")"
    pkg_flags="$(PKG_CONFIG_PATH="$pc_dir" pkg-config --cflags --libs lumonumber)"
    [ "$kind" = static ] && pkg_flags="$(PKG_CONFIG_PATH="$pc_dir" pkg-config --static --cflags --libs lumonumber)"
    # shellcheck disable=SC2086
    c++ -std=c++17 "$source_dir/tests/consumer/main.cpp" $pkg_flags -o "$work/pc-$kind"
    LD_LIBRARY_PATH="$(dirname "$pc_dir"):${LD_LIBRARY_PATH:-}" "$work/pc-$kind"
    echo "pkg-config: ok"
done
echo "consumer tests passed"
