#!/bin/bash
# The command line as a shell script meets it: no terminal (standard input
# from /dev/null, the answers in pipes), no file of the working directory,
# the statuses a script tests, and the bash completion that comes with it.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
cd "$E2E_WORK" || exit 1

failed=0
fail() {
    echo "FAIL: $*"
    echo "  status $status, standard output:"; printf '%s\n' "$out" | sed 's/^/    /'
    echo "  standard error:"; printf '%s\n' "$err" | sed 's/^/    /'
    failed=1
}
run() {
    out=$("$E2E_BIN" "$@" </dev/null 2>"$E2E_CTL/err")
    status=$?
    err=$(cat "$E2E_CTL/err")
}

run list doppler
[ $status = 0 ] && [ "$(printf '%s\n' "$out" | head -1 | cut -d' ' -f1)" = physics2.doppler ] &&
    printf '%s\n' "$out" | grep -q '^relativity\.doppler ' && [ -z "$err" ] || fail "list doppler"

run solve physics1.newton --for force mass=2 acceleration=-9.8
[ $status = 0 ] && [ "$out" = "Force        : -19.600 Newtons" ] || fail "Newton's force"

run solve physics1.newton --for force acceleration=-9.8
[ $status = 2 ] && [ -z "$out" ] && [ "$err" = "solvarium: missing value: mass [kg] (give NAME=VALUE)
Try 'solvarium --help' for more information." ] || fail "a missing value"

run solve physics1.newton --for force mass=2
[ $status = 2 ] && [ -z "$out" ] && [ "$err" = "solvarium: missing value: acceleration [m/s², the screen offers -9.8] (give NAME=VALUE)
Try 'solvarium --help' for more information." ] || fail "a missing value with a screen default"

run solve physics1.wave-numbers wavelength=-2
[ $status = 1 ] && [ "$err" = "The wavelength can not be negative." ] || fail "a refusal"

run --bogus
[ $status = 2 ] && [ -z "$out" ] && [ "$(printf '%s\n' "$err" | wc -l)" = 2 ] || fail "--bogus: two lines"

run --json solve physics1.newton --for force mass=2 acceleration=-9.8
[ $status = 0 ] && printf '%s' "$out" | python3 -c '
import json, sys
answer = json.load(sys.stdin)
assert answer["id"] == "physics1.newton", answer
assert abs(answer["results"][0]["value"] + 19.6) < 1e-12, answer
' || fail "--json"

for option in --help --version; do
    "$E2E_BIN" $option >/dev/full 2>/dev/null
    status=$?
    out="" err=""
    [ $status = 1 ] || fail "$option >/dev/full"
done

# Every listed ID shows, as text and as JSON, and the JSON list has them all.
run list
ids=$(printf '%s\n' "$out" | cut -d' ' -f1)
[ -n "$ids" ] || fail "list lists nothing"
for id in $ids; do
    "$E2E_BIN" show "$id" </dev/null >/dev/null 2>&1 || { status=$?; out=$id; err=""; fail "show $id"; }
done
out=$(printf '%s\n' $ids | python3 -c '
import json, subprocess, sys
binary, ids = sys.argv[1], sys.stdin.read().split()
listed = json.loads(subprocess.run([binary, "--json", "list"], capture_output=True, text=True, check=True).stdout)
assert [e["id"] for e in listed] == ids, "the JSON list and the list differ"
for id in ids:
    shown = json.loads(subprocess.run([binary, "show", "--json", id], capture_output=True, text=True, check=True).stdout)
    assert shown["id"] == id and isinstance(shown["results"], list), id
' "$E2E_BIN" 2>&1) || { status=1; err=""; fail "--json list and show"; }

[ -z "$(ls -A "$E2E_WORK")" ] || { status=0; out=$(ls -A "$E2E_WORK"); err=""; fail "files left in the working directory"; }

# The completion, as bash calls it.
completed() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_WORDS[0]=$E2E_BIN
    _solvarium
    printf '%s\n' "${COMPREPLY[*]}"
}
source "$here/../../doc/solvarium.bash-completion"
status=0 err=""
out=$(completed solvarium so); [ "$out" = solve ] || fail "completes the command"
out=$(completed solvarium solve physics1.new); [ "$out" = physics1.newton ] || fail "completes the ID"
out=$(completed solvarium solve physics1.newton --for ""); [ "$out" = "force mass acceleration" ] || fail "completes --for"
out=$(completed solvarium solve physics1.newton ma); [ "$out" = "mass=" ] || fail "completes a name"

exit $failed
