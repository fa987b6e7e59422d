#!/usr/bin/env python3
"""Writes the control library's resource files in their Windows formats.

    python3 resources/make_resources.py [output folder, default: this folder]

spin_up.cur, spin_down.cur     the spin-button hover cursors 10206 and 10205: 32x32 monochrome,
                               hot spot (15, 16), a white arrow with a black outline
toolbox_NNNN.bmp               the toolbox pictures, 16 colours: base id the button up, base + 1
                               pressed (28x28), base + 3 monochrome and base + 6 EGA (28x22);
                               base 8010 for the version 1 and 2 models, 8020 for version 3
version.bin                    the version resource in the 16-bit VS_VERSIONINFO layout

The files are committed; the build turns them into byte arrays in the module. Run this again
only to change a picture or the version, and commit what it wrote.
"""

import os
import struct
import sys

# --- Cursors -----------------------------------------------------------------------------------

CURSOR_SIDE = 32
HOT_SPOT = (15, 16)
TRANSPARENT, BLACK, WHITE = 0, 1, 2


def up_arrow_shape():
    """The opaque pixels of an arrow pointing up: a head widening from the tip, then a stem,
    both symmetric about column 15."""
    opaque = set()
    for y in range(3, 15):  # the head: one more pixel each side per row
        half = y - 3
        for x in range(15 - half, 16 + half):
            opaque.add((x, y))
    for y in range(15, 29):  # the stem
        for x in range(11, 20):
            opaque.add((x, y))
    return opaque


def outlined(opaque):
    """White inside, black where an opaque pixel touches a transparent one or the edge."""
    pixels = [[TRANSPARENT] * CURSOR_SIDE for _ in range(CURSOR_SIDE)]
    for (x, y) in opaque:
        edge = any((x + dx, y + dy) not in opaque
                   for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        pixels[y][x] = BLACK if edge else WHITE
    return pixels


def mask_rows(pixels, bit_of):
    """Rows of a 1-bit mask, bottom-up as a DIB keeps them, 4 bytes a row for 32 pixels."""
    rows = []
    for y in reversed(range(CURSOR_SIDE)):
        value = 0
        for x in range(CURSOR_SIDE):
            value = (value << 1) | bit_of(pixels[y][x])
        rows.append(value.to_bytes(4, "big"))
    return b"".join(rows)


def cursor_file(pixels):
    # The XOR mask picks the colour (palette index 1 white), the AND mask lets the screen
    # through where the cursor is transparent.
    xor_mask = mask_rows(pixels, lambda p: 1 if p == WHITE else 0)
    and_mask = mask_rows(pixels, lambda p: 1 if p == TRANSPARENT else 0)
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])
    header = struct.pack("<IiiHHIIiiII", 40, CURSOR_SIDE, 2 * CURSOR_SIDE, 1, 1, 0,
                         len(xor_mask) + len(and_mask), 0, 0, 2, 0)
    image = header + palette + xor_mask + and_mask
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", CURSOR_SIDE, CURSOR_SIDE, 2, 0, HOT_SPOT[0], HOT_SPOT[1],
                        len(image), len(directory) + 16)
    return directory + entry + image


def cursors():
    up = outlined(up_arrow_shape())
    down = list(reversed(up))  # the same arrow turned to point down
    return {"spin_up.cur": cursor_file(up), "spin_down.cur": cursor_file(down)}


# --- Toolbox bitmaps ---------------------------------------------------------------------------

# The standard VGA colours in palette order, as (red, green, blue).
VGA = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
K, DARK_BLUE, GREY, LIGHT_GREY, W = 0, 4, 8, 7, 15

# Three-by-five pixel glyphs for the number in the entry box.
GLYPHS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "5": ["###", "#..", "###", "..#", "###"],
    "9": ["###", "#.#", "###", "..#", "###"],
    ".": ["...", "...", "...", "...", ".#."],
    "$": [".##", "##.", ".#.", ".##", "##."],
}


class Picture:
    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def box(self, left, top, right, bottom, colour):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.put(x, y, colour)

    def text(self, x, y, text, colour):
        for ch in text:
            for dy, row in enumerate(GLYPHS[ch]):
                for dx, cell in enumerate(row):
                    if cell == "#":
                        self.put(x + dx, y + dy, colour)
            x += 4


