/*
 * Builds the HTML pieces the result documents share by appending lines to one vector in document
 * order, then writes the finished vector to disk. A document starts with AddDocumentHead, which
 * opens BODY, and ends with AddClosingLines, which closes BODY and HTML. StartRatedDocument chains
 * the head, the personal data and the opening of the results table. DocumentPath names the file
 * and WriteDocument writes it.
 */
#include "documents/document_frame.h"

#include "platform/text/files.h"

namespace pellix {

// Works byte by byte; UTF-8 multi-byte sequences never contain the four ASCII signs and pass
// through unchanged, and single quotes are kept. Example: a<b & "c" becomes a&lt;b &amp;
// &quot;c&quot;.
std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += c;
    }
  }
  return out;
}

std::string DocumentPath(const std::string& programFolder, const std::string& folder,
                         const Examination& exam) {
  // Plain concatenation: both folders must end with "/", and the exam code goes into the file name
  // unchecked.
  return programFolder + folder + exam.ExamCode + ".htm";
}

void AddDocumentHead(std::vector<std::string>& lines, bool withScript, const std::string& titleLine) {
  lines.push_back("<HTML><HEAD>");
  lines.push_back(R"(<META http-equiv="Content-Type" content="text/html; charset=windows-1250">)");
  if (withScript) {
    // A click on a notebook block's title (class Outline) shows or hides the
    // element whose id is the title's id followed by "details".
    lines.insert(lines.end(), {
                                  "<SCRIPT language=JavaScript>",
                                  "function clickHandler() {",
                                  "var targetId, srcElement, targetElement;",
                                  "srcElement = window.event.srcElement;",
                                  R"(if (srcElement.className == "Outline") {)",
                                  R"(targetId = srcElement.id + "details";)",
                                  "targetElement = document.all(targetId);",
                                  R"(if (targetElement.style.display == "none") {)",
                                  R"(targetElement.style.display = "";)",
                                  "} else {",
                                  R"(targetElement.style.display = "none";)",
                                  "}}}",
                                  "document.onclick = clickHandler;",
                                  "</SCRIPT>",
                              });
  }
  // The caller's title line must close HEAD itself, as every caller's "...</HEAD>" does.
  lines.push_back(titleLine);
  lines.push_back("<BODY><P ALIGN=Center>");
  lines.push_back(R"(<IMG SRC="logo.gif"><BR><HR>)");
}

// Form A puts the heading and both rows in a borderless one-column table. Form B spans the heading
// over two columns and joins "</TABLE><P>" to the name line, giving five lines instead of six.
void AddPersonalDataTable(std::vector<std::string>& lines, PersonalDataForm form, const Examination& exam) {
  const std::string code = "<TR><TD>A vizsgálat kódja: </TD><TD>" + HtmlEscape(exam.ExamCode) + "</TD></TR>";
  const std::string name =
      "<TR><TD>A vizsgált személy neve: </TD><TD>" + HtmlEscape(exam.ExamineeName) + "</TD></TR>";
  // Closes the cell and row opened by the line pushed before it.
  const std::string heading = R"(<FONT COLOR="#ffffff"><B>Személyi adatok</B></FONT></TD></TR>)";
  if (form == PersonalDataForm::A) {
    lines.insert(lines.end(),
                 {R"(<TABLE CELLSPACING="0" CELLPADDING="0">)", R"(<TR><TD bgcolor="000000"><P ALIGN=Left>)",
                  heading, code, name, "</TABLE><P>"});
  } else {
    lines.insert(lines.end(), {"<TABLE>", R"(<TR><TD bgcolor="000000" COLSPAN=2><P ALIGN=Left>)", heading,
                               code, name + "</TABLE><P>"});
  }
}

void AddBarLines(std::vector<std::string>& lines, const std::string& label, const std::string& image,
                 std::int32_t t, const std::string& afterBar) {
  // The image is pasted after SRC= without added quotes, so any quotes must come with it; the
  // label is not escaped.
  lines.push_back("<TD>" + label + R"(</TD><TD bgcolor="dddddd"><IMG SRC=)" + image);
  // Three pixels per point; computed wide so that no score can overflow.
  const std::int64_t width = std::int64_t{3} * t;
  // For example, t = 55 gives WIDTH="165".
  lines.push_back("WIDTH=\"" + std::to_string(width) + "\" HEIGHT=\"9\">" + afterBar + "</TD></TR>");
}

void AddGroupHeading(std::vector<std::string>& lines, const std::string& title, const std::string& picture) {
  lines.push_back(R"(<TR><TD bgcolor="000000" COLSPAN=2><P ALIGN=Left><FONT COLOR="#ffffff">)");
  lines.push_back("<B>" + title + "</B></FONT></TD>");
  lines.push_back("<TD><IMG SRC=\"" + picture + "\"></TD></TR>");
}

// Leaves the results TABLE open for the caller's rows; the caller closes it with "</TABLE><P>"
// before AddClosingLines.
void StartRatedDocument(std::vector<std::string>& lines, const std::string& titleLine,
                        const Examination& exam, const ScoreSet& scores) {
  AddDocumentHead(lines, false, titleLine);
  AddPersonalDataTable(lines, PersonalDataForm::B, exam);
  lines.push_back("<TABLE>");
  lines.push_back("<TR><TD>Az eredmények érvényessége: " + std::to_string(scores.TScores[kScaleWB]) + " " +
                  std::to_string(scores.TScores[kScaleGI]) + " " + std::to_string(scores.TScores[kScaleCM]) +
                  "</TD>");
  lines.push_back(R"(<TD>jelmagy.:</TD><TD><IMG SRC="jelmagy.gif"></TD></TR>)");
}

void AddClosingLines(std::vector<std::string>& lines, const std::string& datePrefix,
                     const Examination& exam) {
  lines.push_back("<HR><BR>" + datePrefix + HtmlEscape(exam.ExamDate));
  // Must be the last line appended, since it closes BODY and HTML.
  lines.push_back("<P ALIGN=Center>a vizsg&aacute;latot v&eacute;gezte: " + HtmlEscape(exam.Examiner) +
                  "</BODY></HTML>");
}

std::string WriteDocument(const std::string& path, const std::vector<std::string>& lines) {
  WriteTextLines(path, lines);
  // Reached only when WriteTextLines returns; if it throws, no path is resolved and the throw
  // reaches the caller.
  return ResolvePath(path);
}

} // namespace pellix
