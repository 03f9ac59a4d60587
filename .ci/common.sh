# shellcheck shell=bash
# Shared by the CI scripts: parallel builds and tests, and `stage NAME COMMAND...`, which runs a
# command between two lines that name it, the second with its duration.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_OUTPUT_ON_FAILURE=1

stage() {
    local name="$1"
    shift
    echo
    echo "=== ${name}"
    local start=$SECONDS
    "$@"
    echo "=== ${name}: done in $((SECONDS - start)) s"
}

# `install_packages PACKAGE...` installs the named Debian packages; with none named it only says
# that nothing is missing.
install_packages() {
    if [ $# -eq 0 ]; then
        echo "nothing to install"
        return
    fi
    echo "installing: $*"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "$@"
}

# The project's version, as the root CMakeLists.txt sets it.
project_version() {
    sed -n 's/^project(LumoNumber VERSION \([0-9.]*\) .*/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../CMakeLists.txt"
}
