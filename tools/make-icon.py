#!/usr/bin/env python3
"""Draws the application icon, res/captiontest.ico: 32 x 32 pixels, 16 colours (4 bits per pixel).

A small window: a blue caption bar over a grey face holding four push buttons, each with a line
of 'text' in a different colour, for the lines of scripts the program shows.
Run once after changing the drawing; the build only reads the .ico file.
"""
import struct
import sys

# The standard 16-colour palette, as (R, G, B).
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, DARK_GREY, GREY, WHITE, NAVY, BLUE, RED, GREEN, TEAL = 0, 8, 7, 15, 4, 12, 9, 2, 6

SIZE = 32
pixels = [[None] * SIZE for _ in range(SIZE)]  # None = transparent


def rect(x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            pixels[y][x] = colour


# The window: frame, caption bar with a close box, grey face.
rect(1, 1, 30, 30, BLACK)
rect(2, 2, 29, 29, GREY)
rect(2, 2, 29, 7, NAVY)
rect(25, 3, 28, 6, GREY)
for i in range(4):
    pixels[3 + i][25 + i] = BLACK
    pixels[6 - i][25 + i] = BLACK
# Four buttons with a line of text each.
for row, text in enumerate([BLACK, RED, BLUE, GREEN]):
    top = 9 + row * 5
    rect(4, top, 27, top + 3, DARK_GREY)           # shadow
    rect(4, top, 26, top + 2, WHITE)               # highlight
    rect(5, top + 1, 26, top + 2, GREY)            # face
    for x in range(7, 24):
        if (x - 7) % 6 != 5:                       # words with gaps
            pixels[top + 1 + (x % 2)][x] = text

# BITMAPINFOHEADER (height counts the colour and the mask bitmaps), palette, 4-bit colour
# rows bottom-up, then the 1-bit transparency mask rows bottom-up.
header = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE * 2, 1, 4, 0, SIZE * SIZE // 2 + SIZE * SIZE // 8,
                     0, 0, 16, 0)
palette = b''.join(struct.pack('BBBB', b, g, r, 0) for r, g, b in PALETTE)
colour = bytearray()
mask = bytearray()
for y in reversed(range(SIZE)):
    row = [BLACK if p is None else p for p in pixels[y]]
    colour += bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2))
    bits = 0
    for x in range(SIZE):
        bits = (bits << 1) | (1 if pixels[y][x] is None else 0)
    mask += bits.to_bytes(4, 'big')
image = header + palette + bytes(colour) + bytes(mask)
assert len(image) == 744

icondir = struct.pack('<HHH', 0, 1, 1)
entry = struct.pack('<BBBBHHII', SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
with open(sys.argv[1] if len(sys.argv) > 1 else 'res/captiontest.ico', 'wb') as f:
    f.write(icondir + entry + image)
