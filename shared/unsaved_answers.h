#pragma once
// The answers of the open examination that are only in memory: the answer
// window was left without them after their save failed. Before a step that
// leaves them behind, both programs ask whether to save them first.

#include <functional>

class QWidget;

namespace pellix {

enum class StepPastUnsavedAnswers {
  Quit,           // they are lost
  NewExamination, // the reset clears them
  LoadRecords,    // a loaded record takes their place
  Test,           // the test goes on with them
};

// Asks (Yes: save now, No: go on without saving, Cancel or Esc: stay; Enter
// saves) and returns whether the step may go on: after a save that succeeded,
// or with No. save tries the save once more, shows its own error and returns
// whether it succeeded.
bool MayStepPastUnsavedAnswers(QWidget* parent, StepPastUnsavedAnswers step,
                               const std::function<bool()>& save);

} // namespace pellix
