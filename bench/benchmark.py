#!/usr/bin/env python3
"""Measures Solvarium in an 80x25 pseudo-terminal.

Usage: python3 bench/benchmark.py build/solvarium

Prints the time to the first complete main-menu screen, the bytes written
for one Down arrow at the main menu, the CPU used while idle at the main
menu for 10 seconds, and the peak resident memory; then quits with Escape
and y and checks the exit code. Then times `solvarium solve` side by side
with GNU units and qalc answering the same sum (those installed), as the
median of many runs, and prints the ratios. Standard library only.
"""

import fcntl
import os
import re
import select
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

ROWS, COLS = 25, 80
IDLE_SECONDS = 10.0
QUIET_SCREEN = 0.2   # no output for this long: the screen is drawn
QUIET_KEY = 0.3      # no output for this long: a key's answer is complete
TIMEOUT = 10.0

START_NOTICE = "'FON' files not found - default to text mode - press enter."
QUIT_QUESTION = "Do you really want to quit ?"
MAIN_MENU = [(14, 4, "Program Information"), (14, 28, "Exit Program"),
             (7, 28, " SOLVa ∙MAIN MENU∙ RIUm "), (18, 46, " Current Directory "),
             (19, 22, "SDR: 3"), (23, 2, "MESSAGES >>")]


class Screen:
    """Just enough of a terminal to read text back: cursor moves, erases,
    UTF-8 text. Colours and modes are skipped."""

    CSI = re.compile(rb"\x1b\[([0-9;?<>=]*)([ -/]*)([@-~])")

    def __init__(self):
        self.cells = [[" "] * COLS for _ in range(ROWS)]
        self.row = self.col = 0
        self.pending = b""

    def text(self, row, col, length):
        return "".join(self.cells[row][col:col + length])

    def shows(self, places):
        return all(self.text(r, c, len(t)) == t for r, c, t in places)

    def contains(self, text):
        return any(text in "".join(line) for line in self.cells)

    def feed(self, data):
        data = self.pending + data
        self.pending = b""
        i = 0
        while i < len(data):
            b = data[i]
            if b == 0x1b:
                end = self._escape(data, i)
                if end is None:
                    self.pending = data[i:]
                    return
                i = end
            elif b == 0x0d:
                self.col, i = 0, i + 1
            elif b == 0x0a:
                self.row, i = min(self.row + 1, ROWS - 1), i + 1
            elif b == 0x08:
                self.col, i = max(self.col - 1, 0), i + 1
            elif b < 0x20:
                i += 1
            else:
                size = 1 if b < 0x80 else 2 if b < 0xe0 else 3 if b < 0xf0 else 4
                if i + size > len(data):
                    self.pending = data[i:]
                    return
                self._put(data[i:i + size].decode("utf-8", "replace"))
                i += size

    def _put(self, char):
        if self.col >= COLS:
            self.col = COLS - 1
        self.cells[self.row][self.col] = char
        self.col += 1

    def _escape(self, data, i):
        if i + 1 >= len(data):
            return None
        if data[i + 1] == ord("["):
            m = self.CSI.match(data, i)
            if not m:
                return None if len(data) - i < 64 else i + 2
            self._csi(m.group(1).decode(), m.group(3).decode())
            return m.end()
        if data[i + 1] == ord("]"):  # OSC, ends with BEL or ST
            for end in (data.find(b"\x07", i), data.find(b"\x1b\\", i)):
                if end != -1:
                    return end + (1 if data[end] == 7 else 2)
            return None
        if data[i + 1] in b"()":
            return i + 3 if i + 2 < len(data) else None
        return i + 2

    def _csi(self, params, final):
        if params.startswith("?"):
            return
        args = [int(p) if p.isdigit() else 0 for p in params.split(";")] if params else []
        first = args[0] if args else 0
        n = max(first, 1)
        if final in "Hf":
            self.row = min(max((args[0] if args else 1), 1), ROWS) - 1
            self.col = min(max((args[1] if len(args) > 1 else 1), 1), COLS) - 1
        elif final == "A":
            self.row = max(self.row - n, 0)
        elif final == "B":
            self.row = min(self.row + n, ROWS - 1)
        elif final == "C":
            self.col = min(self.col + n, COLS - 1)
        elif final == "D":
            self.col = max(self.col - n, 0)
        elif final == "G":
            self.col = min(n, COLS) - 1
        elif final == "d":
            self.row = min(n, ROWS) - 1
        elif final == "X":
            for c in range(self.col, min(self.col + n, COLS)):
                self.cells[self.row][c] = " "
        elif final == "K":
            span = {0: range(self.col, COLS), 1: range(0, self.col + 1), 2: range(COLS)}.get(first, ())
            for c in span:
                self.cells[self.row][c] = " "
        elif final == "J":
            rows = {0: range(self.row + 1, ROWS), 1: range(0, self.row), 2: range(ROWS)}.get(first, ())
            if first == 0:
                self._csi("0", "K")
            elif first == 1:
                self._csi("1", "K")
            for r in rows:
                self.cells[r] = [" "] * COLS


