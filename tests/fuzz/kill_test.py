#!/usr/bin/env python3
"""Kills the real program at random moments while it writes its files.

Over and over, with both files as the user had them, the program starts in
an 80x25 pseudo-terminal, goes to the Utility menu and writes solvari.reg
(Write Registers) or zelpro.cfg (Change Colors, the menu text made Blue);
right after the last key it is killed, at once or a few milliseconds later
(SIGKILL mostly, now and then SIGTERM or SIGHUP). After every kill each file
holds its old contents or its new ones, whole; the summary counts which, and
how often a kill left a temporary behind. Then one normal run writes both:
they hold the new contents and no temporary file is left beside them.

With --in-place the working folder takes no new names (its permissions,
or the immutable flag for the superuser), so every write is an in-place
rewrite: after a kill each file reads as its old values or its new ones,
the new ones maybe followed by the blanks that pad them to the old length.

    tests/fuzz/kill_test.py build-sanitize/solvarium
    tests/fuzz/kill_test.py build-sanitize/solvarium --kills 500 --seed 1234
    tests/fuzz/kill_test.py build-sanitize/solvarium --in-place
"""

import argparse
import array
import contextlib
import fcntl
import os
import random
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import Program, Scratch  # noqa: E402

DOWN, UP, RIGHT, ENTER, ESCAPE = "\x1b[B", "\x1b[A", "\x1b[C", "\r", "\x1b"

REGISTERS, CONFIG = "solvari.reg", "zelpro.cfg"
# What the user had: nine registers of their own, and the colour defaults.
OLD = {
    REGISTERS: "1 2 3 4 5 6 7 8 9\n",
    CONFIG: "1 14 48 3 12 132 10 \n",
}
# In place, the user's files are longer than the new ones, so that a rewrite
# cut short would show their old tail behind the new values.
OLD_LONGER = {
    REGISTERS: "1.000000000000000e+00  " * 9 + "\n",
    CONFIG: "1   14   48   3   12   132   10   \n",
}
# What the program writes: its nine registers, zero at the start, each as
# "%e" with a three-digit exponent and two spaces; the seven colour values
# with the menu text Blue (attribute 1).
NEW = {
    REGISTERS: "0.000000e+000  " * 9,
    CONFIG: "1 1 48 3 12 132 10 \n",
}

# From the main menu: the Utility menu is item 11 (Down three times, Right).
TO_UTILITY = DOWN * 3 + RIGHT + ENTER
# In the Utility menu: Write Registers is item 1; Change Colors, the last
# item, is one Up away. In "Menu Colors" the first item is the menu text;
# its colour list starts on Blue; Up then wraps to "Return to main menu".
WRITES = {
    REGISTERS: ([ENTER], b"Registers saved to 'solvari.reg'."),
    CONFIG: ([UP + ENTER, ENTER, ENTER, UP + ENTER], b"Zelpro.cfg updated."),
}


class Failure(Exception):
    pass


class Run:
    """One start of the program, up to the Utility menu."""

    def __init__(self, binary, scratch, timeout):
        self.timeout = timeout
        self.prog = Program(binary, scratch, env_extra={"XDG_DATA_DIRS": scratch.ctl})
        self.expect(b"'FON' files not found")
        self.keys(ENTER)
        self.expect(b"MESSAGES >>")
        self.keys(TO_UTILITY)
        self.expect(b"UTILITY MENU")

    def expect(self, text):
        start = max(0, len(self.prog.output) - len(text))
        if not self.prog.wait_for(lambda out: text in out[start:], self.timeout):
            raise Failure("%r never came on the screen" % text)

    def keys(self, data):
        if not self.prog.send(data.encode(), time.time() + self.timeout):
            raise Failure("the program left before %r" % data)

    def steps(self, steps):
        """All but the last key of a write, each once its screen is up."""
        for key in steps[:-1]:
            before = len(self.prog.output)
            self.keys(key)
            if not self.prog.wait_for(lambda out: len(out) > before, self.timeout):
                raise Failure("no answer to %r" % key)
            self.prog.read_available(0.05)  # the whole of the next screen
        return steps[-1]

    def kill(self, sig, delay):
        pid = self.prog.pid()
        if delay:
            time.sleep(delay)
        if pid:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        if self.prog.finish(self.timeout) is None:
            self.prog.kill_everything()
            raise Failure("the program did not end after signal %d" % sig)

    def quit(self):
        """Escape until the quit question (the Utility menu goes back to the main menu first)."""
        question = b"Do you really want to quit ?"
        for _ in range(3):
            asked = len(self.prog.output)
            self.keys(ESCAPE)
            if self.prog.wait_for(lambda out: question in out[asked:], 1.0):
                break
        else:
            raise Failure("%r never came on the screen" % question)
        self.keys("y")
        code = self.prog.finish(self.timeout)
        if code != 0:
            raise Failure("the program ended with %s after the quit question" % code)


def contents(scratch, name):
    with open(os.path.join(scratch.work, name)) as f:
        return f.read()


def temporaries(scratch):
    return sorted(n for n in os.listdir(scratch.work) if ".tmp" in n)


