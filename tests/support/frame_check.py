"""What breaks the program's frame on a captured screen, or nothing.

Where the four corners of the frame stand, columns 0 and 79 of every row
between must be its sides (or the joints of its frame rows). The end-to-end
scripts and the pseudo-terminal fuzzer both ask it after the screens they
look at.
"""
import sys

TOP_LEFT, TOP_RIGHT = "╔╓", "╗╖"  # the main frame, and the register panel's over a topic
LEFT_SIDES = "║╠╟"
RIGHT_SIDES = "║╣╢"


def frame_fault(rows):
    """rows: the screen's 25 rows of 80 characters (shorter rows are padded)."""
    rows = [(r + " " * 80)[:80] for r in (list(rows) + [""] * 25)[:25]]
    if rows[0][0] not in TOP_LEFT or rows[0][79] not in TOP_RIGHT or (rows[24][0], rows[24][79]) != ("╚", "╝"):
        return None
    for r in range(1, 24):
        for col, sides in ((0, LEFT_SIDES), (79, RIGHT_SIDES)):
            if rows[r][col] not in sides:
                return "the frame is broken at row %d, column %d by %r:\n%s" % (r, col, rows[r][col], "\n".join(rows))
    return None


if __name__ == "__main__":
    fault = frame_fault(sys.stdin.read().split("\n"))
    if fault:
        print(fault)
        sys.exit(1)
