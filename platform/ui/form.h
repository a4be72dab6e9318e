#pragma once
// The base of the program's windows. Every window is created once at start-up
// and kept; closing hides it. The handlers carry the names the windows use:
// FormShow and FormActivate when the window is shown or the user moves to it,
// FormCloseQuery and FormClose on every way of closing (a button, Esc, the
// close box, done() or reject()).

#include <QDeadlineTimer>
#include <QDialog>
#include <QPoint>

#include <optional>

namespace pellix::ui {

class Form : public QDialog {
  Q_OBJECT
public:
  explicit Form(QWidget* parent = nullptr);

  // Shows the window modally and returns its result. A window already shown
  // without waiting is brought to the front and activated instead.
  int ShowModal();
  // Shows the window without waiting and brings it to the front. Shown while
  // a modal window runs, it takes input beside that window.
  void ShowNonModal();
  // Closes the window through its close query; false when the query refused.
  bool CloseForm();
  // An allowed close that waits for the showing to end: the window was
  // closed by its own show or activation handlers.
  bool ClosePending() const { return pendingDone_.has_value(); }

  // Esc closes the window (the default) or does nothing.
  void SetEscCloses(bool escCloses) { escCloses_ = escCloses; }
  // The close box of the title bar (shown by default).
  void SetCloseBox(bool shown);
  // Centred on the screen each time it is shown, at the size it has after
  // FormShow and FormActivate, also when the window placed itself. Without
  // it a window is centred the same way unless it placed itself (a move() or
  // setGeometry() of its own, once or in its show handlers) or is maximised.
  void SetCentredOnScreen(bool centred) { centred_ = centred; }

  void done(int result) override;
  void setVisible(bool visible) override;

protected:
  virtual void FormShow() {}
  virtual void FormActivate() {}
  virtual void FormDeactivate() {}
  virtual void FormCloseQuery(bool& canClose) { canClose = true; }
  virtual void FormClose() {}

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  bool escCloses_ = true;
  bool closeBox_ = true;
  bool centred_ = false;
  bool justShown_ = false;
  // Inside setVisible(true): the show and activation handlers run before the
  // window system maps the window, so a close they ask for waits until then.
  bool showing_ = false;
  std::optional<int> pendingDone_;
  // Centred with a frame taken from another window: centred again once the
  // window manager has framed this one.
  bool centredOnEstimate_ = false;
  // Where a window that placed itself before the window manager framed it
  // wants its frame: placed there again once it is framed.
  std::optional<QPoint> placedBeforeFramed_;
  // For a while after that: the window manager may still put the client
  // area, rather than the frame, at that place; the frame goes back there.
  std::optional<QPoint> frameKeptAt_;
  QDeadlineTimer frameKeptUntil_;

  void Centre();
  // Places a window that placed itself before its frame is known.
  void PlaceBeforeFramed(const QPoint& frameAt);
};

} // namespace pellix::ui
