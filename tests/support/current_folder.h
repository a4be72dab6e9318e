#pragma once
// Gives the process its current folder back when the scope ends, for tests
// whose code enters another folder (the program folder, which goes away with
// the test). A process that had no current folder left gets a lasting one.

#include <filesystem>

namespace pellix::test {

class CurrentFolderGuard {
public:
  CurrentFolderGuard();
  ~CurrentFolderGuard();
  CurrentFolderGuard(const CurrentFolderGuard&) = delete;
  CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

private:
  std::filesystem::path previous_;
};

} // namespace pellix::test
