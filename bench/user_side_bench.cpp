// What the examiner waits for, timed from the user's side: the real programs
// started on an X server, driven with XTest keys and clicks, and a window
// counted as drawn when the X DAMAGE reports of its own drawing cover it
// whole (a new window), or at its first drawing after a key (a window already
// shown). Every figure is taken beside its reference in the same run, the
// variants taking turns within each repetition, so that a busy machine slows
// them alike:
//
//   startup   process start -> main window drawn (and its CPU time by then),
//             with the sample's 4 records and with --records generated ones;
//             reference: a bare Qt window with one line edit
//   idle      wake-ups a second at rest (context switches of all threads) at
//             the login window and in the main window; reference: the bare
//             window with its cursor blinking
//   keys      a key in the answer window -> the next item drawn, and how long
//             drawing goes on after that first paint; reference: a key in the
//             bare window's line edit -> drawn
//   dialogs   the export (Ctrl+Shift+F10) and the group attach (menu) with
//             --records records: key -> dialog drawn, first and second showing;
//             reference: the bare window's F2 -> a bare dialog drawn
//   batches   the export of every record: click -> count message drawn, and
//             the group attach: "csatol" -> result window drawn; reference:
//             bench_batch_floor reading the same records once and writing the
//             same bytes with the same care
//
//   bench_user_side --program NAME=PATH [--program NAME=PATH]... --bare PATH
//                   --floor PATH [--records N] [--repeats N] [--only LIST]
//                   [--whole-appends] [--folder-sync] [--verbose]
//
// It needs an X server with the DAMAGE and XTEST extensions at DISPLAY
// (bench/user_side.sh starts Xvfb, with openbox and with the accessibility bus
// when asked); without one it says so and measures nothing. A window manager
// that redirects windows (a compositor) would hide the drawing from DAMAGE.

#include "bench/generated_installation.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Moment = Clock::time_point;
using Ms = std::chrono::milliseconds;

namespace {

// Set by --verbose: every map and damage is then logged to stderr, and started programs keep their
// output.
bool verbose = false;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Milliseconds since the driver started, for --verbose.
double Stamp(Moment at) {
  // The zero is the moment of the first call, fixed by the function-local static.
  static const Moment start = Clock::now();
  return Seconds(at - start) * 1000;
}

// --- The X server ---------------------------------------------------------------

struct TrackedWindow {
  Window id = 0;
  // The DAMAGE object made when the window was first seen; its reports are matched to the window
  // by drawable id.
  Damage damage = 0;
  bool mapped = false;
  bool overrideRedirect = false;
  pid_t pid = 0;
  std::string title;
  int width = 0, height = 0;
  // Set at the first map; WaitNewWindowDrawn compares it with the moment an action began, so
  // windows already shown are not counted.
  Moment mappedAt{};
  // Drawing since the window was mapped or last marked.
  Region drawn = nullptr;
  std::optional<Moment> coveredAt; // when drawn first covered the whole window
  std::optional<Moment> firstDamage;
  Moment lastDamage{};
  // Like drawn, the counts and times are cleared by Mark and on each map.
  int damages = 0;
  std::vector<Moment> damageTimes;
};

// Keeps one connection, follows every top-level window created under the root, and records for
// each when it was mapped and where DAMAGE says it has drawn; the Wait methods pump events until a
// condition on that record holds, and the input methods fake keys and clicks with XTEST.
class XServer {
public:
  // Nothing when there is no X server or it lacks DAMAGE or XTEST; why says which.
  static std::unique_ptr<XServer> Open(std::string& why) {
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) {
      const char* name = std::getenv("DISPLAY");
      why = std::string("no X server at DISPLAY=") + (name ? name : "(unset)");
      return nullptr;
    }
    int damageEvent = 0, damageError = 0, a = 0, b = 0, c = 0, d = 0;
    // damageEvent is the extension's event base; its reports arrive with that number plus
    // XDamageNotify as their type.
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
      why = "the X server has no DAMAGE extension";
      XCloseDisplay(display);
      return nullptr;
    }
    if (!XTestQueryExtension(display, &a, &b, &c, &d)) {
      why = "the X server has no XTEST extension";
      XCloseDisplay(display);
      return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<XServer>(new XServer(display, damageEvent));
  }

  ~XServer() { XCloseDisplay(display_); }

