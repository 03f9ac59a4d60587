#!/usr/bin/env bash
# Benchmarks and the long differential tests: installs what a fresh machine lacks (Google
# Benchmark and the peers: libdfp, Boost, {fmt}, ICU, and the ja_JP locale that snprintf's
# grouping needs), builds the bench preset (GCC, Release), runs every benchmark once briefly
# (no timing is asserted anywhere), then runs the long differential set by its ctest label.
# Prints each stage with its duration and stops at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=common.sh
source .ci/common.sh
BUILD="${LUMONUMBER_BENCH_BUILD:-build/ci-bench}"

install_dependencies() {
    local missing=()
    command -v cmake >/dev/null || missing+=(cmake)
    command -v g++ >/dev/null || missing+=(g++)
    [ -f /usr/src/googletest/CMakeLists.txt ] || missing+=(googletest)
    command -v datamash >/dev/null || missing+=(datamash)
    [ -x /usr/bin/python3 ] || missing+=(python3)
    local package
    for package in libbenchmark-dev libdfp-dev libboost-dev libfmt-dev libicu-dev locales; do
        dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
    done
    install_packages ${missing[@]+"${missing[@]}"}
    # glibc's printf groups digits (%') only under a locale with grouping.
    if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
        if [ -f /usr/share/i18n/locales/ja_JP ]; then
            localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
        else
            echo "no ja_JP locale source: the grouped snprintf row will be skipped"
        fi
    fi
    g++ --version | head -n 1
}

build() {
    cmake --preset bench -B "$BUILD"
    cmake --build "$BUILD" --target lumonumber_bench lumonumber_differential_long_tests lumonum
}

run_benchmarks_briefly() {
    # One short run of every row, peers included; a peer the build lacks is reported by the
    # configure step and simply has no row. Each floor and peer first checks its results on
    # the row's inputs against the library's and, when they differ, does not run and says why
    # on stderr: a peer may differ (the document lists it), a floor must not.
    local log
    log="$(mktemp)"
    "$BUILD"/bench/lumonumber_bench --benchmark_min_time=0.001 --benchmark_repetitions=1 \
        2>"$log" || { cat "$log" >&2; rm -f "$log"; return 1; }
    cat "$log" >&2
    if grep -q '/floor.*: not run:' "$log"; then
        echo "a floor does not give the library's results:"
        grep '/floor.*: not run:' "$log"
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}

sum_benchmark() {
    # A million lines take a tenth of a second per run or less: a few seconds in all.
    # lumonum's total must be exact. The 4x target is met (5x, docs/PERFORMANCE.md), but a
    # shared machine has slow moments that a whole run of the script can land in, so CI prints
    # it rather than failing on it; bench/sum_batch.sh --enforce checks it.
    bash bench/sum_batch.sh "$BUILD/tools/lumonum" 1000000
}

long_differential_tests() {
    ctest --test-dir "$BUILD" -L long
}

stage "install benchmark dependencies" install_dependencies
stage "bench preset: configure and build (GCC, Release)" build
stage "benchmarks, each run once briefly" run_benchmarks_briefly
stage "lumonum sum against datamash and awk, 1,000,000 lines" sum_benchmark
stage "long differential tests (ctest -L long)" long_differential_tests
echo
echo "benchmarks and long differential tests passed in $SECONDS s"
