#include "platform/text/installation_lock.h"

#include "platform/text/errors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace pellix {
namespace {

// Opens the lock file without following a link or waiting on a pipe, and not
// handed to the programs the copy starts (a browser holding it would keep
// the lock after the copy ended). A file the user may only read still locks.
int OpenLockFile(const std::string& path) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS))
    fd = ::open(path.c_str(), O_RDONLY | kFlags);
  if (fd < 0)
    throw errno == ELOOP ? FileError(FileError::Kind::AccessDenied, 5, path)
                         : FileError::FromErrno(errno, path);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw FileError(FileError::Kind::AccessDenied, 5, path);
  }
  return fd;
}

} // namespace

std::optional<InstallationLock> InstallationLock::Take(const std::string& folder) {
  const std::string path = folder + kInstallationLockName;
  const int fd = OpenLockFile(path);
  int result = 0;
  do
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK)
      return std::nullopt;
    throw FileError::FromErrno(err, path);
  }
  return InstallationLock(fd);
}

InstallationLock::InstallationLock(InstallationLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstallationLock& InstallationLock::operator=(InstallationLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

InstallationLock::~InstallationLock() {
  if (fd_ >= 0)
    ::close(fd_);
}

} // namespace pellix
