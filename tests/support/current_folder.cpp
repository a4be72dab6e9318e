#include "tests/support/current_folder.h"

namespace pellix::test {

// Saves the current folder to restore it in the destructor. If the process has none left, the temp
// folder is kept instead. Restore errors are ignored.
CurrentFolderGuard::CurrentFolderGuard() {
  std::error_code ec;
  previous_ = std::filesystem::current_path(ec);
  if (ec)
    previous_ = std::filesystem::temp_directory_path();
}

CurrentFolderGuard::~CurrentFolderGuard() {
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
}

} // namespace pellix::test
