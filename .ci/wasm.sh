#!/usr/bin/env bash
# The npm package lumonumber: installs Debian's emscripten, builds the package by the README's
# command (cmake --workflow --preset wasm, the tarball in build/wasm/), installs the tarball
# into js/ beside the pinned development packages of js/package-lock.json, runs the package's
# tests (node --test) and tsc over the declarations, and the differential test: a million
# random records and option sets rendered by the native library (built here, in
# build/wasm-native) and by the package, byte for byte. Then the library's own C++ tests,
# compiled by emscripten (the wasm-tests preset, build/wasm-tests) and run under Node by
# ctest, but for the few named below with their reasons. Last, the invoice page of
# examples/web/ in Debian's Chromium (headless, by playwright-core), checked against the
# native lumonum, its screenshot left in build/wasm-native/invoice.png.
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=common.sh
source .ci/common.sh

NATIVE=build/wasm-native
DIFFERENTIAL_RECORDS=1000000
DIFFERENTIAL_OPTION_SETS=400

install_wasm_dependencies() {
    local missing=() package
    for package in emscripten cmake g++ make terser chromium fonts-ipafont-gothic; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing+=("$package")
    done
    command -v node >/dev/null || missing+=(nodejs)
    command -v npm >/dev/null || missing+=(npm)
    install_packages ${missing[@]+"${missing[@]}"}
    node --version
    emcc --version | head -n 1
}

build_package() {
    rm -rf build/wasm
    cmake --workflow --preset wasm
    ls -l "build/wasm/lumonumber-$(project_version).tgz"
}

# What a page downloads: the package's JavaScript and its .wasm, at most 64 KB after gzip.
PACKAGE_GZIP_LIMIT=65536

package_size() {
    local file size total=0
    for file in index.js lumonumber_core.mjs lumonumber_core.wasm; do
        size=$(gzip -9 -c "build/wasm/js/package/$file" | wc -c)
        printf '%-22s %7d bytes, %6d after gzip\n' "$file" "$(wc -c <"build/wasm/js/package/$file")" "$size"
        total=$((total + size))
    done
    echo "together ${total} bytes after gzip (at most ${PACKAGE_GZIP_LIMIT})"
    if ((total > PACKAGE_GZIP_LIMIT)); then
        echo "the package's JavaScript and .wasm are over ${PACKAGE_GZIP_LIMIT} bytes after gzip" >&2
        return 1
    fi
}

install_package() {
    local tarball
    tarball="$PWD/build/wasm/lumonumber-$(project_version).tgz"
    (cd js && npm ci --no-audit --no-fund && npm install --no-save --no-audit --no-fund "$tarball")
}

package_tests() {
    (cd js && node --test test/)
}

type_check() {
    (cd js && npx --no-install tsc --version && npx --no-install tsc -p tsconfig.json)
}

differential_test() {
    cmake -S . -B "$NATIVE" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DLUMONUMBER_BUILD_TESTS=OFF -DLUMONUMBER_BUILD_EXAMPLES=OFF \
        -DLUMONUMBER_BUILD_TOOLS=ON >/dev/null
    cmake --build "$NATIVE" --target lumonumber lumonum
    g++ -std=c++17 -O2 -Wall -Wextra -Wconversion -Werror -Iinclude -Ilumobase \
        js/differential/NativeRender.cpp "$NATIVE/liblumonumber.a" -o "$NATIVE/native_render"
    local seed
    for seed in 20260101 7; do
        "$NATIVE/native_render" "$seed" $((DIFFERENTIAL_RECORDS / 2)) "$DIFFERENTIAL_OPTION_SETS" \
            >"$NATIVE/cases-$seed.txt"
        node js/differential/differential.js "$NATIVE/cases-$seed.txt" \
            js/node_modules/lumonumber/index.js
    done
}

# The C++ tests that cannot pass in WebAssembly, each with its reason.
WASM_TEST_EXCLUSIONS=(
    # The module is built without threads (no -pthread, no SharedArrayBuffer).
    "GetStringThreads.ManyThreadsRenderTheSameTexts"
    # It counts allocations of a 12-byte text, which 64-bit libstdc++ keeps in the string
    # itself; wasm32's libc++ keeps at most 10 characters so, and allocates.
    "Allocation.GetStringAllocatesOnlyItsResult"
    # Its refusing operator new throws no bad_alloc into the C interface under this
    # toolchain's libc++ (the test sees no refusal); the sibling test of every failed
    # allocation, CInterfaceNoThrow.EveryFunctionSurvivesEveryFailedAllocation, runs.
    "CInterfaceNoThrow.AllocatorRefusesOnDemand"
    # The encoding fuzzer's oracle is iconv's CP932 converter, which emscripten's libc lacks.
    "fuzz.encoding"
)

wasm_cpp_tests() {
    local exclude
    exclude="^($(IFS='|' && echo "${WASM_TEST_EXCLUSIONS[*]}"))\$"
    cmake --preset wasm-tests >/dev/null
    cmake --build --preset wasm-tests
    ctest --test-dir build/wasm-tests --no-tests=error -E "${exclude//./\\.}"
}

stage "wasm: Debian's emscripten and Node" install_wasm_dependencies
stage "wasm: cmake --workflow --preset wasm (the npm tarball)" build_package
stage "wasm: the package's JavaScript and .wasm within 64 KB after gzip" package_size
stage "wasm: npm ci and the tarball installed" install_package
stage "wasm: node --test" package_tests
stage "wasm: tsc over the declarations" type_check

# The speed rows of js/bench/bench.js against Intl.NumberFormat over decimal.js, kansuji and
# @geolonia/japanese-numeral: every peer's texts are compared with the package's first, and a
# difference fails the stage; the figures are printed, the speed targets not yet required.
benchmarks() {
    (cd js && node bench/bench.js)
}
stage "wasm: benchmarks against Intl.NumberFormat, kansuji and japanese-numeral" benchmarks
stage "wasm: differential test against the native library, 1 M records" differential_test
stage "wasm: the C++ tests under Node (emscripten), with the named exclusions" wasm_cpp_tests

browser_test() {
    (cd js && node browser/invoice.js ../examples/web ../js/node_modules/lumonumber \
        "../$NATIVE/tools/lumonum" "../$NATIVE/invoice.png")
}

stage "wasm: the invoice page in headless Chromium" browser_test
