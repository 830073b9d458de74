#!/usr/bin/env python3
"""Checks a screenshot of a terminal window (an XWD file of the X root
window) against the title screen's picture (a PNG file).

  window_picture.py title SHOT.xwd PICTURE.png
      the picture stands in the window at its own size: every pixel in its
      colour (a few may differ, where the terminal rounds its palette),
      the motto lines in one colour of the palette, whichever the cycle
      shows at the moment of the shot.
  window_picture.py text SHOT.xwd PICTURE.png
      the picture is gone: below the 25 text rows, where the picture
      reached, the window is one colour.

Exits 0 when the check holds, 1 with the reason otherwise."""
import struct
import sys
import zlib

MOTTO_BAND = (16, 340, 624, 430)  # left, top, right, bottom: the motto lines, inside the frame
COLOUR_TOLERANCE = 8     # per channel: sixel colours are given in percent
MISMATCH_SHARE = 0.005   # of the picture's pixels, outside the motto band


def read_xwd(path, crop):
    """The top-left crop (width, height) of the screenshot, as RGB rows."""
    data = open(path, 'rb').read()
    h = struct.unpack('>25I', data[:100])
    header_size, width, height, byte_order, bits_per_pixel, bytes_per_line, ncolours = (
        h[0], h[4], h[5], h[7], h[11], h[12], h[19])
    if bits_per_pixel != 32:
        raise SystemExit('screenshot: %d bits a pixel, expected 32' % bits_per_pixel)
    start = header_size + ncolours * 12
    width, height = min(width, crop[0]), min(height, crop[1])
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * 4]
        if byte_order == 0:  # least significant byte first: B G R x
            rows.append([(line[4 * x + 2], line[4 * x + 1], line[4 * x]) for x in range(width)])
        else:
            rows.append([(line[4 * x + 1], line[4 * x + 2], line[4 * x + 3]) for x in range(width)])
    return width, height, rows


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def read_png(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG file'
    at, idat = 8, b''
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour_type = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour_type == 2, 'only 8-bit RGB pictures'
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    raw, stride, rows, previous = zlib.decompress(idat), width * 3, [], bytearray(width * 3)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride if kind else 0):
            left = line[i - 3] if i >= 3 else 0
            up, up_left = previous[i], previous[i - 3] if i >= 3 else 0
            line[i] = (line[i] + (0, left, up, (left + up) // 2, paeth(left, up, up_left))[kind]) & 0xFF
        rows.append([tuple(line[3 * x:3 * x + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def near(a, b):
    return all(abs(x - y) <= COLOUR_TOLERANCE for x, y in zip(a, b))


def origin(shot, picture):
    """Where the picture's top-left corner stands in the shot: the offset at
    which the most of its frame matches (the window has borders)."""
    _, _, sp = shot
    pw, ph, pp = picture
    frame = [(x, y) for y in (5, 7, ph // 2) for x in range(0, pw, 7) if pp[y][x] != (0, 0, 0)]
    frame += [(3, y) for y in range(0, ph, 5)]
    best, best_score = (0, 0), -1
    for dy in range(0, 16):
        for dx in range(0, 16):
            score = sum(near(sp[y + dy][x + dx], pp[y][x]) for x, y in frame)
            if score > best_score:
                best, best_score = (dx, dy), score
    return best


def check_title(shot, picture):
    sw, sh, sp = shot
    pw, ph, pp = picture
    if sw < pw + 16 or sh < ph + 16:
        return 'the screenshot is smaller than the picture'
    dx, dy = origin(shot, picture)
    mismatches, motto_colours, motto_ink = 0, {}, 0
    for y in range(ph):
        rows_of_band = MOTTO_BAND[1] <= y < MOTTO_BAND[3]
        for x in range(pw):
            want, got = pp[y][x], sp[y + dy][x + dx]
            if rows_of_band and MOTTO_BAND[0] <= x < MOTTO_BAND[2] and want != (0, 0, 0):
                motto_ink += 1
                motto_colours[got] = motto_colours.get(got, 0) + 1
            elif not near(want, got):
                mismatches += 1
    if mismatches > MISMATCH_SHARE * pw * ph:
        return '%d pixels differ from the picture (at offset %d, %d)' % (mismatches, dx, dy)
    colour, count = max(motto_colours.items(), key=lambda kv: kv[1])
    if colour == (0, 0, 0) or count < 0.99 * motto_ink:
        return 'the motto is not drawn in one colour: %s' % sorted(motto_colours.items(), key=lambda kv: -kv[1])[:4]
    return None


def check_text(shot, picture):
    _, _, sp = shot
    pw, ph, _ = picture
    # Below xterm's 25 rows of 13 pixels and inside its borders.
    colours = {sp[y][x] for y in range(25 * 13 + 16, ph) for x in range(16, pw, 3)}
    if len(colours) != 1:
        return 'below the text screen the window still shows %d colours' % len(colours)
    return None


def main():
    what, shot_file, picture_file = sys.argv[1:4]
    picture = read_png(picture_file)
    shot = read_xwd(shot_file, (picture[0] + 16, picture[1] + 16))
    problem = (check_title if what == 'title' else check_text)(shot, picture)
    if problem:
        print(problem)
        sys.exit(1)


if __name__ == '__main__':
    main()
