#!/usr/bin/env bash
# Installs the build into a temporary prefix, stripped as the README says: the program (with
# no symbol table left), its compressed manual page and the copyright file must be there, the
# program must run (without a terminal it explains itself and ends with status 1), and man
# must render the page without a single warning.
#   install_test.sh CMAKE BUILD_DIR
set -u
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" --strip >"$prefix.log" 2>&1 ||
    fail "cmake --install: $(cat "$prefix.log")"
rm -f "$prefix.log"
program="$prefix/bin/zentavo"
page="$prefix/share/man/man1/zentavo.1.gz"
[ -x "$program" ] || fail "no program at $program"
[ -f "$page" ] || fail "no manual page at $page"
gzip -t "$page" || fail "the manual page is not gzip-compressed"
[ -s "$prefix/share/doc/zentavo/copyright" ] || fail "no copyright file"
if readelf -S "$program" | grep -q '\.symtab'; then
    fail "the installed program was not stripped"
fi

message=$("$program" </dev/null 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || fail "without a terminal the program ended with $status, not 1"
case "$message" in
    *"must be a terminal"*) ;;
    *) fail "without a terminal the program said: $message" ;;
esac

if ! command -v man >/dev/null; then
    echo "SKIP: man is not installed (Debian packages man-db and groff-base); the page was"
    echo "installed but not rendered"
    exit 77
fi
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$prefix/warnings") ||
    fail "man -l failed: $(cat "$prefix/warnings")"
[ ! -s "$prefix/warnings" ] || fail "man -l warned: $(cat "$prefix/warnings")"
for heading in NAME SYNOPSIS OPTIONS KEYS FILES "EXIT STATUS"; do
    grep -q "^$heading" <<<"$rendered" || fail "the rendered page has no $heading section"
done
echo "installed tree and manual page checked"
