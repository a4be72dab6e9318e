"""Help texts of the windows, the guide's step texts, the two large help texts
of the examiner program and the client's help texts. All are sample wording
that the examiner may edit; the programs save some of them back."""

from .scales import BASE_CODES, BASE_NAMES, FACTORS, LEADERS, BIG_FIVE, short_code

NOTE = "(Mintaszöveg - a telepítés saját súgószövegre cserélheti.)"

ANSWER_KEYS = ["Billentyűkkel is válaszolhat: bal nyíl = igaz, jobb nyíl = nem igaz,",
               "le nyíl = következő, fel nyíl = előző kérdés. Segítség: F1."]

WINDOW_HELP = {
    "h_szemad.txt": [
        "Személyi adatok - súgó",
        "",
        "A „VSZ. kódja” mezőbe a vizsgálat egyedi kódját írja. A kód nagybetűs lesz;",
        "betűk (ékezetesek is), számjegyek, kötőjel és aláhúzás használható.",
        "A kód adja a vizsgálat fájljának nevét az archívumban (KÓD.jb3).",
        "Ha ilyen kódú vizsgálat már van, a mező melletti jel villog, és a program",
        "a „kész” után figyelmeztet a felülírásra.",
        "Töltse ki a nevet, a nemet, az életkort (12-99 év), az iskolázottságot,",
        "a vizsgálat időpontját (dupla kattintás: naptár) és a vizsgálatvezetőt.",
        "A vizsgálatvezetők listáját a mező melletti gombbal szerkesztheti.",
        NOTE],
    "h_notesz.txt": [
        "Notesz - súgó",
        "",
        "A notesz a vizsgálat munkajegyzete: ide gyűjti a keresőrobot a kiszámolt",
        "skálaértékekhez tartozó szakszövegeket, és ide másolhat a diagramok",
        "súgószövegeiből is. Szerkesztésre a „notesz szerkesztése” menüponttal",
        "nyitható meg; a módosított notesz a vizsgálat fájljába is bekerül.",
        NOTE],
    "h_velem.txt": [
        "Vélemény - súgó",
        "",
        "Itt írhatja meg a vizsgálat összefoglaló véleményét. Bezáráskor a szöveg",
        "az aktuális vélemény fájljába, módosítás esetén a vizsgálat fájljába is",
        "bekerül. Sort ne kezdjen „<” jellel: az a vizsgálat fájljában címkét jelöl.",
        NOTE],
    "stat.txt": [
        "Statisztikai fájlok - súgó",
        "",
        "Az aktuális vizsgálat eredményeit egy statisztikai fájlhoz csatolhatja.",
        "Válasszon a meglévő fájlok közül, vagy adjon nevet egy új fájlnak",
        "(legfeljebb 8 karakter). A fájlok a stat mappában tabulátorral tagolt",
        "szövegként állnak, táblázatkezelővel megnyithatók.",
        "Egy kód egy fájlban csak egyszer szerepelhet.",
        NOTE],
    "csopstat.txt": [
        "Csoportos csatolás - súgó",
        "",
        "Régebbi vizsgálatok eredményeit egyszerre fűzheti egy statisztikai fájlhoz.",
        "Válassza ki a forrásmappát és a vizsgálatokat, a „>>” gombbal tegye őket",
        "a listára, ellenőrizze a listát, majd csatolja a kiválasztott fájlhoz.",
        "Az „új fájl létrehozása” gomb új, üres statisztikai fájlt készít.",
        NOTE],
    "h_instru.txt": [
        "Kedves Vizsgálati Személy!",
        "",
        "A következőkben 300 állítást fog olvasni. Mindegyikről döntse el, hogy",
        "Önre nézve igaz-e vagy nem igaz, és kattintson a megfelelő gombra.",
        "Ne gondolkozzon sokáig egy-egy állításon: az első benyomása a legjobb",
        "válasz. Nincsenek jó vagy rossz válaszok.",
    ] + ANSWER_KEYS + [NOTE],
    "h_wiz_1.txt": [
        "Pellix varázsló - 1. lépés: új vizsgálat",
        "",
        "Kattintson a villogó „új Pellix” gombra, és töltse ki a személyi adatokat.",
        "A személyi adatok ablakának bezárása után a varázsló továbblép.",
        NOTE],
    "h_wiz_2.txt": [
        "Pellix varázsló - 2. lépés: a kérdések megválaszolása",
        "",
        "A villogó „vizsg.” gomb menüjéből válassza ki, hogy a vizsgált személy",
        "a gép előtt válaszol, vagy Ön viszi be a válaszokat a füzetből.",
        "A válaszadás ablakának bezárása után a varázsló továbblép.",
        NOTE],
    "h_wiz_4.txt": [
        "Pellix varázsló - 3. lépés: a profillap",
        "",
        "Kattintson a villogó „profillap” gombra, és nézze meg a diagramokat.",
        "Egy oszlopra kattintva a skála súgószövegét is elolvashatja.",
        "A diagramok ablakának bezárása után a varázsló továbblép.",
        NOTE],
    "h_wiz_5.txt": [
        "Pellix varázsló - 4. lépés: szakirodalom gyűjtése",
        "",
        "Kattintson a villogó „k-robot” gombra: a keresőrobot a noteszbe gyűjti",
        "a kiszámolt értékekhez tartozó szövegeket. A notesz bezárása után",
        "a varázsló továbblép.",
        NOTE],
    "h_wiz_6.txt": [
        "Pellix varázsló - 5. lépés: a vélemény",
        "",
        "Kattintson a villogó „vélemény” gombra, és írja meg az összefoglaló",
        "véleményt. A vélemény ablakának bezárása után a varázsló továbblép.",
        NOTE],
    "h_wiz_7.txt": [
        "Pellix varázsló - 6. lépés: a dokumentum",
        "",
        "Kattintson a „HTML” gombra a profillap böngészőbeli nyomtatásához, vagy",
        "a „szerkeszt” gombra a szövegszerkesztős jegyzőkönyvhöz.",
        "Ezzel a varázsló befejeződik.",
        NOTE],
    "h_word1.txt": [
        "Teendők a szövegszerkesztővel",
        "",
        "1. Kattintson az „indulhat a WORD” gombra: a program elkészíti",
        "   a sablon csatolt fájljait, és a sablonból új dokumentum nyílik.",
        "2. Frissítse a csatolásokat: a dokumentum ekkor a nyitott",
        "   vizsgálat adatait, noteszét, véleményét és diagramjait mutatja.",
        "   Word: Szerkesztés menü, Csatolások . . ., mindet kijelölve",
        "   Frissítés.",
        "   LibreOffice Writer: ha megnyitáskor megkérdezi, frissítse a",
        "   hivatkozásokat; különben Szerkesztés (Edit) menü, Külső",
        "   fájlokra mutató hivatkozások (Links to External Files), mindet",
        "   kijelölve Frissítés (Update).",
        "   A Writer a csatolt szövegeket írásvédett szakaszként hozza:",
        "   szerkesztésük előtt Formátum (Format) menü, Szakaszok",
        "   (Sections), mindet kijelölve vegye ki az Írásvédett (Protect)",
        "   jelölést.",
        "3. Mentéskor illessze be a vágólapról a javasolt fájlnevet",
        "   (Ctrl+V). LibreOffice-ban a fájltípus legyen Word 97-2003 (.doc).",
        NOTE],
    "h_csat.txt": [
        "Jelölje ki az összes csatolt fájlt (Shift és kattintás), majd nyomja meg",
        "a „Frissítés” gombot: a dokumentum az aktuális vizsgálat adatait mutatja.",
        "LibreOffice Writerben ugyanez: Szerkesztés (Edit) menü, Külső fájlokra",
        "mutató hivatkozások (Links to External Files), mindet kijelölve",
        "Frissítés (Update).",
        NOTE],
}

