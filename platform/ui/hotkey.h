#pragma once
// A system-wide hot key: the key pressed in any window of the program always
// (also while a modal dialog is open or the owner is hidden), and under X11 a
// grab of the key on the root window too, so that the key works whichever
// program is in front. Under Wayland only the program's own windows see it.

#include <QAbstractNativeEventFilter>
#include <QKeySequence>
#include <QObject>
#include <functional>

class QWidget;

namespace pellix::ui {

class GlobalHotKey : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT
public:
  GlobalHotKey(QWidget* owner, const QKeySequence& key, std::function<void()> handler);
  ~GlobalHotKey() override;

  // Whether the key is also grabbed system-wide (X11 only).
  bool IsGrabbed() const { return grabbed_; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Fire();
  void Grab();
  void Ungrab();

  std::function<void()> handler_;
  QKeySequence key_;
  bool grabbed_ = false;
  unsigned keycode_ = 0;
  unsigned modifiers_ = 0;
  bool keyDown_ = false;
};

} // namespace pellix::ui
