"""The prepared interpretation texts below help/: one per base scale, level and
sex, one per factor and leader scale, three levels of the big five, the
quadrant and general texts of the scale pairs, and the explanations of the
validity scales. Each is a short Hungarian sample that says which licensed
text it stands in for. The documents insert them as HTML, so they hold no
"<" and no "&" (the tree refuses them)."""

from .scales import (BASE_CODES, BASE_NAMES, FACTORS, LEADERS, BIG_FIVE, PAIRS,
                     PAIR_GENERAL, QUADRANTS, short_code)

SAMPLE_NOTE = "(Mintaszöveg: a licencelt telepítés a saját szakszövegére cseréli.)"

# Folder and prefix of the base-scale texts: (path prefix, level, T range, for whom).
BASE_VARIANTS = [
    ("ferfi/magas/m_", "magas", "T 61 vagy több", "férfiaknál"),
    ("no/magas/g_", "magas", "T 61 vagy több", "nőknél"),
    ("ferfi/alacsony/c_", "alacsony", "T 40 alatt", "férfiaknál"),
    ("no/alacsony/o_", "alacsony", "T 40 alatt", "nőknél"),
    ("normal/l_", "átlagos", "T 40 és 60 között", "mindkét nemnél"),
]

BIG_FIVE_VARIANTS = [
    ("magas/z_", "magas", "T 61 vagy több"),
    ("alacsony/y_", "alacsony", "T 40 alatt"),
    ("h_", "átlagos", "T 40 és 60 között"),
]


# The explanations of a validity problem (Wb, Gi, Cm), one paragraph a line,
# shared by the literature collection and the text interpretation generator.
VALIDITY_EXPLANATIONS = [
    "A Wb skála azokat szűri ki, akik eltúlozzák a problémáikat, és szándékosan kedvezőtlen képet "
    "festenek magukról. Pszichiátriai problémákkal küzdő személyeknél az átlagosnál valamivel "
    "alacsonyabb érték várható (Wb 30 és 39 között); a kivételesen alacsony érték (Wb 30 alatt) a "
    "tesztet tudatosan meghamisító szimulánsoktól származik, ilyenkor a profilt nem szabad értelmezni. "
    "(Mintaszöveg.)",
    "A Gi skála a disszimulációt jelzi. Az emelkedett érték (Gi 61 és 70 között) az alkalmazkodást "
    "szolgáló, jó benyomásra törekvő önbemutatásra utal; a nagyon magas érték (Gi 70 fölött) esetén a "
    "teszt meghamisított, és a többi skála által rajzolt kép hamis. (Mintaszöveg.)",
    "A Cm skála a figyelmetlen vagy véletlenszerű válaszadást szűri ki (főként nagy, névtelen "
    "csoportos vizsgálatokban). Tételeire az emberek 95%-a egyértelműen ugyanúgy válaszol; a nagyon "
    "alacsony érték (Cm 30 alatt) mellett a profil nem értelmezhető. (Mintaszöveg.)",
]


def base_scale_text(code, name, level, t_range, who):
    return ["%s - %s: %s érték (%s), %s" % (short_code(code), name, level, t_range, who),
            "",
            "Ide kerül a(z) %s skála %s értékéhez tartozó értelmező szöveg." % (short_code(code), level),
            "A szöveg sorai változatlanul jutnak a noteszbe és a dokumentumokba.",
            SAMPLE_NOTE]


def derived_text(code, name, what):
    return ["%s - %s" % (code, name),
            "",
            "Ide kerül a(z) %s %s értelmező szövege." % (code, what),
            "Minden szinten ugyanez a fájl jelenik meg; a szintet a fejléc sora mondja meg.",
            SAMPLE_NOTE]


def big_five_text(code, name, level, t_range):
    return ["%s - %s: %s érték (%s)" % (code, name, level, t_range),
            "",
            "Ide kerül a(z) %s „Big five” dimenzió %s értékéhez tartozó szöveg." % (code, level),
            SAMPLE_NOTE]


def _side(code, high):
    return "%s %s" % (short_code(code), "magas (50 vagy több)" if high else "alacsony (50 alatt)")


def pair_quadrant_text(pair, quadrant):
    first_high, second_high, _digit = QUADRANTS[quadrant]
    return ["%s - %s skálaegyüttjárás, %d. negyed" % (short_code(pair.first), short_code(pair.second), quadrant),
            "",
            "%s, %s." % (_side(pair.first, first_high), _side(pair.second, second_high)),
            "Ide kerül a két skála együttes értelmezése ebben a negyedben.",
            SAMPLE_NOTE]


def pair_general_text(help_stems):
    pairs = [p for p in PAIRS if p.help_stem in help_stems]
    names = ", ".join("%s - %s" % (short_code(p.first), short_code(p.second)) for p in pairs)
    return ["Skálaegyüttjárás általában: %s" % names,
            "",
            "Ide kerül a skálapár jelentésének általános leírása, amely a",
            "vizsgált személy pontszámaitól független.",
            SAMPLE_NOTE]


def build(tree):
    for code, name in zip(BASE_CODES, BASE_NAMES):
        for prefix, level, t_range, who in BASE_VARIANTS:
            tree.add_document_text("pellix/help/%s%s.txt" % (prefix, code.lower()),
                          base_scale_text(code, name, level, t_range, who))
    for code, stem, name in FACTORS:
        tree.add_document_text("pellix/help/h_%s.txt" % stem, derived_text(code, name, "faktor"))
    for code, stem, name, triple in LEADERS:
        parts = ", ".join(BASE_CODES[i - 1] for i in triple)
        tree.add_document_text("pellix/help/h_%s.txt" % stem,
                      derived_text(code, "%s (%s)" % (name, parts), "vezetői skála"))
    for code, stem, name in BIG_FIVE:
        for prefix, level, t_range in BIG_FIVE_VARIANTS:
            tree.add_document_text("pellix/help/%s%s.txt" % (prefix, stem),
                                   big_five_text(code, name, level, t_range))
    for pair in PAIRS:
        for quadrant in sorted(QUADRANTS):
            tree.add_document_text("pellix/help/h_%s%d.txt" % (pair.help_stem, quadrant),
                          pair_quadrant_text(pair, quadrant))
    for stem, help_stems in PAIR_GENERAL:
        tree.add_document_text("pellix/help/h_%s.txt" % stem, pair_general_text(help_stems))
    tree.add_document_text("pellix/help/h_ervenyes.txt", VALIDITY_EXPLANATIONS)
