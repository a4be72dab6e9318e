"""Palette pictures: a drawing surface and writers for BMP and GIF files."""

import struct

from . import font


class Canvas:
    """A picture of palette indices; colours are (red, green, blue) tuples and
    get their palette entry when first used."""

    def __init__(self, width, height, background=(255, 255, 255)):
        self.width = width
        self.height = height
        self.palette = []
        self._index = {}
        self.pixels = bytearray([self.colour(background)]) * (width * height)

    def colour(self, rgb):
        if rgb not in self._index:
            if len(self.palette) == 256:
                raise ValueError("more than 256 colours")
            self._index[rgb] = len(self.palette)
            self.palette.append(rgb)
        return self._index[rgb]

    def set(self, x, y, rgb):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = self.colour(rgb)

    def get(self, x, y):
        return self.palette[self.pixels[y * self.width + x]]

    def fill(self, x0, y0, x1, y1, rgb):
        """Fills the rectangle from (x0, y0) up to, not including, (x1, y1)."""
        index = self.colour(rgb)
        x0, x1 = max(0, x0), min(self.width, x1)
        for y in range(max(0, y0), min(self.height, y1)):
            row = y * self.width
            self.pixels[row + x0:row + x1] = bytes([index]) * max(0, x1 - x0)

    def hline(self, x0, x1, y, rgb, dash=0):
        for x in range(x0, x1 + 1):
            if not dash or (x - x0) % (2 * dash) < dash:
                self.set(x, y, rgb)

    def vline(self, x, y0, y1, rgb, dash=0):
        for y in range(y0, y1 + 1):
            if not dash or (y - y0) % (2 * dash) < dash:
                self.set(x, y, rgb)

    def frame(self, x0, y0, x1, y1, rgb):
        """The outline of the rectangle with corners (x0, y0) and (x1, y1) included."""
        self.hline(x0, x1, y0, rgb)
        self.hline(x0, x1, y1, rgb)
        self.vline(x0, y0, y1, rgb)
        self.vline(x1, y0, y1, rgb)

    def line(self, x0, y0, x1, y1, rgb):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, rgb)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def disc(self, cx, cy, radius, rgb, outline=None):
        for y in range(cy - radius, cy + radius + 1):
            for x in range(cx - radius, cx + radius + 1):
                d2 = (x - cx) ** 2 + (y - cy) ** 2
                if d2 <= radius * radius + radius:
                    edge = outline is not None and d2 > (radius - 1) ** 2 + (radius - 1)
                    self.set(x, y, outline if edge else rgb)

    def text(self, x, y, text, rgb, scale=1):
        """Draws text with its capital top at y; returns the x after it."""
        for ch in text:
            width, pixels = font.glyph_pixels(ch)
            for px, py in pixels:
                self.fill(x + px * scale, y + py * scale,
                          x + (px + 1) * scale, y + (py + 1) * scale, rgb)
            x += (width + 1) * scale
        return x

    def text_centred(self, cx, y, text, rgb, scale=1):
        self.text(cx - font.text_width(text, scale) // 2, y, text, rgb, scale)

    def text_right(self, x_right, y, text, rgb, scale=1):
        self.text(x_right - font.text_width(text, scale) + 1, y, text, rgb, scale)


def blend(rgb, amount, base=(255, 255, 255)):
    """rgb mixed into base: amount 1 gives rgb, 0 gives base."""
    return tuple(int(round(b + (c - b) * amount)) for c, b in zip(rgb, base))


def bmp_bytes(canvas):
    """An uncompressed 8-bit BMP (BITMAPINFOHEADER, bottom-up rows)."""
    stride = (canvas.width + 3) & ~3
    colours = len(canvas.palette)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in canvas.palette)
    offset = 14 + 40 + len(palette)
    size = offset + stride * canvas.height
    rows = []
    for y in range(canvas.height - 1, -1, -1):
        row = canvas.pixels[y * canvas.width:(y + 1) * canvas.width]
        rows.append(bytes(row) + b"\0" * (stride - canvas.width))
    header = struct.pack("<2sIHHI", b"BM", size, 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 8, 0,
                       stride * canvas.height, 2835, 2835, colours, colours)
    return header + info + palette + b"".join(rows)


def _lzw(indices, min_size):
    """GIF's variable-width LZW, codes packed from the low bit up."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    out = bytearray()
    acc = bits = 0

    def emit(code, width):
        nonlocal acc, bits
        acc |= code << bits
        bits += width
        while bits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            bits -= 8

    def reset():
        return {bytes([i]): i for i in range(clear)}, end + 1, min_size + 1

    table, next_code, width = reset()
    emit(clear, width)
    prefix = bytes([indices[0]])
    after_clear = True  # the decoder adds no entry for the first code after a clear
    for value in indices[1:]:
        key = prefix + bytes([value])
        if key in table:
            prefix = key
            continue
        emit(table[prefix], width)
        if after_clear:
            after_clear = False
        if next_code == 4096:
            emit(clear, width)
            table, next_code, width = reset()
            after_clear = True
        else:
            if next_code == (1 << width):
                width += 1
            table[key] = next_code
            next_code += 1
        prefix = bytes([value])
    emit(table[prefix], width)
    if not after_clear and next_code == (1 << width) and width < 12:
        width += 1
    emit(end, width)
    if bits:
        out.append(acc & 0xFF)
    return bytes(out)


def gif_bytes(canvas):
    """A GIF89a file with one image and a global colour table."""
    depth = 1
    while (1 << depth) < len(canvas.palette):
        depth += 1
    table = b"".join(struct.pack("BBB", *rgb) for rgb in canvas.palette)
    table += b"\0\0\0" * ((1 << depth) - len(canvas.palette))
    min_size = max(2, depth)
    data = _lzw(canvas.pixels, min_size)
    blocks = b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255]
                      for i in range(0, len(data), 255))
    return (b"GIF89a" + struct.pack("<HHBBB", canvas.width, canvas.height, 0x80 | (depth - 1), 0, 0)
            + table + b"," + struct.pack("<HHHHB", 0, 0, canvas.width, canvas.height, 0)
            + bytes([min_size]) + blocks + b"\0;")
