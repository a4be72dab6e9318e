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

// Runs a probe program on a fresh virtual display; its exit code.
int RunProbe(const char* probe) {
  if (!std::filesystem::exists("/usr/bin/Xvfb"))
    return -1;
  VirtualDisplay x;
  if (!x.ready())
    return -1;
  const std::string command =
      "env -u WAYLAND_DISPLAY DISPLAY=" + x.display() + " QT_QPA_PLATFORM=xcb " + probe;
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

TEST(X11Keys, GrabbedKeyFiresWhateverWindowIsInFront) {
  const int result = RunProbe(PELLIX_HOTKEY_PROBE);
  if (result < 0)
    GTEST_SKIP() << "Xvfb is not installed or did not start";
  EXPECT_EQ(result, 0) << "2: not grabbed, 1: did not fire exactly once";
}

TEST(X11Keys, HeldArrowAnswersOneItemUnderTheServersAutoRepeat) {
  const int result = RunProbe(PELLIX_HELD_KEY_PROBE);
  if (result < 0)
    GTEST_SKIP() << "Xvfb is not installed or did not start";
  EXPECT_EQ(result, 0)
      << "2: the window did not get the keyboard, 1: not one item for the hold and one for the tap";
}

} // namespace
