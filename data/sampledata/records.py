"""Settings, the examiner list and four sample examination records of made-up
people, with a preview picture for one of them.

Record file: line 1 "sex age schooling name"; lines 2-5 the 300 answer digits
(90, 90, 90, 30); line 6 the code; then the tag lines <date=..>, <vv=..>,
<velem=CODE> with the opinion and <notesz=CODE> with the notebook to the end.
"""

from . import raster
from .textfile import text_bytes

EXAMINERS = ["Dr. Kertész Ágnes", "Szőke Benedek", "Várhelyi Zsófia"]

UNDECIDED, TRUE, FALSE = 0, 1, 2


class SampleRecord:
    def __init__(self, code, name, male, age, schooling, date, examiner, leaning,
                 opinion, notebook, undecided=0):
        self.code = code
        self.name = name
        self.male = male
        self.age = age
        self.schooling = schooling
        self.date = date            # None: the record has no date and examiner lines
        self.examiner = examiner
        self.leaning = leaning      # scale code -> how strongly the answers follow its key
        self.opinion = opinion
        self.notebook = notebook
        self.undecided = undecided  # how many items are left undecided


SAMPLES = [
    SampleRecord("MINTA01", "Minta Péter", True, 41, 16, "2024.03.18.", EXAMINERS[0],
                 {"DO": 0.35, "SP": 0.3, "AN": -0.3, "AC": 0.25, "WB": 0.15},
                 ["vélemény: MINTA01", "",
                  "Mintavélemény egy kitalált vizsgálathoz: határozott, kezdeményező",
                  "fellépés, jó terhelhetőség. A szöveg csak a program kipróbálását szolgálja."],
                 ["notesz: MINTA01", "",
                  "Mintajegyzet: a vizsgálat nyugodt légkörben, 45 perc alatt zajlott."]),
    SampleRecord("MINTA02", "Próba Éva", False, 27, 8, "2024.04.02.", EXAMINERS[1],
                 {"SY": 0.3, "EM": 0.3, "SC": -0.25},
                 [],
                 ["notesz: MINTA02", "",
                  "Mintajegyzet: több kérdésnél nem tudott dönteni, utóteszt szükséges."],
                 undecided=17),
    SampleRecord("MINTA03", "Gyakorló Ödön", True, 58, 11, None, None,
                 {"RE": 0.3, "SO": 0.3, "FX": -0.3, "CM": 0.1},
                 ["vélemény: MINTA03", "",
                  "Régi, dátum és vizsgálatvezető nélküli mintafelvétel."],
                 ["notesz: MINTA03", ""]),
    SampleRecord("MINTA04", "Kitalált Júlia", False, 19, 12, "2024.05.21.", EXAMINERS[2],
                 {"FE": 0.35, "IE": 0.25, "AI": 0.25, "ES": -0.2},
                 ["vélemény: MINTA04", "",
                  "Mintavélemény: gimnáziumot végzett, kitalált vizsgált személy."],
                 ["notesz: MINTA04", "", "Mintajegyzet: érettségi után, pályaválasztás előtt."]),
]

# The record whose examinee has a preview picture below harnwick/morvane/vsz/.
PICTURED_CODE = "MINTA01"


def make_answers(sample, keys, rng):
    """Answers leaning towards or against the keys of some scales."""
    pull = [0.0] * 301
    for key in keys:
        weight = sample.leaning.get(key.code, 0.0)
        for item in key.true_items:
            pull[item] += weight
        for item in key.false_items:
            pull[item] -= weight
    answers = []
    for item in range(1, 301):
        p_true = min(0.92, max(0.08, 0.5 + pull[item]))
        answers.append(TRUE if rng.fraction() < p_true else FALSE)
    if sample.undecided:
        items = list(range(300))
        rng.shuffle(items)
        for index in items[:sample.undecided]:
            answers[index] = UNDECIDED
    return answers


def record_lines(sample, answers):
    digits = "".join(str(a) for a in answers)
    lines = ["%d %d %d %s" % (1 if sample.male else 2, sample.age, sample.schooling, sample.name),
             digits[0:90], digits[90:180], digits[180:270], digits[270:300], sample.code]
    if sample.date is not None:
        lines += ["<date=%s>" % sample.date, "<vv=%s>" % sample.examiner]
    lines.append("<velem=%s>" % sample.code)
    lines += sample.opinion
    lines.append("<notesz=%s>" % sample.code)
    lines += sample.notebook
    return lines


def portrait():
    """A made-up examinee's preview picture: a plain silhouette."""
    canvas = raster.Canvas(96, 120, (214, 226, 238))
    skin, cloth = (236, 200, 170), (60, 90, 140)
    canvas.disc(48, 102, 40, cloth)
    canvas.fill(0, 112, 96, 120, cloth)
    canvas.disc(48, 46, 22, skin)
    canvas.fill(26, 22, 70, 32, (90, 60, 40))
    canvas.text_centred(48, 4, "MINTA", (90, 90, 90))
    return canvas


def build(tree, keys, rng):
    tree.add_text("pellix/standard.cfg", ["standard=2000;"])
    tree.add_text("pellix/vv.lis", EXAMINERS)
    for sample in SAMPLES:
        answers = make_answers(sample, keys, rng.fork(sample.code))
        tree.add("pellix/archivum/%s.jb3" % sample.code, text_bytes(record_lines(sample, answers)))
    tree.add("harnwick/morvane/vsz/%s.bmp" % PICTURED_CODE, raster.bmp_bytes(portrait()))
