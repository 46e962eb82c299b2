#!/usr/bin/env bash
# The manual generator: a manual the viewer cannot show is refused with a message naming the
# line; a good one becomes code page 437 with CR LF line ends.
#   manual_check_test.sh EMBED_MANUAL
set -u
gen=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

long=$(printf 'x%.0s' $(seq 76))
fits=$(printf 'x%.0s' $(seq 75))
# name | manual text (printf format) | message expected on standard error
cases=(
    "long line|ok\n${long}\n|manual.txt:2: 76 characters, more than 75"
    "tab|one\ttwo\n|manual.txt:1: character 4 (U+0009) cannot be shown"
    "euro sign|price 5 €\n|manual.txt:1: character 9 (U+20AC) cannot be shown"
    "bad UTF-8|\xff\xfe\n|manual.txt:1: the text is not valid UTF-8"
    "NUL|a\x00b\n|manual.txt:1: character 2 (U+0000) cannot be shown"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name text expected <<<"$entry"
    # shellcheck disable=SC2059
    printf "$text" >"$work/manual.txt"
    rm -f "$work/out.cpp"
    if (cd "$work" && "$gen" manual.txt out.cpp 2>err); then
        fail "$name: accepted"
    fi
    grep -qF "$expected" "$work/err" || fail "$name: expected '$expected', got: $(cat "$work/err")"
    [ ! -e "$work/out.cpp" ] || fail "$name: wrote an output file"
done

seq 1501 >"$work/manual.txt"
if (cd "$work" && "$gen" manual.txt out.cpp 2>err); then
    fail "1501 lines: accepted"
fi
grep -qF "1501 lines, more than 1500" "$work/err" || fail "1501 lines: $(cat "$work/err")"

# A good manual: 1500 lines, one of them 75 characters, PC characters turned into their codes.
{
    printf '%s\n' "$fits"
    printf 'café ╔═╗ ░\n'
    seq 1498
} >"$work/manual.txt"
(cd "$work" && "$gen" manual.txt out.cpp 2>err) || fail "good manual refused: $(cat "$work/err")"
# "caf" then é = 130, blank, ╔ = 201, ═ = 205, ╗ = 187, blank, ░ = 176, CR, LF.
grep -qzF "99, 97, 102, 130, 32, 201, 205, 187, 32, 176, 13, 10" <(tr -d '\n' <"$work/out.cpp" |
    sed 's/,  */, /g') || fail "good manual: code page 437 bytes not found in the output"

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "manual generator checks passed"
