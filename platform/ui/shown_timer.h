#pragma once
// A window's timer that runs only while the window is shown and its work
// wants it (a mark that blinks, lines that slide): a program at rest wakes
// nobody. Showing and hiding the window start and stop it; whoever changes
// what the work wants calls Update(). A tick that ran always does what it
// did; Qt's own timers wake no earlier than this one would have ticked.

#include <QTimer>

#include <functional>

class QWidget;

namespace pellix::ui {

class ShownTimer : public QTimer {
  Q_OBJECT
public:
  // window owns the timer; wanted() says whether the work goes on. The
  // timer's name is the window's name for its timer (Timer1).
  ShownTimer(QWidget& window, const char* name, int intervalMs, std::function<bool()> wanted);

  // Runs the timer while the window is visible and wanted() holds, else
  // stops it. A running timer keeps its phase.
  void Update();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget& window_;
  std::function<bool()> wanted_;
};

} // namespace pellix::ui
