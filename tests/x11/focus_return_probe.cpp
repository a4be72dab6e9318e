// Runs, on the X server of $DISPLAY under a window manager, the chain of the
// open-record dialog: the main window opens A modally, A opens B modally, B
// opens C modally and C shows a window beside it without waiting; that window
// closes, then C, B and A close in one go. Several rounds, as a window manager
// left to choose gets it right only now and then. Exits 0 when the main window
// had the keyboard back after every round, 1 when not, 2 when the chain never
// got started.

#include "platform/ui/application.h"
#include "platform/ui/form.h"

#include <QMainWindow>
#include <QTimer>

#include <X11/Xlib.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

using pellix::ui::Form;

// Calls step once window is the active window and the window manager has
// settled; after 10 s without it, calls step anyway.
void WhenActive(QWidget& window, std::function<void()> step) {
  auto* timer = new QTimer;
  auto waited = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, waited, &window, step] {
    if (window.isActiveWindow() || ++*waited > 200) {
      timer->stop();
      timer->deleteLater();
      QTimer::singleShot(300, step);
    }
  });
  timer->start(50);
}

unsigned long KeyboardFocus() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(x11->display(), &focus, &revert);
  return focus;
}

class Chain {
public:
  Chain() : a_(&main_), b_(&main_), c_(&main_), beside_(&main_) {
    main_.resize(600, 400);
    for (Form* form : {&a_, &b_, &c_, &beside_})
      form->resize(300, 200);
    c_.setWindowFlag(Qt::WindowStaysOnTopHint);
  }

  void Start(int rounds) {
    main_.show();
    WhenActive(main_, [this, rounds] {
      started_ = true;
      Round(rounds);
    });
  }
  bool started() const { return started_; }

private:
  void Round(int left) {
    if (left == 0) {
      qApp->exit(failures_ == 0 ? 0 : 1);
      return;
    }
    WhenActive(a_, [this] {
      WhenActive(b_, [this] {
        WhenActive(c_, [this] {
          beside_.ShowNonModal();
          WhenActive(beside_, [this] {
            beside_.close();
            WhenActive(c_, [this] { c_.CloseForm(); });
          });
        });
        c_.ShowModal();
        b_.CloseForm();
      });
      b_.ShowModal();
      a_.CloseForm();
    });
    a_.ShowModal();
    QTimer::singleShot(1500, [this, left] {
      const QWidget* active = QApplication::activeWindow();
      const bool back = active == &main_ && KeyboardFocus() == main_.winId();
      std::printf("round %d: %s\n", left, back ? "the main window has the keyboard" : "lost");
      if (!back)
        ++failures_;
      Round(left - 1);
    });
  }

  QMainWindow main_;
  Form a_, b_, c_, beside_;
  bool started_ = false;
  int failures_ = 0;
};

} // namespace

int main(int argc, char** argv) {
  pellix::ui::Application app(argc, argv);
  Chain chain;
  chain.Start(5);
  QTimer::singleShot(60000, [&] { app.exit(chain.started() ? 1 : 2); });
  return app.exec();
}
