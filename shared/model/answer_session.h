#pragma once
// The answer entry: the 300 answers and the item on screen as the answer
// window, the post-test window and the scale-items viewer see them. A session
// is a view: it keeps references to the answers and the current item, which
// belong to the open examination, so any number of views agree.

#include "core/examination.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pellix {

using AnswerArray = std::array<std::uint8_t, kItemCount + 1>; // [1..300], entry 0 unused

// Every 30th item sounds the beep when the window reaches it.
inline constexpr int kBeepEvery = 30;

class AnswerSession {
public:
  AnswerSession(AnswerArray& answers, int& currentItem) : answers_(&answers), currentItem_(&currentItem) {}

  // The item on screen, kept within 1..300.
  int CurrentItem() const;
  std::uint8_t AnswerOf(int item) const { return (*answers_)[static_cast<std::size_t>(ClampItem(item))]; }
  std::uint8_t CurrentAnswer() const { return AnswerOf(CurrentItem()); }

  // Records code for the item on screen and moves to the next item (item 300
  // stays). True when the beep is due: the item now on screen is a multiple
  // of 30, which happens on reaching 30, 60, ... and at every answer to 300.
  bool Answer(AnswerCode code);
  // One item on or back; neither changes an answer.
  void Next();
  void Previous();
  // Puts item on screen (kept within 1..300).
  void JumpTo(int item);

  // "következő": only from an answered item, and never at 300.
  bool NextEnabled() const;
  // "előző": anywhere but item 1.
  bool PreviousEnabled() const;
  // Item 300 is on screen and answered: the end of the test in examinee mode.
  bool EndOfTestReached() const;

  // One row of the answer list: "N: c".
  std::string AnswerRow(int item) const;
  std::vector<std::string> AnswerRows() const;

  // The post-test: undecided items (answer 0; items still unanswered are not
  // counted), and the nearest ones before and after the item on screen.
  int UndecidedCount() const;
  bool CurrentUndecided() const { return CurrentAnswer() == kUndecided; }
  std::optional<int> PreviousUndecided() const;
  std::optional<int> NextUndecided() const;
  // Moves to the nearest undecided item; false (nothing moves) when there is none.
  bool GoToPreviousUndecided();
  bool GoToNextUndecided();

  static int ClampItem(int item);

private:
  AnswerArray* answers_;
  int* currentItem_;
};

} // namespace pellix
