#include "documents/profile_document.h"

#include "core/bands.h"
#include "documents/document_frame.h"

#include <array>
#include <vector>

namespace pellix {
namespace {

const std::array<std::string, kScaleCount + 1>& Labels() {
  static const std::array<std::string, kScaleCount + 1> labels = {
      "",
      "Do: Dominancia",
      "Cs: Státus elérésére való képesség",
      "Sy : Szociabilitás",
      "Sp: Szociális fellépés",
      "Sa: Önelfogadás",
      "Wb: Jó közérzet",
      "An: Szorongás",
      "Re: Felelősségtudat",
      "So: Szocializáltság",
      "Sc: Önkontroll",
      "To: Tolerancia",
      "Es: Énerő",
      "Gi: Jó benyomás keltés",
      "Cm: Közösségiség",
      "Ac: Teljesítményelérés konformizmus útján",
      "Ai: Teljesítményelérés függetlenség útján",
      "Ie: Intellektuális hatékonyság",
      "Py: Pszichológiai érzék",
      "Em: Empátia",
      "Fx: Flexibilitás",
      "Fe: Nőiesség",
      "F1 faktor (Stabilitás-Emocionalitás)",
      "F2 faktor (Extraverzió-Introverzió)",
      "F3 faktor (Konvencionalitás)",
      "F4 faktor (Függetlenség, eredetiség)",
      "V1: Irányítókészség (DO, CS, SA)",
      "V2: Frusztráció-tolerancia (WB, SC, TO)",
      "V3: Szociabilitás (SY, SP, GI)",
      "V4: Felelősségtudat (RE, SO, CM) ",
      "V5: Teljesítményigény (AC, AI, IE)",
      "V6: Rugalmasság (PY, FX, FE)",
      "BF1: Szociális hatékonyság (DO, SA, SP, CS)",
      "BF2: Szeretet (GI, EM, SY, PY)",
      "BF3: Lelkiismeretesség (AC, SO, RE, CM)",
      "BF4: Emocionális kontroll (ES, SC, TO, -AN)",
      "BF5: Intellektus (IE, FX, AI, FE)",
  };
  return labels;
}

struct ScaleGroup {
  int first;
  int last;
};

void AddValidityLines(std::vector<std::string>& lines, const ScoreSet& scores) {
  const std::int32_t wb = scores.TScores[kScaleWB];
  const std::int32_t gi = scores.TScores[kScaleGI];
  const std::int32_t cm = scores.TScores[kScaleCM];
  lines.push_back("<TR><TD>Az eredmények érvényessége: ");
  lines.push_back(R"(<A HREF="#valid">)");
  // A score outside its limit is written in bold red.
  lines.push_back(wb < 30 ? R"(<FONT COLOR="#ff0000"><B>Wb=)" + std::to_string(wb) + "</B></FONT>"
                          : "Wb=" + std::to_string(wb));
  lines.push_back(gi > 70 ? R"(<FONT COLOR="#ff0000"><B> Gi=)" + std::to_string(gi) + "</B></FONT>"
                          : "Gi=" + std::to_string(gi));
  lines.push_back(cm < 30 ? R"(<FONT COLOR="#ff0000"><B> Cm=)" + std::to_string(cm) + "</B></FONT></A></TD>"
                          : "Cm=" + std::to_string(cm) + "</A></TD>");
  lines.push_back(R"(<TD>jelmagy.:</TD><TD><IMG SRC="jelmagy.gif"></TD></TR>)");
}

std::string BaseScalesTitle(const std::string& normStandard) {
  return std::string("Pellix alapskálák") +
         (normStandard == "1980" ? " (standard: 1980-as)" : " (standard: 2000-es)");
}

void AddScaleRow(std::vector<std::string>& lines, int n, std::int32_t t, std::int32_t& BandScoreTotal) {
  // Scales outside the middle band link to their notebook block.
  const bool linked = t < 40 || t > 60;
  lines.push_back("<TR><TD>");
  if (linked)
    lines.push_back("<A HREF=\"#" + std::to_string(n) + "\">");
  lines.push_back(Labels()[n]);
  if (linked)
    lines.push_back("</A>");
  lines.push_back("</TD>");
  const std::string label = BandLabel(t, BandScoreTotal);
  AddBarLines(lines, label, BandImageName(t), t);
}

} // namespace

const std::string& ProfileScaleLabel(int n) { return Labels().at(n); }

std::string WriteProfileHtml(const Examination& exam, const ScoreSet& scores, const DocumentInputs& inputs) {
  std::int32_t BandScoreTotal = 0;
  std::vector<std::string> lines;
  AddDocumentHead(lines, true, "<TITLE>Quorlith Pellix for Win</TITLE></HEAD>");
  AddPersonalDataTable(lines, PersonalDataForm::A, exam);

  lines.push_back("<TABLE>");
  AddValidityLines(lines, scores);
  const std::array<std::pair<std::string, ScaleGroup>, 4> groups = {{
      {BaseScalesTitle(inputs.NormStandard), {1, 21}},
      {"Faktorok", {22, 25}},
      {"Vezetői skálák", {26, 31}},
      {R"("Big five" személyiségdimenziók)", {32, 36}},
  }};
  for (const auto& [title, group] : groups) {
    AddGroupHeading(lines, title, "skala.gif");
    for (int n = group.first; n <= group.last; ++n)
      AddScaleRow(lines, n, scores.TScores[n], BandScoreTotal);
  }
  lines.push_back("</TABLE><P>");

  lines.push_back("<B>Skálaegyüttjárások</B><BR>");
  lines.push_back(R"(<TABLE CELLPADDING="2"><TR>)");
  for (int i = 1; i <= 6; ++i)
    lines.push_back("<TD><A HREF=\"#" + std::to_string(kScaleCount + i) + "\"><IMG SRC=\"" +
                    inputs.PairPicture[i] + "\"></A></TD>");
  lines.push_back("</TR></TABLE><P>");

  lines.insert(lines.end(), inputs.NotebookHtmlBlocks.begin(), inputs.NotebookHtmlBlocks.end());
  AddClosingLines(lines, "", exam);
  return WriteDocument(DocumentPath(inputs.ProgramFolder, "html/", exam), lines);
}

} // namespace pellix
