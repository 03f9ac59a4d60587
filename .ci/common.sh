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

# `copy_source_tree DEST` copies the source files of the working tree (tracked ones with their
# edits, and new ones that git does not ignore) to DEST, with the modes that an unpacked
# `git archive` tarball gives them: files 0664, folders and programs 0775.
copy_source_tree() {
    local dest="$1"
    mkdir -p "$dest"
    git ls-files -z --cached --others --exclude-standard | tar --null --ignore-failed-read -T - -cf - | tar -xf - -C "$dest"
    chmod -R g+w,o-w "$dest"
}

# The paths under the folders that a package can write to, but for logs, caches and temporary
# files, which other programs change at any time: what the checks that `dpkg -P` leaves
# nothing compare.
system_paths() {
    find /usr /etc /var /opt /srv \( -path /var/log -o -path /var/cache -o -path /var/tmp \) -prune \
        -o -print 2>/dev/null | LC_ALL=C sort
}
