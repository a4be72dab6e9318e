// Runs the examiner program on a copy of its sample installation, on the X
// server of $DISPLAY under a window manager, and drives it with real keys and
// clicks: the login, "új Pellix" with a code, a test copied from the booklet
// (300 answers, "kész, befejeztem"), and then two tests at the computer, each
// opened on the answered item 300, so the end-of-test notice comes at once
// (the first after the task instructions), then the password and the
// diagrams. The diagrams must come with the answer window off the screen, and
// after each test the main window must be usable: active, no modal window
// left on the screen; at the end a key must reach its menu. The menu items
// are chosen with the keyboard. Exits 0 when every step came, 1 when one
// waited in vain (it is named).

#include "platform/ui/application.h"
#include "platform/ui/placement.h"
#include "tests/support/temp_folder.h"
#include "tests/x11/x_driver.h"
#include "workstation/forms/bevitel.h"
#include "workstation/forms/diag.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/main.h"
#include "workstation/forms/szemadat.h"
#include "workstation/model/command_line.h"
#include "workstation/model/session.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <filesystem>

namespace {

using namespace pellix::xtest;

constexpr const char* kPassword = "123456"; // the sample installation's

bool MenuOn(const char* item) {
  const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  return menu && menu->activeAction() && menu->activeAction()->objectName() == QLatin1String(item);
}

// Opens "vizsgálat" with Alt+V and chooses an item with the arrows and Enter,
// held as long as a hand holds it: it is let go only after the main window
// went, so the release reaches none of the program's windows.
void ChooseExamItem(Script& script, const QWidget& main, const char* item, const std::string& what) {
  script
      .Then(
          what + ": Alt+V", [] { return ActiveIs("MainForm"); },
          [&main] {
            PointAt(main.findChild<QMenuBar*>()->mapToGlobal(QPoint(130, 8)));
            Key("v", {"Alt_L"});
          })
      .Until(
          what + ": the arrows", [item] { return MenuOn(item); }, [] { Key("Down"); })
      .Then(
          what + ": Enter", [] { return true; }, [] { KeyHeld("Return", 100); });
}

// The notice's OK, the password, and the diagrams closed by their close box.
void EndOfTestAtTheComputer(Script& script, const QWidget& answers, const QWidget& diagrams,
                            const std::string& what) {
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
          [&diagrams] { CloseByWindowManager(diagrams); })
      .Then(
          what + ": the main window usable", [&answers] { return UsableWithout("MainForm", {&answers}); },
          [] {});
}

} // namespace

int main(int argc, char** argv) {
  pellix::ui::Application app(argc, argv);
  pellix::test::TempFolder program;
  pellix::test::TempFolder header;
  program.CopyFrom(PELLIX_SOURCE_DATA_DIR "/pellix");
  header.CopyFrom(PELLIX_SOURCE_DATA_DIR "/harnwick");
  const std::filesystem::path started = std::filesystem::current_path();

  pellix::Session session;
  session.ProgramFolder = program.path();
  session.HeaderFolder = header.path();
  pellix::ProgramWindows windows(session, pellix::CommandLine());
  const pellix::Forms& f = windows.All();
  pellix::ui::ShowMaximized(windows.Main());
  const QWidget& answers = *f.BevitelForm;
  const QWidget& diagrams = *f.DiagForm;

  Script script;
  script
      .Then(
          "the login field takes the password", [] { return ActiveIs("MainForm"); }, [] { Type(kPassword); })
      .Then(
          "új Pellix", [&] { return windows.Main().LoggedIn(); },
          [&] { Click(*windows.Main().findChild<QToolButton*>(QStringLiteral("SpeedButton1"))); })
      .Then(
          "the personal data take a code", [] { return ActiveIs("SzemAd"); },
          [&] {
            Type("probe1");
            QTimer::singleShot(300,
                               [&] { Click(*f.SzemAd->findChild<QPushButton*>(QStringLiteral("BitBtn1"))); });
          });
  ChooseExamItem(script, windows.Main(), "vizsglatfzetbl1", "a test from the booklet");
  script
      .Then(
          "the answer window takes 300 answers", [] { return ActiveIs("BevitelForm"); },
          [] { KeyTimes("Left", pellix::kItemCount); })
      .Then(
          "kész, befejeztem", [&] { return session.Exam.Answers[pellix::kItemCount] == pellix::kTrue; },
          [&] { Click(*answers.findChild<QToolButton*>(QStringLiteral("SpeedButton8"))); })
      .Then(
          "the record saved, the diagrams shown with the answer window off the screen",
          [&] {
            return program.Exists("archivum/PROBE1.jb3") && ActiveIs("DiagForm") &&
                   !answers.windowHandle()->isVisible();
          },
          [&] { CloseByWindowManager(diagrams); });
  ChooseExamItem(script, windows.Main(), "vizsglatVSZagpeltt1", "the first test at the computer");
  script.Then(
      "the task instructions", [] { return ActiveIs("InstrukForm"); }, [] { Key("Return"); });
  EndOfTestAtTheComputer(script, answers, diagrams, "the first test at the computer");
  ChooseExamItem(script, windows.Main(), "vizsglatVSZagpeltt1", "the second test at the computer");
  EndOfTestAtTheComputer(script, answers, diagrams, "the second test at the computer");
  script
      .Then(
          "a key reaches the main window's menu", [] { return ActiveIs("MainForm"); },
          [] { Key("v", {"Alt_L"}); })
      .Until(
          "the menu closes with Esc", [] { return QApplication::activePopupWidget() == nullptr; },
          [] { Key("Escape"); });
  script.Start();
  const int result = app.exec();
  // The personal-data dialog enters the program folder; it goes with the probe.
  std::filesystem::current_path(started);
  return result;
}
