"""Background pictures of the diagram window and the leader-scales window.

The program draws bars, lines, dots, numbers and a header onto these pictures,
so they carry the axes, grid lines, colour bands and scale codes at the places
where the drawing lands: on the bar pages value 0 lies at y 342 and every T
point is 3 pixels (T 100 at y 42); on the pair page every T point is 2 pixels
around the centre of each panel.
"""

from . import raster
from .scales import BASE_CODES, FACTORS, LEADERS, BIG_FIVE, VALIDITY_CODES, PAIRS, short_code

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (128, 128, 128)
LIGHT_GREY = (200, 200, 200)
DARK_GREY = (90, 90, 90)
RED_TEXT = (200, 0, 0)
SAMPLE_TEXT = (150, 150, 150)

# The diagram colours of the T bands, lowest first, with their T ranges.
BAND_COLOURS = [((0, 30), (45, 75, 255)), ((30, 40), (65, 185, 255)), ((40, 60), (0, 225, 0)),
                ((60, 70), (255, 135, 65)), ((70, 100), (255, 20, 75))]
BAND_SIGNS = ["--", "-", "0", "+", "++"]

ZERO_Y = 342
POINT = 3

# Left edges of the bars (15 wide) on the two bar pages, in scale order.
PAGE1_BAR_LEFTS = [48, 73, 98, 123, 148, 174, 200, 224, 248, 274, 300, 324, 348, 374, 398,
                   424, 451, 474, 499, 524, 550]
PAGE2_BAR_LEFTS = [48, 78, 108, 138, 168, 194, 218, 244, 268, 294, 324, 354, 384, 414, 446]
BAR_WIDTH = 15

# Leader-scales picture: bars of V2 .. V6, 34 wide, left edges in picture pixels.
LEADER_BAR_LEFTS = [93 - 12, 178 - 12, 269 - 12, 356 - 12, 445 - 12]
LEADER_BAR_WIDTH = 34

# Centres (X0, Y0) of the pair panels, in the order of PAIRS, as the program
# places its dots there; the point of T 50 / 50 is (X0 + 1, Y0 + 1).
PAIR_CENTRES = [(100, 117), (300, 117), (500, 116), (100, 307), (300, 308), (500, 308)]
PAIR_POINT = 2
PAIR_REACH = 45  # T points drawn on either side of 50


def y_of(t):
    return ZERO_Y - POINT * t


def draw_bar_grid(canvas, x_left, x_right):
    """Colour bands, grid lines and the value axis of a bar page."""
    for (low, high), rgb in BAND_COLOURS:
        canvas.fill(x_left + 1, y_of(high), x_right + 1, y_of(low) + 1, raster.blend(rgb, 0.16))
        canvas.fill(x_left - 6, y_of(high), x_left - 1, y_of(low) + 1, rgb)
    for t in range(10, 101, 10):
        strong = t in (30, 40, 50, 60, 70)
        canvas.hline(x_left + 1, x_right, y_of(t), DARK_GREY if strong else LIGHT_GREY,
                     dash=0 if strong else 2)
    for t in range(0, 101, 10):
        canvas.text_right(x_left - 9, y_of(t) - 3, str(t), BLACK)
        canvas.hline(x_left - 8, x_left - 7, y_of(t), BLACK)
    canvas.vline(x_left, y_of(100), ZERO_Y + 1, BLACK)
    canvas.hline(x_left, x_right, ZERO_Y + 1, BLACK)
    canvas.text(x_left - 16, y_of(100) - 16, "T", BLACK, 2)


