#!/bin/bash
# The Debian package as a user gets it: built with the README's command
# (twice, to the same bytes), checked by lintian, unpacked into a temporary
# root, and its binary run there: the options, the manual page, and one
# end-to-end run that finds a companion in the unpacked lib/solvarium/.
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

build_package() {
    deb=$("$top/scripts/build-package.sh" 2>"$root/build-messages") ||
        fail "scripts/build-package.sh failed: $(cat "$root/build-messages")"
    [ -f "$deb" ] || fail "no package at $deb"
}

step "the package builds"
build_package
build=$(dirname "$deb")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

step "the build warns while the maintainer or the licence is a placeholder"
sed 's/^/    /' "$root/build-messages"
placeholder_warned() {  # placeholder-still-there what
    local warned=no
    grep -q "warning: .*$2" "$root/build-messages" && warned=yes
    [ "$1" = "$warned" ] || fail "placeholder $2: $1, warned: $warned"
}
maintainer=$(sed -n 's/^SOLVARIUM_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
case "$maintainer" in *@example.org\>) placeholder_warned yes maintainer ;; *) placeholder_warned no maintainer ;; esac
if grep -q '^License: Solvarium$' "$top/doc/copyright"; then placeholder_warned yes licence; else placeholder_warned no licence; fi

step "lintian reports no errors, no hardening tags and no spelling it was not told of"
report=$(lintian --fail-on error --display-info "$deb" 2>&1)
lintian_status=$?
printf '%s\n' "$report" | grep -v -e '^running with root privileges' -e '^$' | sed 's/^/    /'
[ "$lintian_status" = 0 ] || fail "lintian reports errors on $deb"
! printf '%s\n' "$report" | grep -q ' hardening-' || fail "lintian finds programs built without hardening"
! printf '%s\n' "$report" | grep -q ' spelling-error-in-binary ' ||
    fail "a spelling in the programs is neither mended nor overridden"
overrides=$(lintian --display-info --show-overrides "$deb" 2>&1)
for word in sucessfully Coefficent coefficents; do
    printf '%s\n' "$overrides" | grep -q "^O: solvarium: spelling-error-in-binary $word " ||
        fail "the override of \"$word\" is not used"
done
printf '%s\n' "$overrides" | grep -q '^N: .*word for word' || fail "the spelling overrides do not say why"

step "a second build of the same tree gives the same bytes"
cp "$deb" "$root/first.deb"
rm -rf "$build"
build_package
cmp -s "$root/first.deb" "$deb" || fail "two builds differ: $(cmp "$root/first.deb" "$deb")"

step "the package holds the program, its manual, its documents and every companion"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x $deb"
[ "$(dpkg-deb -f "$deb" Package Version | tr '\n' ' ')" = "Package: solvarium Version: $version " ] ||
    fail "the package's name and version: $(dpkg-deb -f "$deb" Package Version)"
for file in usr/bin/solvarium usr/share/man/man1/solvarium.1.gz usr/share/doc/solvarium/README.md \
    usr/share/doc/solvarium/copyright usr/share/doc/solvarium/changelog.gz \
    usr/share/bash-completion/completions/solvarium; do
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
[ "$(cat "$root/err")" = "solvarium: unknown option '--no-such-option'
Try 'solvarium --help' for more information." ] || fail "an unknown option wrote: $(cat "$root/err")"

step "the manual page shows without warnings"
warnings=$(LC_ALL=C.UTF-8 man --warnings -l "$root/usr/share/man/man1/solvarium.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man --warnings: $warnings"

step "the unpacked program finds a companion in its lib/solvarium/"
bash "$here/unpacked_e2e.sh" "$bin" || fail "the unpacked program's end-to-end test"
echo "Package: all checks passed"
