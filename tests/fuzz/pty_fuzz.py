#!/usr/bin/env python3
"""A random campaign against the real program in an 80x25 pseudo-terminal.

Each session starts the program (best the sanitizer build) in a scratch
directory with stand-in companions, print spooler and shell, feeds it random
keys, mouse reports, pastes (some never ended), raw bytes, resizes below and
above 80x25 and Ctrl+Z, and ends it one way or another: the quit question,
Ctrl+C, SIGTERM or SIGHUP, now and then SIGTERM or SIGHUP while a companion
that stays until it is ended has the terminal. A terminal model follows everything the program
writes. A session fails when the program crashes or reports a sanitizer
error, when it draws a cell outside 80x25, when an ending (or a stop) leaves
the terminal other than it was or a companion running, or when it stops
answering: a resize always brings a repaint, and an idle program uses no
processor time. Long values (twelve characters, exponents near the ends of a
double) are typed into whatever asks, each session at a digits setting of
its own, and every screen the checks look at must have its frame whole.

    tests/fuzz/pty_fuzz.py build-sanitize/solvarium                   # short campaign
    tests/fuzz/pty_fuzz.py build-sanitize/solvarium --events 1000000  # long campaign
    tests/fuzz/pty_fuzz.py build-sanitize/solvarium --seed 1234 --sessions 1 --session-events 800  # replay one session

Every session prints its seed when it fails; --seed replays it (the events
are the same, the timing of a real terminal may differ).
"""

import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import termios
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import Program, Scratch  # noqa: E402
from terminal_model import TerminalModel  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from frame_check import frame_fault  # noqa: E402

CSI, SS3 = "\x1b[", "\x1bO"

KEYS = (
    [c for c in "0123456789.-+eE"] * 3 + list("xXsSnNyYqQtTcCrR") + list("abcdfghijklmopuvwz ") +
    ["\r"] * 8 + ["\x1b"] * 6 + ["\n", "\t", "\x7f", "\x08", "\x02", "\x05", "\x12", "\x00", "\x1c", "\x01"] +
    [CSI + k for k in "ABCD"] * 6 + [SS3 + k for k in "ABCD"] +
    [CSI + k for k in ("H", "F", "1~", "2~", "3~", "4~", "5~", "6~")] +
    [SS3 + k for k in "PQRS"] * 2 + [CSI + "%d~" % n for n in (11, 15, 17, 18, 19, 20, 21, 23, 24)] +
    [CSI + "1;%d%s" % (m, k) for m in (2, 3, 5) for k in "ABCDP"] +
    ["\x1b" + c for c in "ecsxEzq0"] + ["\x1b[[A", "\x1b[[E", "\x1b[2$"] +
    ["é", "²", "π", "°", "€", "\u00a0", "ü"]
)

# Values as long as a field takes, typed with their Enter: the widest echoes.
LONG_VALUES = ["123456789012", "-1.23456e-300", "-9.87654e+299", "0.0000000001", "-12345678901", "1e308", "-1e-308",
               "4.9e-324", "-0.000000001"]

PASTE_TEXT = "0123456789.e-+ abcxyzSNX\r\t\x1b\x7fé²π"
# Pasted, these still raise their signals: now and then, not in every paste.
PASTED_SIGNAL_KEYS = "\x03\x1a"

SIZES = [(25, 80)] * 6 + [(24, 80), (25, 79), (20, 60), (2, 10), (30, 100), (43, 132), (26, 81), (25, 81)]


# What a process waiting in the kernel waits in (x86-64 numbering).
SYSCALLS = {"0": "read", "1": "write", "7": "poll", "23": "select", "61": "wait4", "270": "pselect6", "271": "ppoll"}


class Failure(Exception):
    pass