  // Handles what the server has sent, until deadline or until done() holds.
  bool PumpUntil(const std::function<bool()>& done, Moment deadline) {
    for (;;) {
      // Every queued event is handled before done() is asked, so the condition sees the latest
      // state.
      while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        Handle(event);
      }
      if (done && done())
        return true;
      const auto now = Clock::now();
      if (now >= deadline)
        return false;
      pollfd fd{ConnectionNumber(display_), POLLIN, 0};
      // The wait is capped at 50 ms so that done() is asked again even when no event comes;
      // WaitQuiet needs time to pass without drawing. Under 1 ms left gives 0, a poll that returns
      // at once.
      const auto left = std::chrono::duration_cast<Ms>(deadline - now).count();
      ::poll(&fd, 1, static_cast<int>(std::clamp<long long>(left, 0, 50)));
    }
  }
  void Pump(Ms duration) { PumpUntil(nullptr, Clock::now() + duration); }

  // The mapped top-level windows of a process (override-redirect ones, menus
  // and tips, only when asked).
  std::vector<TrackedWindow*> WindowsOf(pid_t pid, bool withPopups = false) {
    std::vector<TrackedWindow*> found;
    // The pointers stay valid until a DestroyNotify erases that window from the map.
    for (auto& [id, window] : windows_)
      if (window.mapped && window.pid == pid && (withPopups || !window.overrideRedirect))
        found.push_back(&window);
    return found;
  }

  TrackedWindow* Find(pid_t pid, const std::string& titleStart) {
    // rfind(titleStart, 0) == 0 is a prefix test; an empty titleStart matches every title.
    for (TrackedWindow* window : WindowsOf(pid))
      if (window->title.rfind(titleStart, 0) == 0)
        return window;
    return nullptr;
  }

  // Forgets the drawing seen so far in every window of pid.
  void Mark(pid_t pid) {
    // Reset gives each window a fresh empty region, so coverage, first drawing and counts start
    // again from here.
    for (auto& [id, window] : windows_)
      if (window.pid == pid)
        Reset(window);
  }

  // A window of pid (not a pop-up) mapped after since, once drawn whole: the
  // window and when it was drawn.
  // With titleStart, only a window whose title begins with it; with
  // popups, a menu too.
  std::optional<std::pair<TrackedWindow*, Moment>> WaitNewWindowDrawn(pid_t pid, Moment since,
                                                                      Moment deadline,
                                                                      const std::string& titleStart = {},
                                                                      bool popups = false) {
    TrackedWindow* result = nullptr;
    PumpUntil(
        [&] {
          for (TrackedWindow* window : WindowsOf(pid, popups))
            if (window->mappedAt >= since && window->coveredAt && window->title.rfind(titleStart, 0) == 0) {
              result = window;
              return true;
            }
          return false;
        },
        deadline);
    if (!result)
      return std::nullopt;
    // The moment returned is when coverage was reached, not when the wait ended, so the pumping's
    // own delay does not enter the figure.
    return std::make_pair(result, *result->coveredAt);
  }

  // The first drawing in any window of pid (pop-ups too) after the last Mark.
  std::optional<Moment> WaitFirstDamage(pid_t pid, Moment deadline) {
    std::optional<Moment> first;
    PumpUntil(
        [&] {
          // The earliest first drawing over all windows wins, a pop-up's as well as a main
          // window's.
          for (auto& [id, window] : windows_)
            if (window.pid == pid && window.firstDamage && (!first || *window.firstDamage < *first))
              first = window.firstDamage;
          return first.has_value();
        },
        deadline);
    return first;
  }

  // Waits until no window of pid has drawn for quiet; the last drawing's time.
  Moment WaitQuiet(pid_t pid, Ms quiet, Moment deadline) {
    // last starts at the call, so with no drawing the wait ends quiet after now: with quiet 300
    // ms, about 300 ms later.
    Moment last = Clock::now();
    PumpUntil(
        [&] {
          for (auto& [id, window] : windows_)
            if (window.pid == pid && window.damages > 0)
              last = std::max(last, window.lastDamage);
          return Clock::now() - last >= quiet;
        },
        deadline);
    return last;
  }

  // Every drawing of pid's windows since the last Mark, in time order.
  std::vector<Moment> DamageTimes(pid_t pid) {
    std::vector<Moment> times;
    for (auto& [id, window] : windows_)
      if (window.pid == pid)
        times.insert(times.end(), window.damageTimes.begin(), window.damageTimes.end());
    // Times from several windows are merged, so they must be sorted again.
    std::sort(times.begin(), times.end());
    return times;
  }

  void Focus(const TrackedWindow& window) {
    XSetInputFocus(display_, window.id, RevertToPointerRoot, CurrentTime);
    // XSync waits until the server has carried out the focus change, so a key sent next goes to
    // this window.
    XSync(display_, False);
  }

  void Key(KeySym symbol, bool down) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, symbol), down ? True : False, CurrentTime);
    // XFlush sends the fake event without waiting for a reply; CurrentTime lets the server deliver
    // it at once.
    XFlush(display_);
  }
  // A press and a release; the next key comes a moment later, so that the
  // program does not take it for a repeat of a held key.
  void Tap(KeySym symbol) {
    Key(symbol, true);
    Key(symbol, false);
    Pump(Ms(30));
  }
  // Letters, digits and "." typed with their own keys.
  void Type(const std::string& text) {
    for (char c : text) {
      // Other characters are passed as their own code, which is the keysym for ASCII letters and
      // digits.
      const KeySym symbol = c == '.' ? XK_period : static_cast<KeySym>(c);
      Tap(symbol);
    }
  }
  void Chord(std::initializer_list<KeySym> held, KeySym key) {
    // Modifiers go down before the key and up after it.
    for (KeySym symbol : held)
      Key(symbol, true);
    Tap(key);
    for (KeySym symbol : held)
      Key(symbol, false);
  }

  // A left click at x, y of window.
  void Click(const TrackedWindow& window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    // XTEST moves the pointer on the screen, so the point is made relative to the root first; -1
    // in the motion event means the current screen.
    XTranslateCoordinates(display_, window.id, root_, x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    // The press and release go to whatever window lies under the pointer at that point.
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
  }

private:
  XServer(::Display* display, int damageEvent)
      : display_(display), root_(DefaultRootWindow(display)), damageEvent_(damageEvent) {
    // Ignoring every error keeps the driver running when a window vanishes between its event and a
    // request on it, such as XDamageCreate or XGetWindowProperty.
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; }); // windows come and go
    // SubstructureNotify on the root reports the creation, map, unmap, configure and destroy of
    // each top-level window.
    XSelectInput(display_, root_, SubstructureNotifyMask);
    pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
    nameAtom_ = XInternAtom(display_, "_NET_WM_NAME", False);
    utf8Atom_ = XInternAtom(display_, "UTF8_STRING", False);
    // XSync makes the root's selection take effect before any program is started, so no window's
    // creation is missed.
    XSync(display_, False);
  }

  static void Reset(TrackedWindow& window) {
    // The old region is freed before a new one is made; this runs when a window is first tracked,
    // on each map and on each Mark.
    if (window.drawn)
      XDestroyRegion(window.drawn);
    window.drawn = XCreateRegion();
    window.coveredAt.reset();
    window.firstDamage.reset();
    window.damages = 0;
    window.damageTimes.clear();
  }

  void Track(Window id, bool overrideRedirect, int width, int height) {
    TrackedWindow& window = windows_[id];
    window.id = id;
    window.overrideRedirect = overrideRedirect;
    window.width = width;
    window.height = height;
    // StructureNotify on the window itself makes the server send a second copy of each map, unmap,
    // configure and destroy, with event equal to the window; PropertyChange reports title and pid
    // changes.
    XSelectInput(display_, id, StructureNotifyMask | PropertyChangeMask);
    // RawRectangles reports each drawn rectangle as its own event, and each is added to drawn.
    window.damage = XDamageCreate(display_, id, XDamageReportRawRectangles);
    Reset(window);
  }

  void ReadProperties(TrackedWindow& window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // _NET_WM_PID is one 32-bit CARDINAL; Xlib returns format-32 data as an array of long, hence
    // the read as unsigned long.
    if (XGetWindowProperty(display_, window.id, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
      // A window without the property keeps pid 0 and so belongs to no started process.
      if (count == 1 && format == 32)
        window.pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
      XFree(data);
    }
    data = nullptr;
    // The title is read as UTF8_STRING, up to 1024 32-bit units; for format 8, count is the number
    // of bytes.
    if (XGetWindowProperty(display_, window.id, nameAtom_, 0, 1024, False, utf8Atom_, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
      window.title.assign(reinterpret_cast<char*>(data), count);
      XFree(data);
    }
  }

  void Handle(const XEvent& event) {
    const Moment now = Clock::now();
    // DAMAGE events are matched before the switch because their type is an offset from the
    // extension's event base, not a constant.
    if (event.type == damageEvent_ + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      const auto found = windows_.find(damage.drawable);
      // Damage on windows not tracked, such as those created before the driver connected, is
      // ignored.
      if (found == windows_.end())
        return;
      TrackedWindow& window = found->second;
      XRectangle area = damage.area;
      XUnionRectWithRegion(&area, window.drawn, window.drawn);
      if (!window.firstDamage)
        window.firstDamage = now;
      window.lastDamage = now;
      ++window.damages;
      window.damageTimes.push_back(now);
      // Coverage counts only after the map and is set once: a 400x200 window is covered when the
      // union of its rectangles contains 0,0 to 400,200, whatever order the rectangles came in.
      if (window.mapped && !window.coveredAt &&
          XRectInRegion(window.drawn, 0, 0, static_cast<unsigned>(window.width),
                        static_cast<unsigned>(window.height)) == RectangleIn)
        window.coveredAt = now;
      if (verbose)
        std::fprintf(stderr, "  %.1f ms damage %lx pid %d %dx%d+%d+%d\n", Stamp(now), window.id, window.pid,
                     area.width, area.height, area.x, area.y);
      return;
    }
    switch (event.type) {
    case CreateNotify:
      // Only children of the root are tracked, so widgets inside a window are never followed.
      if (event.xcreatewindow.parent == root_)
        Track(event.xcreatewindow.window, event.xcreatewindow.override_redirect, event.xcreatewindow.width,
              event.xcreatewindow.height);
      break;
    case MapNotify: {
      const auto found = windows_.find(event.xmap.window);
      if (found == windows_.end())
        break;
      TrackedWindow& window = found->second;
      // Each map arrives twice, once through the root's selection and once through the window's;
      // the second copy is skipped here, so mappedAt keeps the first moment.
      if (window.mapped)
        break;
      window.mapped = true;
      window.mappedAt = now;
      // Title, pid and real size are read at the map, since the size may have changed since the
      // window's creation.
      ReadProperties(window);
      XWindowAttributes attributes{};
      if (XGetWindowAttributes(display_, window.id, &attributes)) {
        window.width = attributes.width;
        window.height = attributes.height;
        window.overrideRedirect = attributes.override_redirect;
      }
      // Drawing before the map is forgotten, so coverage measures only what the mapped window
      // draws.
      Reset(window);
      if (verbose)
        std::fprintf(stderr, "  %.1f ms map %lx pid %d %dx%d \"%s\"\n", Stamp(now), window.id, window.pid,
                     window.width, window.height, window.title.c_str());
      break;
    }
    case UnmapNotify: {
      const auto found = windows_.find(event.xunmap.window);
      // event == window picks the copy sent for the window's own selection, so each unmap is
      // applied once.
      if (found != windows_.end() && event.xunmap.event == event.xunmap.window)
        found->second.mapped = false;
      break;
    }
    case ConfigureNotify: {
      const auto found = windows_.find(event.xconfigure.window);
      // Only the window's own copy is used; width and height feed the coverage test.
      if (found != windows_.end() && event.xconfigure.event == event.xconfigure.window) {
        found->second.width = event.xconfigure.width;
        found->second.height = event.xconfigure.height;
      }
      break;
    }
    case PropertyNotify: {
      const auto found = windows_.find(event.xproperty.window);
      // A title set after the map still reaches Find and the title prefixes through this re-read.
      if (found != windows_.end() && (event.xproperty.atom == nameAtom_ || event.xproperty.atom == pidAtom_))
        ReadProperties(found->second);
      break;
    }
    case DestroyNotify: {
      const auto found = windows_.find(event.xdestroywindow.window);
      if (found != windows_.end() && event.xdestroywindow.event == event.xdestroywindow.window) {
        // The region is freed before the entry goes, since the map entry holds the only pointer to
        // it.
        if (found->second.drawn)
          XDestroyRegion(found->second.drawn);
        windows_.erase(found);
      }
      break;
    }
    default:
      break;
    }
  }

  ::Display* display_;
  Window root_;
  int damageEvent_;
  Atom pidAtom_ = 0, nameAtom_ = 0, utf8Atom_ = 0;
  // Keyed by window id; a window stays here until its destruction is reported.
  std::map<Window, TrackedWindow> windows_;
};

// --- Processes ------------------------------------------------------------------

struct Installation {
  std::string program; // with a trailing "/"
  std::string header;
};

// Starts one program as a child process with the installation's folders in PELLIX_FOLDER and
// PELLIX_HEADER_FOLDER, and stops it when destroyed.
class Process {
public:
  Process(const std::string& path, const std::vector<std::string>& args, const Installation& installation,
          const std::string& folder = {}) {
    // The start moment is taken before fork, so start-up times include forking and loading the
    // program.
    started_ = Clock::now();
    pid_ = ::fork();
    if (pid_ < 0)
      throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      ::setenv("PELLIX_FOLDER", installation.program.c_str(), 1);
      ::setenv("PELLIX_HEADER_FOLDER", installation.header.c_str(), 1);
      // A failing chdir ends the child with 126 and a failing execv with 127.
      if (!folder.empty() && ::chdir(folder.c_str()) != 0)
        ::_exit(126);
      const int null = ::open("/dev/null", O_WRONLY);
      // Without --verbose the program's stdout and stderr go to /dev/null, apart from the driver's
      // printed figures.
      if (null >= 0 && !verbose) {
        ::dup2(null, 1);
        ::dup2(null, 2);
      }
      std::vector<char*> argv{const_cast<char*>(path.c_str())};
      for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      ::execv(path.c_str(), argv.data());
      ::_exit(127);
    }
  }
  ~Process() { Stop(); }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }
  Moment started() const { return started_; }

  // CPU time of every thread so far.
  double CpuSeconds() const {
    double total = 0;
    std::error_code ec;
    // The first field of schedstat is the thread's time on a CPU in nanoseconds; summing every
    // thread under task/ takes in helper threads too. With the error_code, a vanished process
    // gives 0 instead of throwing.
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid_) + "/task", ec)) {
      std::ifstream in(task.path() / "schedstat");
      double ns = 0;
      if (in >> ns)
        total += ns / 1e9;
    }
    return total;
  }

  // Context switches of every thread so far: each is a wake-up or a preemption.
  long ContextSwitches() const {
    long total = 0;
    std::error_code ec;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid_) + "/task", ec)) {
      std::ifstream in(task.path() / "status");
      std::string line;
      while (std::getline(in, line))
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
            line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
          total += std::atol(line.substr(line.find(':') + 1).c_str());
    }
    return total;
  }

  bool Exited(Ms wait) {
    const Moment deadline = Clock::now() + wait;
    while (pid_ > 0) {
      int status = 0;
      // WNOHANG polls without blocking, every 5 ms; once reaped, pid_ becomes 0 so later Exited
      // and Stop calls do nothing.
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return true;
      }
      if (Clock::now() >= deadline)
        return false;
      std::this_thread::sleep_for(Ms(5));
    }
    return true;
  }

  void Stop() {
    if (pid_ <= 0)
      return;
    ::kill(pid_, SIGTERM);
    // SIGTERM gets 3 s to end the program, then SIGKILL, which cannot be caught, another 3 s.
    if (!Exited(Ms(3000))) {
      ::kill(pid_, SIGKILL);
      Exited(Ms(3000));
    }
  }

