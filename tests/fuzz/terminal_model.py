"""A small model of an xterm-like terminal, fed the bytes a program writes.

It keeps what the checks need and nothing more: where the cursor is, which
modes are on (alternate screen, mouse reports, bracketed paste, cursor,
wrap, origin, insert, reverse video), the character sets and shift state,
whether colours are set, every cell drawn outside the program's 80x25
screen, and the characters of the 80x25 cells themselves (for the frame
check). Bytes a child program writes between the markers its stand-in
prints are followed for the modes but not judged for where they land.
"""

SCREEN_ROWS, SCREEN_COLS = 25, 80

# The stand-ins print these around their own output (an OSC the terminal ignores).
MARK = "\x1b]7770;"
CHILD_START, CHILD_END = "child-start", "child-end"

# Private modes a program may leave on; the value is the terminal's own default.
PRIVATE_DEFAULTS = {
    1049: False, 47: False, 1047: False,            # alternate screen
    1000: False, 1002: False, 1003: False, 1005: False, 1006: False, 1015: False,  # mouse
    2004: False,                                    # bracketed paste
    25: True,                                       # cursor shown
    7: True,                                        # automatic wrap
    6: False,                                       # origin mode
    5: False,                                       # reverse video
    1: False,                                       # application cursor keys
}
ANSI_DEFAULTS = {4: False}                          # insert mode


