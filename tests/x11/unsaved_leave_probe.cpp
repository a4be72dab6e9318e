// Runs the client program on a copy of its sample installation whose archive
// folder is gone, on the X server of $DISPLAY, and drives it with real keys:
// Ctrl+N, a code, "kész"; Ctrl+G, "értem, kezdjük!", three answers, Shift+Q;
// Enter on the error box, then Shift+Tab to "Igen" and Enter on the question
// whether to leave without saving. The two message boxes and the answer
// window close in one go: the main window must have the keyboard afterwards,
// whatever a window manager would choose (run without one, nothing else gives
// it back). Exits 0 when every step came, 1 when one waited in vain (it is
// named).

#include "client/forms/k_bevitel.h"
#include "client/forms/k_main.h"
#include "platform/ui/application.h"
#include "tests/x11/client_run.h"
#include "tests/x11/x_driver.h"

#include <QApplication>
#include <QMessageBox>

#include <X11/Xlib.h>

#include <filesystem>

namespace {

using namespace pellix::xtest;

// The active window is a message box whose text holds this.
bool BoxSays(const char* text) {
  const auto* box = qobject_cast<const QMessageBox*>(QApplication::activeWindow());
  return box && box->text().contains(QString::fromUtf8(text));
}

// The X server sends the keys to this window.
bool HasTheKeyboard(const QWidget& window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(x11->display(), &focus, &revert);
  return focus == window.winId();
}

} // namespace

int main(int argc, char** argv) {
  pellix::ui::Application app(argc, argv);
  ClientRun run;
  std::filesystem::rename(run.folder / "archivum", run.folder / "archivum.away");
  const pellix::client::ClientForms& f = run.forms();
  const QWidget* answers = f.BevitelForm;
  const QWidget* mainWindow = f.MainForm;

  Script script;
  // Without a window manager nobody gives the main window the keyboard at the start.
  script.Until(
      "the main window is given the keyboard", [] { return ActiveIs("MainForm"); },
      [&] { f.MainForm->activateWindow(); });
  NewExaminationAndTestAtTheComputer(script, run, "probe1");
  script
      .Then(
          "értem, kezdjük! shows the answer window", [] { return ActiveIs("BevitelForm"); },
          [] { KeyTimes("Left", 3); })
      .Then(
          "three answers, then Shift+Q", [&] { return run.session.CurrentItem == 4; },
          [] { Key("q", {"Shift_L"}); })
      .Then(
          "the record cannot be written: the error box", [] { return BoxSays(""); }, [] { Key("Return"); })
      .Then(
          "the question whether to leave without saving", [] { return BoxSays("mentés nélkül"); },
          [] {
            Key("Tab", {"Shift_L"});
            Key("Return");
          })
      .Then(
          "the main window has the keyboard, the answer window gone",
          [&] { return UsableWithout("MainForm", {answers}) && HasTheKeyboard(*mainWindow); }, [] {});
  script.Start();
  return app.exec();
}
