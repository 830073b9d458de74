#!/bin/bash
# The graphics title screen in a real sixel terminal: xterm with its VT340
# emulation under Xvfb. A screenshot of its window is compared with the
# framebuffer's picture; after a key the text screen is back with nothing of
# the picture left. (Closing the terminal ends the program: SIGHUP.)
. "$(dirname "$0")/lib.sh"

E2E_TIMEOUT=${E2E_TIMEOUT_X:-30}  # each look at the window takes a screenshot
picture_tool=${SV_TITLE_PICTURE:-$(dirname "$E2E_BIN")/sv_title_picture}
for tool in Xvfb xterm xwd xdotool; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is needed (Debian: xvfb, xterm, x11-apps, xdotool)"
done
[ -x "$picture_tool" ] || fail "no $picture_tool to draw the expected picture"

x_pids=()
sixel_cleanup() {
    local pid
    for pid in "${x_pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${x_pids[@]}"; do wait "$pid" 2>/dev/null; done
    e2e_cleanup
}
trap sixel_cleanup EXIT

step "an X server of our own, and the picture the terminal should show"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$E2E_CTL/display" >"$E2E_CTL/xvfb.log" 2>&1 &
x_pids+=($!)
wait_until "the X server" test -s "$E2E_CTL/display"
export DISPLAY=":$(cat "$E2E_CTL/display")"
"$picture_tool" "$E2E_CTL/title.png" || fail "the picture tool failed"

step "xterm as a VT340, 110x40 cells of 6x13 pixels: room for 640x480"
(cd "$E2E_WORK" && exec xterm -ti vt340 -geometry 110x40 -fn fixed +sb -e env LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    XDG_DATA_DIRS=/usr/share "$E2E_BIN") >"$E2E_CTL/xterm.log" 2>&1 &
x_pids+=($!)
xterm_pid=$!

window_shows() {
    xwd -root -silent >"$E2E_CTL/shot.xwd" 2>/dev/null &&
        python3 "$(dirname "$0")/window_picture.py" "$1" "$E2E_CTL/shot.xwd" "$E2E_CTL/title.png" >"$E2E_CTL/why"
}
# A failure tells what the last look at the window found (there is no tmux screen).
e2e_dump() { echo "---- the last look at the window: $(cat "$E2E_CTL/why" 2>/dev/null)" >&2; }

step "the window shows the title screen's picture, the motto in one cycle colour"
wait_until "the picture in the window" window_shows title

step "a key gives the text screen back with nothing of the picture left"
window=$(xdotool search --pid "$xterm_pid" 2>/dev/null | head -1)
[ -n "$window" ] || fail "xterm's window is not found"
xdotool windowfocus --sync "$window" key x
wait_until "the text screen" window_shows text
echo "ok"
