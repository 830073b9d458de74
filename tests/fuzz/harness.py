"""Starting the real program in a pseudo-terminal, as a user's shell would.

The program runs as a foreground job of its own under a small job
controller in a session of its own, so Ctrl+Z really stops it; the
controller prints a marker when it stops and when it ends, and resumes it
when told (SIGUSR1). A scratch directory holds its working files and
stand-ins for the companion programs, the print spooler and the shell; the
stand-ins mark their own output so that the terminal model does not judge it.
"""

import fcntl
import os
import select
import shutil
import signal
import struct
import sys
import tempfile
import termios
import time

MARK = "\x1b]7770;"

CONTROLLER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "job_controller.py")

# What each stand-in companion leaves behind: a terminal in some strange state.
COMPANION_MESSES = [
    "",
    r"\033[?1049l\033[44;33m\033(0\033)0\016\033[?5h",
    r"\033[5;10r\033[?6h\033[4h\033[?1003h\033[?1005h\033[2J\033[12;30HCOMPANION",
    r"\033[?25l\033[?7l\033[?2004l\033[0;1;5;7m",
    r"\033[?1000h\033[?1006h\033[?1015h\033[99;99H",
]

COMPANIONS = ["formlist.exe", "ohmwise.exe", "curvex.exe", "molekit.exe", "spinlab.exe", "drifter.exe"]


def write_script(path, body, mode=0o755):
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + body + "\n")
    os.chmod(path, mode)


def child_body(mess, extra=""):
    return ("printf '\\033]7770;child-start\\007'\n" + extra +
            "printf '%s'\n" % mess +
            "printf '\\033]7770;child-end\\007'\n")


