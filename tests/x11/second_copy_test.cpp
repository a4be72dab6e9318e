// The built programs themselves, started twice on one installation under an X
// server of the test's own: the second copy says in a message box that the
// program already runs there and ends once the box is closed, before it
// writes any file; a copy killed with SIGKILL leaves no lock that blocks the
// next start.

#include "platform/text/installation_lock.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"
#include "tests/x11/virtual_display.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Last: Xlib's macros (None, Bool, Status) would rename what the others declare.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace pellix::test {
namespace {

// Waits up to 20 seconds for done.
bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 200; ++i) {
    if (done())
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return done();
}

// One copy of a program, started in folder with the environment given.
class Copy : public ChildProcess {
public:
  Copy(const char* program, const std::string& folder, const std::vector<std::string>& environment)
      : ChildProcess([&] {
          if (::chdir(folder.c_str()) != 0)
            return;
          for (const std::string& entry : environment)
            ::putenv(const_cast<char*>(entry.c_str()));
          ::unsetenv("WAYLAND_DISPLAY");
          ::execl(program, program, static_cast<char*>(nullptr));
        }) {}
};

// Whether process pid holds an advisory lock on the file at path (the
// kernel's list of locks names the holder and the file's inode).
bool HoldsLock(pid_t pid, const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return false;
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, device;
    long long holder = 0;
    if (!(fields >> number >> kind >> mode >> access >> holder >> device) || kind != "FLOCK")
      continue;
    const auto inode = device.substr(device.rfind(':') + 1);
    if (holder == pid && inode == std::to_string(st.st_ino))
      return true;
  }
  return false;
}

// The top-level windows that process pid shows on the X server, by their
// titles.
class Screen {
public:
  explicit Screen(const std::string& display) : x_(XOpenDisplay(display.c_str())) {}
  ~Screen() {
    if (x_)
      XCloseDisplay(x_);
  }
  bool open() const { return x_ != nullptr; }

  // The shown windows of pid (the children of the root window that carry its
  // process id), with their titles.
  std::vector<std::pair<Window, std::string>> WindowsOf(pid_t pid) {
    std::vector<std::pair<Window, std::string>> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x_, DefaultRootWindow(x_), &root, &parent, &children, &count))
      return found;
    const Atom pidAtom = XInternAtom(x_, "_NET_WM_PID", False);
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes attributes{};
      if (!XGetWindowAttributes(x_, children[i], &attributes) || attributes.map_state != IsViewable)
        continue;
      Atom type = 0;
      int format = 0;
      unsigned long items = 0, after = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(x_, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                             &after, &data) == Success &&
          data && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid) {
        char* name = nullptr;
        XFetchName(x_, children[i], &name);
        found.emplace_back(children[i], name ? name : "");
        if (name)
          XFree(name);
      }
      if (data)
        XFree(data);
    }
    if (children)
      XFree(children);
    return found;
  }

  // Asks a window to close, as a window manager's close box does.
  void Close(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x_, window, False, NoEventMask, &event);
    XFlush(x_);
  }

private:
  Display* x_;
};

constexpr const char* kBoxTitle = "Quorlith Pellix";

struct Program {
  const char* binary;
  const char* data;           // the sample installation below data/
  const char* folderVariable; // where the program finds its folder besides the working folder
  const char* mainTitle;      // how the main window's title begins
};

void SecondCopyExplainsAndEnds(const Program& program) {
  if (!std::filesystem::exists("/usr/bin/Xvfb"))
    GTEST_SKIP() << "Xvfb is not installed";
  VirtualDisplay x;
  if (!x.ready())
    GTEST_SKIP() << "Xvfb did not start";
  Screen screen(x.display());
  ASSERT_TRUE(screen.open());

  TempFolder installation;
  TempFolder header;
  TempFolder home;
  installation.CopyFrom(std::string(PELLIX_SOURCE_DATA_DIR "/") + program.data);
  header.CopyFrom(PELLIX_SOURCE_DATA_DIR "/harnwick");
  const std::vector<std::string> environment = {
      "DISPLAY=" + x.display(),
      "QT_QPA_PLATFORM=xcb",
      "HOME=" + home.path(),
      std::string(program.folderVariable) + "=" + installation.path(),
      "PELLIX_HEADER_FOLDER=" + header.path(),
  };
  const std::string lockFile = installation / kInstallationLockName;
  // A window of the copy whose title begins with title (the window system
  // may add the program's name); the message box's is the program's name.
  const auto shows = [&](Copy& copy, const std::string& title) {
    for (const auto& [window, name] : screen.WindowsOf(copy.pid()))
      if (name.rfind(title, 0) == 0 && (title != kBoxTitle || name == title))
        return window;
    return Window{0};
  };

  Copy first(program.binary, installation.path(), environment);
  ASSERT_TRUE(WaitFor([&] { return shows(first, program.mainTitle) != 0; }))
      << "the first copy did not start";
  EXPECT_TRUE(HoldsLock(first.pid(), lockFile));
  const auto files = installation.Files();
  const auto headerFiles = header.Files();

  Copy second(program.binary, installation.path(), environment);
  Window box = 0;
  bool started = false;
  ASSERT_TRUE(WaitFor([&] {
    box = shows(second, kBoxTitle);
    started = shows(second, program.mainTitle) != 0;
    return box != 0 || started || second.ExitCode() >= 0;
  }));
  EXPECT_FALSE(started) << "the second copy opened its main window on the installation in use";
  ASSERT_NE(box, Window{0}) << "the second copy showed no message";
  screen.Close(box);
  ASSERT_TRUE(WaitFor([&] { return second.ExitCode() >= 0; })) << "the second copy did not end";
  EXPECT_EQ(second.ExitCode(), 1);
  EXPECT_TRUE(installation.Files() == files) << "the second copy wrote into the installation";
  EXPECT_TRUE(header.Files() == headerFiles) << "the second copy wrote into the header folder";
  EXPECT_EQ(first.ExitCode(), -1) << "the first copy ended";

  // Killed, the first copy leaves a lock file that blocks nobody.
  first.Kill();
  Copy third(program.binary, installation.path(), environment);
  EXPECT_TRUE(WaitFor([&] { return HoldsLock(third.pid(), lockFile) && shows(third, program.mainTitle); }))
      << "a start after a killed copy was refused";
}

TEST(SecondCopy, TheExaminerProgramOnAnInstallationInUseExplainsAndEnds) {
  SecondCopyExplainsAndEnds({PELLIX_EXAMINER_PROGRAM, "pellix", "PELLIX_FOLDER", "Quorlith Pellix for Win"});
}

TEST(SecondCopy, TheClientInAFolderInUseExplainsAndEnds) {
  SecondCopyExplainsAndEnds(
      {PELLIX_CLIENT_PROGRAM, "pellix_k", "PELLIX_K_FOLDER", "Quorlith Pellix for Win"});
}

} // namespace
} // namespace pellix::test
