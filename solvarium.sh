#!/bin/sh
# Builds Solvarium and its companion programs and starts it in this
# terminal, in the current directory.
set -e
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/ensure-packages.sh" cmake:cmake g++:g++ make:make \
    /usr/include/sixel/sixel.h:libsixel-dev /usr/share/hershey-fonts/timesr.jhf:hershey-fonts-data
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build" --target solvarium companions -j"$(nproc)" >/dev/null
# The companion programs sit beside solvarium; PATH is where it looks for
# them when they are not in the working directory.
PATH="$here/build:$PATH" exec "$here/build/solvarium"