class Program:
    def __init__(self, binary, workdir):
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
        env = {k: v for k, v in os.environ.items() if k not in ("COLUMNS", "LINES", "ESCDELAY", "TMUX")}
        # No fonts in reach (the system's Hershey fonts are hidden), so start-up
        # takes the text path and the figures stay comparable from run to run.
        env.update(TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8", HOME=workdir, XDG_DATA_DIRS=workdir)
        self.started = time.monotonic()
        self.proc = subprocess.Popen(
            [binary], cwd=workdir, env=env, stdin=slave, stdout=slave, stderr=slave,
            start_new_session=True, preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
        os.close(slave)
        self.screen = Screen()
        self.total_bytes = 0
        self.recent = b""  # output since the last take_recent()
        self.last_output = self.started

    def send(self, data):
        os.write(self.master, data)

    def read_for(self, seconds):
        """Reads whatever arrives for that long; returns the byte count."""
        count = 0
        deadline = time.monotonic() + seconds
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return count
            count += self._read_once(left)

    def _read_once(self, timeout):
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return 0
        try:
            data = os.read(self.master, 65536)
        except OSError:  # the program ended and closed the terminal
            data = b""
        if not data:
            if self.proc.poll() is None:
                time.sleep(0.01)  # closed terminal, process not yet reaped
            return 0
        self.last_output = time.monotonic()
        self.total_bytes += len(data)
        self.recent += data
        self.screen.feed(data)
        return len(data)

    def read_until_quiet(self, quiet, condition=lambda: True, what="output"):
        """Reads until the condition holds and no byte came for `quiet`
        seconds; returns the bytes read."""
        count = 0
        deadline = time.monotonic() + TIMEOUT
        while True:
            now = time.monotonic()
            if now > deadline:
                raise TimeoutError(f"timed out waiting for {what}")
            if self.proc.poll() is not None and not condition():
                raise RuntimeError(f"the program ended (code {self.proc.returncode}) before {what}")
            got = self._read_once(quiet)
            count += got
            if got == 0 and condition() and time.monotonic() - self.last_output >= quiet:
                return count

    def take_recent(self):
        data, self.recent = self.recent, b""
        return data

    def cpu_seconds(self):
        """CPU time of all threads: the scheduler's nanoseconds where the
        kernel keeps them, else utime + stime in clock ticks."""
        pid = self.proc.pid
        try:
            total = 0
            for task in os.listdir(f"/proc/{pid}/task"):
                with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                    total += int(f.read().split()[0])
            return total / 1e9, "scheduler"
        except (OSError, ValueError, IndexError):
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK"), "utime+stime"

    def status(self, key):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
        return 0


def main():
    if len(sys.argv) != 2 or not os.access(sys.argv[1], os.X_OK):
        sys.exit("usage: python3 bench/benchmark.py <path of built solvarium>")
    binary = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="sv-bench.") as workdir:
        prog = Program(binary, workdir)
        try:
            run(prog)
        finally:
            if prog.proc.poll() is None:
                prog.proc.kill()
                prog.proc.wait()
    with tempfile.TemporaryDirectory(prefix="sv-bench.") as workdir:
        time_commands(binary, workdir)


# One answer, 2 kg at 9.8 m/s² in newtons, from each program.
COMMAND_RUNS = 50
COMMANDS = [
    ("solvarium solve", ["solve", "physics1.newton", "--for", "force", "mass=2", "acceleration=9.8"], "19.600 Newtons"),
    ("GNU units", ["units", "-t", "2 kg * 9.8 m/s^2", "N"], "19.6"),
    ("qalc", ["qalc", "-t", "2 kg * 9.8 m/s^2 to N"], "19.6"),
]


def median_seconds(argv, workdir, expected):
    """The median wall time of a run, from its start to its end."""
    times = []
    for _ in range(COMMAND_RUNS):
        started = time.perf_counter()
        done = subprocess.run(argv, cwd=workdir, stdin=subprocess.DEVNULL, capture_output=True, text=True)
        times.append(time.perf_counter() - started)
        if done.returncode != 0 or expected not in done.stdout:
            raise RuntimeError(f"{' '.join(argv)} answered {done.returncode}: {done.stdout!r} {done.stderr!r}")
    return statistics.median(times)


def time_commands(binary, workdir):
    measured = {}
    for name, argv, expected in COMMANDS:
        if name.startswith("solvarium"):
            argv = [binary] + argv
        elif shutil.which(argv[0]) is None:
            print(f"{name}: not installed, not timed")
            continue
        measured[name] = median_seconds(argv, workdir, expected)
        print(f"{name}: {measured[name] * 1000:.2f} ms (median of {COMMAND_RUNS} runs)")
    if os.listdir(workdir):
        raise RuntimeError(f"the commands left files in the working directory: {os.listdir(workdir)}")
    ours = measured["solvarium solve"]
    for name in ("GNU units", "qalc"):
        if name in measured:
            print(f"solvarium solve / {name}: {ours / measured[name]:.3f}")


def run(prog):
    # Start-up stops at the notice that no font files were found; the time a
    # person takes to answer it is not the program's.
    prog.read_until_quiet(QUIET_SCREEN, lambda: prog.screen.contains(START_NOTICE), "the start-up notice")
    to_notice = prog.last_output - prog.started
    answered = time.monotonic()
    prog.send(b"\r")
    prog.read_until_quiet(QUIET_SCREEN, lambda: prog.screen.shows(MAIN_MENU), "the main menu")
    to_menu = prog.last_output - answered

    # One Down arrow; repeated if the clock's minute turned meanwhile, since
    # the status panel then redraws the time as well.
    for _ in range(3):
        minute = time.localtime().tm_min
        prog.read_until_quiet(QUIET_KEY)  # nothing else pending
        prog.take_recent()
        prog.send(b"\x1b[B")
        down_bytes = prog.read_until_quiet(QUIET_KEY, lambda: True, "the answer to Down")
        down_output = prog.take_recent()
        prog.send(b"\x1b[A")
        prog.read_until_quiet(QUIET_KEY)
        if time.localtime().tm_min == minute:
            break

    # The move rewrites the two items involved, nothing else of the menu.
    for item in ("Physics - Level 1", "Conversion Utility"):
        if item.encode() not in down_output:
            raise RuntimeError(f"the Down arrow did not rewrite \"{item}\": {down_output!r}")

    cpu_before, source = prog.cpu_seconds()
    switches_before = prog.status("voluntary_ctxt_switches") + prog.status("nonvoluntary_ctxt_switches")
    idle_bytes = prog.read_for(IDLE_SECONDS)
    cpu_after, _ = prog.cpu_seconds()
    switches = prog.status("voluntary_ctxt_switches") + prog.status("nonvoluntary_ctxt_switches") - switches_before
    idle_cpu = cpu_after - cpu_before
    peak_kb = prog.status("VmHWM")

    prog.send(b"\x1b")
    prog.read_until_quiet(QUIET_KEY, lambda: prog.screen.contains(QUIT_QUESTION), "the quit question")
    prog.send(b"y")
    try:
        code = prog.proc.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise TimeoutError("the program did not end after Escape, y")
    prog.read_for(0.05)

    print(f"Time to the first complete main-menu screen: {(to_notice + to_menu) * 1000:.1f} ms"
          f" (start-up notice {to_notice * 1000:.1f} ms, main menu after Enter {to_menu * 1000:.1f} ms)")
    print(f"Bytes written for one Down arrow at the main menu: {down_bytes}")
    print(f"CPU used while idle for {IDLE_SECONDS:.0f} s at the main menu: "
          f"{idle_cpu / IDLE_SECONDS * 100:.4f}% of one core ({idle_cpu * 1000:.2f} ms by {source};"
          f" {switches} wake-ups, {idle_bytes} bytes written)")
    print(f"Peak resident memory: {peak_kb / 1024:.1f} MiB (VmHWM {peak_kb} kB)")
    print(f"Exit code after Escape, y: {code}")
    if code != 0:
        sys.exit(1)


if __name__ == "__main__":
    try:
        main()
    except (TimeoutError, RuntimeError) as error:
        sys.exit(f"benchmark: {error}")
