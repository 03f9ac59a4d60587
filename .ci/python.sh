#!/usr/bin/env bash
# The Python package: installs the Debian packages it needs, builds lumonum (the benchmark's
# peer) and the package, installs the package into a virtual environment over Debian's
# interpreter, runs its tests (the dask example on a CSV of a million amounts among them) and
# the benchmark, which fails the run when format_many takes more than 3 times lumonum's time
# per value, or on 12 processors or more when its bytes output is not 20 times as fast as a
# Python loop of Decimal; then the tests again against the extension built with
# AddressSanitizer and UndefinedBehaviorSanitizer (the threads of format_many and the reading
# of Python objects among them). Build folders: build/py-*.
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=common.sh
source .ci/common.sh

# Debian's interpreter: the python3 first on PATH may be another one, without these packages.
PYTHON=/usr/bin/python3
VENV=build/py-venv

install_python_dependencies() {
    local missing=() package
    for package in cmake g++ make pybind11-dev python3-pybind11 python3-dev python3-venv \
        python3-pip python3-setuptools python3-pytest python3-numpy python3-pandas \
        python3-dask python3-distributed; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing+=("$package")
    done
    [ -f /usr/src/googletest/CMakeLists.txt ] || missing+=(googletest)
    install_packages ${missing[@]+"${missing[@]}"}
    "$PYTHON" --version
}

build_lumonum() {
    cmake --preset release -B build/py-lumonum -DLUMONUMBER_BUILD_TESTS=OFF \
        -DLUMONUMBER_BUILD_EXAMPLES=OFF >/dev/null
    cmake --build build/py-lumonum --target lumonum
}

install_package() {
    rm -rf "$VENV"
    "$PYTHON" -m venv --system-site-packages "$VENV"
    # The command of the README, offline: setup.py runs CMake into build/py-setup.
    "$VENV/bin/python" -m pip install --no-build-isolation --no-index .
    "$VENV/bin/python" -c 'import lumonumber; print("lumonumber", lumonumber.__version__)'
}

run_tests() {
    LUMONUMBER_DASK_ROWS=1000000 "$VENV/bin/python" -m pytest -q python/tests
}

# The target of 20 times the decimal loop is met with the threads of a machine of 12 processors
# or more (8 ns a value on 15 against 44 on one; docs/PERFORMANCE.md); on fewer it is measured
# and printed, not required.
run_benchmark() {
    local require=(--require lumonum)
    if [ "$(nproc)" -ge 12 ]; then
        require+=(--require decimal)
    else
        echo "$(nproc) processors: the decimal-loop target is measured, not required"
    fi
    "$VENV/bin/python" python/bench/bench_format.py --lumonum build/py-lumonum/tools/lumonum \
        "${require[@]}"
}

# The extension with the sanitizers, loaded into Debian's interpreter with their runtimes
# preloaded (the interpreter is not built with them; its own leaks are not ours to report).
run_sanitized_tests() {
    local flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
    cmake -S . -B build/py-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DLUMONUMBER_BUILD_PYTHON=ON \
        -DLUMONUMBER_BUILD_TESTS=ON -DLUMONUMBER_BUILD_EXAMPLES=OFF -DLUMONUMBER_BUILD_TOOLS=OFF \
        -DPython_EXECUTABLE="$PYTHON" \
        -Dpybind11_DIR="$("$PYTHON" -c 'import pybind11; print(pybind11.get_cmake_dir())')" \
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_MODULE_LINKER_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
    cmake --build build/py-asan --target lumonumber_python lumonumber_python_parallel_tests
    # The thread runner in C++, refused allocations included.
    build/py-asan/python/lumonumber_python_parallel_tests
    local runtimes
    runtimes="$(g++ -print-file-name=libasan.so) $(g++ -print-file-name=libubsan.so)"
    # PYTHONMALLOC=malloc: the interpreter's objects in the sanitizer's heap, so that reading a
    # freed one is caught.
    PYTHONMALLOC=malloc ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        LD_PRELOAD="$runtimes" \
        PYTHONPATH=build/py-asan/python LUMONUMBER_DASK_ROWS=20000 \
        "$PYTHON" -m pytest -q -p no:cacheprovider python/tests
}

stage "python: dependencies" install_python_dependencies
stage "python: lumonum (Release)" build_lumonum
stage "python: pip install into $VENV" install_package
stage "python: pytest" run_tests
stage "python: benchmark" run_benchmark
stage "python: pytest with ASan+UBSan" run_sanitized_tests
