#!/usr/bin/env bash
# bench/format_batch.sh on a system without the ja_JP.UTF-8 locale: it builds the locale in its
# work folder with localedef, so that the numfmt row runs and agrees with lumonum. LOCPATH set to
# an empty folder hides the system's locales from the C library, as on such a system. Exits 77
# (skipped) where numfmt, localedef or the locale's source (Debian's locales package) is missing.
source "$(dirname "$0")/cli_lib.sh"

if ! command -v numfmt >/dev/null || ! command -v localedef >/dev/null ||
    [ ! -f /usr/share/i18n/locales/ja_JP ]; then
    echo "$(basename "$0"): skipped, numfmt, localedef or the ja_JP locale source is missing"
    exit 77
fi

mkdir "$work/no-locales"
checks=$((checks + 1))
if [ "$(LOCPATH="$work/no-locales" LC_ALL=ja_JP.UTF-8 numfmt --grouping 1000)" != "1000" ]; then
    fail "LOCPATH does not hide the system's ja_JP.UTF-8 locale"
fi
LOCPATH="$work/no-locales" bash "$(dirname "$0")/../../bench/format_batch.sh" "$LUMONUM" 2000 \
    >"$work/stdout" 2>"$work/stderr"
status=$?
checks=$((checks + 1))
[ "$status" = 0 ] || fail "format_batch.sh: status $status: $(head -c 300 "$work/stderr")"
checks=$((checks + 1))
grep -q '^  numfmt -d, --field 3 (ja_JP.UTF-8) ' "$work/stdout" ||
    fail "the numfmt row did not run: $(grep numfmt "$work/stdout")"
finish
