/*
 * Reads and moves the answers and the current item through the pointers the constructor stored, so
 * both must outlive the session. Every read of the current item goes through ClampItem: a stored
 * item outside 1..300 acts as 1 or 300. It stays stored as it is until a move writes back a
 * clamped value.
 */
#include "shared/model/answer_session.h"

#include <algorithm>

namespace pellix {

int AnswerSession::ClampItem(int item) { return std::clamp(item, 1, kItemCount); }

int AnswerSession::CurrentItem() const { return ClampItem(*currentItem_); }

bool AnswerSession::Answer(AnswerCode code) {
  // The answer goes to the clamped item, so a stored item of 0 or 301 records into item 1 or 300.
  const int item = CurrentItem();
  (*answers_)[static_cast<std::size_t>(item)] = code;
  *currentItem_ = std::min(item + 1, kItemCount);
  // Example: answering item 29 stores 30, and 30 % 30 == 0 gives the beep. Answering 300 keeps
  // 300, which beeps again.
  return *currentItem_ % kBeepEvery == 0;
}

void AnswerSession::Next() { *currentItem_ = std::min(CurrentItem() + 1, kItemCount); }

void AnswerSession::Previous() { *currentItem_ = std::max(CurrentItem() - 1, 1); }

void AnswerSession::JumpTo(int item) { *currentItem_ = ClampItem(item); }

bool AnswerSession::NextEnabled() const {
  return CurrentItem() < kItemCount && CurrentAnswer() != kNotAnswered;
}

bool AnswerSession::PreviousEnabled() const { return CurrentItem() > 1; }

bool AnswerSession::EndOfTestReached() const {
  return CurrentItem() == kItemCount && CurrentAnswer() != kNotAnswered;
}

std::string AnswerSession::AnswerRow(int item) const {
  item = ClampItem(item);
  return std::to_string(item) + ": " + std::to_string(AnswerOf(item));
}

std::vector<std::string> AnswerSession::AnswerRows() const {
  std::vector<std::string> rows;
  rows.reserve(kItemCount);
  for (int item = 1; item <= kItemCount; ++item)
    rows.push_back(AnswerRow(item));
  return rows;
}

int AnswerSession::UndecidedCount() const {
  // The count starts past entry 0, the unused slot, so only items 1..300 are counted.
  return static_cast<int>(std::count(answers_->begin() + 1, answers_->end(), kUndecided));
}

std::optional<int> AnswerSession::PreviousUndecided() const {
  // The search starts one item before the current one, so the item on screen is never its own
  // nearest undecided item.
  for (int k = CurrentItem() - 1; k >= 1; --k)
    if (AnswerOf(k) == kUndecided)
      return k;
  return std::nullopt;
}

std::optional<int> AnswerSession::NextUndecided() const {
  for (int k = CurrentItem() + 1; k <= kItemCount; ++k)
    if (AnswerOf(k) == kUndecided)
      return k;
  return std::nullopt;
}

bool AnswerSession::GoToPreviousUndecided() {
  const auto k = PreviousUndecided();
  if (k)
    *currentItem_ = *k;
  return k.has_value();
}

bool AnswerSession::GoToNextUndecided() {
  const auto k = NextUndecided();
  if (k)
    *currentItem_ = *k;
  return k.has_value();
}

} // namespace pellix
