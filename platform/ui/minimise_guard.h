#pragma once
// Windows without a minimise box stay on the screen. A window manager may
// offer minimise on every window (openbox does, whatever the window asks),
// and minimising one window of the program hides all of them; with no task
// bar there is no way back. So a minimise is undone when the window has no
// minimise box of its own and was the one in use, or while a modal window
// runs (which would vanish with the rest); then every window of the program
// that went with it comes back too. A window that has a minimise box (the
// main window) minimises the program as before.

#include <QObject>

class QWindow;

namespace pellix::ui {

class MinimiseGuard : public QObject {
public:
  explicit MinimiseGuard(QObject* parent);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BringBack();

  // The window that had the keyboard last (a minimised window loses it).
  QWindow* lastFocused_ = nullptr;
  bool bringingBack_ = false;
};

} // namespace pellix::ui