def toolbox_picture(width, height, pressed, mono, number):
    """A toolbox button showing a small entry box with a number and a spin column."""
    face = W if mono else LIGHT_GREY
    light, shadow = (W, K) if mono else (W, GREY)
    if pressed:
        light, shadow = shadow, light
    p = Picture(width, height, face)
    # The button's raised (or, pressed, sunken) edge and its black outline.
    p.box(0, 0, width - 1, 0, K)
    p.box(0, height - 1, width - 1, height - 1, K)
    p.box(0, 0, 0, height - 1, K)
    p.box(width - 1, 0, width - 1, height - 1, K)
    p.box(1, 1, width - 2, 1, light)
    p.box(1, 1, 1, height - 2, light)
    p.box(1, height - 2, width - 2, height - 2, shadow)
    p.box(width - 2, 1, width - 2, height - 2, shadow)
    # The content moves down and right by one pixel while the button is pressed.
    shift = 1 if pressed else 0
    top = (height - 12) // 2 + shift
    left = 3 + shift
    right = left + 20
    p.box(left, top, right, top + 11, K)  # the entry box
    p.box(left + 1, top + 1, right - 1, top + 10, W)
    p.text(left + 2, top + 3, number, K if mono else DARK_BLUE)
    # The spin column at the right edge of the box: an up and a down triangle.
    spin = right - 6
    p.box(spin, top + 1, spin, top + 10, K)
    p.box(spin + 1, top + 1, right - 1, top + 10, W if mono else LIGHT_GREY)
    centre = spin + 3
    for i in range(3):
        p.box(centre - i, top + 2 + i, centre + i, top + 2 + i, K)
        p.box(centre - i, top + 9 - i, centre + i, top + 9 - i, K)
    return p


def bitmap_file(picture):
    stride = (picture.width * 4 + 31) // 32 * 4
    rows = []
    for row in reversed(picture.pixels):  # bottom-up
        packed = bytearray(stride)
        for x, colour in enumerate(row):
            packed[x // 2] |= colour << (4 if x % 2 == 0 else 0)
        rows.append(bytes(packed))
    bits = b"".join(rows)
    palette = b"".join(bytes([b, g, r, 0]) for (r, g, b) in VGA)
    info = struct.pack("<IiiHHIIiiII", 40, picture.width, picture.height, 1, 4, 0, len(bits),
                       0, 0, 16, 0)
    offset = 14 + len(info) + len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    return file_header + info + palette + bits


def toolbox_bitmaps():
    files = {}
    for base, number in ((8010, "1.5"), (8020, "$9")):
        files[f"toolbox_{base}.bmp"] = bitmap_file(toolbox_picture(28, 28, False, False, number))
        files[f"toolbox_{base + 1}.bmp"] = bitmap_file(toolbox_picture(28, 28, True, False, number))
        files[f"toolbox_{base + 3}.bmp"] = bitmap_file(toolbox_picture(28, 22, False, True, number))
        files[f"toolbox_{base + 6}.bmp"] = bitmap_file(toolbox_picture(28, 22, False, False, number))
    return files


# --- Version resource --------------------------------------------------------------------------

def pad4(data):
    return data + b"\0" * (-len(data) % 4)


def version_node(key, value=b"", children=()):
    """One 16-bit version node: total length, value length, the ANSI key, padding to a 4-byte
    boundary, the value, padding, the children. Every node starts on a 4-byte boundary, so
    padding from the node's start is padding from the resource's start."""
    body = pad4(struct.pack("<HH", 0, 0) + key.encode("ascii") + b"\0") + value
    if children:
        body = pad4(body)
        for i, child in enumerate(children):
            body += child if i == len(children) - 1 else pad4(child)
    return struct.pack("<HH", len(body), len(value)) + body[4:]


def string_node(key, text):
    return version_node(key, text.encode("cp1252") + b"\0")


VERSION_MS, VERSION_LS = 0x00040000, 0x00000011  # 4.0.0.17
VERSION_TEXT = "04.00.00.17"
DESCRIPTION = "Visual Basic Money Input custom control"


def version_resource():
    fixed = struct.pack(
        "<13I",
        0xFEEF04BD,  # signature
        0x00010000,  # structure version
        VERSION_MS, VERSION_LS,  # file version
        VERSION_MS, VERSION_LS,  # product version
        0x3F,  # flags mask
        0,  # flags
        0x00000001,  # for 16-bit Windows on DOS
        0x00000002,  # a dynamic-link library
        0, 0, 0)  # no subtype, no date
    strings = version_node("040904E4", children=[
        string_node("FileDescription", DESCRIPTION),
        string_node("FileVersion", VERSION_TEXT),
        string_node("InternalName", "KOINREL"),
        string_node("OriginalFilename", "KOINREL.VBX"),
        string_node("ProductName", "KoRealInput"),
        string_node("ProductVersion", VERSION_TEXT),
    ])
    # US English in the Windows ANSI code page, as the string table's name says.
    translation = version_node("Translation", struct.pack("<HH", 0x0409, 0x04E4))
    return version_node("VS_VERSION_INFO", fixed, [
        version_node("StringFileInfo", children=[strings]),
        version_node("VarFileInfo", children=[translation]),
    ])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    files = {**cursors(), **toolbox_bitmaps(), "version.bin": version_resource()}
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