private:
  pid_t pid_ = 0;
  Moment started_{};
};

// --- Figures --------------------------------------------------------------------

struct Variant {
  std::string name;
  std::string path;
};

// Samples of one figure by variant, in the order the variants were added.
class Figure {
public:
  // reference names the variant whose median the others are divided by; an empty one prints no
  // ratios.
  Figure(std::string name, std::string unit, std::string reference)
      : name_(std::move(name)), unit_(std::move(unit)), reference_(std::move(reference)) {}
  void Add(const std::string& variant, double value) {
    // A variant keeps the place of its first Add or Fail, so the table lists variants in the order
    // they were first met.
    if (std::find(order_.begin(), order_.end(), variant) == order_.end())
      order_.push_back(variant);
    samples_[variant].push_back(value);
  }
  void Fail(const std::string& variant, const std::string& why) {
    if (std::find(order_.begin(), order_.end(), variant) == order_.end())
      order_.push_back(variant);
    // Only the latest reason per variant is kept.
    failures_[variant] = why;
  }

  void Print() const {
    std::printf("\n%s (%s)\n", name_.c_str(), unit_.c_str());
    std::printf("  %-26s %10s %10s %10s %4s %8s\n", "variant", "median", "min", "max", "n", "ratio");
    const auto ref = samples_.find(reference_);
    // Without reference samples no row gets a ratio.
    const double refMedian = ref == samples_.end() ? 0 : Median(ref->second);
    for (const std::string& variant : order_) {
      const auto found = samples_.find(variant);
      // A variant with a failure and no samples prints its reason in place of figures.
      if (found == samples_.end() || found->second.empty()) {
        const auto why = failures_.find(variant);
        std::printf("  %-26s no figure: %s\n", variant.c_str(),
                    why == failures_.end() ? "not measured" : why->second.c_str());
        continue;
      }
      const auto& values = found->second;
      const double median = Median(values);
      std::printf("  %-26s %10.4g %10.4g %10.4g %4zu", variant.c_str(), median,
                  *std::min_element(values.begin(), values.end()),
                  *std::max_element(values.begin(), values.end()), values.size());
      // For example, a median of 0.30 s against a reference median of 0.12 s prints 2.50.
      if (refMedian > 0 && variant != reference_)
        std::printf(" %8.2f", median / refMedian);
      std::printf("\n");
      // A variant with samples that also failed in some repetition shows both its figures and the
      // reason.
      if (const auto why = failures_.find(variant); why != failures_.end())
        std::printf("  %-26s (also failed: %s)\n", "", why->second.c_str());
    }
    if (!reference_.empty())
      std::printf("  ratio: median / median of %s\n", reference_.c_str());
  }

