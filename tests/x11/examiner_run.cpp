/*
 * Sets up the examiner program for the X11 probes and gives script steps shared by them. The
 * constructor copies two sample folders, points the session at both and creates the windows with a
 * default command line. The helpers each append steps to a Script: log in and start a new
 * examination, choose an exam menu item with the keyboard, and go through the end of a test until
 * the main window is usable again.
 */
#include "tests/x11/examiner_run.h"

#include "platform/ui/placement.h"
#include "workstation/forms/bevitel.h"
#include "workstation/forms/diag.h"
#include "workstation/forms/main.h"
#include "workstation/forms/szemadat.h"
#include "workstation/model/command_line.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace pellix::xtest {
namespace {

// True only when a popup menu is open and its highlighted action has the given object name; no
// popup or no highlighted action gives false.
bool MenuOn(const char* item) {
  const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  return menu && menu->activeAction() && menu->activeAction()->objectName() == QLatin1String(item);
}

} // namespace

ExaminerRun::ExaminerRun() {
  program.CopyFrom(PELLIX_SOURCE_DATA_DIR "/pellix");
  header.CopyFrom(PELLIX_SOURCE_DATA_DIR "/harnwick");
  session.ProgramFolder = program.path();
  session.HeaderFolder = header.path();
  windows_ = std::make_unique<ProgramWindows>(session, CommandLine());
  ui::ShowMaximized(windows_->Main());
}

// The toolbar button is clicked only after the main window reports a login; the code's "kész"
// click is delayed 300 ms as in the client run.
void LogInWithANewExamination(Script& script, ExaminerRun& run, const char* code) {
  script
      .Then(
          "the login field takes the password", [] { return ActiveIs("MainForm"); }, [] { Type(kPassword); })
      .Then(
          "új Pellix", [&run] { return run.main().LoggedIn(); },
          [&run] { Click(*run.main().findChild<QToolButton*>(QStringLiteral("SpeedButton1"))); })
      .Then(
          "the personal data take a code", [] { return ActiveIs("SzemAd"); },
          [&run, code] {
            Type(code);
            QTimer::singleShot(300, [&run] {
              Click(*run.forms().SzemAd->findChild<QPushButton*>(QStringLiteral("BitBtn1")));
            });
          });
}

void ChooseExamItem(Script& script, const ExaminerRun& run, const char* item, const std::string& what) {
  script
      .Then(
          what + ": Alt+V", [] { return ActiveIs("MainForm"); },
          [&run] {
            // The pointer is placed on the menu bar before Alt+V; Until then presses Down until
            // MenuOn sees the item highlighted.
            PointAt(run.main().findChild<QMenuBar*>()->mapToGlobal(QPoint(130, 8)));
            Key("v", {"Alt_L"});
          })
      .Until(
          what + ": the arrows", [item] { return MenuOn(item); }, [] { Key("Down"); })
      .Then(
          what + ": Enter", [] { return true; }, [] { KeyHeld("Return", 100); });
}

// The last step has an empty action: it only waits until the main window is usable with the answer
// window gone.
void EndOfTestAtTheComputer(Script& script, const ExaminerRun& run, const std::string& what) {
  const QWidget& answers = *run.forms().BevitelForm;
  script
      .Then(
          what + ": the end-of-test notice", [] { return ActiveIs("BefejezForm"); }, [] { Key("Return"); })
      .Then(
          what + ": the password prompt", [] { return ActiveIs("JelszoForm"); },
          [] {
            Type(kPassword);
            Key("Return");
          })
      .Then(
          what + ": the diagrams, with the answer window off the screen",
          [&answers] { return ActiveIs("DiagForm") && !answers.windowHandle()->isVisible(); },
          [&run] { CloseByWindowManager(*run.forms().DiagForm); })
      .Then(
          what + ": the main window usable", [&answers] { return UsableWithout("MainForm", {&answers}); },
          [] {});
}

} // namespace pellix::xtest
