// Runs the examiner program on a copy of its sample installation, on the X
// server of $DISPLAY under a window manager, and drives a test at the
// computer with real keys: item 300 is answered with Right, held until the
// end-of-test notice has the keyboard, so that its release goes there. The
// notice's OK, a wrong password; the answer window stays, and the first
// press of Right must answer item 300 again and bring the notice back. Then
// the right password ends the test. Exits 0 when every step came, 1 when one
// waited in vain (it is named).

#include "platform/ui/application.h"
#include "tests/x11/examiner_run.h"
#include "workstation/forms/jelszo.h"

int main(int argc, char** argv) {
  using namespace pellix::xtest;
  pellix::ui::Application app(argc, argv);
  ExaminerRun run;

  Script script;
  LogInWithANewExamination(script, run, "probe2");
  script.Then(
      "items 1 to 299 answered", [] { return ActiveIs("MainForm"); },
      [&run] {
        for (int item = 1; item < pellix::kItemCount; ++item)
          run.session.Exam.Answers[static_cast<std::size_t>(item)] = pellix::kTrue;
        run.session.CurrentItem = pellix::kItemCount;
      });
  ChooseExamItem(script, run, "vizsglatVSZagpeltt1", "the test at the computer");
  script
      .Then(
          "the task instructions", [] { return ActiveIs("InstrukForm"); }, [] { Key("Return"); })
      .Then(
          "Right goes down on item 300", [] { return ActiveIs("BevitelForm"); }, [] { KeyDown("Right"); })
      .Then(
          "the notice has the keyboard: Right goes up, then its OK", [] { return ActiveIs("BefejezForm"); },
          [] {
            KeyUp("Right");
            Key("Return");
          })
      .Then(
          "a wrong password", [] { return ActiveIs("JelszoForm"); },
          [] {
            Type("999999");
            Key("Return");
          })
      .Then(
          "the answer window has the keyboard again: Right once",
          [&run] { return ActiveIs("BevitelForm") && !run.forms().JelszoForm->isVisible(); },
          [] { Key("Right"); });
  // The first press brings the notice back; the right password ends the test.
  EndOfTestAtTheComputer(script, run, "after the wrong password");
  script.Start();
  return app.exec();
}
