#!/bin/sh
# Makes sure the Debian packages the build needs are there: installs them when
# we may (root with apt-get), otherwise names them and stops.
# Usage: scripts/ensure-packages.sh <command-or-file>:<package> ...
missing=""
for pair in "$@"; do
    probe=${pair%%:*}
    package=${pair#*:}
    case "$probe" in
        /*) [ -e "$probe" ] || missing="$missing $package" ;;
        *) command -v "$probe" >/dev/null 2>&1 || missing="$missing $package" ;;
    esac
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing:$missing"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing && exit 0
fi
echo "Solvarium needs these Debian packages:$missing"
echo "Install them with:  sudo apt-get install$missing"
exit 1
