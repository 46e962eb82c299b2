#!/usr/bin/env bash
# Builds the Debian package of a build tree and checks what Debian expects of it: the
# program, the manual page gzip-compressed, the copyright and changelog under the package's
# name, a description whose lines are indented and under 80 columns, and no lintian error or
# warning. Skipped (77) without dpkg-deb, cpack's Debian tools or lintian.
#   package_test.sh CPACK BUILD_DIR
set -u
cpack=$1
build=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in dpkg-deb dpkg-shlibdeps lintian; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

(cd "$build" && "$cpack" -B "$out" >"$out/cpack.log" 2>&1) || fail "cpack: $(cat "$out/cpack.log")"
deb=$(ls "$out"/zentavo_*.deb 2>/dev/null) || fail "cpack wrote no package: $(cat "$out/cpack.log")"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/zentavo ./usr/share/man/man1/zentavo.1.gz \
    ./usr/share/doc/zentavo/copyright ./usr/share/doc/zentavo/changelog.gz; do
    grep -qxF "$path" <<<"$contents" || fail "the package has no $path"$'\n'"$contents"
done
if grep -q '/man1/zentavo\.1$' <<<"$contents"; then
    fail "the package holds an uncompressed manual page"
fi

# The first line is the synopsis; each further line starts with one space and stays within
# 79 columns, as Debian's tools show it.
description=$(dpkg-deb -f "$deb" Description)
[ "$(wc -l <<<"$description")" -ge 2 ] || fail "no long description: $description"
while IFS= read -r line; do
    ((${#line} <= 79)) || fail "description line over 79 columns: '$line'"
done <<<"$description"
if tail -n +2 <<<"$description" | grep -qv '^ [^ ]'; then
    fail "a description line is not indented by exactly one space:"$'\n'"$description"
fi

# The default maintainer address is a placeholder until the project has a public one
# (packagers set ZENTAVO_PACKAGE_CONTACT); every other finding fails the test.
lintian --fail-on error,warning \
    --suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog "$deb" >"$out/lintian.log" 2>&1 ||
    fail "lintian: $(grep -v 'running with root privileges' "$out/lintian.log")"
echo "package $(basename "$deb") checked"
