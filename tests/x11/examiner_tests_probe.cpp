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
#include "tests/x11/examiner_run.h"
#include "workstation/forms/bevitel.h"
#include "workstation/forms/diag.h"

#include <QApplication>
#include <QToolButton>
#include <QWindow>

int main(int argc, char** argv) {
  using namespace pellix::xtest;
  pellix::ui::Application app(argc, argv);
  ExaminerRun run;
  const QWidget& answers = *run.forms().BevitelForm;
  const QWidget& diagrams = *run.forms().DiagForm;

  Script script;
  LogInWithANewExamination(script, run, "probe1");
  ChooseExamItem(script, run, "vizsglatfzetbl1", "a test from the booklet");
  script
      .Then(
          "the answer window takes 300 answers", [] { return ActiveIs("BevitelForm"); },
          [] { KeyTimes("Left", pellix::kItemCount); })
      .Then(
          "kész, befejeztem", [&] { return run.session.Exam.Answers[pellix::kItemCount] == pellix::kTrue; },
          [&] { Click(*answers.findChild<QToolButton*>(QStringLiteral("SpeedButton8"))); })
      .Then(
          "the record saved, the diagrams shown with the answer window off the screen",
          [&] {
            return run.program.Exists("archivum/PROBE1.jb3") && ActiveIs("DiagForm") &&
                   !answers.windowHandle()->isVisible();
          },
          [&] { CloseByWindowManager(diagrams); });
  ChooseExamItem(script, run, "vizsglatVSZagpeltt1", "the first test at the computer");
  script.Then(
      "the task instructions", [] { return ActiveIs("InstrukForm"); }, [] { Key("Return"); });
  EndOfTestAtTheComputer(script, run, "the first test at the computer");
  ChooseExamItem(script, run, "vizsglatVSZagpeltt1", "the second test at the computer");
  EndOfTestAtTheComputer(script, run, "the second test at the computer");
  script
      .Then(
          "a key reaches the main window's menu", [] { return ActiveIs("MainForm"); },
          [] { Key("v", {"Alt_L"}); })
      .Until(
          "the menu closes with Esc", [] { return QApplication::activePopupWidget() == nullptr; },
          [] { Key("Escape"); });
  script.Start();
  return app.exec();
}
