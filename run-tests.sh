#!/bin/sh
# Builds Solvarium and runs every test: unit tests, end-to-end tests in tmux,
# every unit test again under AddressSanitizer and UBSan, the sanitizer
# build fuzzed and killed in a pseudo-terminal, and the Debian package
# built, checked by lintian, unpacked and started.
set -e
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/ensure-packages.sh" cmake:cmake g++:g++ make:make tmux:tmux python3:python3 \
    /usr/include/gtest/gtest.h:libgtest-dev dpkg-shlibdeps:dpkg-dev file:file lintian:lintian man:man-db \
    /usr/include/sixel/sixel.h:libsixel-dev \
    /usr/include/png.h:libpng-dev /usr/share/hershey-fonts/timesr.jhf:hershey-fonts-data \
    xterm:xterm Xvfb:xvfb xwd:x11-apps xdotool:xdotool /usr/share/fonts/X11/misc/6x13.pcf.gz:xfonts-base
jobs=$(nproc)

cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$jobs"
(cd "$here/build" && ctest --output-on-failure -j"$jobs")

# Every unit test again under AddressSanitizer and UBSan, the random key and
# mouse streams over the whole program among them.
cmake -S "$here" -B "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DSOLVARIUM_SANITIZE=ON >/dev/null
cmake --build "$here/build-sanitize" -j"$jobs"
(cd "$here/build-sanitize" &&
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure -j"$jobs" -E '^e2e$')

# The sanitizer build in a pseudo-terminal: a short random campaign of keys,
# mouse, pastes, raw bytes, resizes, stops and endings, then kills while it
# writes its files. Fixed seeds, so that every run tries the same events;
# the README tells how to run campaigns of other seeds.
python3 "$here/tests/fuzz/pty_fuzz.py" "$here/build-sanitize/solvarium" --seed 20261224
python3 "$here/tests/fuzz/kill_test.py" "$here/build-sanitize/solvarium" --seed 1
python3 "$here/tests/fuzz/kill_test.py" "$here/build-sanitize/solvarium" --seed 1 --in-place

"$here/tests/package/package_test.sh"
echo "All tests passed."
