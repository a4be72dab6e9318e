// The diagram window's help memos and pair panels: a pressed bar, dot or
// question mark shows its prepared text beside it, the mouse over a page 1 bar
// shows the raw score, and each memo's menu copies its text for the notebook.

#include "workstation/forms/diag.h"

#include "platform/text/files.h"
#include "platform/ui/error_box.h"
#include "platform/ui/memo_lines.h"
#include "platform/ui/services.h"
#include "platform/ui/shape.h"
#include "workstation/model/help_texts.h"
#include "workstation/model/session.h"

#include <QAction>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

using pellix::ui::Shape;

// These tops match the ones AddMemo gave Memo1 and Memo2; only the left changes with the pressed
// bar.
constexpr int kProfileMemoTop = 135;
constexpr int kOtherScaleMemoTop = 153;

template <typename Control, std::size_t N>
bool Holds(const std::array<Control*, N>& controls, QObject* object) {
  // A linear search; a null slot such as dots_[0] can never equal the watched object.
  return std::find(controls.begin(), controls.end(), object) != controls.end();
}

} // namespace

// Every path ends by handing the event to Form::eventFilter, and its result is returned, so this
// filter only adds behaviour. Presses on bars, dots and marks and moves over profile bars run
// their handlers guarded.
bool TDiagForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress) {
    if (Holds(profileBars_, watched))
      pellix::ui::RunGuarded([&] { Label1MouseDown(*static_cast<Shape*>(watched)); });
    else if (Holds(otherBars_, watched))
      pellix::ui::RunGuarded([&] { Label58MouseDown(*static_cast<Shape*>(watched)); });
    else if (Holds(dots_, watched))
      pellix::ui::RunGuarded([&] { ShapeDotMouseDown(TagOf(*watched), *static_cast<QWidget*>(watched)); });
    else if (Holds(questionMarks_, watched))
      pellix::ui::RunGuarded(
          [&] { ImageQuestionMouseDown(TagOf(*watched), *static_cast<QWidget*>(watched)); });
  } else if (type == QEvent::MouseMove) {
    if (Holds(profileBars_, watched))
      pellix::ui::RunGuarded([&] { Shape16MouseMove(*static_cast<Shape*>(watched)); });
    else if (Holds(images_, watched))
      ImageMouseMove(static_cast<int>(std::find(images_.begin(), images_.end(), watched) - images_.begin()) +
                     1);
  } else if (type == QEvent::MouseButtonRelease && watched == images_[1]) {
    // Only the left button's release hides Memo2.
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      Image2Click();
  } else if (type == QEvent::FocusOut) {
    // Memo1Exit: the focus went to another control of the window (not to the
    // memo's own menu, nor to another window).
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool left = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
    if (left && (watched == Memo1 || watched == Memo2 || watched == Memo3))
      static_cast<QWidget*>(watched)->hide();
  }
  return Form::eventFilter(watched, event);
}

void TDiagForm::Label1MouseDown(const Shape& bar) {
  const int scale = TagOf(bar);
  // The scale is emitted before the help text is looked up, so the viewer follows the bar even
  // when there is no text and no memo opens.
  emit baseScaleChosen(scale);
  const auto text = pellix::PreparedHelpText(pellix::HelpTextUser::DiagramProfilePage, scale,
                                             session_.Scores.TScores[scale], session_.Exam.IsMale);
  if (text)
    ShowScaleHelp(text->file, bar.x());
}

void TDiagForm::Label58MouseDown(const Shape& bar) {
  const int scale = TagOf(bar);
  const auto text = pellix::PreparedHelpText(pellix::HelpTextUser::DiagramOtherPage, scale,
                                             session_.Scores.TScores[scale], session_.Exam.IsMale);
  if (text)
    ShowOtherScaleHelp(text->file, bar.x());
}

void TDiagForm::ShapeDotMouseDown(int pair, const QWidget& dot) {
  const pellix::Offset memo = pellix::PairPanels().at(pair).dotMemo;
  // The memo opens at the dot's position plus the panel's dotMemo offset. The file name is used as
  // stored in PairHelpFile, without session_.Path.
  ShowPairHelp(session_.PairHelpFile.at(pair), dot.x() + memo.dx, dot.y() + memo.dy);
}

void TDiagForm::ImageQuestionMouseDown(int pair, const QWidget& picture) {
  const pellix::PairPanel& panel = pellix::PairPanels().at(pair);
  // The general text of a pair is read from help/ under session_.Path and opens at the mark plus
  // the panel's pictureMemo offset.
  ShowPairHelp(session_.Path(std::string("help/") + panel.generalText), picture.x() + panel.pictureMemo.dx,
               picture.y() + panel.pictureMemo.dy);
}

void TDiagForm::ShowScaleHelp(const std::string& file, int barLeft) {
  Memo1->move(pellix::ProfileMemoLeft(barLeft), kProfileMemoTop);
  LoadMemo(*Memo1, session_.Path(file));
}

void TDiagForm::ShowOtherScaleHelp(const std::string& file, int barLeft) {
  Memo2->move(pellix::OtherScaleMemoLeft(barLeft), kOtherScaleMemoTop);
  LoadMemo(*Memo2, session_.Path(file));
}

void TDiagForm::ShowPairHelp(const std::string& path, int x, int y) {
  Memo3->move(x, y);
  LoadMemo(*Memo3, path);
}

void TDiagForm::LoadMemo(QPlainTextEdit& memo, const std::string& path) {
  // A text asked for and missing is created empty, so the examiner can see
  // which file to write.
  if (!pellix::FileExists(path))
    pellix::WriteTextLines(path, {});
  pellix::ui::SetMemoLines(memo, pellix::ReadTextLines(path));
  // raise keeps the memo above the bars and dots on the same panel.
  memo.show();
  memo.raise();
}

void TDiagForm::Shape16MouseMove(const Shape& bar) {
  // adjustSize fits the label to the hint's text; the label then moves to the bar's x and keeps
  // its own y.
  Label1->setText(QString::fromStdString(pellix::RawScoreHint(session_.Scores.RawScores[TagOf(bar)])));
  Label1->adjustSize();
  Label1->move(bar.x(), Label1->y());
  Label1->show();
  Label1->raise();
}

void TDiagForm::ImageMouseMove(int page) {
  QPlainTextEdit* memo = page == 1 ? Memo1 : page == 2 ? Memo2 : Memo3;
  // Moving over a picture hides that page's open memo and repaints the shapes on all three panels;
  // on page 1 the raw-score hint is hidden too.
  if (!memo->isHidden()) {
    memo->hide();
    for (QWidget* panel : panels_)
      for (Shape* shape : panel->findChildren<Shape*>())
        shape->update();
  }
  if (page == 1)
    Label1->hide();
}

void TDiagForm::Image2Click() { Memo2->hide(); }

void TDiagForm::PopupMenuPopup(QPlainTextEdit& memo, QAction& item) {
  // The caption tells whether the selection or the whole text will be copied.
  item.setText(memo.textCursor().hasSelection() ? QStringLiteral("kijelölt rész a noteszbe")
                                                : QStringLiteral("egész szöveg a noteszbe"));
}

void TDiagForm::MenuItemClick(QPlainTextEdit& memo) {
  // With no selection the whole text is selected first, and it stays selected afterwards.
  if (!memo.textCursor().hasSelection())
    memo.selectAll();
  QString text = memo.textCursor().selectedText();
  // selectedText separates paragraphs with U+2029, so these are turned into newlines before the
  // text goes to the clipboard.
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  pellix::ui::Services().SetClipboardText(text);
  emit notebookAppendRequested();
}
