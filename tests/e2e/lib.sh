# Helpers for the end-to-end tests: each test script sources this file with
# the path of the built program as its first argument. The program runs in a
# tmux pane of 80x25 on a tmux server of its own, in a fresh working directory;
# everything is removed again when the script ends, however it ends.
#
# A check that fails prints what it expected and the screen, and ends the
# script with exit code 1. Waits poll the screen; they never sleep for a
# fixed time.

set -u

if [ $# -lt 1 ] || [ ! -x "$1" ]; then
    echo "usage: $0 <path of built solvarium>" >&2
    exit 2
fi
E2E_BIN=$(realpath "$1")
E2E_NAME=$(basename "$0" .sh)
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)  # these helpers' own folder
E2E_TIMEOUT=${E2E_TIMEOUT:-10}  # seconds a wait may take on a slow machine
E2E_POLL=0.05                   # seconds between two looks at the screen
E2E_ROOT=$(realpath "$(mktemp -d "${TMPDIR:-/tmp}/sv-e2e.XXXXXX")")
E2E_WORK="$E2E_ROOT/work"       # the program's working directory
E2E_CTL="$E2E_ROOT/ctl"         # exit code, terminal modes, process id
E2E_SOCKET="sv-e2e-$$-$RANDOM"  # never the user's own tmux server
E2E_PROMPT='e2e-done$ '         # what the pane prints once the program ended
E2E_NO_FONTS="$E2E_ROOT/no-shared-data"
E2E_SYSTEM_FONTS="XDG_DATA_DIRS=/usr/local/share:/usr/share"
mkdir -p "$E2E_WORK" "$E2E_CTL"
unset TMUX TMUX_PANE
export LC_ALL=C.UTF-8 LANG=C.UTF-8  # screen text is UTF-8; columns count characters

