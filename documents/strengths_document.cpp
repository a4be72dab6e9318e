/*
 * Builds the strengths-and-weaknesses page as a vector of HTML lines and hands them to
 * WriteDocument at the examination's visszaje/ path. WriteStrengthsHtml adds the shared head and
 * the personal data table, then puts the two list tables into the cells of one outer table. It
 * pads both lists to the longer list's row count so that they line up. AddListTable leaves each
 * list table open, and the caller closes it before the next cell.
 */
#include "documents/strengths_document.h"

#include "documents/document_frame.h"

#include <algorithm>
#include <vector>

namespace pellix {
namespace {

// One list's table; padded with empty rows to `rows` body rows so that both
// tables are equally long.
void AddListTable(std::vector<std::string>& lines, const char* heading, const std::vector<CheckItem>& items,
                  std::size_t rows) {
  lines.push_back(R"(<TABLE BORDER CELLPADDING="2">)");
  lines.push_back(R"(<TR><TH bgcolor="000000" COLSPAN=3><P ALIGN=Left>)");
  lines.push_back(std::string(R"(<FONT COLOR="#ffffff">)") + heading + "</FONT></TH></TR>");
  lines.push_back(R"(<TR><TH bgcolor="aaCCff">tulajdonság</TH>)");
  lines.push_back(R"(<TH bgcolor="aaCCff">mértéke</TH>)");
  lines.push_back(R"(<TH bgcolor="aaCCff">interjú<BR>igazolta</TH></TR>)");
  for (const CheckItem& item : items) {
    lines.push_back("<TR>");
    // The first column takes the item text up to its first slash, and the second takes the part
    // after its last slash in parentheses: "a/b/c" gives "a" and "(c)", while a text without a
    // slash shows whole in both.
    lines.push_back("<TD>" + HtmlEscape(TextBeforeSlash(item.text)) + "</TD>");
    lines.push_back("<TD>" + HtmlEscape(BandInParens(item.text)) + "</TD>");
    lines.push_back(item.checked ? "<TD>X</TD>" : "<TD>&nbsp;</TD>");
    lines.push_back("</TR>");
  }
  for (std::size_t i = items.size(); i < rows; ++i)
    lines.push_back("<TR><TD>&nbsp;</TD><TD>&nbsp;</TD><TD>&nbsp;</TD></TR>");
}

} // namespace

std::string TextBeforeSlash(std::string_view text) { return std::string(text.substr(0, text.find('/'))); }

std::string BandInParens(std::string_view text) {
  const auto slash = text.rfind('/');
  const std::string_view band = slash == std::string_view::npos ? text : text.substr(slash + 1);
  std::string parenthesised(1, '(');
  parenthesised += band;
  parenthesised += ')';
  return parenthesised;
}

std::string WriteStrengthsHtml(const Examination& exam, const StrengthLists& lists,
                               const DocumentInputs& inputs) {
  // With 5 strengths and 3 weaknesses, rows is 5, so the weaknesses table gets 2 blank rows.
  const std::size_t rows = std::max(lists.strengths.size(), lists.weaknesses.size());
  std::vector<std::string> lines;
  AddDocumentHead(lines, false, "<TITLE>Velune Kestrane dokumentum</TITLE></HEAD>");
  AddPersonalDataTable(lines, PersonalDataForm::B, exam);
  lines.push_back("<TABLE><TR><TD>");
  AddListTable(lines, "ERŐSSÉGEK", lists.strengths, rows);
  lines.push_back("</TABLE></TD><TD>");
  AddListTable(lines, "FEJLESZTÉSRE SZURUL", lists.weaknesses, rows);
  lines.push_back("</TABLE></TD></TR></TABLE><P>");
  lines.push_back("<HR><BR>Budapest, " + HtmlEscape(exam.ExamDate));
  lines.push_back("<P ALIGN=Center>a vizsgálatot végezte: " + HtmlEscape(exam.Examiner));
  lines.push_back("</BODY></HTML>");
  return WriteDocument(DocumentPath(inputs.ProgramFolder, "visszaje/", exam), lines);
}

} // namespace pellix