  // The copy is sorted: {3,1,2} gives 2, {4,1,3,2} gives (2+3)/2 = 2.5. Print calls it only for
  // non-empty lists.
  static double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  }

private:
  std::string name_, unit_, reference_;
  std::vector<std::string> order_;
  std::map<std::string, std::vector<double>> samples_;
  std::map<std::string, std::string> failures_;
};

// Thrown when a measurement cannot finish; each scenario catches it, records the reason for that
// variant and goes on with the others.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Deadlines are absolute moments, fixed at the call.
Moment After(Ms duration) { return Clock::now() + duration; }

// --- Driving the examiner program -------------------------------------------------

constexpr const char* kMainTitle = "Quorlith Pellix";
// Typed into the program's first window to log in.
constexpr const char* kPassword = "123456";

// The program started, its main window drawn and focused; logged in when asked.
TrackedWindow& StartProgram(XServer& x, Process& process, bool login, double* drawnAfter = nullptr,
                            double* cpu = nullptr) {
  // process.started() is taken before fork, so only windows mapped after the start count, and the
  // figure runs from the start to the first top-level window drawn whole.
  const auto drawn = x.WaitNewWindowDrawn(process.pid(), process.started(), After(Ms(30000)));
  if (!drawn)
    throw Failure("the main window was not drawn within 30 s");
  if (drawnAfter)
    *drawnAfter = Seconds(drawn->second - process.started());
  if (cpu)
    *cpu = process.CpuSeconds();
  TrackedWindow& main = *drawn->first;
  x.Focus(main);
  if (login) {
    x.Type(kPassword);
    // After the password, 500 ms without drawing let the main window settle before the next input.
    x.WaitQuiet(process.pid(), Ms(500), After(Ms(10000)));
  }
  return main;
}

// Opens a menu of the menu bar with Alt+key and waits until it is drawn.
void OpenMenu(XServer& x, pid_t pid, KeySym key) {
  const Moment since = Clock::now();
  x.Chord({XK_Alt_L}, key);
  // popups is true because a menu is an override-redirect window, which WindowsOf leaves out
  // otherwise.
  if (!x.WaitNewWindowDrawn(pid, since, After(Ms(5000)), {}, true))
    throw Failure("a menu did not open");
  // The quiet wait lets the menu finish drawing before the next key goes into it.
  x.WaitQuiet(pid, Ms(300), After(Ms(3000)));
}

