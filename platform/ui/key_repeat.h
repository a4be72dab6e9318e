#pragma once
// Held keys act once. Under X, Qt marks only part of the server's auto-repeats
// (it pairs a release with the press after it only when both are already
// read), so the rest arrive as ordinary release/press pairs. The filter asks
// the X server for detectable auto-repeat, where a held key sends presses
// without releases, and drops every press of a key that is still down. Other
// platforms mark their repeats, and the application ignores marked events.

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <bitset>

namespace pellix::ui {

class KeyRepeatFilter : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT
public:
  // Installs itself under X; elsewhere it does nothing.
  explicit KeyRepeatFilter(QObject* parent = nullptr);
  ~KeyRepeatFilter() override;

  // Whether X's detectable auto-repeat is on for the program.
  bool IsActive() const { return active_; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
  bool active_ = false;
  // X key codes that went down and have not been released. When the program
  // gets the keyboard back they are taken from the server, since releases
  // and presses meanwhile went to other programs. When one of its windows
  // gets the keyboard, the keys the server has up are forgotten: a release
  // can go astray when the window that had the keyboard goes (a menu item
  // chosen with Enter that hides the main window), and the next press of
  // that key must count.
  std::bitset<256> down_;
  void* display_ = nullptr;
};

} // namespace pellix::ui
