#include "workstation/model/results.h"

#include "core/compute_results.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "platform/text/messages.h"
#include "workstation/model/current_work.h"
#include "workstation/model/personal_data.h"
#include "workstation/model/record_file.h"
#include "workstation/model/record_prefetch.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>

namespace pellix {
namespace {

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  const auto first = std::filesystem::weakly_canonical(ResolvePath(a), ec);
  const auto second = std::filesystem::weakly_canonical(ResolvePath(b), ec);
  return !ec && first == second;
}

// Ends the batch and writes what it kept: jub.out, the current-work files
// of the record now open (its personal data included) when a record was
// loaded, and stat/_sum.dat last. Each file is tried even when one before it
// failed; the first failure is passed on. When the batch failed, the lines
// appended to stat/_sum.dat besides the scoring's are left out of it, so
// that a run tried again doubles none.
void FinishBatch(Session& session, bool failed) {
  RecordBatchState state = std::move(*session.Batch);
  session.Batch.reset();
  std::exception_ptr failure;
  const auto attempt = [&failure](const auto& write) {
    try {
      write();
      return true;
    } catch (const Error&) {
      if (!failure)
        failure = std::current_exception();
      return false;
    }
  };
  attempt([&] { state.scoring.SaveTextProfile(session.ProgramFolder); });
  if (state.currentWorkPending) {
    const bool opinionWritten =
        attempt([&] { WriteTextLines(OpinionFile(session), session.Exam.Opinion, Durability::Scratch); });
    const bool notebookWritten =
        attempt([&] { WriteTextLines(NotebookFile(session), session.Exam.Notebook, Durability::Scratch); });
    if (opinionWritten && notebookWritten)
      session.CurrentWorkStarted = true;
    // No personal-data dialog followed the loads: its file is written here,
    // so that aktualis/ shows one person.
    attempt([&] { WritePersonalDataFile(session); });
    attempt([&] { ForgetPreviousWork(session); });
  }
  if (failed || failure)
    state.scoring.statistics.RemoveLines(state.appendedStatisticsLines);
  attempt([&] { state.scoring.SaveStatistics(session.ProgramFolder); });
  if (failure)
    std::rethrow_exception(failure);
}

// The data files the workers score with once every one is parsed: a copy, so
// that nothing the batch changes is shared.
std::shared_ptr<const ScoringData> ScoreAhead(RecordPrefetch& records, const Session& session) {
  std::optional<ScoringData> copy = ScoringDataOf(session.Batch->scoring, session.NormStandard);
  if (!copy)
    return nullptr;
  auto data = std::make_shared<const ScoringData>(std::move(*copy));
  records.ScoreAhead([data](const RecordContent& content) {
    return std::optional<ComputedScores>(
        ScoreWithData(ScoringInput(content.isMale, content.age, content.schooling, content.answers), *data));
  });
  return data;
}

// The held events go out to the windows, then the batch's files are written,
// also when a window's handler failed (the batch then failed).
void EndBatch(Session& session, bool failed) {
  try {
    session.Events.Release();
  } catch (...) {
    FinishBatch(session, true);
    throw;
  }
  FinishBatch(session, failed);
}

} // namespace

ScoringStatus ComputeResults(Session& session, const ScoredAhead* ahead) {
  ScoringBatch* batch = session.Batch ? &session.Batch->scoring : nullptr;
  const ScoringStatus status =
      ahead && batch
          ? AdoptComputedResults(session.Exam, ahead->scores, ahead->data, session.ProgramFolder,
                                 session.Scores, *batch)
          : ComputeResults(session.Exam, session.ProgramFolder, session.NormStandard, session.Scores, batch);
  session.Events.Notify(ModelEvent::ExaminationScored);
  return status;
}

void RunRecordBatch(Session& session, RecordBatch kind, const std::function<void()>& body) {
  bool& flag = kind == RecordBatch::GroupAttach ? session.GroupAttachActive : session.ListExportActive;
  const bool inner = session.Batch.has_value(); // the outer batch saves
  flag = true;
  if (!inner) {
    session.Batch.emplace();
    session.Events.Hold();
  }
  try {
    body();
  } catch (...) {
    flag = false;
    if (!inner) {
      try {
        EndBatch(session, true);
      } catch (const Error& error) {
        ShowMessage(error.what()); // the batch's own error is the one passed on
      }
    }
    throw;
  }
  flag = false;
  if (!inner)
    EndBatch(session, false);
}

void LoadRecordsInBatch(Session& session, RecordBatch kind, const std::vector<std::string>& paths,
                        const std::function<void(std::size_t index, bool scored)>& each) {
  std::vector<std::string> unscored;
  const auto report = [&unscored] {
    if (!unscored.empty())
      ShowMessage(UnscoredRecordsMessage(unscored));
  };
  try {
    RunRecordBatch(session, kind, [&] {
      RecordPrefetch records(paths);
      std::shared_ptr<const ScoringData> data; // once the workers score
      for (std::size_t i = 0; i < paths.size(); ++i) {
        PrefetchedRecord record = records.Take(i);
        std::optional<ScoredAhead> ahead;
        if (record.scores && data)
          ahead.emplace(ScoredAhead{*record.scores, *data});
        const bool scored = LoadRecordContent(session, std::move(record.content),
                                              ahead ? &*ahead : nullptr) == ScoringStatus::Done;
        // Once a record was scored, every data file is parsed: the workers
        // score the records they read next with a copy of them.
        if (scored && !data)
          data = ScoreAhead(records, session);
        if (!scored)
          unscored.push_back(session.Exam.ExamCode);
        each(i, scored);
      }
    });
  } catch (...) {
    report();
    throw;
  }
  report();
}

std::string UnscoredRecordsMessage(const std::vector<std::string>& codes) {
  std::string text = "Hibás számolás miatt nem került a statisztikába: ";
  for (std::size_t i = 0; i < codes.size(); ++i)
    text += (i ? ", " : "") + codes[i];
  return text;
}

bool IsStatisticsSumFile(const Session& session, const std::string& path) {
  return SameFile(path, StatisticsSumPath(session.ProgramFolder));
}

void AppendToBatchStatistics(Session& session, std::string_view text) {
  // The scoring that gave the line loaded stat/_sum.dat into the batch.
  StatisticsBuffer& buffer = session.Batch->scoring.statistics;
  std::vector<std::size_t>& appended = session.Batch->appendedStatisticsLines;
  const std::size_t before = buffer.Lines().size();
  buffer.AppendText(text);
  for (std::size_t line = before; line < buffer.Lines().size(); ++line)
    appended.push_back(line);
}

} // namespace pellix
