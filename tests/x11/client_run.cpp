/*
 * Sets up the client program for the X11 probes: the constructor copies the sample installation
 * into a temporary folder, makes it the working folder and the session's folder, then creates the
 * windows and shows the main one maximised. NewExaminationAndTestAtTheComputer appends four steps
 * to a script, each waiting for a window to become active before it sends keys or a click.
 */
#include "tests/x11/client_run.h"

#include "client/forms/k_main.h"
#include "client/forms/k_szemadat.h"
#include "platform/ui/placement.h"

#include <QPushButton>
#include <QTimer>

#include <filesystem>

namespace pellix::xtest {

ClientRun::ClientRun() {
  folder.CopyFrom(PELLIX_SOURCE_DATA_DIR "/pellix_k");
  std::filesystem::current_path(folder.path());
  session.Folder = folder.path();
  windows_ = std::make_unique<client::ClientWindows>(session);
  ui::ShowMaximized(windows_->Main());
}

void NewExaminationAndTestAtTheComputer(Script& script, const ClientRun& run, const char* code) {
  script
      .Then(
          "the main window takes the keyboard", [] { return ActiveIs("MainForm"); },
          [] { Key("n", {"Control_L"}); })
      .Then(
          "Ctrl+N opens the personal data", [] { return ActiveIs("SzemAd"); },
          [&run, code] {
            Type(code);
            // The click runs from a timer 300 ms later; run is captured by reference, so it must
            // outlive the script.
            QTimer::singleShot(300, [&run] {
              Click(*run.forms().SzemAd->findChild<QPushButton*>(QStringLiteral("BitBtn1")));
            });
          })
      .Then(
          "kész gives the main window back", [] { return ActiveIs("MainForm"); },
          [] { Key("g", {"Control_L"}); })
      .Then(
          "Ctrl+G shows the task instructions", [] { return ActiveIs("InstrukForm"); },
          [] { Key("Return"); });
}

} // namespace pellix::xtest
