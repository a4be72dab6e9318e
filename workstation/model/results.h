#pragma once
// Scoring of the open examination and batches of record loads.

#include "core/scale_scoring.h"
#include "workstation/model/session.h"

#include <functional>
#include <string>
#include <string_view>

namespace pellix {

// ComputeResults for the session's examination, program folder and norm
// standard, into session.Scores. Inside RunRecordBatch the line of
// stat/_sum.dat goes into the batch's buffer instead of the file.
ScoringStatus ComputeResults(Session& session);

enum class RecordBatch { GroupAttach, ListExport };

// Runs body, which loads records one after the other with ReadRecord, with
// GroupAttachActive or ListExportActive set: ReadRecord then shows no dialog,
// and stat/_sum.dat is read once, kept in memory and saved once when body
// returns or throws, so a batch costs the same per record however long it is.
// The file ends up as a save per record would have left it. The flag is
// cleared in either case; an exception of body is passed on (after a failed
// save of stat/_sum.dat is shown as a message), otherwise a failed save
// throws FileError. Code that deletes stat/_sum.dat for the batch does so
// before any record is loaded.
void RunRecordBatch(Session& session, RecordBatch kind, const std::function<void()>& body);

// AppendToFile for the statistics files, also inside a batch: text for
// stat/_sum.dat itself goes into the batch's buffer, so that the order of
// lines is what appending to the file would have given.
void AppendToStatisticsFile(Session& session, const std::string& path, std::string_view text);

} // namespace pellix