def mouse_event(rng, rows, cols):
    row, col = rng.randint(0, rows + 2), rng.randint(0, cols + 2)
    if rng.random() < 0.1:  # the old X10 form
        return CSI + "M" + chr(32 + rng.choice([0, 1, 2, 3, 32, 64])) + chr(33 + min(col, 200)) + chr(33 + min(row, 200))
    button = rng.choice([0, 0, 0, 1, 1, 2, 32, 33, 34, 35, 64, 65])
    press = "%s<%d;%d;%dM" % (CSI, button, col + 1, row + 1)
    if button >= 32:
        return press
    release = "%s<%d;%d;%dm" % (CSI, button, col + 1, row + 1)
    return press + release if rng.random() < 0.7 else rng.choice([press, release])


def paste_event(rng):
    text = "".join(rng.choice(PASTE_TEXT) for _ in range(rng.randint(0, 40)))
    if text and rng.random() < 0.03:
        at = rng.randrange(len(text))
        text = text[:at] + rng.choice(PASTED_SIGNAL_KEYS) + text[at:]
    return "\x1b[200~" + text + ("\x1b[201~" if rng.random() < 0.8 else "")


def raw_event(rng):
    data = bytes(rng.randrange(256) for _ in range(rng.randint(1, 16)))
    return data.replace(b"\x03", b"").replace(b"\x1a", b"")


