"""Scale keys, norm tables, leader-scale triples and the text-profile template.

skala.txt: one key line per base scale: the code padded to five characters,
the counts of true- and false-keyed items, then the item numbers. The key
line of RE goes on over a second line (the reader allows a line end between
two numbers of one scale).

stand.dat / stand2000.dat: a heading line, then one row of ten numbers per
base scale (male means of education categories 1-3, the male overall mean,
the male standard deviation, then the same five for women). Each row ends
with the scale code after the ten numbers, which the reader skips as the
rest of the row.

The norms are made so that answers given at random score near T 50, while
answers that all follow one scale's key reach T 99 and answers against it
reach T 0 in every sex and education category of both tables.
"""

from .textfile import text_bytes

ITEM_COUNT = 300

BASE_CODES = ["DO", "CS", "SY", "SP", "SA", "WB", "AN", "RE", "SO", "SC", "TO",
              "ES", "GI", "CM", "AC", "AI", "IE", "PY", "EM", "FX", "FE"]

BASE_NAMES = ["Dominancia", "Státus elérésére való képesség", "Szociabilitás",
              "Szociális fellépés", "Önelfogadás", "Jó közérzet", "Szorongás",
              "Felelősségtudat", "Szocializáltság", "Önkontroll", "Tolerancia",
              "Énerő", "Jó benyomás keltés", "Közösségiség",
              "Teljesítményelérés konformizmus útján",
              "Teljesítményelérés függetlenség útján",
              "Intellektuális hatékonyság", "Pszichológiai érzék", "Empátia",
              "Flexibilitás", "Nőiesség"]

# Scales 22 to 36: code on the diagrams, file stem of the prepared texts, name.
FACTORS = [("Stab", "stab", "Stabilitás-Emocionalitás"),
           ("Extr", "extr", "Extraverzió-Introverzió"),
           ("Konf", "konf", "Konvencionalitás"),
           ("Rug", "rug", "Függetlenség, eredetiség")]
LEADERS = [("V1", "v1", "Irányítókészség", (1, 2, 5)),
           ("V2", "v2", "Frusztráció-tolerancia", (6, 10, 11)),
           ("V3", "v3", "Szociabilitás", (3, 4, 13)),
           ("V4", "v4", "Felelősségtudat", (8, 9, 14)),
           ("V5", "v5", "Teljesítményigény", (15, 16, 17)),
           ("V6", "v6", "Rugalmasság", (18, 20, 21))]
BIG_FIVE = [("BF1", "bf1", "Szociális hatékonyság"),
            ("BF2", "bf2", "Szeretet"),
            ("BF3", "bf3", "Lelkiismeretesség"),
            ("BF4", "bf4", "Emocionális kontroll"),
            ("BF5", "bf5", "Intellektus")]

VALIDITY_CODES = ("WB", "GI", "CM")


class Pair:
    """A scale pair read together: the quadrant is taken of (first, second);
    the diagram panel draws `horizontal` to the right and the other one up."""

    def __init__(self, help_stem, picture_stem, first, second, horizontal):
        self.help_stem = help_stem
        self.picture_stem = picture_stem
        self.first = first
        self.second = second
        self.horizontal = horizontal
        self.vertical = second if horizontal == first else first


PAIRS = [Pair("dosy", "dosy", "DO", "SY", "SY"), Pair("dosc", "dosc", "DO", "SC", "SC"),
         Pair("csre", "recs", "CS", "RE", "CS"), Pair("scto", "scto", "SC", "TO", "TO"),
         Pair("sosc", "sosc", "SO", "SC", "SC"), Pair("acai", "acai", "AC", "AI", "AI")]

# General texts of the pairs on the diagram window, with the pairs each one
# serves (two panels share one).
PAIR_GENERAL = [("dosy", ["dosy"]), ("dosc", ["dosc"]), ("csre", ["csre"]),
                ("sctoss", ["scto", "sosc"]), ("acai", ["acai"])]

# Quadrant q of (first, second): whether each score is high (50 or more),
# and the digit in the picture's name.
QUADRANTS = {1: (True, False, "4"), 2: (True, True, "1"), 3: (False, True, "2"), 4: (False, False, "3")}


def short_code(code):
    """DO -> Do, as the diagrams and texts write the base scales."""
    return code[0] + code[1:].lower()

# The key line of this scale is written over two file lines.
SPLIT_KEY_CODE = "RE"

