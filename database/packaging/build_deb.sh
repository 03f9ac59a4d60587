#!/usr/bin/env bash
# Builds the Debian package postgresql-15-lumonumber of the PostgreSQL extension from a build
# folder of the database preset (built already): the module where pg_config --pkglibdir says,
# the control and script files in pg_config --sharedir's extension folder, and Debian's
# copyright and changelog. Its dependencies: the server, and what dpkg-shlibdeps finds the
# module needs. Needs dpkg-dev and binutils (strip); the modes are Debian's whatever the umask.
#   bash database/packaging/build_deb.sh BUILD_DIR OUT_DIR
# Prints the path of the package made in OUT_DIR.
set -euo pipefail
build="$1"
out="$2"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
major="$(pg_config --version | sed -n 's/^PostgreSQL \([0-9]*\).*/\1/p')"
package="postgresql-${major}-lumonumber"
version="$(sed -n 's/^project(LumoNumber VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")"
maintainer="LumoNumber developers <lumonumber@users.noreply.invalid>"
arch="$(dpkg --print-architecture)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# dpkg-shlibdeps looks for the package's files in debian/<package> of a source package.
root="$work/src/debian/$package"
DESTDIR="$root" cmake --install "$build" --component postgresql >/dev/null
module="$root$(pg_config --pkglibdir)/lumonumber.so"
[ -f "$module" ] || { echo "no module at $module: is $build a database build?" >&2; exit 1; }
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$module"

doc="$root/usr/share/doc/$package"
mkdir -p "$doc"
cp "$source_dir/cmake/packaging/copyright" "$doc/copyright"
# A Debian changelog dated from the last commit, so that the same sources give the same package.
date="$(git -C "$source_dir" log -1 --format=%cD 2>/dev/null || date -R)"
cat >"$doc/changelog" <<CHANGELOG
$package ($version) unstable; urgency=medium

  * Release $version of the PostgreSQL extension lumonumber; the changes of the
    library are listed in its CHANGELOG.md.

 -- $maintainer  $date
CHANGELOG
gzip -9 -n "$doc/changelog"

printf 'Source: %s\n\nPackage: %s\nArchitecture: any\n' "$package" "$package" \
    >"$work/src/debian/control"
shlibs="$(cd "$work/src" && dpkg-shlibdeps -O "debian/$package$(pg_config --pkglibdir)/lumonumber.so" | sed -n 's/^shlibs:Depends=//p')"

mkdir -p "$root/DEBIAN"
cat >"$root/DEBIAN/control" <<CONTROL
Package: $package
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)
Depends: postgresql-$major, $shlibs
Section: database
Priority: optional
Description: LumoNumber amounts in PostgreSQL $major
 The extension lumonumber (CREATE EXTENSION lumonumber): a type of exact
 decimal amounts of at most 18 significant digits in a fixed 16-byte
 record, with its operators, casts, indexes and parallel aggregates, and
 the functions lumo_format, lumo_kanji, lumo_parse_formatted and
 lumo_round, which render amounts as Japanese business screens show them.
CONTROL
(cd "$root" && find . -path ./DEBIAN -prune -o -type f -print0 | LC_ALL=C sort -z |
    xargs -0 md5sum | sed 's| \./| |' >DEBIAN/md5sums)
chmod -R u=rwX,go=rX "$root"
find "$root" -type f -exec chmod 0644 {} +
mkdir -p "$out"
deb="$out/${package}_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "$deb"
