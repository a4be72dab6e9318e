"""Pictures named by the HTML documents: heading, legend, scale ruler, bars
and the scale-pair pictures. The documents name them by bare file name and
expect them in the document's own folder."""

from . import raster
from .diagrams import BAND_COLOURS, BAND_SIGNS, BLACK, WHITE, DARK_GREY, GREY
from .scales import PAIRS, QUADRANTS, short_code

NAVY = (20, 40, 110)
BAR_PICTURES = ["mm.gif", "m.gif", "n.gif", "p.gif", "pp.gif"]
BAND_RANGES = ["0-29", "30-39", "40-60", "61-70", "71-100"]


def logo():
    canvas = raster.Canvas(480, 64, NAVY)
    canvas.text(16, 12, "PELLIX", WHITE, 5)
    canvas.text(200, 16, "személyiségvizsgálat", WHITE, 2)
    canvas.text(200, 40, "MINTATELEPÍTÉS - a kép mintaadat", (200, 210, 255))
    return canvas


def legend():
    """jelmagy.gif: the bar picture of each band with its sign and T range."""
    canvas = raster.Canvas(400, 20)
    x = 2
    for (_range, rgb), sign, text in zip(BAND_COLOURS, BAND_SIGNS, BAND_RANGES):
        canvas.fill(x, 6, x + 18, 15, rgb)
        x = canvas.text(x + 22, 7, "%s (%s)" % (text, sign), BLACK) + 10
    return canvas


def ruler():
    """skala.gif: stands above the bar column, where a bar is 3 pixels a T point."""
    canvas = raster.Canvas(303, 18)
    for (low, high), rgb in BAND_COLOURS:
        canvas.fill(3 * low, 14, 3 * high + 1, 18, rgb)
    canvas.hline(0, 300, 13, BLACK)
    for t in range(0, 101, 10):
        canvas.vline(3 * t, 10, 13, BLACK)
    for t in (30, 40, 50, 60, 70):
        canvas.text_centred(3 * t, 1, str(t), BLACK)
    return canvas


def bar(rgb):
    """A bar picture; the documents stretch it to 3 pixels a T point and 9 high."""
    canvas = raster.Canvas(12, 9, rgb)
    canvas.hline(0, 11, 0, raster.blend(rgb, 0.5))
    canvas.hline(0, 11, 8, raster.blend(rgb, 0.6, BLACK))
    return canvas


def pair_picture(pair, quadrant):
    """The picture of one pair in one quadrant, drawn like its diagram panel:
    the horizontal scale to the right, the other one up."""
    first_high, second_high, _digit = QUADRANTS[quadrant]
    high = {pair.first: first_high, pair.second: second_high}
    canvas = raster.Canvas(110, 110)
    left, top, size = 15, 18, 80
    right_side = high[pair.horizontal]
    upper_side = high[pair.vertical]
    qx = left + (size // 2 if right_side else 0)
    qy = top + (0 if upper_side else size // 2)
    canvas.fill(left, top, left + size + 1, top + size + 1, (245, 245, 245))
    canvas.fill(qx, qy, qx + size // 2 + 1, qy + size // 2 + 1, (255, 214, 120))
    canvas.frame(left, top, left + size, top + size, GREY)
    canvas.hline(left, left + size, top + size // 2, BLACK)
    canvas.vline(left + size // 2, top, top + size, BLACK)
    canvas.text_right(left + size - 2, top + size // 2 + 3, short_code(pair.horizontal), BLACK)
    canvas.text(left + size // 2 + 3, top + 2, short_code(pair.vertical), BLACK)
    cx, cy = qx + size // 4, qy + size // 4
    canvas.disc(cx, cy, 6, (0, 128, 128), BLACK)
    caption = "%s%s %s%s" % (short_code(pair.vertical), "+" if upper_side else "-",
                            short_code(pair.horizontal), "+" if right_side else "-")
    canvas.text_centred(55, 4, caption, DARK_GREY)
    canvas.text_centred(55, 101, "minta", GREY)
    return canvas


def build(tree):
    common = {"logo.gif": logo(), "jelmagy.gif": legend(), "skala.gif": ruler()}
    bars = {name: bar(rgb) for name, (_range, rgb) in zip(BAR_PICTURES, BAND_COLOURS)}
    folders = {
        "html": dict(common, **bars),
        "AC": dict(common, **bars),
        "velune": dict(common, **{"diag.gif": bar((70, 110, 180))}),
        "visszaje": {"logo.gif": common["logo.gif"]},
    }
    for pair in PAIRS:
        for quadrant, (_first, _second, digit) in sorted(QUADRANTS.items()):
            folders["html"][pair.picture_stem + digit + ".gif"] = pair_picture(pair, quadrant)
    for folder in sorted(folders):
        for name in sorted(folders[folder]):
            tree.add("pellix/%s/%s" % (folder, name), raster.gif_bytes(folders[folder][name]))
