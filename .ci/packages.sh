#!/usr/bin/env bash
# The Debian package, as a user installs it: built with CPack (cpack -G DEB) from a Release build
# for /usr of the sources as an unpacked `git archive` tarball has them (files 0664), packed under
# umask 077 and under umask 002, each time with Debian's modes for every file and control file,
# checked by lintian (no error), installed with dpkg -i, then lumonum runs from the PATH (and
# `man lumonum` shows its page, where the sources have one), the shared library has its SONAME,
# and a C++ and a C program build against it from /usr through find_package and through
# pkg-config and run. dpkg -r and dpkg -P remove it, and the system's folders hold the same paths
# as before it was installed. Installs what a fresh machine lacks; build folders ci-deb and
# ci-deb-source under $LUMONUMBER_CI_BUILD_ROOT (build by default).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="${LUMONUMBER_CI_BUILD_ROOT:-build}"
[[ "$ROOT" = /* ]] || ROOT="$PWD/$ROOT"

# shellcheck source=common.sh
source .ci/common.sh

package=lumonumber
version="$(project_version)"
build="$ROOT/ci-deb"
deb=""

install_dependencies() {
    local missing=()
    command -v cmake >/dev/null || missing+=(cmake)
    command -v g++ >/dev/null || missing+=(g++)
    command -v pkg-config >/dev/null || missing+=(pkg-config)
    # dpkg-shlibdeps writes the package's dependencies; readelf gives CPack the SONAME.
    command -v dpkg-shlibdeps >/dev/null || missing+=(dpkg-dev)
    command -v readelf >/dev/null || missing+=(binutils)
    command -v lintian >/dev/null || missing+=(lintian)
    command -v man >/dev/null || missing+=(man-db)
    command -v gzip >/dev/null || missing+=(gzip)
    install_packages ${missing[@]+"${missing[@]}"}
    lintian --version
}

build_package() {
    local source="$ROOT/ci-deb-source"
    rm -rf "$build" "$source"
    copy_source_tree "$source"
    (
        umask 002
        cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
            -DLUMONUMBER_BUILD_TESTS=OFF -DLUMONUMBER_BUILD_EXAMPLES=OFF \
            -DLUMONUMBER_WARNINGS_AS_ERRORS=ON
        cmake --build "$build"
    )
    # The modes in the package are Debian's whatever the packer's umask: one that takes every
    # right from others, then the one that gives the group write.
    local mask
    for mask in 077 002; do
        (umask "$mask" && cd "$build" && cpack -G DEB >/dev/null)
        deb="$(ls "$build"/${package}_"${version}"_*.deb)"
        echo "packed under umask $mask: $(basename "$deb")"
        check_modes
    done
    dpkg-deb --info "$deb"
    dpkg-deb --contents "$deb"
}

# Folders and programs 0755, other files 0644 (symbolic links have no mode of their own); in
# the control archive, the maintainer scripts 0755 and the rest 0644.
check_modes() {
    local bad
    bad="$(dpkg-deb --contents "$deb" | awk '
        $1 ~ /^d/ && $1 != "drwxr-xr-x" { print }
        $1 ~ /^-/ && $1 != "-rw-r--r--" && $1 != "-rwxr-xr-x" { print }')"
    bad+="$(dpkg-deb --ctrl-tarfile "$deb" | tar -tvf - | awk '
        $1 ~ /^-/ && $6 ~ /^\.\/(preinst|postinst|prerm|postrm|config)$/ && $1 != "-rwxr-xr-x" { print; next }
        $1 ~ /^-/ && $6 !~ /^\.\/(preinst|postinst|prerm|postrm|config)$/ && $1 != "-rw-r--r--" { print }')"
    if [ -n "$bad" ]; then
        echo "modes that are not Debian's:"
        echo "$bad"
        return 1
    fi
}

check_lintian() {
    # Root is how CI runs; lintian only warns about it.
    lintian --fail-on error "$deb"
}

# The package's files (not its folders), as absolute paths.
package_files() {
    dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./|/|'
}

# The folders that belong to the package alone.
package_folders() {
    dpkg-deb --contents "$deb" | awk '$1 ~ /^d/ { print $6 }' | sed 's|^\./|/|; s|/$||' |
        grep -iE '/lumonumber$'
}

remove_package() {
    dpkg --purge "$package" >/dev/null 2>&1 || true
}

install_and_use() {
    remove_package
    system_paths >"$ROOT/ci-deb-paths-before"
    trap remove_package EXIT
    # --path-include: a machine whose dpkg leaves out documents and manual pages (as container
    # images do) still installs this package's, which are checked below.
    dpkg --path-include="/usr/share/doc/$package/*" --path-include='/usr/share/man/man1/lumonum.1*' \
        -i "$deb"
    local absent=0 file
    while read -r file; do
        [ -e "$file" ] || [ -L "$file" ] || { echo "not installed: $file"; absent=1; }
    done < <(package_files)
    [ "$absent" = 0 ]

    local out
    out="$(cd / && env -u LD_LIBRARY_PATH lumonum --version)"
    echo "$out"
    [ "$(command -v lumonum)" = /usr/bin/lumonum ] && [ "$out" = "lumonum $version" ]
    out="$(lumonum calc --comma --yen --round half --decimals 0 1234.5 '*' 3)"
    [ "$out" = "¥3,704" ]
    if [ -f docs/lumonum.1 ]; then
        man -w lumonum | grep -x /usr/share/man/man1/lumonum.1.gz >/dev/null
        MANPAGER=cat MANWIDTH=80 man lumonum | grep lumonum >/dev/null
        echo "man lumonum: ok"
    fi
    local library
    library="$(dpkg -L "$package" | grep -E '/liblumonumber\.so\.[0-9.]+$' | sort | tail -n 1)"
    readelf -d "$library" | grep -F 'Library soname: [liblumonumber.so.'

    # Programs against /usr: no prefix path, no library path.
    local work
    work="$(mktemp -d)"
    unset PKG_CONFIG_PATH CMAKE_PREFIX_PATH LD_LIBRARY_PATH
    cmake -S tests/consumer -B "$work/cxx" >/dev/null
    cmake --build "$work/cxx" >/dev/null
    out="$("$work/cxx/consumer")"
    echo "find_package, C++: $out"
    [ "$out" = "37035 1 $version" ]
    cmake -S tests/consumer/c -B "$work/c" >/dev/null
    cmake --build "$work/c" >/dev/null
    out="$("$work/c/consumer_c")"
    echo "find_package, C: $out"
    [ "$out" = "$(printf '\\3,704') $version" ]
    # shellcheck disable=SC2046
    c++ -std=c++17 tests/consumer/main.cpp $(pkg-config --cflags --libs lumonumber) -o "$work/pc-cxx"
    # shellcheck disable=SC2046
    cc -std=c99 tests/consumer/main.c $(pkg-config --cflags --libs lumonumber) -o "$work/pc-c"
    [ "$("$work/pc-cxx")" = "37035 1 $version" ]
    [ "$("$work/pc-c")" = "$(printf '\\3,704') $version" ]
    echo "pkg-config, C++ and C: ok"
    rm -rf "$work"
}

uninstall_cleanly() {
    dpkg -r "$package"
    dpkg --purge "$package"
    trap - EXIT
    if dpkg -s "$package" >/dev/null 2>&1; then
        echo "$package is still known to dpkg"
        return 1
    fi
    local left=0 file
    while read -r file; do
        if [ -e "$file" ] || [ -L "$file" ]; then
            echo "left behind: $file"
            left=1
        fi
    done < <(package_files)
    # The package's own folders go too (include/lumonumber, cmake/LumoNumber, doc/lumonumber).
    while read -r file; do
        if [ -e "$file" ]; then
            echo "left behind: $file/"
            left=1
        fi
    done < <(package_folders)
    # Nothing else either: what the package's scripts and triggers may have made. A path that
    # another installed package owns came from elsewhere.
    local path
    while read -r path; do
        if dpkg -S "$path" >/dev/null 2>&1; then
            echo "new since the install, of another package: $path"
        else
            echo "left behind: $path"
            left=1
        fi
    done < <(system_paths | LC_ALL=C comm -13 "$ROOT/ci-deb-paths-before" -)
    [ "$left" = 0 ]
    echo "nothing of $package is left"
}

stage "install package dependencies" install_dependencies
stage "Debian package: build (cpack -G DEB)" build_package
stage "Debian package: lintian" check_lintian
stage "Debian package: dpkg -i, lumonum from the PATH, C++ and C programs from /usr" install_and_use
stage "Debian package: dpkg -r and dpkg -P leave nothing behind" uninstall_cleanly
echo
echo "packages passed in $SECONDS s"
