#include "platform/text/errors.h"
#include "platform/text/installation_lock.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace pellix {
namespace {

using test::TempFolder;

// Another process that takes the lock of folder and holds it until it is
// killed; the parent goes on once it holds it (or failed to take it).
class OtherCopy {
public:
  explicit OtherCopy(const std::string& folder) : ready_(Pipe()), process_([&] { Hold(folder); }) {
    ::close(ready_[1]);
    char held = 'n';
    holds_ = process_.pid() > 0 && ::read(ready_[0], &held, 1) == 1 && held == 'y';
    ::close(ready_[0]);
  }
  bool holds() const { return holds_; }
  void Kill() { process_.Kill(); }

private:
  static std::array<int, 2> Pipe() {
    std::array<int, 2> fds{-1, -1};
    EXPECT_EQ(::pipe(fds.data()), 0);
    return fds;
  }
  void Hold(const std::string& folder) {
    ::close(ready_[0]);
    std::optional<InstallationLock> lock;
    try {
      lock = InstallationLock::Take(folder);
    } catch (...) {
    }
    const char held = lock ? 'y' : 'n';
    if (::write(ready_[1], &held, 1) != 1)
      ::_exit(2);
    for (;;)
      ::pause();
  }

  std::array<int, 2> ready_;
  test::ChildProcess process_;
  bool holds_ = false;
};

TEST(InstallationLock, OneCopyPerFolderUntilItEndsEvenByAKill) {
  TempFolder installation;
  TempFolder other;
  OtherCopy first(installation.path());
  ASSERT_TRUE(first.holds());
  EXPECT_TRUE(installation.Exists(kInstallationLockName));
  // A second process on the same folder is refused; on another folder not.
  EXPECT_FALSE(InstallationLock::Take(installation.path()).has_value());
  EXPECT_TRUE(InstallationLock::Take(other.path()).has_value());

  first.Kill();
  auto second = InstallationLock::Take(installation.path());
  ASSERT_TRUE(second.has_value());
  // Held by this process now: another one is refused until it is let go.
  EXPECT_FALSE(OtherCopy(installation.path()).holds());
  second.reset();
  EXPECT_TRUE(OtherCopy(installation.path()).holds());
}

TEST(InstallationLock, AProgramTheCopyStartsDoesNotKeepTheLock) {
  TempFolder installation;
  auto lock = InstallationLock::Take(installation.path());
  ASSERT_TRUE(lock.has_value());
  // As the shell's browser or mail program, started while the copy runs and
  // still running after it ended.
  test::ChildProcess browser([] { ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr)); });
  // Forked, it holds every descriptor of the copy until it runs the program.
  const std::string name = "/proc/" + std::to_string(browser.pid()) + "/comm";
  std::string running;
  for (int i = 0; i < 500 && running != "sleep"; ++i, ::usleep(10000))
    std::getline(std::ifstream(name) >> std::ws, running);
  ASSERT_EQ(running, "sleep");
  lock.reset();
  EXPECT_TRUE(OtherCopy(installation.path()).holds());
}

TEST(InstallationLock, ALockFileThatCannotBeOneIsAnErrorNamingIt) {
  TempFolder installation;
  const std::string lockFile = installation / kInstallationLockName;
  // A missing folder, a link planted at the lock file's name, a folder there.
  EXPECT_THROW(InstallationLock::Take(installation / "nowhere/"), FileError);
  std::filesystem::create_symlink(installation / "elsewhere", lockFile);
  try {
    InstallationLock::Take(installation.path());
    ADD_FAILURE() << "a link was followed";
  } catch (const FileError& error) {
    EXPECT_EQ(error.path(), lockFile);
    EXPECT_EQ(error.kind(), FileError::Kind::AccessDenied);
  }
  EXPECT_FALSE(installation.Exists("elsewhere"));
  std::filesystem::remove(lockFile);
  std::filesystem::create_directory(lockFile);
  EXPECT_THROW(InstallationLock::Take(installation.path()), FileError);
}

TEST(InstallationLock, AWriteProtectedLockFileStillLocks) {
  TempFolder installation;
  installation.Write(kInstallationLockName, "");
  std::filesystem::permissions(installation / kInstallationLockName, std::filesystem::perms::owner_read);
  OtherCopy first(installation.path());
  EXPECT_TRUE(first.holds());
  EXPECT_FALSE(InstallationLock::Take(installation.path()).has_value());
}

} // namespace
} // namespace pellix