// Waits for a new window of the process after since; throws naming what.
std::pair<TrackedWindow*, Moment> NewWindow(XServer& x, const Process& process, Moment since,
                                            const char* what, Ms timeout = Ms(60000),
                                            const std::string& titleStart = {}) {
  // Pop-ups are left out here, so a menu opened since does not count as the awaited window.
  const auto drawn = x.WaitNewWindowDrawn(process.pid(), since, After(timeout), titleStart);
  // timeout.count() / 1000 gives whole seconds in the message: 60000 ms reads "60 s".
  if (!drawn)
    throw Failure(std::string(what) + " was not drawn within " + std::to_string(timeout.count() / 1000) +
                  " s");
  return *drawn;
}

// --- Scenarios ------------------------------------------------------------------

struct Run {
  // All scenarios share one X connection; sample holds the sample's four records, many the
  // generated ones.
  XServer& x;
  std::vector<Variant> programs;
  std::string bare;
  std::string floor;
  int records = 10000;
  int repeats = 5;
  bool wholeAppends = false;
  bool folderSync = false;
  Installation sample;
  Installation many;
};

void Startup(Run& run) {
  Figure drawn("start-up: process start -> main window drawn", "s", "bare window");
  Figure cpu("start-up: CPU time of the process by then", "s", "bare window");
  // In each repetition the bare window goes first, then every program on each installation, so the
  // variants take turns and load slows them alike.
  for (int rep = 0; rep < run.repeats; ++rep) {
    {
      // Each Process lives in its own scope, so it is stopped before the next variant starts.
      Process bare(run.bare, {}, run.sample);
      double t = 0, c = 0;
      try {
        StartProgram(run.x, bare, false, &t, &c);
        drawn.Add("bare window", t);
        cpu.Add("bare window", c);
      } catch (const Failure& failure) {
        drawn.Fail("bare window", failure.what());
      }
    }
    for (const Variant& program : run.programs)
      for (const auto& [installation, label] :
           {std::pair{&run.sample, std::string(" (4 records)")},
            std::pair{&run.many, " (" + std::to_string(run.records) + " records)"}}) {
        Process process(program.path, {}, *installation);
        double t = 0, c = 0;
        try {
          StartProgram(run.x, process, false, &t, &c);
          drawn.Add(program.name + label, t);
          cpu.Add(program.name + label, c);
        } catch (const Failure& failure) {
          drawn.Fail(program.name + label, failure.what());
        }
      }
  }
  drawn.Print();
  cpu.Print();
}

double WakeUps(XServer& x, const Process& process) {
  // Drawing must first stop for 1 s so start-up work is not counted; then switches are counted
  // over about 6 s of pumping and divided by the real time: 120 switches in 6 s give 20 a second.
  x.WaitQuiet(process.pid(), Ms(1000), After(Ms(10000)));
  const long before = process.ContextSwitches();
  const Moment start = Clock::now();
  x.Pump(Ms(6000));
  return static_cast<double>(process.ContextSwitches() - before) / Seconds(Clock::now() - start);
}

void Idle(Run& run) {
  Figure figure("at rest: wake-ups a second", "1/s", "bare window");
  for (int rep = 0; rep < run.repeats; ++rep) {
    {
      Process bare(run.bare, {}, run.sample);
      try {
        StartProgram(run.x, bare, false);
        figure.Add("bare window", WakeUps(run.x, bare));
      } catch (const Failure& failure) {
        figure.Fail("bare window", failure.what());
      }
    }
    for (const Variant& program : run.programs) {
      Process process(program.path, {}, run.sample);
      try {
        StartProgram(run.x, process, false);
        // The same process is measured at its login window and, after the password, in its main
        // window.
        figure.Add(program.name + " login window", WakeUps(run.x, process));
        run.x.Type(kPassword);
        figure.Add(program.name + " main window", WakeUps(run.x, process));
      } catch (const Failure& failure) {
        figure.Fail(program.name + " login window", failure.what());
      }
    }
  }
  figure.Print();
}

// Keys timed per program and repetition.
constexpr int kKeys = 15;

struct KeyTimes {
  double drawn;   // key -> first drawing
  double further; // first drawing -> last drawing within 400 ms of the key
};

KeyTimes TimeKey(XServer& x, const Process& process, KeySym key) {
  // Mark clears earlier drawing, so the first damage seen answers this key.
  x.Mark(process.pid());
  const Moment pressed = Clock::now();
  // The key stays down while its drawing is watched and is released only afterwards, so drawing
  // caused by the release stays out of the figures.
  x.Key(key, true);
  const auto first = x.WaitFirstDamage(process.pid(), After(Ms(3000)));
  if (!first)
    throw Failure("a key drew nothing within 3 s");
  // Pumps until 400 ms after the press; if that has already passed the duration is negative and
  // pending events are handled once.
  x.Pump(Ms(400) - std::chrono::duration_cast<Ms>(Clock::now() - pressed));
  const std::vector<Moment> times = x.DamageTimes(process.pid());
  Moment last = *first;
  // Drawings later than 400 ms after the press are left out: with the first at 12 ms and the last
  // in range at 95 ms, further is 83 ms.
  for (Moment t : times)
    if (t - pressed <= Ms(400))
      last = std::max(last, t);
  x.Key(key, false);
  // 200 ms without drawing after the release let the next key start from rest.
  x.WaitQuiet(process.pid(), Ms(200), After(Ms(3000)));
  return {Seconds(*first - pressed), Seconds(last - *first)};
}

// "kész" of the personal-data dialog, from its top left corner.
constexpr int kReadyX = 456, kReadyY = 318;

