#pragma once
// Scoring of the open examination and batches of record loads.

#include "core/scale_scoring.h"
#include "core/scoring_batch.h"
#include "workstation/model/session.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pellix {

// Scores computed ahead for the examination being loaded in a batch, with
// the copy of the batch's data files they were computed with.
struct ScoredAhead {
  const ComputedScores& scores;
  const ScoringData& data;
};

// ComputeResults for the session's examination, program folder and norm
// standard, into session.Scores. Inside RunRecordBatch the line of
// stat/_sum.dat goes into the batch's buffer instead of the file; there the
// scores may come computed already (AdoptComputedResults).
ScoringStatus ComputeResults(Session& session, const ScoredAhead* ahead = nullptr);

enum class RecordBatch { GroupAttach, ListExport };

// Runs body, which loads records one after the other with ReadRecord, with
// GroupAttachActive or ListExportActive set: ReadRecord then shows no dialog,
// the model's events are held (the windows hear each of them once, for the
// record open at the end, before the files below are written: a window
// redrawn per record would cost more than the record), the scoring's data
// files are parsed once, and stat/_sum.dat, jub.out and
// the current-work files (aktualis/velem.txt, aktualis/notesz.txt) are kept
// in memory and written once when body returns or throws, so a batch costs
// the same per record however long it is. The files end up as a write per
// record would have left them, for the record open at the end. The flag is
// cleared in either case; an exception of body is passed on (after a failed
// write is shown as a message), otherwise a failed write throws FileError.
// Code that deletes stat/_sum.dat for the batch does so before any record is
// loaded.
void RunRecordBatch(Session& session, RecordBatch kind, const std::function<void()>& body);

// Loads the records at paths one after the other inside RunRecordBatch(kind)
// and calls each(index, scored) after every load. A record whose scoring
// failed has scores that are not its own, so its caller writes no line for
// it; such records are named in one message when the run ends, also when a
// record that cannot be read stops it (its error is passed on).
void LoadRecordsInBatch(Session& session, RecordBatch kind, const std::vector<std::string>& paths,
                        const std::function<void(std::size_t index, bool scored)>& each);

// "Hibás számolás miatt nem került a statisztikába: " + the codes, separated
// by ", ".
std::string UnscoredRecordsMessage(const std::vector<std::string>& codes);

// Whether path names stat/_sum.dat, whatever way it is written.
bool IsStatisticsSumFile(const Session& session, const std::string& path);

// Inside a batch, after a record was scored (which loaded the batch's
// stat/_sum.dat): appends text of whole lines to it, written when the batch
// ends, and left out of it when the batch fails.
void AppendToBatchStatistics(Session& session, std::string_view text);

} // namespace pellix
