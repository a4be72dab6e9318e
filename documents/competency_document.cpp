/*
 * Holds the fixed list of competency rows and writes the competency document from it.
 * WriteCompetencyHtml starts the shared frame. For each row it adds any group heading, the label,
 * and a bar with band label, picture and number, then files the row's property into a local
 * StrengthLists. The caller's lists are cleared at the start and replaced only after the file is
 * written.
 */
#include "documents/competency_document.h"

#include "core/bands.h"
#include "documents/document_frame.h"

#include <cstring>
#include <utility>

namespace pellix {
namespace {

// Criterion 10 is the one row whose bar has no band number beside it.
constexpr const char* kRowWithoutNumber = "10. BF3: Lelkiismeretesség";

} // namespace

// Built once on the first call and kept for the program's life. Scales repeat across rows, and one
// group title heads several separate runs of rows.
const std::vector<CompetencyRow>& CompetencyRows() {
  static const std::vector<CompetencyRow> rows = {
      {"Felelősség", "1. Konvencionalitás", true, 24},
      {nullptr, "2. Felelősségtudat", true, 29},
      {nullptr, "2.a. Felelősségtudat", false, 8},
      {nullptr, "2.b. Szocializáltság", false, 9},
      {nullptr, "2.c. Közösségiség", false, 14},
      {"Személyi tulajdonságok", "3. V5: Teljesítményigény", true, 30},
      {nullptr, "3.a. AC: Teljesítményelérés konformizmus útján", false, 15},
      {nullptr, "3.b. AI: Teljesítményelérés függetlenség útján", false, 16},
      {nullptr, "3.c. IE: Intellektuális hatékonyság", false, 17},
      {"Kapcsolattartás", "4. V2: Frusztráció-tolerancia", true, 27},
      {nullptr, "5. BF1: Szociális hatékonyság", true, 32},
      {"Vezetői magatartás", "6. V1: Irányítóképesség", true, 26},
      {nullptr, "7. BF2: Szeretet", true, 33},
      {"Ismeretalkalmazás szintje", "8. BF5: Intellektus", true, 36},
      {"Személyi tulajdonságok", "9. F1: Stabilitás-emocionalitás", true, 22},
      {nullptr, kRowWithoutNumber, true, 34},
      {"Együttműködés", "11. V3: Szociabilitás", true, 28},
      {nullptr, "12. BF4: Emocionális kontroll", true, 35},
      {"Kommunikációs készségek", "13. BF5: Intellektus", true, 36},
      {"Terhelhetőség", "14. V2: Frusztráció-tolerancia", true, 27},
      {nullptr, "15. F1: Stabilitás-emocionalitás", true, 22},
      {nullptr, "16. F2: Extraverzió-introverzió", true, 23},
      {"Személyi tulajdonságok", "17. F4: Függetlenség, eredetiség", true, 25},
      {nullptr, "18. F1: Stabilitás-emocionalitás", true, 22},
      {nullptr, "19. V6: Rugalmasság", true, 31},
      {nullptr, "20. BF4: Emocionális kontroll", true, 35},
      {"Személyi tulajdonságok", "21. F4: Függetlenség, eredetiség", true, 25},
      {nullptr, "22. BF5: Intellektus", true, 36},
      {nullptr, "23. V6: Rugalmasság", true, 31},
  };
  return rows;
}

// If the label has no blank, find gives npos and npos + 1 wraps to 0, so nothing is erased.
// Example: "3.a. AC: Teljesítményelérés konformizmus útján" loses "3.a. " and then "AC: ", while
// "2.a. Felelősségtudat" keeps "Felelősségtudat".
std::string CompetencyProperty(const CompetencyRow& row) {
  std::string rest = row.label;
  rest.erase(0, rest.find(' ') + 1); // the number, such as "2.a. "
  const auto blank = rest.find(' ');
  if (blank != std::string::npos && blank > 0 && rest[blank - 1] == ':')
    rest.erase(0, blank + 1); // the scale code and colon, such as "AC: "
  return rest;
}

std::string WriteCompetencyHtml(const Examination& exam, const ScoreSet& scores, const DocumentInputs& inputs,
                                StrengthLists& lists) {
  lists.Clear();
  std::int32_t BandScoreTotal = 0; // the labels count it; this document does not print it
  StrengthLists filed;
  std::vector<std::string> lines;
  StartRatedDocument(lines, "<TITLE></TITLE></HEAD>", exam, scores);

  for (const CompetencyRow& row : CompetencyRows()) {
    if (row.group)
      AddGroupHeading(lines, row.group, "skala.gif");
    lines.push_back(row.bold ? std::string("<TR><TD><B>") + row.label + "</B></TD>"
                             : std::string("<TR><TD>") + row.label + "</TD>");
    const std::int32_t t = scores.TScores[row.scale];
    // Compares the text, not the pointer, so any row carrying that label prints no band number.
    const bool numbered = std::strcmp(row.label, kRowWithoutNumber) != 0;
    AddBarLines(lines, BandLabel(t, BandScoreTotal), BandImageName(t), t, numbered ? BandNumber(t) : "");
    AddStrengthOrWeakness(filed, CompetencyProperty(row), t);
  }
  lines.push_back("</TABLE><P>");
  AddClosingLines(lines, "Budapest, ", exam);

  // If WriteDocument throws, filed is dropped and lists stay as Clear left them.
  const std::string path = WriteDocument(DocumentPath(inputs.ProgramFolder, "AC/", exam), lines);
  // Marked filled only once the file is on disk, and before the move, so the caller receives
  // completed lists.
  filed.filled = true;
  lists = std::move(filed);
  return path;
}

} // namespace pellix
