#pragma once
// Everything the examiner program keeps while it runs: the open examination,
// the scores as last computed, the settings, and the values that windows hand
// to each other. Windows read and write it; no value lives only in a widget.

#include "core/check_lists.h"
#include "core/examination.h"
#include "core/score_set.h"
#include "core/scoring_batch.h"
#include "workstation/model/model_events.h"
#include "workstation/model/program_password.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pellix {

// What a batch of records keeps between them: the scoring's parsed data files,
// jub.out and stat/_sum.dat, and whether a record was loaded, whose
// current-work files are then written when the batch ends. Declared outside
// Session so that std::optional sees it complete with its member initializers.
struct RecordBatchState {
  ScoringBatch scoring;
  bool currentWorkPending = false;
  // The lines appended to stat/_sum.dat's buffer besides the scoring's own
  // (a group attach to that file): taken out again when the batch fails.
  std::vector<std::size_t> appendedStatisticsLines;
};

struct Session {
  // Settings.
  std::string ProgramFolder; // with a trailing "/"
  std::string HeaderFolder;  // with a trailing "/"
  std::string NormStandard;  // "1980" selects stand.dat; anything else the 2000 table

  // The open examination and how it is being answered.
  Examination Exam;
  int CurrentItem = 1;      // 1..300
  bool BookletMode = false; // true: copied from a paper answer sheet
  // The answer window was left without saving after its save failed: the
  // answers are only here until a save of the record succeeds.
  bool AnswersUnsaved = false;

  // The scores as last computed.
  ScoreSet Scores;

  // Values that several windows share.
  std::array<std::string, 7> PairHelpFile;     // 1..6: full paths, empty until the diagram window set them
  std::array<std::string, 7> PairPicture;      // 1..6: bare picture names
  std::vector<std::string> NotebookHtmlBlocks; // the notebook's collapsible HTML blocks, as lines
  StrengthLists Strengths;                     // the supplement's two check lists
  int WizardStep = 0;                          // the guide's step, 0 when off
  std::string WizFile; // the current guide step's text file, empty until the guide ran

  // The program password as loaded at start-up (changed only by the password
  // change).
  StoredPassword ProgramPassword;

  // The text of the personal-data dialog's code field (SzemAd.Edit1): the
  // dialog keeps it equal to what the field shows; WriteRecord sets it to
  // "aktualis" when it is empty at a save.
  std::string CodeField;
  // The captions the record reader gives the opinion and notebook windows
  // ("vélemény: " / "notesz: " + the code of the record's section); empty
  // (the window's own caption) when the open examination is a new one or its
  // record has no such section.
  std::string OpinionCaption;
  std::string NotebookCaption;
  // The current-work files of aktualis/ belong to the open examination: a new
  // one was started or a record loaded in this run. Until then they hold what
  // the run before left there, another person's notebook and opinion.
  bool CurrentWorkStarted = false;

  // Record loaded, record written, examination scored, examination reset:
  // windows that show what these change subscribe here.
  ModelEvents Events;

  // Flags that steer record loading in batches.
  bool ListExportActive = false;
  bool GroupAttachActive = false;
  // What RunRecordBatch keeps while it runs (see workstation/model/results.h);
  // empty otherwise.
  std::optional<RecordBatchState> Batch;

  std::string Path(const std::string& relative) const { return ProgramFolder + relative; }
};

} // namespace pellix
