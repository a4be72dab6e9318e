// Runs the client program on a copy of its sample installation, on the X
// server of $DISPLAY under a window manager: Ctrl+A opens the personal data,
// and "kész" with no code shows the code-required warning, whose frame must
// stand 70 pixels left of the dialog's frame and 30 below its top, as the
// window manager places them, at its first showing in the run and at the
// next. Exits 0 when every step came, 1 when one did not (it is named).

#include "client/forms/k_kodkell.h"
#include "client/forms/k_szemadat.h"
#include "platform/ui/application.h"
#include "tests/x11/client_run.h"
#include "tests/x11/x_driver.h"

#include <QPushButton>

#include <cstdio>

namespace {

using namespace pellix::xtest;

// Where the window manager put a window's frame when it first framed it,
// before the window could correct anything.
class FirstPlace : public QObject {
public:
  explicit FirstPlace(QWidget& window) : window_(window) { window.installEventFilter(this); }
  QPoint place;
  void Forget() { place = QPoint(); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && place.isNull() &&
        (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate))
      place = FrameCorner(window_);
    return false;
  }

private:
  QWidget& window_;
};

} // namespace

int main(int argc, char** argv) {
  pellix::ui::Application app(argc, argv);
  ClientRun run;
  const pellix::client::ClientForms& f = run.forms();
  const QWidget& dialog = *f.SzemAd;
  QWidget& warning = *f.KodKellForm;
  FirstPlace first(warning);

  const auto kesz = [&dialog] { Click(*dialog.findChild<QPushButton*>(QStringLiteral("BitBtn1"))); };
  // Where it was framed first, and where it stands now.
  const auto besideTheDialog = [&dialog, &warning, &first] {
    const QPoint at = FrameCorner(warning);
    const QPoint asked = FrameCorner(dialog) + QPoint(-70, 30);
    std::printf("the dialog's frame at %d,%d; the warning's framed at %d,%d, now at %d,%d\n",
                FrameCorner(dialog).x(), FrameCorner(dialog).y(), first.place.x(), first.place.y(), at.x(),
                at.y());
    return !at.isNull() && at == asked && first.place == asked;
  };
  Script script;
  script
      .Then(
          "the main window takes the keyboard", [] { return ActiveIs("MainForm"); },
          [] { Key("a", {"Control_L"}); })
      .Then(
          "Ctrl+A opens the personal data; kész without a code", [] { return ActiveIs("SzemAd"); }, kesz)
      .Then(
          "the warning", [] { return ActiveIs("KodKellForm"); }, [] {})
      .Expect("the warning's frame beside the dialog's at its first showing", besideTheDialog)
      .Then(
          "rendben", [] { return true; },
          [&warning] { Click(*warning.findChild<QPushButton*>(QStringLiteral("BitBtn1"))); })
      .Then(
          "kész again", [] { return ActiveIs("SzemAd"); },
          [&] {
            first.Forget();
            kesz();
          })
      .Then(
          "the warning again", [] { return ActiveIs("KodKellForm"); }, [] {})
      .Expect("the warning's frame beside the dialog's at its next showing", besideTheDialog);
  script.Start();
  return app.exec();
}