CLIENT_HELP = {
    "szemad.txt": [
        "Személyi adatok - súgó",
        "",
        "A „Kód” mezőbe kötelező beírni egy legfeljebb 8 karakter hosszú egyedi",
        "azonosítót, amelyet a vizsgálatvezetőtől kapott. Adja meg a nevét, a",
        "nemét, az életkorát és az iskolázottságát, majd kattintson a „kész” gombra.",
        NOTE],
    "instruk.txt": [
        "Kedves Kitöltő!",
        "",
        "A következőkben 300 állítást fog olvasni. Mindegyikről döntse el, hogy",
        "Önre nézve igaz-e vagy nem igaz, és kattintson a megfelelő gombra.",
        "A kitöltés végén a program elkészíti a válaszait tartalmazó levelet,",
        "amelyet a levelezőprogramjával küldhet el a vizsgálatvezetőnek.",
    ] + ANSWER_KEYS + [NOTE],
}


def scales_help():
    """h_jubsk.txt: the meaning of the scales, shown in a fixed-pitch memo."""
    lines = ["Az egyes JUB-skálák jelentése (mintaszöveg)", ""]
    lines += ["%-5s %s" % (short_code(code), name) for code, name in zip(BASE_CODES, BASE_NAMES)]
    lines.append("")
    lines += ["%-5s %s (faktor)" % (code, name) for code, _stem, name in FACTORS]
    lines += ["%-5s %s (vezetői skála: %s)" % (code, name, ", ".join(BASE_CODES[i - 1] for i in triple))
              for code, _stem, name, triple in LEADERS]
    lines += ["%-5s %s (Big five)" % (code, name) for code, _stem, name in BIG_FIVE]
    lines += ["", "Az egyes skálák részletes leírása a licencelt telepítés része.", NOTE]
    return lines


def reading_guide():
    """h_utmut.txt: how the profile is read."""
    return ["Útmutató a JUB-profil értelmezéséhez (mintaszöveg)",
            "",
            "A skálák T-pontban adják az eredményt: az átlag 50, a szórás 10.",
            "  70 felett  (++)  magas érték",
            "  61 - 70    (+)   emelkedett érték",
            "  40 - 60    (0)   normálövezet",
            "  30 - 39    (-)   csökkent érték",
            "  30 alatt   (--)  alacsony érték",
            "",
            "Először az érvényességi skálákat nézze meg: Wb 30 alatt, Gi 70 felett vagy",
            "Cm 30 alatt a profil nem értelmezhető megbízhatóan.",
            "A skálaegyüttjárások a két skála közös negyedét értelmezik (50 felett",
            "és alatt).",
            NOTE]


def build(tree):
    for name in sorted(WINDOW_HELP):
        tree.add_text("pellix/help/" + name, WINDOW_HELP[name])
    tree.add_text("pellix/help/h_jubsk.txt", scales_help())
    tree.add_text("pellix/help/h_utmut.txt", reading_guide())
    for name in sorted(CLIENT_HELP):
        tree.add_text("pellix_k/help/" + name, CLIENT_HELP[name])