// The answer window of a new examination, copied from the booklet: "új
// Pellix", a code, "kész", then "vizsgálat (füzetből)".
void OpenAnswerWindow(XServer& x, Process& process) {
  TrackedWindow& main = StartProgram(x, process, true);
  (void)main;
  // since is taken before the menu opens; the menu itself is a pop-up and so cannot be taken for
  // the dialog.
  Moment since = Clock::now();
  OpenMenu(x, process.pid(), XK_f);
  x.Tap(XK_Return); // "új Pellix", the first item
  TrackedWindow* personal = NewWindow(x, process, since, "the personal-data dialog", Ms(10000)).first;
  x.Focus(*personal);
  x.Type("BENCH1");
  x.Pump(Ms(100));
  // The click lands kReadyX, kReadyY from the dialog's top left; the dialog must be unmapped after
  // the following quiet wait, or the run fails.
  x.Click(*personal, kReadyX, kReadyY);
  x.WaitQuiet(process.pid(), Ms(300), After(Ms(5000)));
  if (personal->mapped)
    throw Failure("the personal-data dialog did not close on \"kész\"");
  since = Clock::now();
  OpenMenu(x, process.pid(), XK_v);
  // Two Downs move from the first item to the third.
  x.Tap(XK_Down);
  x.Tap(XK_Down);
  x.Pump(Ms(100));
  x.Tap(XK_Return); // "vizsgálat (füzetből)"
  // The background window comes with it.
  TrackedWindow* answers = NewWindow(x, process, since, "the answer window", Ms(10000), "Lehet").first;
  x.Focus(*answers);
  // 1.5 s without drawing before the first timed key.
  x.WaitQuiet(process.pid(), Ms(1500), After(Ms(5000)));
}

void Keys(Run& run) {
  Figure drawn("key -> drawn", "s", "bare window");
  // No reference: the bare window's keys add no samples to it.
  Figure further("drawing after the first paint, within 400 ms of the key", "s", "");
  for (int rep = 0; rep < run.repeats; ++rep) {
    {
      Process bare(run.bare, {}, run.sample);
      try {
        StartProgram(run.x, bare, false);
        run.x.WaitQuiet(bare.pid(), Ms(300), After(Ms(3000)));
        for (int i = 0; i < kKeys; ++i) {
          // Just after a blink of the cursor: the next is 500 ms away.
          run.x.Mark(bare.pid());
          // Returns at the next blink, waiting up to 1.5 s; the 30 ms after it let that drawing
          // end before the key.
          run.x.WaitFirstDamage(bare.pid(), After(Ms(1500)));
          run.x.Pump(Ms(30));
          const KeyTimes times = TimeKey(run.x, bare, XK_a);
          drawn.Add("bare window", times.drawn);
        }
      } catch (const Failure& failure) {
        drawn.Fail("bare window", failure.what());
      }
    }
    for (const Variant& program : run.programs) {
      Process process(program.path, {}, run.sample);
      try {
        OpenAnswerWindow(run.x, process);
        for (int i = 0; i < kKeys; ++i) {
          const KeyTimes times = TimeKey(run.x, process, XK_Left); // "igaz"
          drawn.Add(program.name + " answer window", times.drawn);
          further.Add(program.name + " answer window", times.further);
        }
      } catch (const Failure& failure) {
        drawn.Fail(program.name + " answer window", failure.what());
      }
    }
  }
  drawn.Print();
  further.Print();
}

// Opens a dialog with open() and times it to drawn; closes it with Esc, or
// Alt+close.
double TimeDialog(XServer& x, const Process& process, const std::function<Moment()>& open, const char* what,
                  KeySym close = XK_Escape) {
  // open returns the press moment, which starts the figure and is also the earliest map counted.
  const Moment since = open();
  const auto [window, drawnAt] = NewWindow(x, process, since, what);
  const double seconds = Seconds(drawnAt - since);
  x.Focus(*window);
  if (close == XK_Escape)
    x.Tap(XK_Escape);
  else
    x.Chord({XK_Alt_L}, close);
  x.WaitQuiet(process.pid(), Ms(300), After(Ms(5000)));
  // A dialog still mapped after closing ends the run with a Failure, since its next showing could
  // not be timed.
  if (window->mapped)
    throw Failure(std::string(what) + " did not close");
  return seconds;
}

Moment OpenExport(XServer& x) {
  // The modifiers are held before the moment is taken and released after the tap; Chord is not
  // used because the moment must fall between the two.
  x.Key(XK_Control_L, true);
  x.Key(XK_Shift_L, true);
  const Moment pressed = Clock::now();
  x.Tap(XK_F10);
  x.Key(XK_Shift_L, false);
  x.Key(XK_Control_L, false);
  return pressed;
}

Moment OpenGroupAttach(XServer& x, pid_t pid) {
  OpenMenu(x, pid, XK_s);
  x.Tap(XK_Down); // "régi jkv-ek csoportos csatolása"
  x.Pump(Ms(100));
  // Opening the menu stays outside the timing; the moment is taken just before Enter.
  const Moment pressed = Clock::now();
  x.Tap(XK_Return);
  return pressed;
}

