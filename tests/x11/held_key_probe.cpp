// Shows the answer window in booklet mode on the X server of $DISPLAY, holds
// the Left arrow down through XTest for 1.5 s, long enough for the server's
// auto-repeat to send a score of repeats, and then taps it once. Exits 0 when
// the window answered exactly two items ("igaz" for items 1 and 2, item 3 on
// screen and still unanswered), 1 when not, 2 when the window never got the
// keyboard.

#include "platform/ui/application.h"
#include "shared/answer_window.h"

#include <QTimer>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>

namespace {

class ProbeWindow : public pellix::AnswerWindow {
public:
  ProbeWindow(pellix::AnswerArray& answers, int& item, const bool& booklet)
      : AnswerWindow(answers, item, booklet,
                     Options{.beeps = false, .finishCaption = QStringLiteral("kész")}) {}

protected:
  void ShowInstructions() override {}
  void ShowKeyHelp() override {}
  void ShowEndOfTestNotice() override {}
  void RefreshPostTest() override {}
};

} // namespace

int main(int argc, char** argv) {
  pellix::ui::Application app(argc, argv);
  pellix::AnswerArray answers{};
  int item = 1;
  const bool booklet = true;
  ProbeWindow window(answers, item, booklet);
  window.ShowNonModal();

  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11->display();
  const KeyCode left = XKeysymToKeycode(display, XK_Left);

  // The keys go to the window once it has the keyboard, however long a busy
  // machine takes to show it; the answers are read once the events have had
  // ample time to arrive.
  auto press = [&] {
    XTestFakeKeyEvent(display, left, True, CurrentTime);
    XFlush(display);
    QTimer::singleShot(1500, [&] {
      XTestFakeKeyEvent(display, left, False, CurrentTime);
      XFlush(display);
    });
    QTimer::singleShot(1700, [&] {
      XTestFakeKeyEvent(display, left, True, CurrentTime);
      XTestFakeKeyEvent(display, left, False, CurrentTime);
      XFlush(display);
    });
    QTimer::singleShot(2700, [&] {
      std::printf("item %d, answers of items 1..3: %d %d %d\n", item, answers[1], answers[2], answers[3]);
      app.exit(item == 3 && answers[1] == pellix::kTrue && answers[2] == pellix::kTrue &&
                       answers[3] == pellix::kNotAnswered
                   ? 0
                   : 1);
    });
  };
  QTimer waitForKeyboard;
  int waited = 0;
  QObject::connect(&waitForKeyboard, &QTimer::timeout, [&] {
    if (window.isActiveWindow()) {
      waitForKeyboard.stop();
      press();
    } else if (++waited > 200) { // 10 s
      app.exit(2);
    }
  });
  waitForKeyboard.start(50);
  return app.exec();
}