class Session:
    def __init__(self, args, scratch, seed, events, stats):
        self.args, self.scratch, self.seed, self.events, self.stats = args, scratch, seed, events, stats
        self.rng = random.Random(seed)
        self.model = TerminalModel()
        self.initial_modes = self.model.modes()
        self.size = (25, 80)
        self.log = []  # the last events, for the failure report
        self.timeline = []
        self.started = time.time()
        self.prog = None
        self.markers_seen = 0

    # ---- reporting ------------------------------------------------------------

    def fail(self, what):
        text = "%s\n  seed %d; replay: %s %s --seed %d --sessions 1 --session-events %d\n  last events: %s" % (
            what, self.seed, sys.argv[0], self.args.binary, self.seed, self.events,
            " ".join(repr(e) for e in self.log[-12:]))
        if self.args.verbose:
            text += "\n  last output: %r" % bytes(self.prog.output[-1500:])
        if what.startswith("hang"):
            text += "\n" + self.where_it_stands()
        if self.args.dump:
            os.makedirs(self.args.dump, exist_ok=True)
            with open(os.path.join(self.args.dump, "output"), "wb") as f:
                f.write(bytes(self.prog.output))
            with open(os.path.join(self.args.dump, "events"), "w") as f:
                f.writelines("%.4f %d %r\n" % event for event in self.timeline)
            text += "\n  the whole output and the events with their times: %s" % self.args.dump
        raise Failure(text)

    def terminal_processes(self):
        """pid, state, name and what it waits in, for every process of the program's session."""
        found = []
        for name in os.listdir("/proc"):
            if not name.isdigit():
                continue
            try:
                with open("/proc/%s/stat" % name) as f:
                    head, tail = f.read().rsplit(")", 1)
                fields = tail.split()
                if int(fields[3]) != self.prog.controller:  # the session's leader
                    continue
                with open("/proc/%s/wchan" % name) as f:
                    wchan = f.read()
                with open("/proc/%s/syscall" % name) as f:
                    call = SYSCALLS.get(f.read().split(" ", 1)[0], "system call")
                with open("/proc/%s/status" % name) as f:
                    masks = dict(line.split(":\t", 1) for line in f if line[:6] in ("SigPnd", "ShdPnd", "SigBlk"))
                call += " (%s)" % ", ".join("%s %s" % (k, v.strip().lstrip("0") or "0") for k, v in masks.items())
                found.append("%s %s %s (%s) in %s, %s" % (name, fields[0], head.split("(", 1)[1], fields[1],
                                                          wchan, call))
            except (OSError, IndexError, ValueError):
                continue
        return found

    def where_it_stands(self):
        """For a hang: the program's state and, where gdb is at hand, its stack."""
        pid = self.prog.known_pid()
        try:
            with open("/proc/%d/stat" % pid) as f:
                state = f.read().rsplit(")", 1)[1].split()[0]
        except (OSError, TypeError):
            return "  the program is gone"
        before = len(self.prog.output)
        try:
            os.write(self.prog.master, b"\x11")  # ^Q: was the output held by a ^S?
        except OSError:
            pass
        self.prog.read_available(1.0)
        held = "; a ^Q released %d bytes of output" % (len(self.prog.output) - before) if len(self.prog.output) > before else ""
        settings = self.prog.termios()
        if settings:
            text_flags = [name for name, flag, which in (("ICANON", termios.ICANON, 3), ("ISIG", termios.ISIG, 3),
                                                         ("ECHO", termios.ECHO, 3), ("IXON", termios.IXON, 0))
                          if settings[which] & flag]
            held += "; the terminal has %s" % (" ".join(text_flags) or "none of ICANON ISIG ECHO IXON")
        held += "; the last markers: %s" % self.model.markers[-4:]
        text = "  process %d is in state %s%s; its terminal's processes:" % (pid, state, held)
        for line in self.terminal_processes():
            text += "\n    " + line
        if shutil.which("gdb") and state != "T":
            try:
                stack = subprocess.run(["gdb", "-p", str(pid), "-batch", "-ex", "thread apply all bt"],
                                       capture_output=True, text=True, timeout=60).stdout
            except subprocess.TimeoutExpired:
                stack = "#  (gdb did not answer)"
            text += "\n" + "\n".join("    " + line for line in stack.splitlines() if line.startswith("#"))
        return text

    def note(self, event):
        if self.args.dump:  # when, and how much output had come by then
            self.timeline.append((time.time() - self.started, len(self.prog.output), event))
        self.log.append(event)
        del self.log[:-40]

    # ---- driving ----------------------------------------------------------------

    def send(self, data):
        if isinstance(data, str):
            data = data.encode("utf-8")
        try:
            return self.prog.send(data, time.time() + self.args.timeout)
        except TimeoutError:
            self.fail("hang: the program stopped reading its input for %ss" % self.args.timeout)

    def new_markers(self):
        found = list(zip(self.model.markers, self.model.marker_modes))[self.markers_seen:]
        self.markers_seen = len(self.model.markers)
        return found

    def still_stopped(self):
        pid = self.prog.known_pid()
        try:
            with open("/proc/%d/stat" % pid) as f:
                return f.read().rsplit(")", 1)[1].split()[0] == "T"
        except (OSError, TypeError):
            return False

    def settings_while_stopped(self):
        """The terminal settings, when the program is stopped before and after reading them."""
        if not self.still_stopped():
            return None
        settings = self.prog.termios()
        return settings if self.still_stopped() else None

    def wait_resumed(self):
        """Nothing more is typed until the program runs again or has stopped
        once more (two Ctrl+Z in a row, one of them pasted): what is typed
        while it is stopped waits at the cooked line until it comes back."""
        give_up = time.time() + self.args.timeout
        markers = len(self.model.markers)
        while self.still_stopped() and len(self.model.markers) == markers:
            if time.time() >= give_up:
                self.fail("hang: still stopped %ss after the job controller was told to go on" % self.args.timeout)
            self.prog.read_available(0.005)

    def check_terminal_given_back(self, when, modes=None, settings=None):
        problems = self.model.differences(self.initial_modes, modes)
        now = settings
        if now is not None and now != self.prog.initial_termios:
            problems.append("terminal settings differ: %s, were %s" % (now[:4], self.prog.initial_termios[:4]))
        if problems:
            self.fail("%s the terminal is not as it was: %s" % (when, "; ".join(problems)))

    def handle_markers(self):
        """Answers the latest stop; True when the program has ended."""
        ended = False
        while True:
            found = self.new_markers()
            if not found:
                return ended or self.prog.closed
            stops = [i for i, (marker, _) in enumerate(found) if marker.startswith("stopped")]
            if stops and any(marker.startswith("exit=") for marker, _ in found[stops[-1]:]):
                stops.append(len(found))  # it went on and ended: no stop is left to answer
            for i, (marker, modes) in enumerate(found):
                if marker.startswith("exit="):
                    ended = True
                if not marker.startswith("stopped"):
                    continue
                self.stats["stops"] += 1
                if i != stops[-1]:
                    # It has gone on since (and stopped again, or ended): the
                    # modes it left then are judged, the settings are not.
                    self.check_terminal_given_back("while stopped (%s)" % marker, modes)
                    continue
                # The settings are judged only while it is still stopped.
                self.check_terminal_given_back("while stopped (%s)" % marker, modes, self.settings_while_stopped())
                self.prog.resume()  # as `fg` at a shell's prompt
                self.wait_resumed()

    def settle(self):
        """Reads until the program has been quiet for a moment (or a while has passed)."""
        give_up = time.time() + 2.0
        while self.prog.read_available(0.15) and time.time() < give_up:
            pass

    def check_frame(self):
        """The program's own screen, settled, has its frame whole."""
        if self.size[0] < 25 or self.size[1] < 80 or not self.model.judged() or self.handle_markers():
            return
        fault = frame_fault(self.model.screen_rows())
        if fault:
            self.settle()  # one more look: a screen still being drawn is not yet a fault
            fault = frame_fault(self.model.screen_rows()) if self.model.judged() else None
        if fault:
            self.fail(fault)
        self.stats["frame checks"] += 1

    def place_of(self, text):
        """Where the screen shows text as a whole item (not inside a longer
        one: "Utility" is not "Conversion Utility"), or None."""
        item = re.compile(r"(?<![\w])(?<!\w )" + re.escape(text) + r"(?!\w)(?! \w)")
        for r, line in enumerate(self.model.screen_rows()):
            found = item.search(line)
            if found:
                return r, found.start()
        return None

    def click_text(self, text, timeout=3.0):
        """A click on the item text, once the screen shows it. False when it does not come."""
        if not self.prog.wait_for(lambda _out: self.place_of(text) is not None, timeout):
            return False
        r, col = self.place_of(text)
        self.send("%s<0;%d;%dM%s<0;%d;%dm" % (CSI, col + 1, r + 1, CSI, col + 1, r + 1))
        return True

    def choose_digits(self):
        """Utility, Set Digits Right of Decimal, and a setting drawn for the session."""
        self.send("\r")  # past the start-up notice or the title, if any
        if not (self.click_text("Utility") and self.click_text("Set Digits Right of Decimal") and
                self.click_text("SELECT")):
            self.stats["digits not set"] += 1
            return
        moves = self.rng.randint(0, 6)
        self.note("digits: %d moves" % moves)
        self.send("".join(self.rng.choice([CSI + "B", CSI + "C"]) for _ in range(moves)) +
                  self.rng.choice(["\r"] * 6 + ["\x1b"]))
        self.stats["digits set"] += 1
        self.settle()

    def probe(self):
        """A resize always brings a repaint from a program that is alive (and
        not stopped: a stop is answered first). A companion that stays until
        it is ended has the terminal and the screen: nothing to ask then."""
        if self.handle_markers() or self.lingering_companion():
            return
        rows, cols = self.size
        other = (rows, cols + 1) if cols < 140 else (rows, cols - 1)
        before = len(self.prog.output)
        self.resize(*other)
        if not self.prog.wait_for(lambda out: len(out) > before, self.args.timeout):
            self.fail("hang: no repaint %ss after a resize" % self.args.timeout)
        self.stats["probes"] += 1
        if self.stats["probes"] % 4 == 0:
            self.settle()
            self.check_frame()

    def idle_check(self):
        """Once its input is handled, the program waits without using the processor."""
        pid = self.prog.known_pid()
        if not pid:
            return
        give_up = time.time() + self.args.timeout
        while True:
            while self.prog.read_available(0.3) and time.time() < give_up:
                pass
            if self.handle_markers():
                return
            self.check_frame()
            start_cpu, start, before = self.prog.cpu_seconds(pid), time.time(), len(self.prog.output)
            self.prog.read_available(0.5)
            end_cpu, spent = self.prog.cpu_seconds(pid), time.time() - start
            if start_cpu is None or end_cpu is None or self.handle_markers():
                return
            # Output meanwhile (the repaint after a stop answered just
            # before) is work, not idling: measured again once it is quiet.
            if len(self.prog.output) == before or time.time() >= give_up:
                break
        if end_cpu - start_cpu > 0.6 * spent:
            self.fail("hang: %.2fs of processor time in %.2fs with nothing to do" % (end_cpu - start_cpu, spent))
        self.stats["idle checks"] += 1

    def resize(self, rows, cols):
        self.size = (rows, cols)
        self.model.resize(rows, cols)
        self.prog.resize(rows, cols)

    def one_event(self):
        rng = self.rng
        kind = rng.choices(
            ["key", "mouse", "paste", "raw", "resize", "ctrl-z", "pause", "ctrl-c", "signal", "long value"],
            [70, 14, 3, 3, 2, 0.4, 4, 0.05, 0.03, 3])[0]
        self.stats[kind] += 1
        if kind == "key":
            key = rng.choice(KEYS)
            self.note(key)
            self.send(key)
        elif kind == "mouse":
            event = mouse_event(rng, *self.size)
            self.note(event)
            self.send(event)
        elif kind == "paste":
            event = paste_event(rng)
            self.note(event)
            self.send(event)
        elif kind == "raw":
            event = raw_event(rng)
            self.note(event)
            self.send(event)
        elif kind == "resize":
            size = rng.choice(SIZES)
            self.note("resize %dx%d" % (size[1], size[0]))
            self.resize(*size)
        elif kind == "ctrl-z":
            self.note("Ctrl+Z")
            self.send("\x1a")
            # No stop comes while a companion runs (it ignores the key) or when
            # the key joins a stop already on its way: not a fault, only checked
            # to be alive.
            if not self.prog.wait_for(lambda out: b"\x1b]7770;stopped" in out[self.stop_from:], 3.0):
                self.stats["ctrl-z without a stop"] += 1
                self.probe()
            self.stop_from = len(self.prog.output)
        elif kind == "long value":
            value = rng.choice(LONG_VALUES) + "\r"
            self.note(value)
            self.send(value)
        elif kind == "pause":
            self.note("pause")
            self.prog.read_available(rng.choice([0.03, 0.06, 0.1]))
        elif kind == "ctrl-c":
            self.note("Ctrl+C")
            self.send("\x03")
        elif kind == "signal":
            sig = rng.choice([signal.SIGTERM, signal.SIGHUP])
            if self.model.judged():  # the program holds its screen
                self.note("kill -%d" % sig)
                self.prog.signal(sig)
        self.prog.read_available()

    def end(self):
        """Ends the session one of the ways a user ends the program."""
        how = self.rng.choice(["quit", "quit", "quit", "ctrl-c", "sigterm", "sighup"])
        self.note("end by " + how)
        self.stats["end by " + how] += 1
        if how == "quit":
            for _ in range(15):
                if self.handle_markers():
                    return
                asked = len(self.prog.output)
                self.send("\x1b")
                if self.prog.wait_for(lambda out: b"Do you really want to quit ?" in out[asked:], 0.3):
                    self.send("y")
                    break
            else:
                self.send("\x03")
        elif how == "ctrl-c":
            self.send("\x03")
        elif how == "sigterm":
            self.prog.signal(signal.SIGTERM)
        else:
            self.prog.signal(signal.SIGHUP)

    def judge_ending(self):
        code = self.prog.finish(self.args.timeout)
        if code is None:
            self.fail("hang: the program did not end %ss after being told to" % self.args.timeout)
        self.stats["exit %d" % code] += 1
        reports = self.scratch.sanitizer_reports()
        if reports:
            self.fail("the program reported errors (exit %d):\n%s" % (code, "\n".join(reports)))
        screen = bytes(self.prog.output[-4000:])
        fatal_with_message = code == 1 and (b"No mem avail." in screen or b"WINKIT - Error #" in screen)
        if code not in (0, 128 + signal.SIGINT, 128 + signal.SIGTERM, 128 + signal.SIGHUP) and not fatal_with_message:
            self.fail("the program ended with exit code %d (%s)" % (code, "a crash" if code > 128 else "a failure"))
        if self.model.outside:
            self.fail("drawn outside 80x25: %s" % self.model.outside[:10])
        if code in (128 + signal.SIGTERM, 128 + signal.SIGHUP) and self.model.child_left_last():
            # Ended while a companion had just left the terminal: the modes
            # it left are its own, the settings are still ours to give back.
            self.stats["ended between a child and its hand-back"] += 1
            self.check_terminal_given_back("after exit code %d" % code, self.initial_modes, self.prog.final_termios)
            return
        self.check_terminal_given_back("after exit code %d" % code, settings=self.prog.final_termios)

    # ---- endings while a companion runs ----------------------------------------

    def choose_lingering_companions(self):
        """Some sessions get companions that stay until they are ended; their
        own random stream leaves every other session's events as they were."""
        self.linger_rng = random.Random(self.seed ^ 0x11A6E4)
        pid_file = self.scratch.companion_pid_file()
        if os.path.exists(pid_file):
            os.remove(pid_file)
        self.lingering = self.linger_rng.random() < self.args.lingering
        if self.lingering:
            self.scratch.place_lingering_companions(self.linger_rng)

    def lingering_companion(self):
        """The process id of the lingering companion that has the terminal now, if one does."""
        if not self.lingering or not self.model.in_child():
            return None
        try:
            with open(self.scratch.companion_pid_file()) as f:
                return int(f.read().strip())
        except (OSError, ValueError):
            return None

    def start_a_companion(self):
        """Walks the menus at random from the main menu until a companion has
        the terminal; False when none came in a few tries."""
        question = b"Do you really want to quit ?"
        moves = [CSI + k for k in "ABCD"]
        for _ in range(20):
            if self.handle_markers() or self.lingering_companion():
                break
            for _ in range(6):  # back to the main menu, its first item
                asked = len(self.prog.output)
                self.send("\x1b")
                if self.prog.wait_for(lambda out: question in out[asked:], 0.3):
                    self.send("n")
                    break
            walk = "".join(self.linger_rng.choice(moves) for _ in range(self.linger_rng.randint(0, 17)))
            self.note("walk %r" % walk)
            self.send(walk + "\r")
            self.prog.wait_for(lambda out: self.lingering_companion() is not None, 0.5)
        return self.lingering_companion() is not None

    def end_while_companion_runs(self, companion):
        """SIGTERM or SIGHUP to the program alone while the companion runs:
        the companion must end with it (killed when it ignores the signal),
        the terminal must come back whole, and the signal must be the status."""
        # In turn through the campaign, so that even a short one sends both.
        endings = self.stats["end by sigterm while a companion runs"] + self.stats["end by sighup while a companion runs"]
        sig = [signal.SIGTERM, signal.SIGHUP][endings % 2]
        how = "end by %s while a companion runs" % ("sigterm" if sig == signal.SIGTERM else "sighup")
        self.note(how)
        self.stats[how] += 1
        self.prog.signal(sig)
        give_up = time.time() + self.args.timeout
        while not self.handle_markers() and time.time() < give_up:
            self.prog.read_available(0.05)
        if process_alive(companion):
            try:
                os.kill(companion, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.fail("the companion (process %d) is left running after signal %d" % (companion, sig))
        self.judge_ending()
        if self.prog.exit_code != 128 + sig:
            self.fail("ended with exit code %s after signal %d while a companion ran" % (self.prog.exit_code, sig))

    def run(self):
        self.scratch.start_afresh(self.rng)
        self.choose_lingering_companions()
        env = {"ESCDELAY": str(self.rng.choice([25, 25, 0, 5]))}
        self.prog = Program(self.args.binary, self.scratch, 25, 80, env, sink=self.model.feed)
        self.stop_from = 0
        try:
            # Keys typed before the program has the terminal are the shell's
            # business (Ctrl+\\ there ends any program): the events start once
            # its screen is up.
            if not self.prog.wait_for(lambda out: b"\x1b[?1049h" in out, self.args.timeout):
                self.fail("the program did not start")
            self.choose_digits()
            companion = None
            for i in range(self.events):
                if self.handle_markers():
                    break
                self.one_event()
                self.stats["events"] += 1
                companion = self.lingering_companion()
                if companion:
                    break
                if i % 200 == 199:
                    self.probe()
            else:
                if not self.handle_markers():
                    if self.lingering and self.start_a_companion():
                        companion = self.lingering_companion()
                    else:
                        self.probe()
                        self.idle_check()
                        if not self.handle_markers():
                            self.end()
            if companion:
                self.end_while_companion_runs(companion)
            else:
                give_up = time.time() + self.args.timeout
                while not self.handle_markers() and time.time() < give_up:
                    self.prog.read_available(0.05)
                self.judge_ending()
        finally:
            if self.prog.exit_code is None:
                self.prog.kill_everything()
        for name, count in self.model.unknown.items():
            self.stats["unknown sequence " + name] += count


def process_alive(pid):
    """Whether the process runs still (a zombie waiting for its parent has ended)."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (OSError, IndexError):
        return False


class Stats(dict):
    def __missing__(self, key):
        return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary", help="the program to drive, best built with the sanitizers")
    parser.add_argument("--events", type=int, default=30000, help="events in the whole campaign (default 30000)")
    parser.add_argument("--session-events", type=int, default=0,
                        help="events per session (default: 200 to 1500, drawn for each)")
    parser.add_argument("--sessions", type=int, default=0, help="stop after this many sessions")
    parser.add_argument("--seed", type=int, default=None, help="the campaign's seed (default: from the clock)")
    parser.add_argument("--timeout", type=float, default=20.0, help="seconds before the program counts as hung")
    parser.add_argument("--lingering", type=float, default=0.2,
                        help="the share of sessions whose companions stay until ended by a signal (default 0.2)")
    parser.add_argument("--keep", action="store_true", help="keep the scratch directory")
    parser.add_argument("--dump", metavar="DIR", help="on a failure, write the whole output and the events there")
    parser.add_argument("--verbose", action="store_true", help="show the program's last output on a failure")
    args = parser.parse_args()
    if not os.access(args.binary, os.X_OK):
        parser.error("%s is not an executable program" % args.binary)
    args.binary = os.path.abspath(args.binary)
    seed = args.seed if args.seed is not None else int(time.time() * 1000) % 1000000007
    print("pty fuzz: %s, %d events, campaign seed %d" % (args.binary, args.events, seed), flush=True)
    master = random.Random(seed)
    stats = Stats()
    scratch = Scratch(random.Random(seed), keep=args.keep)
    started = time.time()
    sessions = 0
    try:
        while stats["events"] < args.events and (not args.sessions or sessions < args.sessions):
            session_seed = seed if (args.sessions == 1 and args.seed is not None) else master.randrange(1 << 31)
            count = args.session_events or master.randint(200, 1500)
            count = min(count, args.events - stats["events"])
            Session(args, scratch, session_seed, count, stats).run()
            sessions += 1
            if sessions % 25 == 0:
                print("  %d sessions, %d events, %.0fs" % (sessions, stats["events"], time.time() - started), flush=True)
    except Failure as failure:
        print("FAIL after %d sessions and %d events: %s" % (sessions, stats["events"], failure), flush=True)
        print("  scratch directory: %s" % scratch.root if args.keep else "", flush=True)
        return 1
    finally:
        scratch.remove()
    print("pty fuzz: %d sessions, %d events in %.0fs: no crash, no hang, nothing drawn outside 80x25, "
          "the terminal given back after every ending" % (sessions, stats["events"], time.time() - started))
    print("  " + ", ".join("%s %d" % (k, v) for k, v in sorted(stats.items()) if k != "events"), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
