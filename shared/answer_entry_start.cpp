#include "shared/answer_entry_start.h"

#include "shared/hatter.h"
#include "shared/utoteszt.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace pellix {

AnswerEntryStart::AnswerEntryStart(bool& bookletMode, QWidget& mainWindow)
    : QObject(&mainWindow), bookletMode_(bookletMode), mainWindow_(mainWindow) {
  mainWindow_.installEventFilter(this);
}

void AnswerEntryStart::Start(TestMode mode) {
  bookletMode_ = mode != TestMode::AtComputer;
  // The answer window shows the main window again when it closes.
  if (mode == TestMode::AtComputer) {
    mainWindow_.hide();
    // The examined person sees the background and the test alone: a window
    // left open that stays on top (the diagrams, the scale items) would stay
    // in front of the background with the examiner's view of a record.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        window->hide();
        hidden_.emplace_back(window);
      }
  }
  emit backgroundRequested();
  if (mode == TestMode::PostTest)
    emit postTestRequested();
  emit answerWindowRequested(mode != TestMode::PostTest);
}

bool AnswerEntryStart::eventFilter(QObject* watched, QEvent* event) {
  // The examiner is back in charge (the password was given, or the client's
  // test ended): what the test hid comes back as it was.
  if (watched == &mainWindow_ && event->type() == QEvent::Show && !hidden_.empty())
    for (const QPointer<QWidget>& window : std::exchange(hidden_, {}))
      if (window && !window->isVisible())
        window->show();
  return QObject::eventFilter(watched, event);
}

void ConnectAnswerEntry(AnswerEntryStart& start, std::function<THatterForm*()> background,
                        std::function<TUtotesztForm*()> postTest, std::function<ui::Form*()> answers) {
  QObject::connect(&start, &AnswerEntryStart::backgroundRequested, &start,
                   [background = std::move(background)] {
                     if (THatterForm* window = background())
                       window->ShowBackground();
                   });
  QObject::connect(&start, &AnswerEntryStart::postTestRequested, &start, [postTest = std::move(postTest)] {
    if (TUtotesztForm* window = postTest())
      window->ShowNonModal();
  });
  QObject::connect(&start, &AnswerEntryStart::answerWindowRequested, &start,
                   [answers = std::move(answers)](bool modal) {
                     ui::Form* window = answers();
                     if (!window)
                       return;
                     if (modal)
                       window->ShowModal();
                     else
                       window->ShowNonModal();
                   });
}

} // namespace pellix
