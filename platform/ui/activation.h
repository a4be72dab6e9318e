#pragma once
// Tells real activations of a window apart from the others. A window is
// activated when it is shown, or when the user moves to it from another window
// of this program. Coming back from another application, or the closing of a
// dialog or message box that the window itself opened, is no activation.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace pellix::ui {

class ActivationTracker : public QObject {
  Q_OBJECT
public:
  static ActivationTracker& Instance();

  // Call from the window's own WindowActivate handling: true when this
  // activation counts. Valid while that event is being delivered.
  bool IsActivationOf(const QWidget* window) const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  ActivationTracker();

  QPointer<QWidget> current_;    // the top-level window active last
  QPointer<QWidget> previous_;   // the one active before it
  bool cameFromOutside_ = false; // the activation of current_ came from another application
  bool leftApplication_ = true;
  // The window that was active when each window was last shown.
  QHash<const QWidget*, QPointer<QWidget>> openers_;
};

// Whether owner opened window (window's parent chain leads to owner).
bool IsOwnedBy(const QWidget* window, const QWidget* owner);

} // namespace pellix::ui
