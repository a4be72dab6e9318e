#pragma once
// The export of a list of records to stat/A_sum.dat: every record loaded in
// turn and its dated statistics line appended, under one header line a run.

#include "workstation/model/session.h"

#include <string>
#include <string_view>
#include <vector>

namespace pellix {

// ProgramFolder + "sum.list": the list of record paths, one a line.
std::string ExportListFile(const Session& session);
// ProgramFolder + "stat/A_sum.dat".
std::string ExportStatisticsFile(const Session& session);

// Whether a record file, by its name, may go on the export list: a name that
// begins with "_" never does.
bool MayBeExported(std::string_view fileName);

// Replaces the list file with paths, one a line. Throws FileError. The file
// is Windows-1250, which cannot hold every character of a path ("España"):
// the export takes the list itself, never the file read back.
void SaveExportList(const Session& session, const std::vector<std::string>& paths);

// stat/_sum.dat is deleted, then each record of the list is loaded in
// order (no dialog; the first scoring starts stat/_sum.dat afresh); the
// dated header after the first load, and the record's dated line after each
// load, go to stat/A_sum.dat in one append once the batch's own files are
// written (a record whose scoring failed gets no line). Then "<n> Pellix
// állomány feldolgozása megtörtént. Az Pellix program kilép." is shown, n
// the number of records of the list, and n returned: the caller ends the
// program. A record that cannot be read, a batch file that cannot be
// written or a failed append stops the export with its error (thrown),
// without the message and with stat/A_sum.dat as it was, so that trying
// again doubles no line.
int ExportRecordList(Session& session, const std::vector<std::string>& records);

} // namespace pellix
