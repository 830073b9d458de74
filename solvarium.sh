#!/bin/sh
# Builds Solvarium and starts it in this terminal, in the current directory.
set -e
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/ensure-packages.sh" cmake:cmake g++:g++ make:make \
    /usr/include/sixel/sixel.h:libsixel-dev /usr/share/hershey-fonts/timesr.jhf:hershey-fonts-data
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build" --target solvarium -j"$(nproc)" >/dev/null
exec "$here/build/solvarium"
