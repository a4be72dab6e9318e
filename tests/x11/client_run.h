#pragma once
// The client program on a copy of its sample installation, for the probes
// that drive it on the X server of $DISPLAY: its windows created, the main
// window shown maximised, the process in the installation folder (aktualis/
// is written below the working folder) until the run ends.

#include "client/forms/k_forms.h"
#include "client/model/client_session.h"
#include "tests/support/current_folder.h"
#include "tests/support/temp_folder.h"
#include "tests/x11/x_driver.h"

#include <memory>

namespace pellix::xtest {

class ClientRun {
public:
  ClientRun();
  ClientRun(const ClientRun&) = delete;
  ClientRun& operator=(const ClientRun&) = delete;

  test::TempFolder folder;
  client::ClientSession session;
  const client::ClientForms& forms() const { return windows_->Forms(); }

private:
  test::CurrentFolderGuard folderGuard_; // given back before the folders go
  std::unique_ptr<client::ClientWindows> windows_;
};

// Ctrl+N with the main window active, the code typed into the personal-data
// dialog, closed with "kész"; Ctrl+G, and Enter on the task instructions.
void NewExaminationAndTestAtTheComputer(Script& script, const ClientRun& run, const char* code);

} // namespace pellix::xtest
