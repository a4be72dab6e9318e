// Runs the client program on a copy of its sample installation, on the X
// server of $DISPLAY under a window manager, and drives it with real keys and
// clicks: Ctrl+N, a code, "kész"; Ctrl+G, "értem, kezdjük!", 300 answers,
// "tovább"; then Ctrl+G again, where item 300 is on screen and answered, so
// the end-of-test notice comes at once, and "tovább" once more. After each
// test the main window must be usable: active, no modal window left on the
// screen, the answer window gone; at the end Ctrl+N must reach it. Exits 0
// when every step came, 1 when one waited in vain (it is named).

#include "client/forms/k_bevitel.h"
#include "client/forms/k_szemadat.h"
#include "platform/ui/application.h"
#include "shared/answer_window.h"
#include "tests/x11/client_run.h"
#include "tests/x11/x_driver.h"

#include <QPushButton>
#include <QTimer>

#include <filesystem>

namespace {

using namespace pellix::xtest;

bool RecordWritten(const pellix::test::TempFolder& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "archivum", error))
    if (entry.path().extension() == ".j3k")
      return true;
  return false;
}

} // namespace

int main(int argc, char** argv) {
  pellix::ui::Application app(argc, argv);
  ClientRun run;
  const pellix::test::TempFolder& folder = run.folder;
  const pellix::client::ClientForms& f = run.forms();
  const QWidget* answers = f.BevitelForm;

  auto megse = [&f] { Click(*f.SzemAd->findChild<QPushButton*>(QStringLiteral("BitBtn7"))); };
  Script script;
  NewExaminationAndTestAtTheComputer(script, run, "probe1");
  script
      .Then(
          "értem, kezdjük! shows the answer window", [] { return ActiveIs("BevitelForm"); },
          [] { KeyTimes("Left", pellix::kItemCount); })
      .Then(
          "the 300th answer shows the end-of-test notice", [] { return ActiveIs("BefejezForm"); },
          [] { Key("Return"); })
      .Then(
          "tovább ends the first test with the main window usable",
          [&] { return UsableWithout("MainForm", {answers}) && RecordWritten(folder); },
          [] { Key("g", {"Control_L"}); })
      .Then(
          "Ctrl+G on the answered item 300 shows the notice at once", [] { return ActiveIs("BefejezForm"); },
          [] { Key("Return"); })
      .Then(
          "tovább ends the second test with the main window usable",
          [&] { return UsableWithout("MainForm", {answers}); }, [] { Key("n", {"Control_L"}); })
      .Then(
          "Ctrl+N reaches the main window", [] { return ActiveIs("SzemAd"); }, megse)
      .Then(
          "mégse gives the main window back", [&] { return UsableWithout("MainForm", {answers}); }, [] {});
  script.Start();
  return app.exec();
}
