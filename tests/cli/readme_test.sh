#!/usr/bin/env bash
# The READMEs as a user follows them: the two commands, every lumonum example of README.md and
# README.ja.md (their ```console blocks), and the blocks marked `<!-- readme-test: NAME -->`:
# the quick-start program is installed, found and built the four ways the README shows. Also
# the presets, files and version that the READMEs name, and the exit statuses of the manual.
source "$(dirname "$0")/cli_lib.sh"
repo="$(cd "$(dirname "$0")/../.." && pwd)"
readmes=(README.md README.ja.md)
main_command="cmake --preset release && cmake --build --preset release && ./build/release/tools/lumonum calc --comma --yen --round half --decimals 0 1234.5 '*' 3"
test_command="cmake --workflow --preset dev"
expected_amount="¥3,704"

# The lines of the fenced block marked NAME in FILE.
marked_block() {
    awk -v want="<!-- readme-test: $2 -->" '
        inside && /^```/ { exit }
        inside { print }
        /^```/ && previous == want { inside = 1 }
        { previous = $0 }' "$repo/$1"
}

# -- The two commands, kept exactly ---------------------------------------------------------------
for readme in "${readmes[@]}"; do
    for command in "$main_command" "$test_command"; do
        checks=$((checks + 1))
        grep -qxF -- "$command" "$repo/$readme" || fail "$readme lacks the command: $command"
    done
done
# The first command ends in the main job, which prints the amount the READMEs promise.
checks=$((checks + 1))
job="lumonum ${main_command##*./build/release/tools/lumonum }"
actual="$(eval "$job" 2>&1)"
[ "$actual" = "$expected_amount" ] || fail "the main job prints \"$actual\", not $expected_amount"
for readme in "${readmes[@]}"; do
    checks=$((checks + 1))
    grep -qF -- "$expected_amount" "$repo/$readme" || fail "$readme does not say $expected_amount"
done

# -- The lumonum examples -------------------------------------------------------------------------
# Each "$ command" line runs (lumonum is the tool under test); the lines after it, up to the next
# command or the end of the block, are its output.
run_example() {
    local source="$1" command="$2"
    [ -n "$command" ] || return 0
    checks=$((checks + 1))
    examples=$((examples + 1))
    (cd "$work" && eval "$command") >"$work/actual" 2>/dev/null </dev/null
    if ! cmp -s "$work/actual" "$work/example"; then
        fail "$source: \"$command\" prints
$(cat "$work/actual")
    and not
$(cat "$work/example")"
    fi
}

for readme in "${readmes[@]}"; do
    examples=0
    command=""
    : >"$work/example"
    while IFS= read -r line; do
        if [[ "$line" == "\$ "* ]] || [ "$line" = "<end>" ]; then
            run_example "$readme" "$command"
            command="${line#\$ }"
            [ "$line" = "<end>" ] && command=""
            : >"$work/example"
        else
            printf '%s\n' "$line" >>"$work/example"
        fi
    done < <(awk '/^```console$/ { inside = 1; next }
                  inside && /^```$/ { inside = 0; print "<end>"; next }
                  inside' "$repo/$readme")
    checks=$((checks + 1))
    [ "$examples" -gt 0 ] || fail "$readme shows no lumonum example"
done

# -- What the READMEs name exists -----------------------------------------------------------------
presets="$repo/CMakePresets.json"
for readme in "${readmes[@]}"; do
    # Presets of every kind, and workflows among the workflow presets.
    # shellcheck disable=SC2013 # preset names hold no spaces
    for name in $(grep -oE -- '--preset [A-Za-z0-9_-]+' "$repo/$readme" | awk '{print $2}' | sort -u); do
        checks=$((checks + 1))
        grep -qF "\"name\": \"$name\"" "$presets" || fail "$readme: no preset \"$name\""
    done
    # shellcheck disable=SC2013 # preset names hold no spaces
    for name in $(grep -oE -- '--workflow --preset [A-Za-z0-9_-]+' "$repo/$readme" | awk '{print $3}' | sort -u); do
        checks=$((checks + 1))
        sed -n '/"workflowPresets"/,$p' "$presets" | grep -F "\"name\": \"$name\"" >/dev/null ||
            fail "$readme: no workflow preset \"$name\""
    done
    # Links to files of the repository, and toolchain files.
    for path in $(grep -oE '\]\([^)#]+\)' "$repo/$readme" | sed 's/^](//; s/)$//' | grep -v '://') \
        $(grep -oE -- '--toolchain [^ `]+' "$repo/$readme" | awk '{print $2}'); do
        checks=$((checks + 1))
        [ -e "$repo/$path" ] || fail "$readme names $path, which does not exist"
    done
    # Links within the page go to a heading (GitHub's anchors: lower case, '-' for spaces).
    grep -E '^#+ ' "$repo/$readme" | sed -E 's/^#+ //' | tr '[:upper:]' '[:lower:]' |
        sed -E 's/[^a-z0-9 _-]//g; s/ /-/g' >"$work/anchors"
    # shellcheck disable=SC2013 # anchors hold no spaces
    for anchor in $(grep -oE '\]\(#[^)]+\)' "$repo/$readme" | sed 's/^](#//; s/)$//'); do
        checks=$((checks + 1))
        grep -qxF -- "$anchor" "$work/anchors" || fail "$readme links to #$anchor, no such heading"
    done
done

