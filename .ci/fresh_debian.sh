#!/usr/bin/env bash
# The README's install lines on a fresh Debian 12: debootstrap makes a minimal root (minbase, no
# package lists, as a container image ships) from the mirror that this machine's apt uses, and in
# a copy of it for each route, as root and so without sudo (which minbase lacks):
#   C++:    the apt block of "## The two commands", its two commands (the main job must print
#           ¥3,704, the test workflow must pass), then the block of "### Debian package" (its
#           apt line, cpack -G DEB, dpkg -i) and lumonum from /usr/bin;
#   Python: the install block of "## Python" alone, then the package imported from outside the
#           source tree renders an amount.
# Every command comes from README.md, so that what runs is what a reader is told; README.ja.md
# must give the same install commands. Installs debootstrap where it is missing; its folders are
# ci-fresh-debian* under $LUMONUMBER_CI_BUILD_ROOT (build by default); LUMONUMBER_DEBIAN_MIRROR
# names another mirror.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="${LUMONUMBER_CI_BUILD_ROOT:-build}"
[[ "$ROOT" = /* ]] || ROOT="$PWD/$ROOT"

# shellcheck source=common.sh
source .ci/common.sh

base="$ROOT/ci-fresh-debian"
suite=bookworm
root=""
mounted=()

install_dependencies() {
    local missing=()
    command -v debootstrap >/dev/null || missing+=(debootstrap)
    [ -f /usr/share/keyrings/debian-archive-keyring.gpg ] || missing+=(debian-archive-keyring)
    install_packages ${missing[@]+"${missing[@]}"}
}

# The first Debian archive of this machine's apt sources (deb822 .sources files or one-line
# sources.list entries) that serves the main suite.
debian_mirror() {
    if [ -n "${LUMONUMBER_DEBIAN_MIRROR:-}" ]; then
        echo "$LUMONUMBER_DEBIAN_MIRROR"
        return
    fi
    local found
    found="$( (cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true) | awk -v suite="$suite" '
        /^[ \t]*$/ { if (uri != "" && ok) { print uri; done = 1; exit } uri = ""; ok = 0; next }
        $1 == "URIs:" && $2 ~ /\/debian\/?$/ { uri = $2 }
        $1 == "Suites:" { for (i = 2; i <= NF; i++) if ($i == suite) ok = 1 }
        END { if (!done && uri != "" && ok) print uri }' | head -n 1)"
    if [ -z "$found" ]; then
        found="$(awk -v suite="$suite" '
            $1 == "deb" && $3 == suite && $2 ~ /\/debian\/?$/ { print $2; exit }' \
            /etc/apt/sources.list 2>/dev/null || true)"
    fi
    echo "${found:-http://deb.debian.org/debian}"
}

# readme_block FILE HEADING PATTERN: the first ```sh block of FILE's section HEADING (a whole
# heading line) that holds a line matching PATTERN (an awk regular expression).
readme_block() {
    awk -v heading="$2" -v pattern="$3" '
        $0 == heading { inside = 1; next }
        inside && !fenced && /^#+ / { exit }
        inside && /^```sh$/ { fenced = 1; block = ""; hit = 0; next }
        inside && fenced && /^```$/ { if (hit) { printf "%s", block; exit } fenced = 0; next }
        inside && fenced { block = block $0 "\n"; if ($0 ~ pattern) hit = 1 }' "$1"
}

# The same, or a failure that says which block the README lacks.
required_block() {
    local block
    block="$(readme_block "$@")"
    if [ -z "$block" ]; then
        echo "$1 has no sh block matching '$3' under '$2'" >&2
        return 1
    fi
    printf '%s\n' "$block"
}

# The README's blocks, read once. A root shell runs each line as written but for a leading sudo.
read_readme() {
    main_command="$(required_block README.md '## The two commands' 'lumonum calc')"
    test_command="$(required_block README.md '## The two commands' 'cmake --workflow')"
    apt_block="$(required_block README.md '## The two commands' 'apt-get install')"
    deb_block="$(required_block README.md '### Debian package' 'cpack -G DEB')"
    python_block="$(required_block README.md '## Python' 'pip install')"
    grep -q 'apt-get install' <<<"$deb_block" ||
        { echo "README.md: the Debian package block installs nothing it needs" >&2; return 1; }
    grep -q 'apt-get install' <<<"$python_block" ||
        { echo "README.md: the Python block installs nothing it needs" >&2; return 1; }
    # The Japanese README gives the same install commands.
    local line absent=0
    while read -r line; do
        grep -qxF -- "$line" README.ja.md || { echo "README.ja.md lacks: $line" >&2; absent=1; }
    done < <(printf '%s\n' "$apt_block" "$deb_block" "$python_block" | grep 'apt-get')
    [ "$absent" = 0 ]
    printf '%s\n' "$apt_block" "$deb_block" "$python_block" | grep 'apt-get'
}

as_root_shell() {
    sed -E 's/(^|&& |; )sudo /\1/g'
}

make_base_root() {
    local mirror
    mirror="$(debian_mirror)"
    echo "mirror: $mirror"
    mkdir -p "$ROOT"
    rm -rf --one-file-system "$base"
    debootstrap --variant=minbase "$suite" "$base" "$mirror" >"$ROOT/ci-fresh-debian.log" 2>&1 ||
        { tail -n 30 "$ROOT/ci-fresh-debian.log"; return 1; }
    # A fresh machine has not read its package lists yet, and a person answers apt's question.
    rm -rf "$base"/var/lib/apt/lists/*
    mkdir -p "$base/var/lib/apt/lists/partial"
    echo 'APT::Get::Assume-Yes "true";' >"$base/etc/apt/apt.conf.d/90answer-yes"
    if [ -e "$base/usr/bin/sudo" ]; then
        echo "the minimal root has sudo"
        return 1
    fi
    du -sh "$base"
}

unmount_all() {
    local point
    for point in ${mounted[@]+"${mounted[@]}"}; do
        umount "$point" 2>/dev/null || umount -l "$point" || true
    done
    mounted=()
}

# new_root NAME: sets root to a copy of the minimal root, with the source tree in /src/lumonumber
# and /proc mounted.
new_root() {
    root="$base-$1"
    # A run that was killed may have left its /proc mounted.
    if mountpoint -q "$root/proc" 2>/dev/null; then
        umount "$root/proc"
    fi
    rm -rf --one-file-system "$root"
    cp -a "$base" "$root"
    copy_source_tree "$root/src/lumonumber"
    mount -t proc proc "$root/proc"
    mounted+=("$root/proc")
}

# step NAME ROOT: runs the script on standard input in ROOT (in_root), its output kept in
# ci-fresh-debian-NAME.log, of which the end is shown when it fails.
step() {
    local log="$ROOT/ci-fresh-debian-$1.log"
    in_root "$2" >"$log" 2>&1 || { tail -n 60 "$log"; echo "failed: $1 (log: $log)"; return 1; }
}

# in_root ROOT: runs the script on standard input in ROOT's source tree, as a root login shell
# would, with nothing of this machine's environment. Two variables stand in for a person at a
# terminal without changing what is installed: DEBIAN_FRONTEND takes debconf's default answers,
# CTEST_PARALLEL_LEVEL runs the tests side by side to keep the stage short.
in_root() {
    cat >"$1/tmp/step.sh"
    chroot "$1" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        TERM=dumb DEBIAN_FRONTEND=noninteractive CTEST_PARALLEL_LEVEL="$CTEST_PARALLEL_LEVEL" \
        bash -c 'set -eo pipefail; cd /src/lumonumber; . /tmp/step.sh'
}

cpp_route() {
    local out
    new_root cpp
    echo "--- the apt block of the two commands"
    as_root_shell <<<"$apt_block" | step apt "$root"
    tail -n 1 "$ROOT/ci-fresh-debian-apt.log"
    echo "--- the main command"
    as_root_shell <<<"$main_command" | step main "$root"
    out="$(tail -n 1 "$ROOT/ci-fresh-debian-main.log")"
    echo "$out"
    [ "$out" = "¥3,704" ] || { echo "the main command did not print ¥3,704"; return 1; }
    echo "--- the test command"
    as_root_shell <<<"$test_command" | step test "$root"
    grep -E 'tests passed|tests failed' "$ROOT/ci-fresh-debian-test.log"
    echo "--- the Debian package block"
    as_root_shell <<<"$deb_block" | step deb "$root"
    grep -F 'Setting up lumonumber' "$ROOT/ci-fresh-debian-deb.log"
    out="$(in_root "$root" <<<'cd / && command -v lumonum && lumonum --version')"
    echo "$out"
    [ "$out" = "/usr/bin/lumonum
lumonum $(project_version)" ]
    unmount_all
}

python_route() {
    local out
    new_root python
    echo "--- the Python block"
    as_root_shell <<<"$python_block" | step python "$root"
    tail -n 1 "$ROOT/ci-fresh-debian-python.log"
    # From outside the source tree, so that the installed package is the one imported.
    out="$(in_root "$root" <<<'cd / && /src/lumonumber/.venv/bin/python -c "
from lumonumber import Number
print((Number(\"1234.5\") * 3).format(comma=True, yen=True, round=\"half\"))"')"
    echo "$out"
    [ "$out" = "¥3,704" ]
    unmount_all
}

remove_roots() {
    rm -rf --one-file-system "$base" "$base-cpp" "$base-python"
}

trap unmount_all EXIT
trap 'exit 130' INT TERM
stage "fresh Debian: debootstrap" install_dependencies
stage "fresh Debian: the README's install commands" read_readme
stage "fresh Debian: a minimal $suite root" make_base_root
stage "fresh Debian: C++ route (apt line, the two commands, the Debian package)" cpp_route
stage "fresh Debian: Python route (its apt line and pip install)" python_route
stage "fresh Debian: the roots removed" remove_roots
echo
echo "fresh Debian passed in $SECONDS s"
