#pragma once
// The post-test window "eldöntetlen kérdések": it stays on top while the
// examiner revisits the undecided items (answer 0). Its labels and buttons are
// set by the answer window's ShowCurrentItem (Refresh); the window itself only
// moves to the previous or next undecided item.

#include "platform/ui/form.h"
#include "shared/model/answer_session.h"

#include <functional>

class QLabel;
class QPushButton;

class TUtotesztForm : public pellix::ui::Form {
  Q_OBJECT
public:
  // answers: the open examination's answers and item on screen;
  // showCurrentItem: the answer window's ShowCurrentItem.
  TUtotesztForm(pellix::AnswerSession answers, std::function<void()> showCurrentItem,
                QWidget* parent = nullptr);

  // The count of undecided items, the item on screen (blue when undecided)
  // and whether an undecided item lies before or after it.
  void Refresh();

private:
  void BitBtn2Click();
  void BitBtn1Click();

  pellix::AnswerSession answers_;
  std::function<void()> showCurrentItem_;
  QLabel* Label1 = nullptr; // the item on screen
  QLabel* Label6 = nullptr; // the count
  QLabel* Label7 = nullptr;
  QPushButton* BitBtn1 = nullptr; // "következő"
  QPushButton* BitBtn2 = nullptr; // "előző"
};
