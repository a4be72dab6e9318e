#pragma once
// The frame that the four HTML documents share: the head, the personal-data
// table, the closing lines, and the writing of the lines as a Windows-1250 file
// with CR LF line ends (through a temporary file and a rename).

#include "core/examination.h"
#include "core/score_set.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pellix {

// Escapes &, <, > and " for the text of an HTML element. The examination's typed
// texts (code, name, date, examiner) and the check-list labels go through it.
std::string HtmlEscape(std::string_view text);

// The file of document folder (such as "html/") for the examination:
// programFolder + folder + ExamCode + ".htm".
std::string DocumentPath(const std::string& programFolder, const std::string& folder,
                         const Examination& exam);

// "<HTML><HEAD>", the charset line, the script block when asked for, the title
// line, and the logo lines.
void AddDocumentHead(std::vector<std::string>& lines, bool withScript, const std::string& titleLine);

enum class PersonalDataForm { A, B };
void AddPersonalDataTable(std::vector<std::string>& lines, PersonalDataForm form, const Examination& exam);

// "<TD>{label}</TD><TD bgcolor="dddddd"><IMG SRC={image}" and the bar line
// "WIDTH="{3 T}" HEIGHT="9">" + afterBar + "</TD></TR>".
void AddBarLines(std::vector<std::string>& lines, const std::string& label, const std::string& image,
                 std::int32_t t, const std::string& afterBar = {});

// A group heading of the results table: the black heading cell with "<B>" +
// title + "</B>", and the picture beside it.
void AddGroupHeading(std::vector<std::string>& lines, const std::string& title, const std::string& picture);

// The start of the job-profile and competency documents: the head without
// script, the personal-data table in form B, and the results table with the
// plain validity line "Az eredmények érvényessége: {WB} {GI} {CM}" and the legend.
void StartRatedDocument(std::vector<std::string>& lines, const std::string& titleLine,
                        const Examination& exam, const ScoreSet& scores);

// "<HR><BR>" + datePrefix + date, and the examiner line with the closing tags.
void AddClosingLines(std::vector<std::string>& lines, const std::string& datePrefix, const Examination& exam);

// Writes the lines to path, replacing the file whole, and returns the name on disk.
std::string WriteDocument(const std::string& path, const std::vector<std::string>& lines);

} // namespace pellix