# Items per scale and the margin of the means around the middle of the range.
MIN_SCALE_ITEMS = 38
MAX_SCALE_ITEMS = 50
MEAN_MARGIN = 1.5
# Enough standard deviations between a mean and either end of the raw range
# that a raw score at the end gives T below 0.5 or at least 98.5.
ENDS_IN_SDS = 5.05

TAB_BANDS = [(0, 24), (25, 34), (35, 44), (45, 54), (55, 64), (65, 74), (75, 99)]


class ScaleKey:
    def __init__(self, code, true_items, false_items):
        self.code = code
        self.true_items = true_items
        self.false_items = false_items

    @property
    def size(self):
        return len(self.true_items) + len(self.false_items)


def make_keys(rng):
    """Keys of the 21 base scales. Every item is used, items are shared by
    several scales, and some items are keyed true on one scale and false on
    another."""
    use_count = [0] * (ITEM_COUNT + 1)
    keys = []
    for code in BASE_CODES:
        size = rng.between(MIN_SCALE_ITEMS, MAX_SCALE_ITEMS)
        candidates = list(range(1, ITEM_COUNT + 1))
        rng.shuffle(candidates)
        candidates.sort(key=lambda item: use_count[item])  # stable: keeps the shuffle
        chosen = candidates[:size]
        for item in chosen:
            use_count[item] += 1
        n_true = rng.between(size * 2 // 5, size * 3 // 5)
        keys.append(ScaleKey(code, sorted(chosen[:n_true]), sorted(chosen[n_true:])))
    assert all(use_count[item] > 0 for item in range(1, ITEM_COUNT + 1))
    return keys


def key_file(keys):
    lines = []
    for key in keys:
        head = "%-5s %d %d" % (key.code, len(key.true_items), len(key.false_items))
        true_part = " ".join(str(i) for i in key.true_items)
        false_part = " ".join(str(i) for i in key.false_items)
        if key.code == SPLIT_KEY_CODE:
            lines.append(head + " " + true_part)
            lines.append("      " + false_part)
        else:
            lines.append(head + " " + true_part + " " + false_part)
    return text_bytes(lines)


def make_norms(keys, rng, shift):
    """Rows of one norm table. shift moves the means of this table so that the
    two standards differ visibly; it stays inside MEAN_MARGIN."""
    rows = []
    for key in keys:
        middle = key.size / 2.0
        row = []
        for _sex in (1, 2):
            means = []
            for category in (1, 2, 3):
                offset = shift + (category - 2) * 0.35 + (rng.fraction() - 0.5) * 0.8
                offset = max(-MEAN_MARGIN, min(MEAN_MARGIN, offset))
                means.append(round(middle + offset, 2))
            overall = round(sum(means) / 3.0, 2)
            sd = (middle - MEAN_MARGIN) / ENDS_IN_SDS * (0.93 + 0.07 * rng.fraction())
            row.extend(means + [overall, round(sd, 2)])
        rows.append(row)
    return rows


def norm_file(keys, rows, year):
    heads = ["fi1", "fi2", "fi3", "fössz", "fszór", "ni1", "ni2", "ni3", "nössz", "nszór"]
    lines = [" ".join("%5s" % head for head in heads)
             + "  skála (mintaadat, %s standard helyén)" % year]
    for key, row in zip(keys, rows):
        lines.append(" ".join("%5.2f" % value for value in row) + "  " + key.code)
    return text_bytes(lines)


def leader_file():
    return text_bytes(["%d %d %d" % triple for _code, _stem, _name, triple in LEADERS])


def tab_grid():
    """The nine lines of the empty pair grid. Marks go to characters 3, 5, ..
    15 of lines 1 to 7, the vertical scale's code to characters 9-10 of line 0,
    the horizontal scale's code to characters 17-18 of line 4."""
    edge = "+-------^-------+ "
    row = "| . . . | . . . | "
    axis = "|-------+-------->"
    bottom = "+-------+-------+ "
    return [edge, row, row, row, axis, row, row, row, bottom]


def tab_file():
    lines = ["X|."] + tab_grid() + ["%d %d" % band for band in TAB_BANDS]
    return text_bytes(lines)


def build(tree, rng):
    keys = make_keys(rng.fork("keys"))
    tree.add("pellix/skala.txt", key_file(keys))
    norm_rng = rng.fork("norms")
    tree.add("pellix/stand.dat", norm_file(keys, make_norms(keys, norm_rng, -0.6), "az 1980-as"))
    tree.add("pellix/stand2000.dat", norm_file(keys, make_norms(keys, norm_rng, 0.6), "a 2000-es"))
    tree.add("pellix/vezind.dat", leader_file())
    tree.add("pellix/tab.txt", tab_file())
    return keys
