#!/usr/bin/env bash
# The database extensions: installs what they need, builds both with the database preset,
# installs the PostgreSQL one where pg_config says, starts a server of its own (initdb and
# pg_ctl as the postgres user, a socket in a fresh folder and a port on 127.0.0.1), runs the
# pg_regress suite, the differential test against the native library and the benchmarks,
# builds the Debian package postgresql-15-lumonumber (lintian, dpkg -i, CREATE EXTENSION,
# dpkg -r and -P leave nothing), stops the server whatever happened, then runs the SQLite
# tests from the sqlite3 shell and from Debian's Python, and the SQLite benchmark. Build
# folder: build/database.
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=common.sh
source .ci/common.sh

PG_BIN=/usr/lib/postgresql/15/bin
PG_PORT="${LUMONUMBER_PG_PORT:-54329}"
SERVER_DIR=""

install_database_dependencies() {
    local missing=() package
    for package in cmake g++ make postgresql-15 postgresql-server-dev-15 libsqlite3-dev sqlite3 \
        python3 dpkg-dev binutils lintian; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing+=("$package")
    done
    install_packages ${missing[@]+"${missing[@]}"}
    "$PG_BIN/postgres" --version
    sqlite3 --version
}

build_and_install() {
    cmake --workflow --preset database
    cmake --install build/database --component postgresql
}

stop_server() {
    if [ -n "$SERVER_DIR" ] && [ -f "$SERVER_DIR/data/postmaster.pid" ]; then
        runuser -u postgres -- "$PG_BIN/pg_ctl" -D "$SERVER_DIR/data" -m fast -w stop || true
    fi
    if [ -n "$SERVER_DIR" ]; then
        rm -rf "$SERVER_DIR"
    fi
}

start_server() {
    SERVER_DIR=$(mktemp -d /tmp/lumonumber-pg.XXXXXX)
    chown postgres: "$SERVER_DIR"
    trap stop_server EXIT
    runuser -u postgres -- "$PG_BIN/initdb" -D "$SERVER_DIR/data" -A trust -E UTF8 \
        --locale=C.UTF-8 >/dev/null
    runuser -u postgres -- "$PG_BIN/pg_ctl" -D "$SERVER_DIR/data" -l "$SERVER_DIR/server.log" \
        -o "-k $SERVER_DIR -p $PG_PORT -c listen_addresses=127.0.0.1" -w start
}

