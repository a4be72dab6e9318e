#pragma once
// A window keeps the states its title bar's boxes allow. Some window managers
// offer minimise and maximise on every window, whatever the window asks
// (openbox does): minimising one window of the program hides all of them,
// and with no task bar there is no way back. So:
// - a minimise is undone when the window has no minimise box of its own and
//   was the one in use, or while a modal window runs (which would vanish
//   with the rest); every window of the program that went with it comes back
//   too. A window that has a minimise box (the main window) minimises the
//   program as before.
// - a maximise that the window manager makes of a window without a maximise
//   box is undone.

#include <QObject>

class QWindow;

namespace pellix::ui {

class WindowStateGuard : public QObject {
public:
  explicit WindowStateGuard(QObject* parent);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BringBack();

  // The window that had the keyboard last (a minimised window loses it).
  QWindow* lastFocused_ = nullptr;
  bool bringingBack_ = false;
};

} // namespace pellix::ui