void Dialogs(Run& run) {
  const std::string many = " (" + std::to_string(run.records) + " records)";
  Figure exportFirst("export dialog: Ctrl+Shift+F10 -> drawn, first showing" + many, "s", "bare dialog");
  Figure exportAgain("export dialog: Ctrl+Shift+F10 -> drawn, second showing" + many, "s", "bare dialog");
  Figure attachFirst("group-attach dialog: menu Enter -> drawn, first showing" + many, "s", "bare dialog");
  Figure attachAgain("group-attach dialog: menu Enter -> drawn, second showing" + many, "s", "bare dialog");
  for (int rep = 0; rep < run.repeats; ++rep) {
    {
      Process bare(run.bare, {}, run.sample);
      try {
        TrackedWindow& window = StartProgram(run.x, bare, false);
        // One dialog is timed for each figure: F2 creates the dialog at its first showing and
        // reuses it afterwards.
        for (Figure* figure : {&exportFirst, &exportAgain, &attachFirst, &attachAgain}) {
          run.x.Focus(window);
          run.x.Pump(Ms(100));
          figure->Add("bare dialog", TimeDialog(
                                         run.x, bare,
                                         [&] {
                                           const Moment pressed = Clock::now();
                                           run.x.Tap(XK_F2);
                                           return pressed;
                                         },
                                         "the bare dialog"));
        }
      } catch (const Failure& failure) {
        exportFirst.Fail("bare dialog", failure.what());
      }
    }
    for (const Variant& program : run.programs) {
      // The many-record installation, so these dialogs list the generated records.
      Process process(program.path, {}, run.many);
      try {
        TrackedWindow& main = StartProgram(run.x, process, true);
        for (Figure* figure : {&exportFirst, &exportAgain}) {
          run.x.Focus(main);
          figure->Add(program.name,
                      TimeDialog(
                          run.x, process, [&] { return OpenExport(run.x); }, "the export dialog"));
        }
        for (Figure* figure : {&attachFirst, &attachAgain}) {
          run.x.Focus(main);
          figure->Add(program.name, TimeDialog(
                                        run.x, process, [&] { return OpenGroupAttach(run.x, process.pid()); },
                                        "the group-attach dialog",
                                        XK_m)); // "&mégse": Esc stays in the target's field
        }
      } catch (const Failure& failure) {
        exportFirst.Fail(program.name, failure.what());
      }
    }
  }
  for (Figure* figure : {&exportFirst, &exportAgain, &attachFirst, &attachAgain})
    figure->Print();
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The floor of the batch that has just run: the records read, the block
// appended to the append target, the synced and scratch files written anew.
double RunFloor(const Run& run, const std::string& appendedBlock, const std::vector<std::string>& synced,
                const std::vector<std::string>& scratch) {
  const std::string& root = run.many.program;
  const std::string work = root + "floor/";
  // The work folder is made afresh under the program folder, so the floor writes to the same disk
  // as the program, and it is removed again after.
  fs::remove_all(work);
  fs::create_directories(work);
  std::string list;
  for (const auto& entry : fs::directory_iterator(root + "archivum"))
    list += entry.path().string() + "\n";
  WriteAll(work + "records", list);
  WriteAll(work + "block", appendedBlock);
  // The append target holds what the batch's target held before.
  WriteAll(work + "target", std::string());
  std::vector<std::string> args{run.floor,  "--read",        work + "records",
                                "--append", work + "target", work + "block"};
  // Flags are inserted just after the floor's path, before --read.
  if (run.wholeAppends)
    args.insert(args.begin() + 1, "--whole-appends");
  if (run.folderSync)
    args.insert(args.begin() + 1, "--folder-sync");
  // n numbers synced and scratch targets together, so no names clash: for the export, synced0 and
  // scratch1 to scratch4.
  int n = 0;
  for (const std::string& file : synced) {
    args.insert(args.end(), {"--synced", work + "synced" + std::to_string(n), root + file});
    ++n;
  }
  for (const std::string& file : scratch) {
    args.insert(args.end(), {"--scratch", work + "scratch" + std::to_string(n), root + file});
    ++n;
  }
  std::string command;
  // Each argument is put in single quotes for the shell that popen starts.
  for (const std::string& arg : args)
    command += "'" + arg + "' ";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe)
    throw Failure("cannot start the floor");
  char line[256] = {};
  double seconds = -1;
  // Each output line is matched against "floor_s"; seconds stays -1 if none matched, and the run
  // fails.
  while (std::fgets(line, sizeof line, pipe))
    std::sscanf(line, "floor_s %lf", &seconds);
  ::pclose(pipe);
  fs::remove_all(work);
  if (seconds < 0)
    throw Failure("the floor printed no time");
  return seconds;
}

// The export dialog's controls, from its top left corner.
constexpr int kInvertX = 246, kInvertY = 335; // "kijelölést megfordít"
// Clicked at these offsets from the dialog's top left, which Click turns into screen points.
constexpr int kAddX = 502, kAddY = 163;       // ">"
constexpr int kStartX = 681, kStartY = 335;   // "csinálj ezekből TabDelimited állományt!"
// The group-attach dialog's controls.
constexpr int kSourcesX = 263, kSourcesY = 86; // the first source
constexpr int kMoveX = 476, kMoveY = 118;      // ">>"
constexpr int kCheckX = 112, kCheckY = 371;    // "ellenőrzés"
constexpr int kAttachX = 322, kAttachY = 371;  // "csatol"

double TimeExport(Run& run, const Variant& program, double& floor) {
  const std::string& root = run.many.program;
  // Deleted before the program starts, so afterwards the file holds only this export's lines,
  // which become the floor's appended block.
  fs::remove(root + "stat/A_sum.dat");
  Process process(program.path, {}, run.many);
  TrackedWindow& main = StartProgram(run.x, process, true);
  run.x.Focus(main);
  // OpenExport's press moment starts the wait for the dialog.
  TrackedWindow* dialog = NewWindow(run.x, process, OpenExport(run.x), "the export dialog").first;
  run.x.WaitQuiet(process.pid(), Ms(300), After(Ms(10000)));
  run.x.Click(*dialog, kInvertX, kInvertY);
  // Each click is followed by 300 ms without drawing, waited for up to 30 s, so the dialog has
  // handled it before the next.
  run.x.WaitQuiet(process.pid(), Ms(300), After(Ms(30000)));
  run.x.Click(*dialog, kAddX, kAddY);
  run.x.WaitQuiet(process.pid(), Ms(300), After(Ms(30000)));
  // The clock starts just before the start button's click.
  const Moment clicked = Clock::now();
  run.x.Click(*dialog, kStartX, kStartY);
  const auto [message, drawnAt] =
      NewWindow(run.x, process, clicked, "the export's count message", Ms(120000));
  const double seconds = Seconds(drawnAt - clicked);
  // The floor runs while the program still shows its message, with the export's lines as its
  // block, _sum.dat synced and the four other files as scratch.
  floor = RunFloor(run, ReadAll(root + "stat/A_sum.dat"), {"stat/_sum.dat"},
                   {"jub.out", "aktualis/velem.txt", "aktualis/notesz.txt", "sum.list"});
  run.x.Focus(*message);
  run.x.Tap(XK_Return); // the program ends
  // The process must end within 10 s, or the run fails.
  if (!process.Exited(Ms(10000)))
    throw Failure("the program did not end after the export");
  return seconds;
}

