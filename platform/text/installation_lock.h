#pragma once
// One running copy per installation folder. Both programs keep their current
// work in files of the folder (aktualis/), so a second copy on the same folder
// would write into the first one's examination. A running copy holds an
// advisory lock on the file kInstallationLockName of the folder for as long as
// it runs. The system releases the lock whenever the process ends, by a
// crash or a kill too: a copy that is gone never blocks the next start.

#include <optional>
#include <string>

namespace pellix {

// Hidden, and of no form the installation's own files or the temporary files
// of a save (".pellix-...") take. Left in place: removing it while another
// copy waits to lock it would let two copies hold two different files.
inline constexpr const char* kInstallationLockName = ".pellix.lock";

class InstallationLock {
public:
  // Takes the lock of folder (with a trailing "/"), creating the lock file
  // when it is missing. Empty when another process holds it. Throws
  // FileError, naming the lock file, when it can be neither opened nor
  // created (the folder is missing, not accessible) or is no regular file.
  static std::optional<InstallationLock> Take(const std::string& folder);

  InstallationLock(InstallationLock&& other) noexcept;
  InstallationLock& operator=(InstallationLock&& other) noexcept;
  InstallationLock(const InstallationLock&) = delete;
  InstallationLock& operator=(const InstallationLock&) = delete;
  // Releases the lock.
  ~InstallationLock();

private:
  explicit InstallationLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

} // namespace pellix
