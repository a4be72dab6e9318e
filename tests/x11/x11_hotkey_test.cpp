/*
 * Runs the hotkey probe program on a private Xvfb server and passes when it exits with 0; a
 * missing Xvfb, or a server whose socket never appears, skips the test instead. The local
 * VirtualDisplay picks a display number by looking for lock files, forks Xvfb on it, then waits
 * for the server's socket.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Starts Xvfb on a free display number; stops it at the end.
class VirtualDisplay {
public:
  VirtualDisplay() {
    // Tries numbers 90 to 139 and skips any that has a lock file; the loop stops after the first
    // successful fork, because pid_ then turns positive in the parent, while a failed fork (pid
    // -1) moves on to the next number.
    for (int n = 90; n < 140 && pid_ <= 0; ++n) {
      if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
        continue;
      display_ = ":" + std::to_string(n);
      pid_ = ::fork();
      if (pid_ == 0) {
        ::execl("/usr/bin/Xvfb", "Xvfb", display_.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                static_cast<char*>(nullptr));
        ::_exit(127);
      }
    }
    const std::string socket = "/tmp/.X11-unix/X" + display_.substr(1);
    // Waits at most 100 × 50 ms = 5 s for the socket to appear.
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ready_ = std::filesystem::exists(socket);
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool ready() const { return ready_; }
  const std::string& display() const { return display_; }

private:
  pid_t pid_ = -1;
  std::string display_;
  bool ready_ = false;
};

TEST(X11HotKey, GrabbedKeyFiresWhateverWindowIsInFront) {
  if (!std::filesystem::exists("/usr/bin/Xvfb"))
    GTEST_SKIP() << "Xvfb is not installed";
  VirtualDisplay x;
  if (!x.ready())
    GTEST_SKIP() << "Xvfb did not start";
  // With WAYLAND_DISPLAY unset and QT_QPA_PLATFORM=xcb, Qt has to use the new X display.
  const std::string command =
      "env -u WAYLAND_DISPLAY DISPLAY=" + x.display() + " QT_QPA_PLATFORM=xcb " + PELLIX_HOTKEY_PROBE;
  const int status = std::system(command.c_str());
  // A probe killed by a signal fails here instead of having its exit code read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: not grabbed, 1: did not fire exactly once";
}

} // namespace