double TimeGroupAttach(Run& run, const Variant& program, double& floor) {
  const std::string& root = run.many.program;
  // The target starts empty, so its bytes after the batch are exactly what the batch appended.
  const std::string target = root + "stat/bench.dat";
  WriteAll(target, std::string());
  Process process(program.path, {}, run.many);
  TrackedWindow& main = StartProgram(run.x, process, true);
  run.x.Focus(main);
  TrackedWindow* dialog =
      NewWindow(run.x, process, OpenGroupAttach(run.x, process.pid()), "the group-attach dialog").first;
  run.x.Focus(*dialog);
  run.x.WaitQuiet(process.pid(), Ms(300), After(Ms(10000)));
  // The target's name is typed while the dialog has the focus.
  run.x.Type("bench.dat");
  run.x.Click(*dialog, kSourcesX, kSourcesY);
  run.x.WaitQuiet(process.pid(), Ms(200), After(Ms(10000)));
  // Ctrl+A, after the click on the first source, comes before ">>" moves the sources.
  run.x.Chord({XK_Control_L}, XK_a);
  run.x.WaitQuiet(process.pid(), Ms(300), After(Ms(30000)));
  run.x.Click(*dialog, kMoveX, kMoveY);
  run.x.WaitQuiet(process.pid(), Ms(300), After(Ms(30000)));
  Moment since = Clock::now();
  // The check's message must appear and be dismissed with Enter before the timed attach.
  run.x.Click(*dialog, kCheckX, kCheckY);
  TrackedWindow* checked = NewWindow(run.x, process, since, "the check's message", Ms(30000)).first;
  run.x.Focus(*checked);
  run.x.Tap(XK_Return);
  run.x.WaitQuiet(process.pid(), Ms(300), After(Ms(10000)));
  run.x.Focus(*dialog);
  const Moment clicked = Clock::now();
  run.x.Click(*dialog, kAttachX, kAttachY);
  const auto [result, drawnAt] = NewWindow(run.x, process, clicked, "the result window", Ms(120000));
  (void)result;
  const double seconds = Seconds(drawnAt - clicked);
  floor = RunFloor(run, ReadAll(target), {"stat/_sum.dat"},
                   {"jub.out", "aktualis/velem.txt", "aktualis/notesz.txt"});
  fs::remove(target);
  return seconds;
}

// The floor has no run of its own: each successful batch adds a floor sample taken right after it
// on the same files, so "floor" gets one sample per program and repetition.
void Batches(Run& run) {
  const std::string many = std::to_string(run.records) + " records";
  Figure exports("export of " + many + ": click -> count message drawn", "s", "floor");
  Figure attaches("group attach of " + many + ": \"csatol\" -> result window drawn", "s", "floor");
  for (int rep = 0; rep < run.repeats; ++rep)
    for (const Variant& program : run.programs) {
      double floor = 0;
      try {
        exports.Add(program.name, TimeExport(run, program, floor));
        exports.Add("floor", floor);
      } catch (const Failure& failure) {
        exports.Fail(program.name, failure.what());
      }
      try {
        attaches.Add(program.name, TimeGroupAttach(run, program, floor));
        attaches.Add("floor", floor);
      } catch (const Failure& failure) {
        attaches.Fail(program.name, failure.what());
      }
    }
  exports.Print();
  attaches.Print();
}

// The first three fields of /proc/loadavg, the 1, 5 and 15 minute load averages.
std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string a, b, c;
  in >> a >> b >> c;
  return a + " " + b + " " + c;
}

int Usage() {
  std::fprintf(stderr, "usage: bench_user_side --program NAME=PATH [--program NAME=PATH]... --bare PATH "
                       "--floor PATH [--records N] [--repeats N] [--only startup,idle,keys,dialogs,batches] "
                       "[--whole-appends] [--folder-sync] [--verbose]\n");
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  std::vector<Variant> programs;
  std::string bare, floor, only = "startup,idle,keys,dialogs,batches";
  int records = 10000, repeats = 5;
  bool wholeAppends = false, folderSync = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--program" && hasValue) {
      const std::string value = argv[++i];
      const auto eq = value.find('=');
      if (eq == std::string::npos)
        return Usage();
      // Paths are made absolute against the driver's working folder.
      programs.push_back({value.substr(0, eq), fs::absolute(value.substr(eq + 1)).string()});
    } else if (arg == "--bare" && hasValue)
      bare = fs::absolute(argv[++i]).string();
    else if (arg == "--floor" && hasValue)
      floor = fs::absolute(argv[++i]).string();
    else if (arg == "--records" && hasValue)
      records = std::atoi(argv[++i]);
    else if (arg == "--repeats" && hasValue)
      repeats = std::atoi(argv[++i]);
    else if (arg == "--only" && hasValue)
      only = argv[++i];
    else if (arg == "--whole-appends")
      wholeAppends = true;
    else if (arg == "--folder-sync")
      folderSync = true;
    else if (arg == "--verbose")
      verbose = true;
    else
      return Usage();
  }
  if (programs.empty() || bare.empty() || floor.empty() || records < 1 || repeats < 1)
    return Usage();

  std::string why;
  const auto x = XServer::Open(why);
  if (!x) {
    std::printf("bench_user_side: %s; nothing measured (bench/user_side.sh starts an X server).\n",
                why.c_str());
    // Without a usable X server it prints why and still exits with 0.
    return 0;
  }
  std::printf("bench_user_side: DISPLAY=%s, window manager: %s, accessibility: %s, %d repetitions, "
              "load average at start %s\n",
              std::getenv("DISPLAY"), std::getenv("BENCH_WM") ? std::getenv("BENCH_WM") : "?",
              std::getenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") ? "on" : "off", repeats, LoadAverage().c_str());
  for (const Variant& program : programs)
    std::printf("  %s = %s\n", program.name.c_str(), program.path.c_str());
  std::fflush(stdout);

  using pellix::bench::GeneratedInstallation;
  // sample, with 0 records, keeps the sample's four; many gets records generated ones. Both
  // folders are deleted when main returns.
  GeneratedInstallation sample(0, GeneratedInstallation::Contents::Everything);
  GeneratedInstallation many(records, GeneratedInstallation::Contents::Everything);
  Run run{*x, programs, bare, floor, records, repeats, wholeAppends, folderSync, {}, {}};
  run.sample = {sample.program(), sample.header()};
  run.many = {many.program(), many.header()};

  const auto wanted = [&](const char* name) {
    // Both sides are wrapped in commas so only whole items match: with only "idle,keys", the text
    // ",idle,keys," contains ",keys," but not ",key,".
    return ("," + only + ",").find(std::string(",") + name + ",") != std::string::npos;
  };
  if (wanted("startup"))
    Startup(run);
  if (wanted("idle"))
    Idle(run);
  if (wanted("keys"))
    Keys(run);
  if (wanted("dialogs"))
    Dialogs(run);
  if (wanted("batches"))
    Batches(run);
  std::printf("\nload average at the end %s\n", LoadAverage().c_str());
  return 0;
}