FS_IOC_GETFLAGS, FS_IOC_SETFLAGS, FS_IMMUTABLE_FL = 0x80086601, 0x40086602, 0x10


def set_immutable(path, on):
    fd = os.open(path, os.O_RDONLY | os.O_DIRECTORY)
    try:
        flags = array.array("l", [0])
        fcntl.ioctl(fd, FS_IOC_GETFLAGS, flags, True)
        flags[0] = flags[0] | FS_IMMUTABLE_FL if on else flags[0] & ~FS_IMMUTABLE_FL
        fcntl.ioctl(fd, FS_IOC_SETFLAGS, flags, True)
    finally:
        os.close(fd)


@contextlib.contextmanager
def closed_to_new_names(folder):
    """The folder takes no new, renamed or removed names; its files stay writable."""
    if os.geteuid() == 0:
        set_immutable(folder, True)
    else:
        os.chmod(folder, 0o555)
    try:
        yield
    finally:
        if os.geteuid() == 0:
            set_immutable(folder, False)
        else:
            os.chmod(folder, 0o755)


def whole(now, name, in_place):
    """Old values or new ones; rewritten in place, the new ones may still have their padding."""
    return now in (OLD[name], NEW[name]) or (in_place and now.rstrip(" ") == NEW[name].rstrip(" "))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary", help="the program, best built with the sanitizers")
    parser.add_argument("--kills", type=int, default=100, help="kills in all (default 100)")
    parser.add_argument("--seed", type=int, default=None, help="the seed (default: from the clock)")
    parser.add_argument("--timeout", type=float, default=20.0, help="seconds before a screen counts as missing")
    parser.add_argument("--in-place", action="store_true", help="a working folder closed to new names")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else int(time.time() * 1000) % 1000000007
    rng = random.Random(seed)
    print("kill test: %s, %d kills, seed %d%s" % (args.binary, args.kills, seed, ", in place" if args.in_place else ""),
          flush=True)
    scratch = Scratch()
    seen = {}
    if args.in_place:
        OLD.update(OLD_LONGER)
    try:
        with contextlib.ExitStack() as locked:
            if args.in_place:
                for file, text in OLD.items():  # the files are there before the folder closes
                    with open(os.path.join(scratch.work, file), "w") as f:
                        f.write(text)
                locked.enter_context(closed_to_new_names(scratch.work))
            return kill_rounds(args, rng, seed, scratch, seen)
    finally:
        scratch.remove()


def kill_rounds(args, rng, seed, scratch, seen):
    try:
        for i in range(args.kills):
            # Each round starts from the user's files; temporaries of earlier
            # rounds stay for the program to clear.
            for file, text in OLD.items():
                with open(os.path.join(scratch.work, file), "w") as f:
                    f.write(text)
            name = rng.choice(list(WRITES))
            sig = rng.choices([signal.SIGKILL, signal.SIGTERM, signal.SIGHUP], [8, 1, 1])[0]
            delay = rng.choice([0.0, rng.uniform(0.0, 0.001), rng.uniform(0.0, 0.005), rng.uniform(0.0, 0.02)])
            run = Run(args.binary, scratch, args.timeout)
            last = run.steps(WRITES[name][0])
            before = temporaries(scratch)
            run.keys(last)
            run.kill(sig, delay)
            for file in (REGISTERS, CONFIG):
                now = contents(scratch, file)
                if not whole(now, file, args.in_place):
                    raise Failure("kill %d (signal %d, %.4fs into writing %s): %s holds %r" %
                                  (i + 1, sig, delay, name, file, now))
            state = "new" if contents(scratch, name).rstrip(" ") == NEW[name].rstrip(" ") else "old"
            left = " and a temporary" if set(temporaries(scratch)) - set(before) else ""
            key = "%s %s%s" % (name, state, left)
            seen[key] = seen.get(key, 0) + 1
            reports = scratch.sanitizer_reports()
            if reports and sig != signal.SIGKILL:
                raise Failure("the program reported errors:\n%s" % "\n".join(reports))
            scratch.clear_reports()

        # One normal write of each file, after all that.
        run = Run(args.binary, scratch, args.timeout)
        for name in (REGISTERS, CONFIG):
            steps, done = WRITES[name]
            run.keys(run.steps(steps))
            run.expect(done)
        run.quit()
        for name in (REGISTERS, CONFIG):
            if contents(scratch, name) != NEW[name]:
                raise Failure("after the normal write %s holds %r" % (name, contents(scratch, name)))
        if temporaries(scratch):
            raise Failure("temporary files left: %s" % temporaries(scratch))
        if scratch.sanitizer_reports():
            raise Failure("the program reported errors:\n%s" % "\n".join(scratch.sanitizer_reports()))
    except Failure as failure:
        print("FAIL (seed %d): %s" % (seed, failure), flush=True)
        return 1
    print("kill test: every file whole after %d kills, the normal write complete, no temporary file left" %
          args.kills)
    print("  " + ", ".join("%s %d" % (k, v) for k, v in sorted(seen.items())), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
