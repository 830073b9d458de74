#!/bin/bash
# The Debian package as a user gets it: built with the README's command,
# checked by lintian, unpacked into a temporary root, and its binary run
# there: the options, the manual page, and one end-to-end run that finds a
# companion in the unpacked lib/solvarium/.
set -u
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
root=$(mktemp -d "${TMPDIR:-/tmp}/sv-package.XXXXXX")
trap 'rm -rf "$root"' EXIT

fail() {
    echo "FAIL [package]: $*" >&2
    exit 1
}
step() { echo "  - $*"; }

step "the package builds"
deb=$("$top/scripts/build-package.sh") || fail "scripts/build-package.sh failed"
[ -f "$deb" ] || fail "no package at $deb"
build=$(dirname "$deb")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

step "lintian reports no errors"
report=$(lintian --fail-on error "$deb" 2>&1)
lintian_status=$?
printf '%s\n' "$report" | grep -v -e '^running with root privileges' -e '^$' | sed 's/^/    /'
[ "$lintian_status" = 0 ] || fail "lintian reports errors on $deb"

step "the package holds the program, its manual, its documents and every companion"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x $deb"
[ "$(dpkg-deb -f "$deb" Package Version | tr '\n' ' ')" = "Package: solvarium Version: $version " ] ||
    fail "the package's name and version: $(dpkg-deb -f "$deb" Package Version)"
for file in usr/bin/solvarium usr/share/man/man1/solvarium.1.gz usr/share/doc/solvarium/README.md \
    usr/share/doc/solvarium/copyright usr/share/doc/solvarium/changelog.gz; do
    [ -f "$root/$file" ] || fail "$file is missing from the package"
done
while read -r companion; do
    [ -z "$companion" ] || [ -x "$root/usr/lib/solvarium/$companion" ] ||
        fail "the companion $companion is missing from usr/lib/solvarium"
done <"$build/companions.txt"
bin="$root/usr/bin/solvarium"

step "--version and --help answer on standard output, without a terminal"
# setsid without a terminal: a program that opened one would end with status 1.
out=$(setsid -w "$bin" --version </dev/null 2>&1) || fail "--version ended with status $?"
[ "$out" = "solvarium $version" ] || fail "--version printed \"$out\""
out=$(setsid -w "$bin" --help </dev/null 2>/dev/null) || fail "--help ended with status $?"
case "$out" in
    "Usage: solvarium"*"$root/usr/lib/solvarium"*) ;;
    *) fail "--help printed: $out" ;;
esac

step "an unknown option is a usage error, status 2, before the terminal is touched"
setsid -w "$bin" --no-such-option </dev/null >"$root/out" 2>"$root/err"
status=$?
[ "$status" = 2 ] || fail "status $status after an unknown option"
[ ! -s "$root/out" ] || fail "an unknown option wrote to standard output: $(cat "$root/out")"
grep -q "^solvarium: unknown option '--no-such-option'" "$root/err" && grep -q '^Usage: solvarium' "$root/err" ||
    fail "an unknown option wrote: $(cat "$root/err")"

step "the manual page shows without warnings"
warnings=$(LC_ALL=C.UTF-8 man --warnings -l "$root/usr/share/man/man1/solvarium.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man --warnings: $warnings"

step "the unpacked program finds a companion in its lib/solvarium/"
bash "$here/unpacked_e2e.sh" "$bin" || fail "the unpacked program's end-to-end test"
echo "Package: all checks passed"
