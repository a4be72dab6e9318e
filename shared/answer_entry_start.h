#pragma once
// The three ways a main window starts the answer entry, the same in both
// programs: a test at the computer (the main window, and any window that
// stays on top, hidden until the answer window closes; those windows come
// back with the main window), a test copied from the booklet, and the
// post-test. Each shows the background window, for the
// post-test also the post-test window, and then the answer window: modally,
// or without waiting for the post-test. The main window owns one starter and
// runs it from its menu and pop-up items; the program's wiring connects the
// starter's requests to the windows.

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;
class THatterForm;
class TUtotesztForm;

namespace pellix {

namespace ui {
class Form;
}

enum class TestMode {
  AtComputer,  // examinee mode; the main window is hidden meanwhile
  FromBooklet, // booklet mode, modal
  PostTest,    // booklet mode, nothing modal
};

class AnswerEntryStart : public QObject {
  Q_OBJECT
public:
  // bookletMode: the session's flag the answer window reads; mainWindow: the
  // window hidden during a test at the computer (its parent as a QObject).
  AnswerEntryStart(bool& bookletMode, QWidget& mainWindow);

  void Start(TestMode mode);

signals:
  void backgroundRequested();
  void postTestRequested();
  void answerWindowRequested(bool modal);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool& bookletMode_;
  QWidget& mainWindow_;
  // The windows a test at the computer hid, shown again with the main window.
  std::vector<QPointer<QWidget>> hidden_;
};

// Connects the starter's requests to the background window, the post-test
// window and the answer window. Each window is asked for when its request
// comes; a window that does not exist (nullptr) is passed over.
void ConnectAnswerEntry(AnswerEntryStart& start, std::function<THatterForm*()> background,
                        std::function<TUtotesztForm*()> postTest, std::function<ui::Form*()> answers);

} // namespace pellix
