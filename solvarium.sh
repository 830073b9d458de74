#!/bin/sh
# Builds Solvarium and starts it in this terminal, in the current directory.
set -e
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/ensure-packages.sh" cmake:cmake g++:g++ make:make
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build" --target solvarium -j"$(nproc)" >/dev/null
exec "$here/build/solvarium"
