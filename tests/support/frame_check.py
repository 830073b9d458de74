"""What breaks the program's frame on a captured screen, or nothing.

Where the four corners of the frame stand, columns 0 and 79 of every row
between must be its sides (or the joints of its frame rows). The end-to-end
scripts and the pseudo-terminal fuzzer both ask it after the screens they
look at.
"""
import sys

# Each frame: its top-left and top-right corners, its bottom-left and
# bottom-right, and what its left and right sides may hold (the side, and the
# joints of the frame rows across). The topic frame's top corners are its
# own, or the register panel's over a topic; the main menu's is a solid block.
FRAMES = [
    ("╔╓", "╗╖", "╚", "╝", "║╠╟", "║╣╢"),
    ("█", "█", "█", "█", "█", "█"),
]


def frame_fault(rows):
    """rows: the screen's 25 rows of 80 characters (shorter rows are padded)."""
    rows = [(r + " " * 80)[:80] for r in (list(rows) + [""] * 25)[:25]]
    for top_left, top_right, bottom_left, bottom_right, left_sides, right_sides in FRAMES:
        if rows[0][0] not in top_left or rows[0][79] not in top_right or \
                (rows[24][0], rows[24][79]) != (bottom_left, bottom_right):
            continue
        for r in range(1, 24):
            for col, sides in ((0, left_sides), (79, right_sides)):
                if rows[r][col] not in sides:
                    return "the frame is broken at row %d, column %d by %r:\n%s" % (r, col, rows[r][col], "\n".join(rows))
    return None


if __name__ == "__main__":
    fault = frame_fault(sys.stdin.read().split("\n"))
    if fault:
        print(fault)
        sys.exit(1)
