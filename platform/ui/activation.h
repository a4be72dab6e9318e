#pragma once
// Tells real activations of a window apart from the others. A window is
// activated when it is shown, or when the user moves to it from another window
// of this program. Coming back from another application, or the closing of a
// dialog or message box that the window itself opened, is no activation.
//
// When the active window closes, the nearest open window that opened it
// (directly or through windows closed with it) takes the keyboard back, as it
// would on the system the program comes from. A window manager left to choose
// may give it to no window when several windows close at once.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace pellix::ui {

class ActivationTracker : public QObject {
  Q_OBJECT
public:
  static ActivationTracker& Instance();

  // Call from the window's own WindowActivate handling: true when this
  // activation counts. Valid while that event is being delivered.
  bool IsActivationOf(const QWidget* window) const;

  // While a window runs the handlers of its own showing it is not active yet;
  // what it opens meanwhile is still its own. Marks the window for that time.
  class Showing {
  public:
    explicit Showing(QWidget* window);
    ~Showing();
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;

  private:
    QPointer<QWidget> outer_;
  };

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  ActivationTracker();
  // Whether window opened dialog, directly or through dialogs it opened.
  bool OpenedBy(const QWidget* dialog, const QWidget* window) const;
  // The windows that opened window, nearest first (each the opener of the one
  // before, else its parent's window), then window's parent's window.
  std::vector<QPointer<QWidget>> WindowsThatOpened(const QWidget* window) const;
  // Called when the active window was hidden: once the closing is over and
  // unless another window was shown meanwhile, activates the nearest of the
  // windows that opened it that is still open, also when the closed window
  // is gone by then.
  void ReturnKeyboardFrom(const QWidget* window);

  QPointer<QWidget> current_;    // the top-level window active last
  QPointer<QWidget> previous_;   // the one active before it
  bool cameFromOutside_ = false; // the activation of current_ came from another application
  bool leftApplication_ = true;
  // The window that opened each window when it was last shown: the one being
  // shown at that moment, else the active one.
  QHash<const QWidget*, QPointer<QWidget>> openers_;
  QPointer<QWidget> showing_;
  unsigned shownWindows_ = 0; // windows shown so far
};

// Whether owner opened window (window's parent chain leads to owner).
bool IsOwnedBy(const QWidget* window, const QWidget* owner);

} // namespace pellix::ui