class Scratch:
    """A working directory with the program's stand-ins, removed at the end."""

    def __init__(self, rng=None, keep=False):
        self.root = tempfile.mkdtemp(prefix="sv-fuzz.")
        self.work = os.path.join(self.root, "work")
        self.bin = os.path.join(self.root, "bin")
        self.ctl = os.path.join(self.root, "ctl")
        self.keep = keep
        for d in (self.work, self.bin, self.ctl):
            os.makedirs(d)
            os.chmod(d, 0o755)  # the user's own: the program takes the stand-ins found there
        # The spooler takes the job and says nothing.
        write_script(os.path.join(self.bin, "lp"), "cat >/dev/null")
        # The shell greets, and leaves at once.
        write_script(os.path.join(self.bin, "fake-shell"), child_body(r"fake shell\r\n"))
        self.place_companions(rng)

    def place_companions(self, rng):
        for i, name in enumerate(COMPANIONS):
            mess = COMPANION_MESSES[(rng.randrange(len(COMPANION_MESSES)) if rng else i) % len(COMPANION_MESSES)]
            extra = ""
            if name == "ohmwise.exe":
                # Hands back what it was given, doubled, or something short.
                extra = ("[ -f svpasreg.dat ] && awk '{ for (i = 1; i <= NF && i <= %d; i++) "
                         "printf \"%%e  \", 2 * $i }' svpasreg.dat > doubled && mv doubled svpasreg.dat\n"
                         % (rng.choice([9, 9, 4]) if rng else 9))
            write_script(os.path.join(self.work, name), child_body(mess, extra))

    def companion_pid_file(self):
        return os.path.join(self.ctl, "companion.pid")

    def place_lingering_companions(self, rng):
        """Companions that stay until they are ended, with the terminal made
        their own (raw, their screen, the mouse on), as a real one has it:
        one ends on SIGTERM and SIGHUP, the other ignores them and must be
        killed. Each writes its process id before it says it has started."""
        for name in COMPANIONS:
            ignores = "trap '' TERM HUP\n" if rng.random() < 0.5 else ""
            body = ("echo $$ > '%s'\n" % self.companion_pid_file() + ignores +
                    "printf '\\033]7770;child-start\\007'\n"
                    "stty raw -echo -icrnl -ixon -opost\n"
                    "printf '\\033[?1049h\\033[?1000h\\033[?1002h\\033[?1006h\\033[?25l\\033[2JLINGERING'\n"
                    "exec sleep 1000")
            write_script(os.path.join(self.work, name), body)

    def start_afresh(self, rng):
        """The working directory as a session of this seed starts it: the
        stand-ins, and maybe a title font, a register file and a colour file."""
        self.clear_reports()
        for name in os.listdir(self.work):
            os.remove(os.path.join(self.work, name))
        self.place_companions(rng)
        if rng.random() < 0.5:  # the start-up notice about font files, or not
            open(os.path.join(self.work, "title.fon"), "w").close()
        if rng.random() < 0.5:
            with open(os.path.join(self.work, "solvari.reg"), "w") as f:
                f.write(rng.choice(["1 2 3 4 5 6 7 8 9", "1e309 -2.5 nan 4", "", "garbage", "1e300 " * 9]))
        if rng.random() < 0.3:
            with open(os.path.join(self.work, "zelpro.cfg"), "w") as f:
                f.write(rng.choice(["1 14 48 3 12 132 10 \n", "0 7 112 7 15 143 7 \n", "1 2 3", "-1 0 0 0 0 0 0"]))

    def environment(self, extra=None):
        env = {
            "PATH": self.bin + ":/usr/bin:/bin",
            "HOME": self.work,
            "TERM": "xterm-256color",
            "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
            "SHELL": os.path.join(self.bin, "fake-shell"),
        }
        sanitizer = "log_path=%s/sanitizer:exitcode=86" % self.ctl
        env["ASAN_OPTIONS"] = "detect_leaks=1:abort_on_error=0:" + sanitizer
        env["UBSAN_OPTIONS"] = "halt_on_error=1:print_stacktrace=1:" + sanitizer
        env["LSAN_OPTIONS"] = "exitcode=86"
        env.update(extra or {})
        return env

    def sanitizer_reports(self):
        found = []
        for name in sorted(os.listdir(self.ctl)):
            path = os.path.join(self.ctl, name)
            if name.startswith("sanitizer") or (name == "stderr.log" and os.path.getsize(path) > 0):
                with open(path, errors="replace") as f:
                    found.append("%s:\n%s" % (name, f.read()[:4000]))
        return found

    def clear_reports(self):
        for name in os.listdir(self.ctl):
            if name.startswith("sanitizer") or name == "stderr.log":
                os.remove(os.path.join(self.ctl, name))

    def remove(self):
        if not self.keep:
            shutil.rmtree(self.root, ignore_errors=True)


def set_size(fd, rows, cols):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))


