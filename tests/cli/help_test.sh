#!/usr/bin/env bash
# lumonum --help: it documents every option and the exit statuses, each documented option is
# accepted, and the examples of the help and of docs/lumonum.md print what they show.
source "$(dirname "$0")/cli_lib.sh"
docs="$(dirname "$0")/../../docs/lumonum.md"

"$LUMONUM" --help >"$work/help" 2>"$work/stderr"
status=$?
checks=$((checks + 1))
{ [ "$status" = 0 ] && [ -s "$work/help" ] && [ ! -s "$work/stderr" ]; } ||
    fail "--help: status $status"
for spelling in -h help "calc --help" "format 1 --help" "--comma --help"; do
    # shellcheck disable=SC2086
    "$LUMONUM" $spelling >"$work/other" 2>&1
    status=$?
    checks=$((checks + 1))
    { [ "$status" = 0 ] && cmp -s "$work/help" "$work/other"; } ||
        fail "lumonum $spelling is not --help"
done

# Every option of the tool, with a value where it takes one; each is in the help and works on a
# line of standard input (--field and --header read nothing else).
options=(
    "--abs" "--zero-fill --int-digits 3" "--dec-fill" "--left" "--right" "--center" "--comma"
    "--yen" "--plus" "--full-width" "--triangle" "--round floor" "--round up" "--round half"
    "--width 8" "--int-digits 3" "--decimals 2" "--int-position 1" "--flags 0x40"
    "--encoding utf-8" "--encoding shift_jis" "-w 8" "--trim" "--unit thousand" "--unit 万"
    "--kanji plain" "--triangle-style black" "--input strict" "--input formatted"
    "--input-encoding shift_jis --input formatted" "--field 1" "--delimiter ; --field 1"
    "--csv --field 1" "--header 1"
)
for option in "${options[@]}"; do
    name="${option%% *}"
    checks=$((checks + 1))
    grep -qE -- "(^|[ ,])$name( |,|$)" "$work/help" || fail "--help does not document $name"
    # shellcheck disable=SC2086
    printf '12.5\n' | "$LUMONUM" format $option >/dev/null 2>"$work/stderr"
    status=$?
    checks=$((checks + 1))
    [ "$status" = 0 ] || fail "format $option: status $status: $(cat "$work/stderr")"
done

# The manual page names the options of the help, and no other; groff reads it without a warning.
manual="$(dirname "$0")/../../docs/lumonum.1"
long_options() {
    sed 's/\\-/-/g' "$1" | grep -oE -- '--[a-z][a-z-]*[a-z]' | sort -u
}
checks=$((checks + 1))
if [ -f "$manual" ]; then
    long_options "$work/help" >"$work/help-options"
    long_options "$manual" >"$work/manual-options"
    cmp -s "$work/help-options" "$work/manual-options" ||
        fail "the options of --help and docs/lumonum.1 differ:
$(diff "$work/help-options" "$work/manual-options")"
    for short in w h V; do
        checks=$((checks + 1))
        grep -qF -- "\\-$short" "$manual" || fail "docs/lumonum.1 lacks -$short"
    done
    if command -v groff >/dev/null; then
        checks=$((checks + 1))
        { groff -man -Tutf8 -ww -z "$manual" 2>"$work/groff" && [ ! -s "$work/groff" ]; } ||
            fail "groff warns about docs/lumonum.1: $(head -c 300 "$work/groff")"
    fi
else
    fail "docs/lumonum.1 is missing"
fi
# The options of docs/lumonum.md are those of the help too.
checks=$((checks + 1))
long_options "$docs" >"$work/docs-options"
cmp -s "$work/help-options" "$work/docs-options" ||
    fail "the options of --help and docs/lumonum.md differ:
$(diff "$work/help-options" "$work/docs-options")"

for word in calc format "--help" "--version" "-V" EXPRESSION NUMBER; do
    checks=$((checks + 1))
    grep -qF -- "$word" "$work/help" || fail "--help does not mention $word"
done
for status_line in "0  success" "1  bad input" "2  usage error" "3  a result reached the 18-digit" \
    "4  standard input could not be read"; do
    checks=$((checks + 1))
    grep -qF -- "$status_line" "$work/help" || fail "--help lacks the exit status \"$status_line\""
done

# Runs each "$ command" of an example block and compares its standard output with the lines
# that follow it, up to the next command, a "(" note or the end of the block. Lines are read
# from standard input, with `indent` taken off each.
check_examples() {
    local source="$1" indent="$2" command="" collecting=no
    : >"$work/example"
    while IFS= read -r line || [ -n "$line" ]; do
        if [[ "$line" == "$indent\$ "* ]]; then
            run_example "$source" "$command"
            command="${line#"$indent"\$ }"
            collecting=yes
            : >"$work/example"
        elif [[ "$line" == "$indent("* ]]; then
            collecting=no
        elif [ "$collecting" = yes ]; then
            printf '%s\n' "${line#"$indent"}" >>"$work/example"
        fi
    done
    run_example "$source" "$command"
}

examples_run=0
run_example() {
    local source="$1" command="$2"
    [ -n "$command" ] || return 0
    examples_run=$((examples_run + 1))
    checks=$((checks + 1))
    (eval "$command") >"$work/actual" 2>/dev/null </dev/null
    if ! cmp -s "$work/actual" "$work/example"; then
        fail "$source example \"$command\" prints
$(cat "$work/actual")
    and not
$(cat "$work/example")"
    fi
}

sed -n '/^Examples:$/,$p' "$work/help" >"$work/help-examples"
check_examples "--help" "  " <"$work/help-examples"
checks=$((checks + 1))
[ "$examples_run" -ge 8 ] || fail "--help shows only $examples_run examples"

# The manual's examples: the console blocks of docs/lumonum.md.
examples_run=0
checks=$((checks + 1))
if [ -f "$docs" ]; then
    awk '/^```console$/ { inside = 1; next } /^```$/ { inside = 0; print "$ "; next } inside' \
        "$docs" >"$work/docs-examples"
    check_examples "docs/lumonum.md" "" <"$work/docs-examples"
    [ "$examples_run" -ge 10 ] || fail "docs/lumonum.md shows only $examples_run examples"
else
    fail "docs/lumonum.md is missing"
fi
finish
