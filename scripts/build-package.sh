#!/bin/sh
# Builds the Debian package of Solvarium in build-package/ and prints its
# path: build-package/solvarium_<version>_<architecture>.deb.
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/ensure-packages.sh" cmake:cmake g++:g++ make:make /usr/include/gtest/gtest.h:libgtest-dev \
    dpkg-shlibdeps:dpkg-dev file:file gzip:gzip
out="$here/build-package"
# Only what the package holds is built: the tests are not part of it.
cmake -S "$here" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$out" --target solvarium_installed -j"$(nproc)" >/dev/null
rm -f "$out"/solvarium_*.deb
(cd "$out" && cpack -G DEB >/dev/null 2>&1) || { echo "cpack failed; run it in $out to see why" >&2; exit 1; }
ls "$out"/solvarium_*.deb
