/*
 * Holds the fixed job-profile rows and writes the document that rates the examinee against them.
 * WriteVeluneHtml opens the shared frame. For each row it adds any group heading, any requirement
 * heading, the label and a diag.gif bar, then files the row's property into a local StrengthLists.
 * BandLabel sums points into BandScoreTotal, which is printed under the table. The caller's lists
 * are replaced only after the file is written.
 */
#include "documents/job_profile_document.h"

#include "core/bands.h"
#include "documents/document_frame.h"
#include "platform/text/utf8.h"

#include <utility>

namespace pellix {

// Built once on the first call and kept for the program's life. A requirement heading sits on its
// first sub-row only, and later sub-rows carry nullptr there; several scales recur across rows.
const std::vector<JobProfileRow>& JobProfileRows() {
  static const std::vector<JobProfileRow> rows = {
      {"Megbízhatóság", nullptr, "1. Felelősségteljesség", 8},
      {nullptr, nullptr, "2. Szabálykövetés", 9},
      {nullptr, nullptr, "3. Önkontroll", 10},
      {nullptr, nullptr, "4. Tűrőképesség", 11},
      {nullptr, nullptr, "5. Realitásérzék", 12},
      {"Meghatározó személyiségjegyek", nullptr, "6. Önkontroll, érzékenység", 22},
      {nullptr, nullptr, "7. Extra-introverzió", 23},
      {nullptr, nullptr, "8. Normakövetés", 24},
      {nullptr, nullptr, "9. Rugalmasság, eredetiség", 25},
      {"Pályakövetelmények", "10. Tudja megélni és képviselni a márka arculatát",
       "10/a. felelősségtudat, szocializáltság", 29},
      {nullptr, nullptr, "10/b. fáradhatatlan céltudatosság, alaposság", 34},
      {nullptr, "11. Változás-orientált és innovatív", "11/a. rugalmasság, pszichológiai érzék", 31},
      {nullptr, nullptr, "11/b. intelligens, széles látókörű, eredeti", 36},
      {nullptr, "12. Kritikus és magabiztos, de öntudatos módon", "12/a. magabiztos, extravertált, domináns",
       26},
      {nullptr, nullptr, "12/b. energikus, lelkes, szociábilis", 32},
      {nullptr, "13. Rugalmas a munkaidő terén", "13/a. rugalmasság, alkalmazkodó képesség", 31},
      {nullptr, nullptr, "13/b. megbízhatóság, felelősségtudat, pontosság", 34},
      {nullptr, "14. Jártas a különféle emberekkel való kapcsolattartásban",
       "14/a. szociabilitás, jó benyomás keltés", 28},
      {nullptr, nullptr, "14/b. magabiztos, nyitott, domináns", 32},
      {nullptr, nullptr, "14/c. érzékenység, önzetlenség", 18},
      {nullptr, "15. Nyílt", "15/a. szociabilitás, jó benyomás keltés", 28},
      {nullptr, nullptr, "15/b. domináns, extravertált, energikus", 32},
      {nullptr, nullptr, "15/c. kiegyensúlyozott, reális", 12},
      {nullptr, "16. Képes önmagát motiválni", "16/a. lelkiismeretes, céltudatos, megfontolt", 29},
      {nullptr, nullptr, "16/b. tervszerűen élő, alapos, pontos", 34},
      {nullptr, nullptr, "16/c. feladatteljesítésre motivált", 15},
      {nullptr, "17. Fegyelmezett", "17/a. alapos, teljesítményorientált, megfontolt", 34},
      {nullptr, nullptr, "17/b. megbízható, lelkiismeretes", 29},
      {nullptr, nullptr, "17/c. tudatos feszültségszabályozás", 10},
      {nullptr, nullptr, "17/d. szabálykövetés, autonóm módon", 9},
      {nullptr, "18. Szomjazza a tudást és az új élményeket",
       "18/a. intellektuálisan hatékony, széles látókörű, belsőleg motivált", 30},
      {nullptr, nullptr, "18/b. kreatív, eredeti, képzeletdús", 36},
      {nullptr, "19. Becsületes", "19/a. felelősségteljes, szabálykövető, tervszerűen élő", 29},
      {nullptr, nullptr, "19/b. lelkiismeretes, fáradhatatlan, megbízható", 34},
      {nullptr, "20. Lépést tart az aktuális trendekkel", "20/a. rugalmas, alkalmazkodó, érzékeny", 31},
      {nullptr, nullptr, "20/b. együttműködő, érzékeny, empatikus", 33},
      {nullptr, "21. Tájékozott", "21/a. intellektuálisan hatékony, képzeletdús, széles látókörű", 36},
      {nullptr, nullptr, "21/b. problémaérzékenység, feladatkereső attitűd", 16},
      {nullptr, "22. Képes önállóan, függetlenül dolgozni", "22/a. felelősségtudat, szabálykövetés", 29},
      {nullptr, nullptr, "22/b. céltudatos, pontos, tervszerűen élő", 34},
      {nullptr, nullptr, "22/c. belsőleg motivált, problémaérzékeny", 16},
      {nullptr, "23. Képes odafigyelni", "23/a. rugalmas, érzékeny", 31},
      {nullptr, nullptr, "23/b. intelligens, lényeglátó, eredeti", 36},
      {nullptr, nullptr, "23/c. problémaérzékeny, kreatív", 16},
      {nullptr, nullptr, "23/d. intellektuális hatékonyság, értelmiségi attitűd", 17},
      {nullptr, nullptr, "23/e. képes társas kapcsolatok kialakítására", 3},
      {"Előnyt jelent", "24. Kezdeményező", "24/a. szociálisan hatékony, bátor", 32},
      {nullptr, nullptr, "24/b. domináns, közösségszervező", 1},
      {nullptr, "25. Hajlandő betölteni egy beosztást középtávon",
       "25/a. önkontroll, tűrőképesség, feszültségszabályozás", 27},
      {nullptr, nullptr, "25/b. teljesítménymotivált, szabálykövető, lelkiismeretes", 34},
      {nullptr, "26. Elkötelezett a személyi fejlődés iránt", "26/a. lelkiismeretes, rugalmas", 34},
      {nullptr, nullptr, "26/b. problémaérzékeny, belsőleg motivált", 16},
  };
  return rows;
}

// Drops everything up to the first blank and upper-cases the first code point, so accented
// initials are handled. Example: "10/a. felelősségtudat, szocializáltság" becomes
// "Felelősségtudat, szocializáltság". With no blank, npos + 1 wraps to 0 and the whole label is
// kept. This relies on text after the first blank, which every table label has.
std::string JobProfileProperty(const JobProfileRow& row) {
  const std::string label = row.label;
  // Row 9 is filed under a fixed name rather than its label text.
  if (label == "9. Rugalmasság, eredetiség")
    return "Rugalmasság-eredetiség";
  std::u32string property = ToU32(label.substr(label.find(' ') + 1));
  property.front() = ToUpperChar(property.front());
  return FromU32(property);
}

std::string WriteVeluneHtml(const Examination& exam, const ScoreSet& scores, const DocumentInputs& inputs,
                            StrengthLists& lists) {
  // Cleared first, so a failed write leaves them empty.
  lists.Clear();
  std::int32_t BandScoreTotal = 0;
  StrengthLists filed;
  std::vector<std::string> lines;
  StartRatedDocument(lines, "<TITLE>Velune Kestrane dokumentum</TITLE></HEAD>", exam, scores);

  // Counts group headings in order: groups 1 and 2 (Megbízhatóság, Meghatározó személyiségjegyek)
  // get skala.gif, and groups 3 and 4 get jelmagy.gif.
  int group = 0;
  for (const JobProfileRow& row : JobProfileRows()) {
    if (row.group) {
      ++group;
      // The requirement groups carry the legend in their heading.
      AddGroupHeading(lines, row.group, group <= 2 ? "skala.gif" : "jelmagy.gif");
    }
    // A grey two-column requirement heading with skala.gif beside it, written before the label of
    // its first sub-row.
    if (row.requirement) {
      lines.push_back(R"(<TR><TD bgcolor="dddddd" COLSPAN=2><P ALIGN=Left>)");
      lines.push_back(std::string("<B>") + row.requirement + "</B></TD>");
      lines.push_back(R"(<TD><IMG SRC="skala.gif"></TD></TR>)");
    }
    const std::int32_t t = scores.TScores[row.scale];
    lines.push_back(std::string("<TR><TD>") + row.label + "</TD>");
    // Every bar of this document is the same picture, whatever the band.
    AddBarLines(lines, BandLabel(t, BandScoreTotal), "\"diag.gif\"", t);
    AddStrengthOrWeakness(filed, JobProfileProperty(row), t);
  }
  lines.push_back("</TABLE><P>");
  // BandScoreTotal now holds the points BandLabel added for all 52 rows.
  lines.push_back("Összpontszám: " + std::to_string(BandScoreTotal));
  AddClosingLines(lines, "Budapest, ", exam);

  // Written before the lists are touched, so a throw here discards filed.
  const std::string path = WriteDocument(DocumentPath(inputs.ProgramFolder, "velune/", exam), lines);
  filed.filled = true;
  // filled is already set, so the caller sees completed lists.
  lists = std::move(filed);
  return path;
}

} // namespace pellix
