#pragma once
// A test that runs the whole examiner program offscreen on a copy of the
// sample installation: every window created in start-up order, the main window
// shown. Closing the personal-data dialog enters the program folder, which goes
// away with the test, so the process's folder is given back at the end.

#include "tests/support/current_folder.h"
#include "tests/support/fake_services.h"
#include "tests/support/window_helpers.h"
#include "tests/workstation_forms/sample_installation.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/main.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace pellix::test {

class RunningProgram : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Logs in with the test password, then forgets what the services recorded.
  void LogIn();

  // Triggers the main window's menu command of that name, as a click on it does.
  void Command(const char* item);

  TMainForm& Main() { return windows_->Main(); }
  const Forms& Windows() const { return windows_->All(); }
  Session& TheSession() { return install.session; }

  template <typename T> static T* In(QWidget& window, const char* name) { return FindChild<T>(window, name); }

  SampleInstallation install;
  std::unique_ptr<ProgramWindows> windows_;

private:
  CurrentFolderGuard folderGuard_;
};

} // namespace pellix::test
