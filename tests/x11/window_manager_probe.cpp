// Runs, on the X server of $DISPLAY under a window manager, what the window
// manager does to the program's windows: a window that places itself when it
// is first shown (its frame goes where it asked, not its client area); a main
// window shown maximised that, restored, takes its normal bounds (its frame
// at the top left corner) instead of the whole screen; and a dialog without a
// minimise box that the window manager is asked to minimise (as its title
// bar's button does), which stays, and keeps the main window with it, and
// that it is asked to maximise, which it does not stay.
// Exits with the sum of 1 (the self-placed window's frame is elsewhere), 2
// (the restored main window is elsewhere), 4 (the windows never came up), 8
// (the minimised dialog or the main window stayed hidden), 16 (the dialog
// stayed maximised).

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/placement.h"

#include <QMainWindow>
#include <QTimer>

#include <X11/Xlib.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

using pellix::ui::Form;

// Calls step once done() holds, or after 10 s.
void When(std::function<bool()> done, std::function<void()> step) {
  auto* timer = new QTimer;
  auto waited = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, waited, done, step] {
    if (done() || ++*waited > 200) {
      timer->stop();
      timer->deleteLater();
      step();
    }
  });
  timer->start(50);
}

// Calls step once the window manager has framed the window and it has
// settled.
void WhenFramed(QWidget& window, std::function<void()> step) {
  When([&window] { return window.isVisible() && pellix::ui::HasKnownFrame(window); },
       [step] { QTimer::singleShot(500, step); });
}

// Places itself beside another window when shown, as the code-required
// warning does.
class PlacedForm : public Form {
public:
  using Form::Form;
  static constexpr QPoint kPlace{200, 150};

protected:
  void FormShow() override { move(kPlace); }
};

// Asks the window manager to minimise the window once it has the keyboard,
// as a click on its title bar's button does; calls step a while later.
void MinimiseDialog(QWidget& dialog, std::function<void()> step) {
  dialog.activateWindow();
  When([&dialog] { return dialog.isActiveWindow(); },
       [&dialog, step] {
         auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
         XIconifyWindow(x11->display(), dialog.winId(), DefaultScreen(x11->display()));
         XFlush(x11->display());
         QTimer::singleShot(2000, step);
       });
}

// Asks the window manager to maximise the window, as its title bar's button
// does (EWMH); calls step a while later.
void MaximiseDialog(QWidget& dialog, std::function<void()> step) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11->display();
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = dialog.winId();
  request.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  request.xclient.format = 32;
  request.xclient.data.l[0] = 1; // add
  request.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
  request.xclient.data.l[2] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
  request.xclient.data.l[3] = 1; // from an application
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &request);
  XFlush(display);
  QTimer::singleShot(2000, step);
}

void Report(const char* what, const QRect& frame) {
  std::fprintf(stderr, "%s: frame at %d,%d size %dx%d\n", what, frame.x(), frame.y(), frame.width(),
               frame.height());
}

} // namespace

int main(int argc, char** argv) {
  pellix::ui::Application app(argc, argv);
  QMainWindow main;
  const QRect normal(1, 1, 416, 82);
  pellix::ui::SetNormalBounds(main, normal);
  PlacedForm placed(&main); // a dialog of the main window, as all are
  placed.resize(260, 120);
  int result = 4;

  pellix::ui::ShowMaximized(main);
  WhenFramed(main, [&] {
    placed.ShowNonModal();
    WhenFramed(placed, [&] {
      result = 0;
      Report("placed", placed.frameGeometry());
      if (placed.frameGeometry().topLeft() != PlacedForm::kPlace)
        result |= 1;
      main.showNormal();
      When([&] { return main.frameGeometry() == normal; },
           [&] {
             Report("restored main", main.frameGeometry());
             if (main.frameGeometry() != normal || main.isMaximized())
               result |= 2;
             MinimiseDialog(placed, [&] {
               std::fprintf(stderr, "after minimise: dialog %s, main %s\n",
                            placed.isMinimized() ? "hidden" : "shown",
                            main.isMinimized() ? "hidden" : "shown");
               if (placed.isMinimized() || main.isMinimized())
                 result |= 8;
               MaximiseDialog(placed, [&] {
                 std::fprintf(stderr, "after maximise: dialog %s\n",
                              placed.isMaximized() ? "maximised" : "not");
                 if (placed.isMaximized())
                   result |= 16;
                 app.exit(result);
               });
             });
           });
    });
  });
  QTimer::singleShot(30000, [&] { app.exit(result); });
  app.exec();
  return result;
}