run_regression_suite() {
    local out=build/database/regress tests=() file
    rm -rf "$out"
    mkdir -p "$out"
    for file in database/postgresql/test/sql/*.sql; do
        tests+=("$(basename "$file" .sql)")
    done
    "$(dirname "$(pg_config --pgxs)")/../test/regress/pg_regress" \
        --host="$SERVER_DIR" --port="$PG_PORT" --user=postgres --bindir="$PG_BIN" \
        --inputdir=database/postgresql/test --outputdir="$out" \
        --dbname=lumonumber_regress --load-extension=lumonumber "${tests[@]}" ||
        { cat "$out/regression.diffs" 2>/dev/null || true; return 1; }
}

psql_diff() {
    psql -X -q -v ON_ERROR_STOP=1 -h "$SERVER_DIR" -p "$PG_PORT" -U postgres -d lumonumber_diff "$@"
}

run_differential_test() {
    # 100,000 random cases: every SQL result equal to the native library's (oracle), and every
    # value back unchanged through the binary COPY format (send and receive).
    local dir=build/database/differential
    rm -rf "$dir"
    mkdir -p "$dir"
    build/database/database/postgresql/lumonumber_pg_oracle 100000 "${LUMONUMBER_DIFF_SEED:-2026}" \
        "$dir/cases.tsv" "$dir/expected.tsv"
    psql -X -q -h "$SERVER_DIR" -p "$PG_PORT" -U postgres -d postgres \
        -c "DROP DATABASE IF EXISTS lumonumber_diff" -c "CREATE DATABASE lumonumber_diff"
    psql_diff -f database/postgresql/differential/setup.sql
    psql_diff -c "COPY cases FROM STDIN" <"$dir/cases.tsv"
    psql_diff -c "COPY (SELECT id, r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10]
        FROM cases, lumo_case(a, b, options, style, mode, places) AS r ORDER BY id) TO STDOUT" \
        >"$dir/results.tsv"
    if ! cmp -s "$dir/expected.tsv" "$dir/results.tsv"; then
        echo "SQL results differ from the library's (id, then a, +, -, *, /, %, order, format, kanji, round):"
        diff "$dir/expected.tsv" "$dir/results.tsv" | head -n 20 || true
        return 1
    fi
    echo "$(wc -l <"$dir/results.tsv") cases: every SQL result equal to the library's"
    psql_diff -c "COPY (SELECT id, a::lumonumber FROM cases) TO STDOUT (FORMAT binary)" >"$dir/values.bin"
    psql_diff -c "CREATE TABLE back (id integer, a lumonumber)" \
        -c "COPY back FROM STDIN (FORMAT binary)" <"$dir/values.bin"
    local changed
    changed=$(psql_diff -At -c "SELECT count(*) FILTER (WHERE back.a::text IS DISTINCT FROM cases.a)
        + abs(count(*) - 100000) FROM cases FULL JOIN back USING (id)")
    [ "$changed" = 0 ] || { echo "$changed values changed through the binary form"; return 1; }
    echo "100000 values unchanged through the binary form"
}

run_benchmarks() {
    # The comparisons (same totals, same texts, the workers in EXPLAIN) fail the stage; the
    # ratios are printed against their targets, and fail it only with LUMONUMBER_BENCH_CHECK=1
    # (they are missed on the machines measured so far: docs/database.md).
    local check=()
    [ "${LUMONUMBER_BENCH_CHECK:-0}" = 1 ] && check=(--check)
    python3 database/bench/pg_bench.py --host "$SERVER_DIR" --port "$PG_PORT" \
        --rows "${LUMONUMBER_BENCH_ROWS:-10000000}" --repeat 3 --attempts 3 ${check[@]+"${check[@]}"}
    psql -X -q -h "$SERVER_DIR" -p "$PG_PORT" -U postgres -d postgres \
        -c "DROP DATABASE lumonumber_bench"
}

DEB=""
DEB_PACKAGE=postgresql-15-lumonumber

purge_package() {
    dpkg --purge "$DEB_PACKAGE" >/dev/null 2>&1 || true
}

build_package() {
    DEB=$(bash database/packaging/build_deb.sh build/database build/database/deb)
    dpkg-deb --info "$DEB"
    dpkg-deb --contents "$DEB"
    lintian --fail-on error,warning "$DEB"
}

install_and_use_package() {
    # What `cmake --install` put in the server's folders goes first, so that the package's
    # files are the only ones there and the check after the removal sees what it left.
    xargs -r -d '\n' rm -f <build/database/install_manifest_postgresql.txt
    purge_package
    system_paths >build/database/paths-before
    trap 'purge_package; stop_server' EXIT
    dpkg -i "$DEB"
    local file absent=0
    while read -r file; do
        [ -e "$file" ] || { echo "not installed: $file"; absent=1; }
    done < <(dpkg -L "$DEB_PACKAGE" | grep -E '\.(so|control|sql)$')
    [ "$absent" = 0 ]
    [ -f "$(pg_config --pkglibdir)/lumonumber.so" ]
    [ -f "$(pg_config --sharedir)/extension/lumonumber.control" ]
    psql -X -q -h "$SERVER_DIR" -p "$PG_PORT" -U postgres -d postgres \
        -c "DROP DATABASE IF EXISTS lumonumber_deb" -c "CREATE DATABASE lumonumber_deb"
    local out
    out=$(psql -X -q -At -v ON_ERROR_STOP=1 -h "$SERVER_DIR" -p "$PG_PORT" -U postgres \
        -d lumonumber_deb -c "CREATE EXTENSION lumonumber" \
        -c "SELECT lumo_format(sum(x), 'comma yen triangle') FROM (VALUES ('-1234.5'::lumonumber),
            ('0.25')) AS v(x)")
    echo "from the package: $out"
    [ "$out" = "△¥1,234.25" ]
    psql -X -q -h "$SERVER_DIR" -p "$PG_PORT" -U postgres -d postgres \
        -c "DROP DATABASE lumonumber_deb"
}

remove_package() {
    dpkg -r "$DEB_PACKAGE"
    local left=0 path
    for path in "$(pg_config --pkglibdir)/lumonumber.so" \
        "$(pg_config --sharedir)/extension/lumonumber.control" \
        "$(pg_config --sharedir)/extension/lumonumber--1.0.sql" "/usr/share/doc/$DEB_PACKAGE"; do
        [ ! -e "$path" ] || { echo "left behind by dpkg -r: $path"; left=1; }
    done
    dpkg -P "$DEB_PACKAGE"
    trap stop_server EXIT
    if dpkg -s "$DEB_PACKAGE" >/dev/null 2>&1; then
        echo "$DEB_PACKAGE is still known to dpkg"
        left=1
    fi
    while read -r path; do
        if dpkg -S "$path" >/dev/null 2>&1; then
            echo "new since the install, of another package: $path"
        else
            echo "left behind: $path"
            left=1
        fi
    done < <(system_paths | LC_ALL=C comm -13 build/database/paths-before -)
    [ "$left" = 0 ]
    echo "nothing of $DEB_PACKAGE is left"
    # The extension as the build installed it, as it was before this test.
    cmake --install build/database --component postgresql >/dev/null
}

run_sqlite_tests() {
    bash database/sqlite/test/shell_test.sh build/database/sqlite
    # Debian's interpreter: its sqlite3 module can load extensions.
    LUMONUMBER_SQLITE_EXTENSION=build/database/sqlite/lumonumber \
        /usr/bin/python3 -m unittest -v database/sqlite/test/test_sqlite_extension.py
}

stage "database: packages" install_database_dependencies
stage "database: build (cmake --workflow --preset database) and install" build_and_install
stage "database: start PostgreSQL" start_server
stage "database: pg_regress" run_regression_suite
stage "database: differential test against the library" run_differential_test
stage "database: benchmarks against numeric and to_char" run_benchmarks
stage "database: Debian package $DEB_PACKAGE: build, lintian" build_package
stage "database: Debian package: dpkg -i, CREATE EXTENSION" install_and_use_package
stage "database: Debian package: dpkg -r and -P leave nothing" remove_package
stage "database: stop PostgreSQL" stop_server
stage "database: SQLite from the sqlite3 shell and Python" run_sqlite_tests
stage "database: SQLite benchmark, lumo_sum against sum over REAL" \
    /usr/bin/python3 database/bench/sqlite_bench.py build/database/sqlite/lumonumber