# The changelog's newest version is the project's.
checks=$((checks + 1))
newest="$(grep -m 1 -oE '^## \[[0-9]+\.[0-9]+\.[0-9]+\]' "$repo/CHANGELOG.md" | tr -d '#[] ')"
[ "$newest" = "$VERSION" ] || fail "CHANGELOG.md starts at \"$newest\", the project is $VERSION"

# README.md repeats the exit statuses of the manual.
status_rows() {
    grep -E '^\| [0-9] \||^Of several' "$1"
}
checks=$((checks + 1))
status_rows "$repo/docs/lumonum.md" >"$work/statuses.manual"
status_rows "$repo/README.md" >"$work/statuses.readme"
{ [ -s "$work/statuses.manual" ] && cmp -s "$work/statuses.manual" "$work/statuses.readme"; } ||
    fail "the exit statuses of README.md differ from docs/lumonum.md:
$(diff "$work/statuses.manual" "$work/statuses.readme")"

# -- The quick-start program, built the ways the README shows -------------------------------------
known_markers="main.cpp CMakeLists.txt install find_package add_subdirectory FetchContent pkg-config"
for readme in "${readmes[@]}"; do
    # shellcheck disable=SC2013 # markers hold no spaces
    for marker in $(sed -n 's/^<!-- readme-test: \(.*\) -->$/\1/p' "$repo/$readme"); do
        checks=$((checks + 1))
        [[ " $known_markers " == *" $marker "* ]] || fail "$readme: unknown block marker $marker"
    done
done
for marker in $known_markers; do
    checks=$((checks + 1))
    [ -n "$(marked_block README.md "$marker")" ] || fail "README.md has no block marked $marker"
done

export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-4}"
log="$work/build.log"
prefix="$work/prefix"

# step LABEL COMMAND...: runs a build step, its output kept for a failure.
step() {
    local label="$1"
    shift
    checks=$((checks + 1))
    if ! "$@" >"$log" 2>&1; then
        fail "$label failed:
$(tail -n 30 "$log")"
        return 1
    fi
}

# expect_program LABEL DIR: DIR/invoicing prints the amount.
expect_program() {
    checks=$((checks + 1))
    local out
    out="$(LD_LIBRARY_PATH="$prefix/lib:${LD_LIBRARY_PATH:-}" "$2/invoicing" 2>&1)"
    [ "$out" = "$expected_amount" ] || fail "$1: the program prints \"$out\", not $expected_amount"
}

# A consumer project: the quick-start main.cpp and a CMakeLists.txt ending with the block.
consumer() {
    local dir="$work/$1" block="$2"
    mkdir -p "$dir/third_party"
    ln -s "$repo" "$dir/third_party/LumoNumber"
    marked_block README.md main.cpp >"$dir/main.cpp"
    {
        printf 'cmake_minimum_required(VERSION 3.20)\nproject(invoicing LANGUAGES CXX)\n'
        printf 'set(CMAKE_CXX_STANDARD 17)\nadd_executable(invoicing main.cpp)\n'
        marked_block README.md "$block"
    } >"$dir/CMakeLists.txt"
}

if ! command -v cmake >/dev/null; then
    fail "cmake is not on PATH"
    finish
fi

# The install commands, run from the repository with a build folder and prefix of this test.
marked_block README.md install |
    sed "s|build/install|$work/build-install|g; s|\"\$HOME/.local\"|\"$prefix\"|g" >"$work/install.sh"
if step "the install commands" bash -c "cd '$repo' && set -e && source '$work/install.sh'"; then
    # The quick start exactly: its CMakeLists.txt and main.cpp.
    mkdir -p "$work/quick"
    marked_block README.md main.cpp >"$work/quick/main.cpp"
    marked_block README.md CMakeLists.txt >"$work/quick/CMakeLists.txt"
    step "the quick start's CMakeLists.txt" cmake -S "$work/quick" -B "$work/quick/build" \
        -DCMAKE_PREFIX_PATH="$prefix" &&
        step "the quick start's build" cmake --build "$work/quick/build" &&
        expect_program "quick start" "$work/quick/build"

    consumer find_package find_package
    step "find_package" cmake -S "$work/find_package" -B "$work/find_package/build" \
        -DCMAKE_PREFIX_PATH="$prefix" &&
        step "find_package build" cmake --build "$work/find_package/build" &&
        expect_program "find_package" "$work/find_package/build"

    pc="$(find "$prefix" -name lumonumber.pc | head -n 1)"
    marked_block README.md pkg-config >"$work/pkg-config.sh"
    step "pkg-config" bash -c "cd '$work/quick' && set -e && export PKG_CONFIG_PATH='$(dirname "${pc:-.}")' &&
        source '$work/pkg-config.sh'" &&
        expect_program "pkg-config" "$work/quick"
fi

for way in add_subdirectory FetchContent; do
    consumer "$way" "$way"
    step "$way" cmake -S "$work/$way" -B "$work/$way/build" &&
        step "$way build" cmake --build "$work/$way/build" &&
        expect_program "$way" "$work/$way/build"
    # The library alone: tests, tools and examples are off in a subproject.
    checks=$((checks + 1))
    { [ ! -e "$work/$way/build/third_party/LumoNumber/tools" ] &&
        [ ! -e "$work/$way/build/_deps/lumonumber-build/tools" ]; } ||
        fail "$way builds the tools of the library too"
done

finish
