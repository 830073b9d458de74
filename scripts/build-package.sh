#!/bin/sh
# Builds the Debian package of Solvarium in build-package/ and prints its
# path: build-package/solvarium_<version>_<architecture>.deb.
#
# The programs are built with Debian's hardening flags (dpkg-buildflags,
# everything on: fortified functions, the stack protector, read-only
# relocations bound at start), and the package is reproducible: its times
# are the date of the changelog's last entry (SOURCE_DATE_EPOCH), so two
# builds of one tree give the same bytes. CMAKE_BUILD_PARALLEL_LEVEL sets
# the build's jobs (all processors when not set).
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/ensure-packages.sh" cmake:cmake g++:g++ make:make /usr/include/gtest/gtest.h:libgtest-dev \
    dpkg-shlibdeps:dpkg-dev dpkg-buildflags:dpkg-dev dpkg-parsechangelog:dpkg-dev file:file gzip:gzip
out="$here/build-package"

# From the top of the tree, so that the flags map its paths to "." and no
# build folder's name is left in the programs.
cd "$here"
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
# Only what the package holds is built: the tests are not part of it.
cmake -S "$here" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cmake --build "$out" --target solvarium_installed >/dev/null

# Placeholders the owners have still to replace: the package builds, but says so.
maintainer=$(sed -n 's/^SOLVARIUM_MAINTAINER:STRING=//p' "$out/CMakeCache.txt")
case "$maintainer" in
    *@example.org\>) echo "build-package.sh: warning: the maintainer is the placeholder \"$maintainer\";" \
        "set it with -DSOLVARIUM_MAINTAINER=\"Name <address>\" in $out" >&2 ;;
esac
if grep -q '^License: Solvarium$' "$here/doc/copyright"; then
    echo "build-package.sh: warning: doc/copyright still names the placeholder licence \"Solvarium\"" >&2
fi

SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$out/doc/changelog" -STimestamp)
export SOURCE_DATE_EPOCH
rm -f "$out"/solvarium_*.deb
(cd "$out" && cpack -G DEB >/dev/null 2>&1) || { echo "cpack failed; run it in $out to see why" >&2; exit 1; }
ls "$out"/solvarium_*.deb
