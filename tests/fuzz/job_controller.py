"""Runs a program as the foreground job of the terminal it is given, as a
shell with job control does: the program gets a process group of its own and
the terminal, and a stop hands the terminal back here. SIGUSR1 then brings
the program back, as `fg` would: the driver sends it rather than typing a
line, since keys typed at a cooked line can throw the line away (Ctrl+Z,
Ctrl+U) or quote its end (Ctrl+V). Markers tell the driver what happened:
ESC ] 7770 ; stopped <status> BEL and ESC ] 7770 ; exit=<status> BEL, the
status counted as a shell counts it (128 + the signal).

    job_controller.py <control directory> <program>

The program's process id goes to <control directory>/pid, its standard
error to <control directory>/stderr.log.
"""

import os
import signal
import sys


def mark(text):
    os.write(1, ("\x1b]7770;%s\x07" % text).encode())


def main():
    ctl, program = sys.argv[1], sys.argv[2]
    tty = os.open("/dev/tty", os.O_RDWR)
    # As a shell does: its own terminal moves never stop the controller, and
    # keys typed while the program is stopped never end it.
    for sig in (signal.SIGTTOU, signal.SIGTTIN, signal.SIGTSTP, signal.SIGINT, signal.SIGQUIT):
        signal.signal(sig, signal.SIG_IGN)
    # Held until a stop waits for it, so that one sent early is not lost.
    signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGUSR1})
    child = os.fork()
    if child == 0:
        signal.pthread_sigmask(signal.SIG_UNBLOCK, {signal.SIGUSR1})
        os.setpgid(0, 0)
        os.tcsetpgrp(tty, os.getpid())
        os.close(tty)
        for sig in (signal.SIGTTOU, signal.SIGTTIN, signal.SIGTSTP, signal.SIGINT, signal.SIGQUIT,
                    signal.SIGPIPE, signal.SIGXFSZ):
            signal.signal(sig, signal.SIG_DFL)
        log = os.open(os.path.join(ctl, "stderr.log"), os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o644)
        os.dup2(log, 2)
        os.close(log)
        os.execv(program, [program])
    try:
        os.setpgid(child, child)
    except OSError:
        pass  # the child has done it already
    with open(os.path.join(ctl, "pid.tmp"), "w") as f:
        f.write(str(child))
    os.rename(os.path.join(ctl, "pid.tmp"), os.path.join(ctl, "pid"))
    os.tcsetpgrp(tty, child)
    while True:
        _, status = os.waitpid(child, os.WUNTRACED)
        if os.WIFSTOPPED(status):
            os.tcsetpgrp(tty, os.getpgrp())
            mark("stopped %d" % (128 + os.WSTOPSIG(status)))
            signal.sigwait({signal.SIGUSR1})
            os.tcsetpgrp(tty, child)
            os.killpg(child, signal.SIGCONT)
            continue
        code = os.WEXITSTATUS(status) if os.WIFEXITED(status) else 128 + os.WTERMSIG(status)
        os.tcsetpgrp(tty, os.getpgrp())
        mark("exit=%d" % code)
        return 0


if __name__ == "__main__":
    sys.exit(main())