class Program:
    """One run of the program under the job controller, on its own terminal.

    Everything the program writes goes to sink (the terminal model) as it is read.
    """

    def __init__(self, binary, scratch, rows=25, cols=80, env_extra=None, sink=None):
        self.scratch = scratch
        self.sink = sink
        pid_file = os.path.join(scratch.ctl, "pid")
        if os.path.exists(pid_file):
            os.remove(pid_file)
        env = scratch.environment(env_extra)
        binary = os.path.abspath(binary)
        self.master, slave = os.openpty()
        set_size(slave, rows, cols)
        # The terminal as the user's shell would hand it over: what every
        # ending gives back. Cooked, but without flow control and without
        # the flush that Ctrl+C and Ctrl+Z make there (NOFLSH): keys still on
        # their way when the program cooks the terminal for a stop would
        # otherwise hold or throw away the output, markers among it.
        settings = termios.tcgetattr(slave)
        settings[0] &= ~termios.IXON
        settings[3] |= termios.NOFLSH
        termios.tcsetattr(slave, termios.TCSANOW, settings)
        self.initial_termios = termios.tcgetattr(slave)
        self.controller = os.fork()
        if self.controller == 0:
            try:
                os.close(self.master)
                os.setsid()
                fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
                for fd in (0, 1, 2):
                    os.dup2(slave, fd)
                if slave > 2:
                    os.close(slave)
                os.chdir(scratch.work)
                os.execve(sys.executable, [sys.executable, CONTROLLER, scratch.ctl, binary], env)
            finally:
                os._exit(127)
        os.close(slave)
        self.output = bytearray()
        self.closed = False
        self.exit_code = None
        self.final_termios = None

    # ---- the terminal side ------------------------------------------------

    def termios(self):
        try:
            return termios.tcgetattr(self.master)
        except termios.error:
            return None

    def send(self, data, give_up):
        """Writes all of data, reading what comes meanwhile; False when the terminal closed."""
        view = memoryview(data)
        while view:
            if self.closed:
                return False
            readable, writable, _ = select.select([self.master], [self.master], [], max(0.0, give_up - time.time()))
            if not readable and not writable:
                if time.time() >= give_up:
                    raise TimeoutError("the program stopped reading its input")
                continue
            if readable:
                self._read_once()
            if writable and not self.closed:
                try:
                    n = os.write(self.master, view[:512])
                except OSError:
                    self.closed = True
                    return False
                view = view[n:]
        return True

    def _read_once(self):
        try:
            data = os.read(self.master, 65536)
        except OSError:
            data = b""
        if not data:
            self.closed = True
            return b""
        self.output += data
        if self.sink:
            self.sink(data)
        return data

    def read_available(self, wait=0.0):
        """What came within `wait` seconds (and right after it)."""
        got = bytearray()
        deadline = time.time() + wait
        while not self.closed:
            readable, _, _ = select.select([self.master], [], [], max(0.0, deadline - time.time()))
            if not readable:
                break
            got += self._read_once()
            deadline = time.time()  # take what is already there, then stop
        return bytes(got)

    def wait_for(self, predicate, timeout, on_data=None):
        """Reads until predicate(output) holds; False after timeout or when closed."""
        give_up = time.time() + timeout
        while not predicate(self.output):
            if self.closed:
                return predicate(self.output)
            readable, _, _ = select.select([self.master], [], [], max(0.0, give_up - time.time()))
            if not readable:
                if time.time() >= give_up:
                    return False
                continue
            data = self._read_once()
            if on_data and data:
                on_data(data)
        return True

    def resize(self, rows, cols):
        try:
            set_size(self.master, rows, cols)
        except OSError:
            pass

    # ---- the process side -------------------------------------------------

    def known_pid(self):
        try:
            with open(os.path.join(self.scratch.ctl, "pid")) as f:
                return int(f.read().strip())
        except (OSError, ValueError):
            return None

    def pid(self, timeout=20.0):
        give_up = time.time() + timeout
        while True:
            pid = self.known_pid()
            if pid or time.time() >= give_up or self.closed:
                return pid
            self.read_available(0.01)

    def signal(self, sig):
        pid = self.pid(5.0)
        if pid:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass

    def resume(self):
        """Tells the job controller to bring the stopped program back."""
        try:
            os.kill(self.controller, signal.SIGUSR1)
        except ProcessLookupError:
            pass

    def cpu_seconds(self, pid):
        try:
            with open("/proc/%d/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
        except (OSError, IndexError, ValueError):
            return None

    def finish(self, timeout=20.0):
        """Waits for the controller to end; the program's exit code, None on a hang."""
        give_up = time.time() + timeout
        while not self.closed and time.time() < give_up:
            self.read_available(0.05)
        if not self.closed:
            return None
        # The settings the program left, with nobody holding the terminal now.
        self.final_termios = self.termios()
        _, status = os.waitpid(self.controller, 0)
        text = self.output.decode("latin-1")
        at = text.rfind(MARK + "exit=")
        if at >= 0:
            self.exit_code = int(text[at + len(MARK) + 5:].split("\x07", 1)[0])
        elif os.WIFEXITED(status):
            self.exit_code = os.WEXITSTATUS(status)
        os.close(self.master)
        return self.exit_code

    def kill_everything(self):
        for pid in (self.known_pid(), self.controller):
            if pid:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
        try:
            os.waitpid(self.controller, 0)
        except ChildProcessError:
            pass
        try:
            os.close(self.master)
        except OSError:
            pass
