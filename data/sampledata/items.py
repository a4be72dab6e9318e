"""The 300 item texts: rows "N. sentence", 24 to 158 characters each.

The sentences are made-up first-person statements put together from the
fragments below; a third of the rows fit one display line, a third need two
and a third need three lines of the answer window.
"""

from .textfile import text_bytes

ITEM_COUNT = 300

CORES = [
    "Szívesen beszélgetek ismeretlen emberekkel", "Reggelente nehezen kelek fel",
    "Előre megtervezem a napi teendőimet", "Könnyen megbántódom, ha kritizálnak",
    "Szeretek csapatban dolgozni", "Gyakran elgondolkodom a jövőmön",
    "Nem szeretem, ha sietnem kell", "A barátaim szerint jó humorom van",
    "Fontos számomra a rend a lakásban", "Szívesen olvasok ismeretterjesztő könyveket",
    "Ritkán veszítem el a türelmemet", "Szeretek új dolgokat kipróbálni",
    "Nehezen mondok nemet másoknak", "Gyakran én szervezem a közös programokat",
    "Szeretem, ha mások kikérik a véleményemet", "Zavar, ha figyelnek munka közben",
    "A szabályokat akkor is betartom, ha senki sem ellenőriz",
    "Könnyen alkalmazkodom új helyzetekhez", "Szívesen segítek a szomszédaimnak",
    "Ha valamit elkezdek, be is fejezem", "Jobban szeretek egyedül dolgozni",
    "Gyakran aggódom apróságok miatt", "Szeretek nyilvánosan beszélni",
    "Fontosnak tartom a pontosságot", "Könnyen megértem mások érzéseit",
    "Szeretem a zajos társaságot", "Nem szívesen változtatok a megszokásaimon",
    "Érdekelnek a művészetek", "A vitákban ritkán engedek",
    "Hamar megunom az ismétlődő feladatokat", "Szeretek sportolni a szabadban",
    "Nyugodtan alszom a fontos napok előtt", "Fontos nekem, hogy mások elismerjenek",
    "Szívesen tanulok meg új készségeket", "Könnyen barátkozom",
    "Szeretem előre tudni, mi vár rám", "Gyakran mondják, hogy túl komoly vagyok",
    "Szívesen vállalok felelősséget mások munkájáért", "Bosszant, ha valaki késik",
    "Szeretek rejtvényeket fejteni", "Megbízom a munkatársaimban",
    "Néha nehezen döntök egyszerű kérdésekben", "Szeretek főzni a családomnak",
    "Ritkán beszélek az érzéseimről", "Érdekel, hogyan működnek a gépek",
    "Szívesen utazom ismeretlen helyekre", "Jól tűröm a bizonytalanságot",
    "Fontos számomra a családi hagyomány", "Szeretem, ha irányíthatom az eseményeket",
    "A kudarcokból gyorsan talpra állok", "Gyakran elkésem a találkozókról",
    "Szívesen hallgatok komolyzenét", "Könnyen elfogadom mások hibáit",
    "Szeretek listát írni a bevásárláshoz", "Nem bánom, ha mások döntenek helyettem",
    "Gyakran kérek tanácsot a barátaimtól", "Szeretem a csendes estéket",
    "Könnyen elpirulok", "Kíváncsi vagyok mások véleményére",
    "Szívesen vitatkozom közéleti kérdésekről", "Fontos, hogy a munkámnak értelme legyen",
    "Sokat gondolok a régi szép időkre", "Szeretek kertészkedni",
    "A határidőket mindig betartom", "Szívesen játszom társasjátékokat",
    "Rosszul viselem, ha várnom kell", "Szeretek másokat megnevettetni",
    "Ritkán emlékszem az álmaimra", "Szeretem, ha minden a helyén van",
    "Könnyen elfelejtem a neveket",
]

OPENERS = [
    "Általában", "Hétköznap", "Hétvégén", "Munka közben", "Otthon", "Társaságban",
    "Ha fáradt vagyok,", "Ha sok a dolgom,", "Amikor új emberekkel találkozom,",
    "Egy hosszú nap végén", "Ünnepek idején", "Nyaralás közben", "Ha rossz kedvem van,",
    "Mostanában", "Egy nehéz hét után", "Amikor egyedül vagyok,",
    "Ha a családom is velem van,", "Ha fontos döntés előtt állok,", "Az utóbbi időben",
    "Új munkahelyen",
]

TAILS = [
    ", és ezt a környezetem is észreveszi",
    ", még akkor is, ha emiatt később végzek a dolgaimmal",
    ", bár ezt nem mindig mutatom ki",
    ", mert így nyugodtabbnak érzem magam",
    ", és ebben a barátaim is megerősítenek",
    ", akkor is, ha mások furcsának tartják",
    ", és ezen a jövőben sem szeretnék változtatni",
    ", bár tudom, hogy ez nem mindenkinek tetszik",
    ", főleg ha olyan emberekkel vagyok, akiket régóta ismerek",
    ", különösen akkor, ha sok minden múlik rajta",
    ", és ilyenkor utólag gyakran elgondolkodom a dolgon",
    ", mert szerintem így a legkönnyebb boldogulni az emberekkel",
    ", még ha ez néha több időt és türelmet kíván is tőlem",
    ", és úgy érzem, hogy ez a családomból hozott szokás",
    ", bár az utóbbi években ez sokat változott",
    ", ami szerintem a munkámban is a hasznomra válik",
    ", mert úgy gondolom, hogy a mindennapokban ez segít a legtöbbet abban, hogy jól érezzem magam",
    ", és ezt a munkatársaim, a barátaim és a családom tagjai is gyakran szóvá teszik",
    ", még akkor is, ha emiatt néha le kell mondanom olyan dolgokról, amelyek fontosak lennének",
    ", bár ha jobban belegondolok, ez attól is függ, hogy éppen milyen emberekkel vagyok",
]

# Row lengths (number included) of the three kinds of row.
ROW_LENGTHS = {"short": (24, 45), "medium": (55, 100), "long": (120, 158)}


def _join(opener, core, tail):
    if opener:
        core = core[0].lower() + core[1:]
        text = opener + " " + core
    else:
        text = core
    return text + (tail or "") + "."


def _fits(opener, core):
    if not opener:
        return True
    first_word = core.split(" ")[0].rstrip(",").lower()
    return first_word != "ha" and first_word not in opener.lower()


def _candidate(kind, rng):
    core = rng.choice(CORES)
    if kind == "short":
        opener = rng.choice(OPENERS) if rng.below(2) else None
        tail = None
    elif kind == "medium":
        opener, tail = (rng.choice(OPENERS), None) if rng.below(2) else (None, rng.choice(TAILS))
    else:
        opener, tail = rng.choice(OPENERS), rng.choice(TAILS)
    if not _fits(opener, core):
        return None
    return _join(opener, core, tail)


def make_items(rng):
    kinds = ["short", "medium", "long"] * (ITEM_COUNT // 3)
    rng.shuffle(kinds)
    used = set()
    rows = []
    for number, kind in enumerate(kinds, start=1):
        low, high = ROW_LENGTHS[kind]
        while True:
            sentence = _candidate(kind, rng)
            if sentence is None or sentence in used:
                continue
            row = "%d. %s" % (number, sentence)
            if low <= len(row) <= high:
                break
        used.add(sentence)
        rows.append(row)
    return rows


def build(tree, rng):
    tree.add("items.txt", text_bytes(make_items(rng)))