def new_bar_page(width, height, x_left, x_right):
    """A bar page with its grid and the band signs right of it."""
    canvas = raster.Canvas(width, height)
    draw_bar_grid(canvas, x_left, x_right)
    for ((low, high), _rgb), sign in zip(BAND_COLOURS, BAND_SIGNS):
        canvas.text(x_right + 5, (y_of(low) + y_of(high)) // 2 - 3, sign, BLACK)
    return canvas


def draw_bar_labels(canvas, labels, lefts, width, y, scale=1, colours=None):
    """A code under each bar position, with a tick on the axis above it."""
    for index, (label, left) in enumerate(zip(labels, lefts)):
        centre = left + width // 2
        canvas.text_centred(centre, y, label, colours[index] if colours else BLACK, scale)
        canvas.vline(centre, ZERO_Y + 2, ZERO_Y + 3, BLACK)


def sample_mark(canvas, x_right, y):
    canvas.text_right(x_right, y, "MINTAKÉP", SAMPLE_TEXT)


def profile_page():
    """p_diag.bmp: the 21 base scales."""
    canvas = new_bar_page(600, 398, 40, 575)
    colours = [RED_TEXT if code in VALIDITY_CODES else BLACK for code in BASE_CODES]
    draw_bar_labels(canvas, [short_code(code) for code in BASE_CODES], PAGE1_BAR_LEFTS, BAR_WIDTH, 348,
                    colours=colours)
    canvas.text(40, 384, "Pellix profil: alapskálák", DARK_GREY)
    sample_mark(canvas, 595, 8)
    return canvas


def other_scales_page():
    """p_diag2.bmp: factors, leader scales and big five."""
    canvas = new_bar_page(500, 400, 40, 471)
    codes = [c for c, _s, _n in FACTORS] + [c for c, _s, _n, _t in LEADERS] + [c for c, _s, _n in BIG_FIVE]
    draw_bar_labels(canvas, codes, PAGE2_BAR_LEFTS, BAR_WIDTH, 348)
    for x in (160, 316):
        canvas.vline(x, y_of(100), ZERO_Y + 20, GREY, dash=3)
    for text, (first, last) in (("faktorok", (0, 3)), ("vezetői skálák", (4, 9)), ("Big five", (10, 14))):
        centre = (PAGE2_BAR_LEFTS[first] + PAGE2_BAR_LEFTS[last] + BAR_WIDTH) // 2
        canvas.text_centred(centre, 384, text, DARK_GREY)
    sample_mark(canvas, 495, 8)
    return canvas


def pair_page():
    """p_diag3.bmp: six panels of scale pairs."""
    canvas = raster.Canvas(600, 400)
    reach = PAIR_REACH * PAIR_POINT
    for pair, (x0, y0) in zip(PAIRS, PAIR_CENTRES):
        x_code, y_code = short_code(pair.horizontal), short_code(pair.vertical)
        cx, cy = x0 + 1, y0 + 1
        left, right, top, bottom = cx - reach, cx + reach, cy - reach, cy + reach
        canvas.fill(left, top, right + 1, bottom + 1, (250, 250, 250))
        normal = raster.blend(BAND_COLOURS[2][1], 0.14)
        canvas.fill(cx - 10 * PAIR_POINT, top, cx + 10 * PAIR_POINT + 1, bottom + 1, normal)
        canvas.fill(left, cy - 10 * PAIR_POINT, right + 1, cy + 10 * PAIR_POINT + 1, normal)
        for t in (30, 40, 60, 70):
            d = (t - 50) * PAIR_POINT
            canvas.vline(cx + d, top, bottom, LIGHT_GREY, dash=2)
            canvas.hline(left, right, cy - d, LIGHT_GREY, dash=2)
        canvas.frame(left, top, right, bottom, GREY)
        canvas.hline(left, right, cy, BLACK)
        canvas.vline(cx, top, bottom, BLACK)
        for t in (30, 70):
            d = (t - 50) * PAIR_POINT
            canvas.text_centred(cx + d, cy + 4, str(t), DARK_GREY)
            canvas.text(cx + 3, cy - d - 3, str(t), DARK_GREY)
        canvas.text_right(right - 2, cy - 10, x_code, BLACK, 2)
        canvas.text(cx + 4, top + 3, y_code, BLACK, 2)
        canvas.text(left + 3, top + 3, y_code + " - " + x_code, DARK_GREY)
    sample_mark(canvas, 595, 8)
    return canvas


def leader_page():
    """v1_v6_2.bmp: the leader scales V2 .. V6."""
    canvas = new_bar_page(547, 443, 45, 521)
    draw_bar_labels(canvas, [code for code, _s, _n, _t in LEADERS[1:]], LEADER_BAR_LEFTS, LEADER_BAR_WIDTH, 384,
                    scale=2)
    canvas.text(45, 414, "Vezetői skálák (V2 - V6)", DARK_GREY)
    sample_mark(canvas, 540, 430)
    return canvas


def build(tree):
    tree.add("pellix/pictures/p_diag.bmp", raster.bmp_bytes(profile_page()))
    tree.add("pellix/pictures/p_diag2.bmp", raster.bmp_bytes(other_scales_page()))
    tree.add("pellix/pictures/p_diag3.bmp", raster.bmp_bytes(pair_page()))
    tree.add("pellix/pictures/v1_v6_2.bmp", raster.bmp_bytes(leader_page()))
