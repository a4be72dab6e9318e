#include "tests/workstation_forms/running_program.h"

namespace pellix::test {

void RunningProgram::SetUp() {
  std::error_code ec;
  previousFolder_ = std::filesystem::current_path(ec);
  if (ec)
    previousFolder_ = std::filesystem::temp_directory_path();
  Fakes().Reset();
  windows_ = std::make_unique<ProgramWindows>(install.session, CommandLine());
  Main().show();
}

void RunningProgram::TearDown() {
  Fakes().onModal = nullptr;
  windows_.reset();
  std::error_code ec;
  std::filesystem::current_path(previousFolder_, ec);
}

void RunningProgram::LogIn() {
  Main().SetLoginText(kTestPassword);
  ASSERT_TRUE(Main().LoggedIn());
  Fakes().Reset();
}

} // namespace pellix::test
