#include "tests/x11/client_run.h"

#include "client/forms/k_main.h"
#include "platform/ui/placement.h"

#include <filesystem>

namespace pellix::xtest {

ClientRun::ClientRun() {
  folder.CopyFrom(PELLIX_SOURCE_DATA_DIR "/pellix_k");
  std::filesystem::current_path(folder.path());
  session.Folder = folder.path();
  windows_ = std::make_unique<client::ClientWindows>(session);
  ui::ShowMaximized(windows_->Main());
}

} // namespace pellix::xtest
