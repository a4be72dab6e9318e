#pragma once
// The examiner program on a copy of its sample installation, for the probes
// that drive it on the X server of $DISPLAY, and the steps they share: the
// login with a new examination, and a test command chosen from the menu with
// the keyboard.

#include "tests/support/current_folder.h"
#include "tests/support/temp_folder.h"
#include "tests/x11/x_driver.h"
#include "workstation/forms/forms.h"
#include "workstation/model/session.h"

#include <memory>
#include <string>

namespace pellix::xtest {

constexpr const char* kPassword = "123456"; // the sample installation's

class ExaminerRun {
public:
  // The windows created, the main window shown maximised.
  ExaminerRun();
  ExaminerRun(const ExaminerRun&) = delete;
  ExaminerRun& operator=(const ExaminerRun&) = delete;

  test::TempFolder program;
  test::TempFolder header;
  Session session;
  const Forms& forms() const { return windows_->All(); }
  TMainForm& main() const { return windows_->Main(); }

private:
  test::CurrentFolderGuard folderGuard_; // given back before the folders go
  std::unique_ptr<ProgramWindows> windows_;
};

// The password typed into the login field, "új Pellix" and the code typed
// into the personal-data dialog, closed with "kész".
void LogInWithANewExamination(Script& script, ExaminerRun& run, const char* code);

// Opens "vizsgálat" with Alt+V and chooses an item with the arrows and Enter,
// held as long as a hand holds it: it is let go only after the main window
// went, so the release reaches none of the program's windows.
void ChooseExamItem(Script& script, const ExaminerRun& run, const char* item, const std::string& what);

// The end-of-test notice's OK, the password, the diagrams (shown with the
// answer window off the screen) closed by their close box, and the main
// window usable.
void EndOfTestAtTheComputer(Script& script, const ExaminerRun& run, const std::string& what);

} // namespace pellix::xtest
