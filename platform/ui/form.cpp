#include "platform/ui/form.h"

#include "platform/ui/activation.h"
#include "platform/ui/error_box.h"
#include "platform/ui/placement.h"
#include "platform/ui/services.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWindow>

namespace pellix::ui {

namespace {
// How long after it was framed a window that placed itself keeps its frame
// at its place against the window manager.
constexpr int kFrameKeptFor = 2000; // ms
} // namespace

Form::Form(QWidget* parent) : QDialog(parent) {
  ActivationTracker::Instance();
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
    if (focus && focus != windowHandle())
      justShown_ = false;
  });
}

int Form::ShowModal() {
  if (isVisible() && !isModal()) {
    raise();
    activateWindow();
    return result();
  }
  return Services().ExecModal(*this);
}

void Form::ShowNonModal() {
  show();
  // Shown while a modal window runs (that window opened it), the window works
  // beside the modal one instead of being blocked by it: the examiner uses
  // both. Otherwise it belongs to its parent's window again.
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* owner = modal && modal != this ? modal : parentWidget() ? parentWidget()->window() : nullptr;
  if (owner && owner->windowHandle() && windowHandle())
    windowHandle()->setTransientParent(owner->windowHandle());
  raise();
  activateWindow();
}

bool Form::CloseForm() {
  if (!isVisible() || ClosePending())
    return true;
  done(QDialog::Rejected);
  return !isVisible() || ClosePending();
}

void Form::SetCloseBox(bool shown) {
  closeBox_ = shown;
  setWindowFlag(Qt::WindowCloseButtonHint, shown);
}

void Form::done(int result) {
  if (ClosePending())
    return; // closing already, once the showing ends
  bool closed = false;
  RunGuarded([&] {
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose)
      return;
    FormClose();
    closed = true;
  });
  if (!closed)
    return;
  if (showing_)
    pendingDone_ = result;
  else
    QDialog::done(result);
}

void Form::setVisible(bool visible) {
  if (!visible || showing_ || isVisible()) {
    QDialog::setVisible(visible);
    return;
  }
  // The toolkit sends the show event (and with it FormShow and FormActivate)
  // before it maps the window, and maps it whatever the handlers did. A hide
  // from inside them would be overtaken by that mapping and leave a window on
  // the screen that the toolkit counts as hidden: never painted, and, shown
  // modally, blocking every other window of the program. So a close asked for
  // meanwhile (a test window whose first item ends the test at once) runs its
  // close query and close handler at once and hides the window right after.
  showing_ = true;
  QDialog::setVisible(true);
  showing_ = false;
  if (pendingDone_) {
    const int result = *pendingDone_;
    pendingDone_.reset();
    QDialog::done(result);
  }
}

bool Form::event(QEvent* event) {
  const bool framed =
      (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) && HasKnownFrame(*this);
  if (centredOnEstimate_ && framed) {
    const bool moved = testAttribute(Qt::WA_Moved); // by a handler since
    centredOnEstimate_ = false;
    if (!moved)
      Centre();
  }
  if (placedBeforeFramed_ && framed) {
    // The place was taken for the window without its frame: the frame goes
    // there now.
    const QPoint at = *placedBeforeFramed_;
    placedBeforeFramed_.reset();
    if (pos() != at)
      move(at);
    frameKeptAt_ = at;
    frameKeptUntil_.setRemainingTime(kFrameKeptFor);
  } else if (frameKeptAt_ && framed) {
    if (frameKeptUntil_.hasExpired())
      frameKeptAt_.reset();
    else if (geometry().topLeft() == *frameKeptAt_ && pos() != *frameKeptAt_)
      move(*frameKeptAt_); // the client area went where the frame belongs
  }
  if (event->type() == QEvent::WindowActivate) {
    const bool counts = ActivationTracker::Instance().IsActivationOf(this) && !justShown_;
    justShown_ = false;
    if (counts)
      RunGuarded([this] { FormActivate(); });
  } else if (event->type() == QEvent::WindowDeactivate) {
    RunGuarded([this] { FormDeactivate(); });
  } else if (event->type() == QEvent::Close && !closeBox_ && event->spontaneous()) {
    event->ignore();
    return true;
  }
  return QDialog::event(event);
}

void Form::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !escCloses_) {
    event->accept();
    return;
  }
  // Enter presses the button that has the focus, and only where none has it
  // the window's default button: "mégse" reached with Tab never runs "rendben".
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
      enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && focused &&
      focused->isVisible() && focused->isEnabled() && focused->window() == this) {
    event->accept();
    focused->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous())
    return;
  justShown_ = true;
  const ActivationTracker::Showing showing(this);
  RunGuarded([this] {
    FormShow();
    FormActivate();
  });
  const bool placedItself = testAttribute(Qt::WA_Moved);
  const bool maximised = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
  if (centred_ || (!placedItself && !maximised))
    Centre();
  else if (placedItself && !maximised && !HasKnownFrame(*this))
    PlaceBeforeFramed(pos());
}

void Form::PlaceBeforeFramed(const QPoint& frameAt) {
  // The window manager has not told this window's frame yet: the client area
  // goes where it will lie inside a frame like the program's other windows'.
  const QMargins frame = FrameMargins(*this);
  if (!frame.isNull())
    setGeometry(QRect(frameAt + QPoint(frame.left(), frame.top()), size()));
  // Once framed, the frame goes there if it is elsewhere after all.
  placedBeforeFramed_ = frameAt;
}

void Form::Centre() {
  centredOnEstimate_ = !HasKnownFrame(*this);
  CentreOnScreen(*this);
  // Not a place of its own: centred again at the next showing.
  setAttribute(Qt::WA_Moved, false);
}

} // namespace pellix::ui
