/*
 * Gives each test fresh service records and every program window on the sample session, with the
 * main window shown. Tear-down drops the modal handler before destroying the windows.
 */
#include "tests/workstation_forms/running_program.h"

#include <QAction>

namespace pellix::test {

void RunningProgram::SetUp() {
  Fakes().Reset();
  windows_ = std::make_unique<ProgramWindows>(install.session, CommandLine());
  Main().show();
}

void RunningProgram::TearDown() {
  Fakes().onModal = nullptr;
  windows_.reset();
}

void RunningProgram::LogIn() {
  Main().SetLoginText(kTestPassword);
  ASSERT_TRUE(Main().LoggedIn());
  Fakes().Reset();
}

void RunningProgram::Command(const char* item) {
  auto* action = Main().findChild<QAction*>(item);
  ASSERT_NE(action, nullptr) << item;
  action->trigger();
}

} // namespace pellix::test