class TerminalModel:
    def __init__(self, rows=SCREEN_ROWS, cols=SCREEN_COLS):
        self.rows, self.cols = rows, cols
        self.row = self.col = 0
        self.wrap_pending = False
        self.private = dict(PRIVATE_DEFAULTS)
        self.ansi = dict(ANSI_DEFAULTS)
        self.charsets = ["B", "B"]   # G0, G1
        self.shifted_out = False
        self.sgr_set = False
        self.top, self.bottom = 0, rows - 1
        self.saved = (0, 0)
        self.child_depth = 0
        self.outside = []            # (row, col, character) drawn outside 80x25
        self.unknown = {}            # sequences the model does not know, by name
        self.markers = []            # markers seen, in order, with their text
        self.marker_modes = []       # the modes at each marker
        self._serial = 0             # counts the moments below
        self._entered_at = 0         # when the alternate screen was last switched on
        self._child_ended_at = -1    # when a child last ended
        self._state = self._ground
        self._buffer = ""
        self._utf8_need = 0
        self._utf8_bytes = b""
        self.cells = [[" "] * SCREEN_COLS for _ in range(SCREEN_ROWS)]

    # ---- what the checks read ---------------------------------------------

    def modes(self):
        """Everything a program must give back as it found it."""
        return {
            "private": dict(self.private), "ansi": dict(self.ansi),
            "charsets": tuple(self.charsets), "shifted_out": self.shifted_out,
            "colours set": self.sgr_set,
            "scroll region": (self.top, self.bottom) == (0, self.rows - 1),
        }

    def differences(self, other_modes, now=None):
        now, was = now or self.modes(), other_modes
        out = []
        for key in was:
            if isinstance(was[key], dict):
                for mode, value in was[key].items():
                    if now[key].get(mode) != value:
                        out.append("%s %s is %s, was %s" % (key, mode, now[key].get(mode), value))
            elif now[key] != was[key]:
                out.append("%s is %s, was %s" % (key, now[key], was[key]))
        return out

    def in_child(self):
        return self.child_depth > 0

    def screen_rows(self):
        """The 80x25 cells as 25 strings, for the frame check."""
        return ["".join(r) for r in self.cells]

    def _erase(self, row, first, last):
        if 0 <= row < SCREEN_ROWS:
            for col in range(max(0, first), min(SCREEN_COLS, last + 1)):
                self.cells[row][col] = " "

    def _erase_display(self, how):
        rows = {0: range(self.row + 1, SCREEN_ROWS), 1: range(0, self.row)}.get(how, range(SCREEN_ROWS))
        for r in rows:
            self._erase(r, 0, SCREEN_COLS - 1)
        if how == 0:
            self._erase(self.row, self.col, SCREEN_COLS - 1)
        elif how == 1:
            self._erase(self.row, 0, self.col)

    def judged(self):
        """Whether what is drawn now is the program's own screen: its alternate
        screen, outside a child. On the normal screen the terminal's own echo
        of keys typed while it is cooked (before the program has it, around a
        stop) lands wherever the cursor is."""
        on_alternate = self.private[1049] or self.private[1047] or self.private[47]
        return on_alternate and not self.in_child()

    def child_left_last(self):
        """Whether the terminal was last a child's: one ended and the program
        has not taken the terminal back since."""
        return self._child_ended_at > self._entered_at

    def resize(self, rows, cols):
        self.rows, self.cols = rows, cols
        self.row = min(self.row, rows - 1)
        self.col = min(self.col, cols - 1)
        self.top, self.bottom = 0, rows - 1
        self.wrap_pending = False

    # ---- feeding ------------------------------------------------------------

    def feed(self, data):
        for byte in data:
            self._state(byte)

    def _ground(self, b):
        if self._utf8_need:
            if 0x80 <= b < 0xC0:
                self._utf8_bytes += bytes([b])
                self._utf8_need -= 1
                if self._utf8_need == 0:
                    self._print(self._utf8_bytes.decode("utf-8", "replace"))
                return
            self._utf8_need = 0
        if b == 0x1B:
            self._state, self._buffer = self._escape, ""
        elif b < 0x20 or b == 0x7F:
            self._control(b)
        elif b < 0x80:
            self._print(chr(b))
        elif 0xC2 <= b <= 0xF4:
            self._utf8_need = 1 if b < 0xE0 else 2 if b < 0xF0 else 3
            self._utf8_bytes = bytes([b])
        # any other byte is not a character a terminal shows

    def _control(self, b):
        if b == 0x0D:
            self.col, self.wrap_pending = 0, False
        elif b in (0x0A, 0x0B, 0x0C):
            self._line_feed()
        elif b == 0x08:
            self.col, self.wrap_pending = max(0, self.col - 1), False
        elif b == 0x09:
            self.col, self.wrap_pending = min(self.cols - 1, (self.col // 8 + 1) * 8), False
        elif b == 0x0E:
            self.shifted_out = True
        elif b == 0x0F:
            self.shifted_out = False

    def _line_feed(self):
        self.wrap_pending = False
        if self.row == self.bottom:
            return  # the region scrolls; the cursor stays
        self.row = min(self.rows - 1, self.row + 1)

    def _print(self, character):
        if self.wrap_pending and self.private[7]:
            self.col = 0
            self._line_feed()
        self.wrap_pending = False
        if self.judged() and (self.row >= SCREEN_ROWS or self.col >= SCREEN_COLS):
            self.outside.append((self.row, self.col, character))
        elif self.row < SCREEN_ROWS and self.col < SCREEN_COLS:
            self.cells[self.row][self.col] = character
        if self.col == self.cols - 1:
            self.wrap_pending = True
        else:
            self.col += 1

    def _escape(self, b):
        c = chr(b)
        self._state = self._ground
        if c == "[":
            self._state, self._buffer = self._csi, ""
        elif c == "]":
            self._state, self._buffer = self._osc, ""
        elif c in "PX^_":
            self._state, self._buffer = self._string, ""
        elif c in "()*+":
            self._state, self._buffer = self._charset, c
        elif c == "7":
            self.saved = (self.row, self.col)
        elif c == "8":
            self.row, self.col = self.saved
        elif c == "M":
            if self.row == self.top:
                pass  # scrolls down; the cursor stays
            else:
                self.row = max(0, self.row - 1)
            self.wrap_pending = False
        elif c == "D":
            self._line_feed()
        elif c == "E":
            self.col = 0
            self._line_feed()
        elif c == "c":
            self.__init__(self.rows, self.cols)
        elif c in "=>":
            pass  # keypad modes
        elif c == "\x1b":
            self._state = self._escape
        else:
            self._note("ESC " + c)

    def _charset(self, b):
        slot = "()*+".index(self._buffer)
        if slot < 2:
            self.charsets[slot] = chr(b)
        self._state = self._ground

    def _escape_in_string(self, b):
        """An ESC inside a string ends it: with "\\" as its terminator, with
        anything else as the start of a new sequence."""
        if not self._buffer.endswith("\x1b") or b == 0x5C:
            return False
        self._state = self._escape
        self._escape(b)
        return True

    def _osc(self, b):
        if b == 0x07 or (b == 0x5C and self._buffer.endswith("\x1b")):
            text = self._buffer.rstrip("\x1b")
            self._state = self._ground
            if text.startswith("7770;"):
                self._marker(text[5:])
            return
        if self._escape_in_string(b):
            return
        if b == 0x18 or b == 0x1A or len(self._buffer) > 4096:
            self._state = self._ground
            return
        self._buffer += chr(b)

    def _string(self, b):
        if self._escape_in_string(b):
            return
        if b == 0x5C and self._buffer.endswith("\x1b") or b in (0x18, 0x1A):
            self._state = self._ground
        else:
            self._buffer += chr(b)

    def _marker(self, text):
        # The modes as they stood when the marker came: by the time the driver
        # reads it, a stopped program may have been brought back already.
        self.markers.append(text)
        self.marker_modes.append(self.modes())
        if text == CHILD_START:
            self.child_depth += 1
        elif text == CHILD_END:
            self.child_depth = max(0, self.child_depth - 1)
            self._serial += 1
            self._child_ended_at = self._serial

    def _csi(self, b):
        if 0x20 <= b <= 0x3F:
            self._buffer += chr(b)
            if len(self._buffer) > 256:
                self._state = self._ground
            return
        if b == 0x1B:  # a new sequence starts, this one is dropped
            self._state, self._buffer = self._escape, ""
            return
        if b < 0x20 and b not in (0x18, 0x1A):  # done on the spot; the sequence goes on
            self._control(b)
            return
        self._state = self._ground
        if 0x40 <= b <= 0x7E:
            self._dispatch(self._buffer, chr(b))
        # CAN and SUB cancel the sequence

    def _dispatch(self, params, final):
        private = params.startswith("?")
        body = params.lstrip("?<=>")
        if any(ch in body for ch in " !\"#$%&'*+,-./"):
            self._note("CSI %s%s" % (params, final))
            return
        try:
            numbers = [int(p) if p else None for p in body.split(";")] if body else []
        except ValueError:
            self._note("CSI %s%s" % (params, final))
            return

        def n(i=0, default=1):
            v = numbers[i] if i < len(numbers) else None
            return default if v is None or v == 0 else v

        self.wrap_pending = False if final in "ABCDEFGHJKfdr" else self.wrap_pending
        if final in "hl":
            table = self.private if private else self.ansi
            for mode in numbers:
                if mode is not None:
                    table[mode] = final == "h"
            if private and final == "h" and 1049 in numbers and not self.in_child():
                self._serial += 1
                self._entered_at = self._serial
            if private and any(m in numbers for m in (1049, 1047, 47)):
                self._erase_display(2)  # another screen: what it holds is not known here
            if private and final == "l" and 6 in numbers:
                self.row = self.col = 0
        elif private:
            self._note("CSI ?%s%s" % (body, final))
        elif final == "A":
            self.row = max(self.top if self.row >= self.top else 0, self.row - n())
        elif final == "B":
            self.row = min(self.bottom if self.row <= self.bottom else self.rows - 1, self.row + n())
        elif final == "C":
            self.col = min(self.cols - 1, self.col + n())
        elif final == "D":
            self.col = max(0, self.col - n())
        elif final == "E":
            self.row, self.col = min(self.rows - 1, self.row + n()), 0
        elif final == "F":
            self.row, self.col = max(0, self.row - n()), 0
        elif final == "G" or final == "`":
            self.col = min(self.cols - 1, n() - 1)
        elif final == "d":
            self.row = min(self.rows - 1, n() - 1)
        elif final in "Hf":
            origin = self.top if self.private[6] else 0
            self.row = min(self.rows - 1, origin + n(0) - 1)
            self.col = min(self.cols - 1, n(1) - 1)
        elif final == "m":
            self.sgr_set = not (not numbers or numbers == [None] or numbers == [0])
        elif final == "r":
            top, bottom = n(0) - 1, n(1, self.rows) - 1
            if top < bottom <= self.rows - 1:
                self.top, self.bottom = top, bottom
            else:
                self.top, self.bottom = 0, self.rows - 1
            self.row = self.col = 0
        elif final == "s":
            self.saved = (self.row, self.col)
        elif final == "u":
            self.row, self.col = self.saved
        elif final == "J":
            self._erase_display(numbers[0] if numbers and numbers[0] is not None else 0)
        elif final == "K":
            how = numbers[0] if numbers and numbers[0] is not None else 0
            first, last = {0: (self.col, SCREEN_COLS - 1), 1: (0, self.col)}.get(how, (0, SCREEN_COLS - 1))
            self._erase(self.row, first, last)
        elif final == "X":
            self._erase(self.row, self.col, self.col + n() - 1)
        elif final in "PL@MSTbtnc":
            pass  # inserting, deleting and reports move no cursor the checks need
        else:
            self._note("CSI %s%s" % (params, final))

    def _note(self, name):
        self.unknown[name] = self.unknown.get(name, 0) + 1