e2e_cleanup() {
    local socket
    socket=$(tmux -L "$E2E_SOCKET" display-message -p '#{socket_path}' 2>/dev/null)
    tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1
    [ -S "$socket" ] && rm -f "$socket"  # the server leaves its socket behind
    rm -rf "$E2E_ROOT"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM HUP

e2e_tmux() { tmux -L "$E2E_SOCKET" -f "$E2E_CTL/tmux.conf" "$@"; }

# ---- reporting -------------------------------------------------------------

e2e_dump() {
    echo "---- screen (row: text) ----" >&2
    e2e_screen | awk '{ printf "%02d|%s\n", NR - 1, $0 }' >&2
    echo "----------------------------" >&2
}

fail() {
    echo "FAIL [$E2E_NAME]: $*" >&2
    e2e_dump
    exit 1
}

step() { echo "  - $*"; }

# ---- starting the program --------------------------------------------------

# e2e_start [NAME=value ...]: starts the program; the assignments are added
# to its environment. The system's Hershey fonts are out of its sight unless
# an assignment of XDG_DATA_DIRS brings them back (E2E_SYSTEM_FONTS). The pane records the terminal modes before and after,
# the program's process id and its exit code, then prints $E2E_PROMPT where
# the cursor was left, standing in for the shell's prompt, and stays open.
# As in a user's shell, the program runs as a foreground job of its own: a
# Ctrl+Z stops only the program; the pane then prints $E2E_STOPPED and waits
# for resume_program to bring the job back with fg.
E2E_STOPPED='e2e-stopped$ '
e2e_start() {
    cat >"$E2E_CTL/tmux.conf" <<'EOF'
set -g status off
set -g remain-on-exit on
set -g default-size 80x25
set -g history-limit 50
EOF
    cat >"$E2E_CTL/run.sh" <<'EOF'
ctl=$1; work=$2; prompt=$3; stopped=$4; shift 4
cd "$work" || exit 1
trap : INT QUIT
stty -g >"$ctl/stty.before"
set -m
sh -c 'echo $$ >"$0"; exec "$@"' "$ctl/pid" "$@"
code=$?
while [ "$code" = 147 ] || [ "$code" = 148 ]; do  # stopped by SIGSTOP or SIGTSTP
    stty -g >"$ctl/stty.stopped"
    printf '%s' "$stopped"
    : >"$ctl/stopped"
    read -r _ <"$ctl/resume"
    rm -f "$ctl/stopped"
    fg >/dev/null
    code=$?
done
stty -g >"$ctl/stty.after"
echo "$code" >"$ctl/exit.tmp" && mv "$ctl/exit.tmp" "$ctl/exit"
printf '%s' "$prompt"
# Keep the pane alive, so that its screen stays as the program left it.
exec cat >/dev/null
EOF
    rm -f "$E2E_CTL/exit" "$E2E_CTL/pid" "$E2E_CTL/stopped" "$E2E_CTL/resume"
    mkfifo "$E2E_CTL/resume" || fail "mkfifo"
    e2e_tmux new-session -d -s e2e -x 80 -y 25 \
        bash "$E2E_CTL/run.sh" "$E2E_CTL" "$E2E_WORK" "$E2E_PROMPT" "$E2E_STOPPED" \
        env -u ESCDELAY -u COLUMNS -u LINES TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 \
        HOME="$E2E_WORK" SHELL=/bin/sh PS1='e2e-sh$ ' XDG_DATA_DIRS="$E2E_NO_FONTS" "$@" "$E2E_BIN" \
        || fail "tmux could not start the program"
}

program_stopped() { [ -e "$E2E_CTL/stopped" ]; }
wait_stopped() { wait_until "the program to stop" program_stopped; }
resume_program() { echo >"$E2E_CTL/resume"; }

# The start-up notice (no font files in the working directory) waits for a
# key; after it the main menu is drawn.
e2e_start_at_main_menu() {
    e2e_start "$@"
    wait_for "'FON' files not found - default to text mode - press enter."
    keys Enter
    wait_for_main_menu
}

main_menu_items=(
    "Physics - Level 1" "Physics - Level 2" "Chemistry" "Conversion Utility"
    "Formula-Constant List" "Electrostatics/Dynamics" "Ohmwise" "Math Functions"
    "Optics" "Relativity" "Utility" "Graph JFET Trans. Curve" "SV Calculator"
    "MoleKit" "Rotational Effects" "Quantum Physics" "Control Systems"
    "Drifter (screen saver)" "Program Information" "Exit Program")

# Item k of the main menu stands at row 8 + (k-1)/3, column 4 + 24*((k-1)%3).
main_menu_item_row() { echo $((8 + ($1 - 1) / 3)); }
main_menu_item_col() { echo $((4 + 24 * (($1 - 1) % 3))); }

main_menu_complete() {
    local k E2E_FROZEN
    freeze_screen
    [ "$(screen_at 7 2 1)" = "╔" ] || return 1
    screen_has " SOLVa ∙MAIN MENU∙ RIUm " || return 1
    for k in "${!main_menu_items[@]}"; do
        [ "$(screen_at "$(main_menu_item_row $((k + 1)))" "$(main_menu_item_col $((k + 1)))" \
            ${#main_menu_items[k]})" = "${main_menu_items[k]}" ] || return 1
    done
    screen_has "DATE" && screen_has "TIME" && screen_has "Dynamic Mem" &&
        screen_has " Current Directory " && screen_has "SDR: 3" && screen_has "MESSAGES >>"
}

wait_for_main_menu() { wait_until "the whole main menu" main_menu_complete; }

# ---- keys ------------------------------------------------------------------

# keys NAME...: tmux key names (Down, Enter, Escape, F1, C-e, y ...), each
# sent as the terminal would encode it for the program's current modes.
keys() { e2e_tmux send-keys -t e2e "$@" || fail "send-keys $*"; }
# type_text TEXT: the characters themselves, none taken as a key name (nor a
# leading minus as an option of send-keys).
type_text() { e2e_tmux send-keys -t e2e -l -- "$1" || fail "send-keys -l $1"; }
# send_bytes HEX...: raw bytes, for Alt keys and mouse reports.
send_bytes() { e2e_tmux send-keys -t e2e -H "$@" || fail "send-keys -H $*"; }
send_raw() { send_bytes $(printf '%s' "$1" | od -An -tx1); }

# SGR mouse report for a 0-based screen cell: press and release.
click_cell() {
    local row=$1 col=$2 button=${3:-0}
    send_raw $'\e'"[<${button};$((col + 1));$((row + 1))M"
    send_raw $'\e'"[<${button};$((col + 1));$((row + 1))m"
}

# click_item TEXT: a click on the first place the screen shows TEXT (a menu
# item, found by its words rather than by its place in the menu).
click_item() {
    local at
    wait_for "$1"
    at=$(e2e_screen | python3 -c '
import sys
text = sys.argv[1]
for r, line in enumerate(sys.stdin.read().split("\n")):
    if text in line:
        print(r, line.index(text))
        break
' "$1")
    [ -n "$at" ] || fail "no \"$1\" to click"
    click_cell $at
}

# ---- reading the screen ----------------------------------------------------

# A check that reads many places at once sets E2E_FROZEN (local) to one
# capture, so that it judges one screen, not several moments of it.
e2e_screen() {
    if [ -n "${E2E_FROZEN-}" ]; then
        printf '%s\n' "$E2E_FROZEN"
    else
        e2e_tmux capture-pane -p -N -t e2e 2>/dev/null
    fi
}
freeze_screen() { E2E_FROZEN=$(e2e_tmux capture-pane -p -N -t e2e 2>/dev/null); }
# row N (0-based), as text
row() { e2e_screen | sed -n "$(($1 + 1))p"; }
# screen_at ROW COL LEN: the characters at that place
screen_at() { local line; line=$(row "$1"); printf '%s\n' "${line:$2:$3}"; }
screen_has() { e2e_screen | grep -qF -- "$1"; }
row_has() { row "$1" | grep -qF -- "$2"; }
text_at() { [ "$(screen_at "$1" "$2" "${#3}")" = "$3" ]; }
pane_format() { e2e_tmux display-message -p -t e2e "$1"; }

# sgr_at ROW COL: the colours and attributes the terminal holds for the cell,
# as "fg=.. bg=.. attrs=..", decoded from tmux's escape-coded capture.
sgr_at() {
    e2e_tmux capture-pane -p -e -N -t e2e | python3 -c '
import re, sys
row, col = int(sys.argv[1]), int(sys.argv[2])
lines = sys.stdin.read().split("\n")
fg, bg, attrs = "default", "default", set()
names = {1: "bold", 2: "dim", 3: "italic", 4: "underline", 5: "blink", 7: "reverse", 8: "hidden", 9: "strike"}
off = {22: {"bold", "dim"}, 23: {"italic"}, 24: {"underline"}, 25: {"blink"}, 27: {"reverse"}, 28: {"hidden"}, 29: {"strike"}}
def apply(params):
    global fg, bg, attrs
    p = [int(x) if x else 0 for x in params.replace(":", ";").split(";")] if params else [0]
    i = 0
    while i < len(p):
        n = p[i]
        if n == 0: fg, bg, attrs = "default", "default", set()
        elif n in names: attrs.add(names[n])
        elif n in off: attrs -= off[n]
        elif 30 <= n <= 37: fg = "c%d" % (n - 30)
        elif 90 <= n <= 97: fg = "c%d" % (n - 90 + 8)
        elif 40 <= n <= 47: bg = "c%d" % (n - 40)
        elif 100 <= n <= 107: bg = "c%d" % (n - 100 + 8)
        elif n == 39: fg = "default"
        elif n == 49: bg = "default"
        elif n in (38, 48):
            if i + 1 < len(p) and p[i + 1] == 5:
                v = "c%d" % p[i + 2]; i += 2
            else:
                v = "rgb(%d,%d,%d)" % tuple(p[i + 2:i + 5]); i += 4
            if n == 38: fg = v
            else: bg = v
        i += 1
for r, line in enumerate(lines):
    c = 0
    for m in re.finditer(r"\x1b\[([0-9;:]*)([A-Za-z])|\x1b[^\[]|(.)", line, re.S):
        if m.group(3) is not None:
            if r == row and c == col:
                print("fg=%s bg=%s attrs=%s" % (fg, bg, ",".join(sorted(attrs)) or "-"))
                sys.exit(0)
            c += 1
        elif m.group(2) == "m":
            apply(m.group(1))
print("no such cell")
' "$1" "$2"
}

# ---- waiting ---------------------------------------------------------------

# wait_until DESCRIPTION COMMAND...: polls until the command succeeds.
wait_until() {
    local what=$1; shift
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while :; do
        "$@" && { check_frame; return 0; }
        [ "$SECONDS" -ge "$deadline" ] && fail "timed out after ${E2E_TIMEOUT}s waiting for $what"
        sleep "$E2E_POLL"
    done
}

# Every screen a script waits for has a whole frame (tests/support/frame_check.py
# says what that is). A screen still being drawn may not have it yet, so a
# broken frame must stay broken for a while before it fails.
check_frame() {
    local fault deadline=$((SECONDS + 2))
    while fault=$(e2e_tmux capture-pane -p -N -t e2e 2>/dev/null | python3 "$E2E_DIR/../support/frame_check.py"); [ -n "$fault" ]; do
        [ "$SECONDS" -ge "$deadline" ] && fail "$fault"
        sleep "$E2E_POLL"
    done
}

wait_for() { wait_until "\"$1\" on the screen" screen_has "$1"; }
screen_lacks() { ! screen_has "$1"; }
wait_gone() { wait_until "\"$1\" to leave the screen" screen_lacks "$1"; }
wait_for_row() { wait_until "\"$2\" on row $1" row_has "$1" "$2"; }
wait_for_text_at() { wait_until "\"$3\" at row $1, column $2" text_at "$1" "$2" "$3"; }

program_ended() { [ -s "$E2E_CTL/exit" ]; }
# wait_exit: waits for the program to end and prints its exit code.
wait_exit() {
    wait_until "the program to end" program_ended
    wait_until "the stand-in prompt" screen_has "$E2E_PROMPT"
    cat "$E2E_CTL/exit"
}

program_pid() {
    wait_until "the program's process id" test -s "$E2E_CTL/pid"
    cat "$E2E_CTL/pid"
}

# ---- checks ----------------------------------------------------------------

expect_row() {
    row_has "$1" "$2" || fail "row $1 should contain \"$2\""
}
expect_text_at() {
    text_at "$1" "$2" "$3" || fail "row $1, column $2 should read \"$3\", reads \"$(screen_at "$1" "$2" "${#3}")\""
}
expect_absent() {
    screen_has "$1" && fail "\"$1\" should not be on the screen"
    return 0
}
expect_equal() {  # what actual expected
    [ "$2" = "$3" ] || fail "$1: expected \"$3\", got \"$2\""
}
# expect_exit CODE [CAUSE]: the program ends with this exit code.
expect_exit() {
    local code
    code=$(wait_exit)
    expect_equal "exit code${2:+ after $2}" "$code" "$1"
}
# expect_settings_as_before FILE WHEN: FILE holds the terminal settings
# (stty -g) the program started with.
expect_settings_as_before() {
    cmp -s "$E2E_CTL/stty.before" "$1" ||
        fail "$2 the terminal settings differ: $(cat "$1"), before: $(cat "$E2E_CTL/stty.before")"
}
# expect_screen_modes_off WHEN: the normal screen, no mouse reports, the cursor shown.
expect_screen_modes_off() {
    expect_equal "$1: alternate screen, mouse reporting, cursor shown" \
        "$(pane_format '#{alternate_on} #{mouse_any_flag} #{mouse_sgr_flag} #{cursor_flag}')" "0 0 0 1"
}
# The top-left and bottom-right corners of the program's frame.
expect_frame_corners() {
    expect_text_at 0 0 "█■■■"
    expect_text_at 24 76 "■■■█"
}
# expect_file_bytes FILE PRINTF-TEXT: the file holds exactly these bytes.
expect_file_bytes() {
    local file=$1 want
    want=$(printf "$2" | od -An -c)
    [ -f "$file" ] || fail "$file does not exist"
    [ "$(od -An -c <"$file")" = "$want" ] || fail "$file holds$(od -An -c <"$file"), expected$want"
}

# ---- common paths ----------------------------------------------------------

# From the main menu: Escape, y, and the program ends with exit code 0.
quit_from_main_menu() {
    keys Escape
    wait_for "Do you really want to quit ?"
    keys y
    expect_exit 0
}

# The colours of the first cell of main-menu item k.
main_menu_item_sgr() { sgr_at "$(main_menu_item_row "$1")" "$(main_menu_item_col "$1")"; }
# Item k shows the highlight: colours unlike item j's, a plain item.
main_menu_highlight_on() {
    local k=$1 plain=$2
    [ "$(main_menu_item_sgr "$k")" != "$(main_menu_item_sgr "$plain")" ]
}
