/*
 * Writes the main profile document html/<code>.htm, the only one built with the outline script.
 * After the form A personal data, it lists the validity scores, four scale groups with one bar row
 * per scale, and six pair pictures. It then copies in the notebook's HTML blocks as they are.
 * Unlike the rated documents, it touches no check lists.
 */
#include "documents/profile_document.h"

#include "core/bands.h"
#include "core/scale_table.h"
#include "documents/document_frame.h"

#include <array>
#include <vector>

namespace pellix {
namespace {

// Each validity score outside its limit (Wb under 30, Gi over 70, Cm under 30) is written in bold
// red; for example, wb = 28 gives a red "Wb=28". The whole text links to #valid.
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

// Only the exact text "1980" picks the 1980 title.
std::string BaseScalesTitle(const std::string& normStandard) {
  return std::string("Pellix alapskálák") +
         (normStandard == "1980" ? " (standard: 1980-as)" : " (standard: 2000-es)");
}

// Example: t = 62 links to "#n", while 40 and 60 themselves count as inside the band and get no
// link.
void AddScaleRow(std::vector<std::string>& lines, int n, std::int32_t t, std::int32_t& BandScoreTotal) {
  // Scales outside the middle band link to their notebook block.
  const bool linked = t < 40 || t > 60;
  lines.push_back("<TR><TD>");
  if (linked)
    lines.push_back("<A HREF=\"#" + std::to_string(n) + "\">");
  lines.push_back(ScaleName(n, ScaleNameUse::ProfileDocument));
  if (linked)
    lines.push_back("</A>");
  lines.push_back("</TD>");
  const std::string label = BandLabel(t, BandScoreTotal);
  AddBarLines(lines, label, BandImageName(t), t);
}

} // namespace

std::string WriteProfileHtml(const Examination& exam, const ScoreSet& scores, const DocumentInputs& inputs) {
  std::int32_t BandScoreTotal = 0;
  std::vector<std::string> lines;
  AddDocumentHead(lines, true, "<TITLE>Quorlith Pellix for Win</TITLE></HEAD>");
  AddPersonalDataTable(lines, PersonalDataForm::A, exam);

  lines.push_back("<TABLE>");
  AddValidityLines(lines, scores);
  const std::array<std::pair<std::string, ScaleRange>, 4> groups = {{
      {BaseScalesTitle(inputs.NormStandard), kBaseScales},
      {"Faktorok", kFactorScales},
      {"Vezetői skálák", kLeaderScales},
      {R"("Big five" személyiségdimenziók)", kBigFiveScales},
  }};
  for (const auto& [title, group] : groups) {
    AddGroupHeading(lines, title, "skala.gif");
    // Both ends of the range are inclusive.
    for (int n = group.first; n <= group.last; ++n)
      AddScaleRow(lines, n, scores.TScores[n], BandScoreTotal);
  }
  lines.push_back("</TABLE><P>");

  lines.push_back("<B>Skálaegyüttjárások</B><BR>");
  lines.push_back(R"(<TABLE CELLPADDING="2"><TR>)");
  // PairPicture is read from index 1. Each picture links to anchor kScaleCount + i, numbered after
  // the scale anchors, and an unchosen picture gives SRC="".
  for (int i = 1; i <= 6; ++i)
    lines.push_back("<TD><A HREF=\"#" + std::to_string(kScaleCount + i) + "\"><IMG SRC=\"" +
                    inputs.PairPicture[i] + "\"></A></TD>");
  lines.push_back("</TR></TABLE><P>");

  // The blocks are inserted unescaped, as raw HTML.
  lines.insert(lines.end(), inputs.NotebookHtmlBlocks.begin(), inputs.NotebookHtmlBlocks.end());
  // No place name precedes the date here.
  AddClosingLines(lines, "", exam);
  return WriteDocument(DocumentPath(inputs.ProgramFolder, "html/", exam), lines);
}

} // namespace pellix
