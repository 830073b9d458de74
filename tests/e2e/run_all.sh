#!/bin/sh
# Runs every end-to-end test against the built program and sums them up.
# Usage: tests/e2e/run_all.sh <path of built solvarium>
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ne 1 ] || [ ! -x "$1" ]; then
    echo "usage: $0 <path of built solvarium>" >&2
    exit 2
fi
for tool in tmux python3 bash; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "The end-to-end tests need $tool; install it (sudo apt-get install $tool)." >&2
        exit 1
    fi
done

passed=0
failed=""
for test in "$here"/*_e2e.sh; do
    name=$(basename "$test" .sh)
    log=$(mktemp)
    if bash "$test" "$1" >"$log" 2>&1; then
        passed=$((passed + 1))
        echo "PASS $name"
    else
        failed="$failed $name"
        echo "FAIL $name"
        sed 's/^/    /' "$log"
    fi
    rm -f "$log"
done

if [ -n "$failed" ]; then
    echo "End-to-end: $passed passed, failed:$failed"
    exit 1
fi
echo "End-to-end: all $passed passed"
