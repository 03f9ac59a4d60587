#!/usr/bin/env bash
# The fuzz targets with libFuzzer (clang, AddressSanitizer + UndefinedBehaviorSanitizer): builds
# the fuzz preset, replays the seed corpora and saved findings, then runs each target for
# FUZZ_SECONDS (60 by default) from a copy of its seed corpus. Any finding fails the run; its
# input is kept in the build folder's findings/ and printed in hex. The build folder is ci-fuzz
# under $LUMONUMBER_CI_BUILD_ROOT (build by default). Prints each stage with its
# duration and each target's executions.
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=common.sh
source .ci/common.sh
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

FUZZ_SECONDS="${FUZZ_SECONDS:-60}"
BUILD="${LUMONUMBER_CI_BUILD_ROOT:-build}/ci-fuzz"
# line_reader, records, line_text and direct_fields are lumonum's (fuzz/LineReaderFuzzer.cpp,
# RecordsFuzzer.cpp, LineTextFuzzer.cpp, DirectFieldsFuzzer.cpp); the others are the library's.
TARGETS=(text program float capi encoding formatted line_reader records line_text direct_fields)

# libFuzzer comes with clang's runtime libraries; a one-line program tells whether it links.
libfuzzer_links() {
    local probe
    probe="$(mktemp -d)"
    printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
        'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' \
        >"$probe/probe.cpp"
    local result=0
    clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" \
        >/dev/null 2>&1 || result=1
    rm -rf "$probe"
    return $result
}

# The runtime package of the installed clang (libclang-rt-14-dev for clang 14), else
# Debian's default one.
libfuzzer_package() {
    local major=""
    if command -v clang++ >/dev/null; then
        major="$(clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)"
    fi
    if [ -n "$major" ] && apt-cache show "libclang-rt-$major-dev" >/dev/null 2>&1; then
        echo "libclang-rt-$major-dev"
    else
        echo libclang-rt-dev
    fi
}

install_dependencies() {
    local missing=()
    command -v cmake >/dev/null || missing+=(cmake)
    command -v clang++ >/dev/null || missing+=(clang)
    [ -f /usr/src/googletest/CMakeLists.txt ] || missing+=(googletest)
    install_packages ${missing[@]+"${missing[@]}"}
    if ! libfuzzer_links; then
        install_packages "$(libfuzzer_package)"
    fi
    clang++ --version | head -n 1
    libfuzzer_links
}

# Only the fuzz programs: the suite itself runs under the sanitizers in .ci/run already.
build_fuzzers() {
    cmake --preset fuzz -B "$BUILD"
    local programs=() target
    for target in "${TARGETS[@]}"; do
        programs+=("lumonumber_fuzz_$target" "lumonumber_fuzz_${target}_replay")
    done
    cmake --build "$BUILD" --target "${programs[@]}"
}

replay_corpora() {
    ctest --test-dir "$BUILD" --no-tests=error -L fuzz
}

run_target() {
    local target="$1"
    local corpus="$BUILD/corpus/$target" findings="$BUILD/findings"
    rm -rf "$corpus"
    mkdir -p "$corpus" "$findings"
    cp fuzz/corpus/"$target"/* "$corpus"/
    local log="$BUILD/fuzz-$target.log" result=0
    "$BUILD/fuzz/lumonumber_fuzz_$target" -max_total_time="$FUZZ_SECONDS" -max_len=1024 \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/$target-" "$corpus" >"$log" 2>&1 || result=$?
    grep -E '^Done [0-9]+ runs' "$log" || true
    if [ $result -ne 0 ]; then
        tail -n 60 "$log"
        local finding
        for finding in "$findings/$target"-*; do
            [ -f "$finding" ] || continue
            echo "finding: $finding"
            od -An -tx1 -v "$finding"
        done
        echo "fuzz target $target failed; save the finding under fuzz/regressions/$target/"
        return 1
    fi
}

stage "install fuzzing dependencies" install_dependencies
stage "build the fuzz preset (clang, libFuzzer, ASan + UBSan)" build_fuzzers
stage "replay the seed corpora and saved findings" replay_corpora
for target in "${TARGETS[@]}"; do
    stage "fuzz $target for ${FUZZ_SECONDS} s" run_target "$target"
done
echo
echo "fuzzing passed in $SECONDS s"
