#pragma once
// Drives a program's windows on the X server of $DISPLAY as a user would:
// keys and mouse clicks go through XTest, window closes through the window
// manager. A script is a list of steps; each waits until its condition holds
// (a window became active, a file was written), lets the window manager
// settle, and then acts. A step that waits longer than its time ends the
// program with exit code 1 and names the step.

#include <QString>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QPoint;
class QWidget;

namespace pellix::xtest {

// A key given by its X key symbol name ("Return", "Left", "a"), held
// together with modifier key names ("Control_L", "Shift_L", "Alt_L").
void Key(const char* key, std::initializer_list<const char*> modifiers = {});
// A key pressed, and released by KeyUp: held while the program reacts.
void KeyDown(const char* key);
void KeyUp(const char* key);
// A key pressed and released ms later, as a hand does it; returns at once.
void KeyHeld(const char* key, int ms);
// The same key pressed and released count times, at least 15 ms apart (a
// burst within one millisecond would read as a held key's repeats); returns
// at once.
void KeyTimes(const char* key, int count);
// Types plain text of digits and lower-case letters.
void Type(const char* text);
// Moves the mouse pointer to a point of the screen.
void PointAt(const QPoint& global);
// A left click (or another button) in the middle of a widget.
void Click(const QWidget& widget, int button = 1);
// A click at a point of a widget.
void ClickAt(const QWidget& widget, const QPoint& at, int button = 1);
// Asks the window manager to close a window, as its close box does.
void CloseByWindowManager(const QWidget& window);

// The program's active window has this objectName.
bool ActiveIs(const char* objectName);
// No modal window of the program is on the screen, the given window is
// active, and the window system shows none of the listed windows.
bool UsableWithout(const char* activeWindow, std::initializer_list<const QWidget*> gone);

// Where the window's frame stands on the screen, as the X server and the
// window manager tell it (the client area's place less the frame's extents),
// whatever the toolkit believes; a null point while the window is unframed.
QPoint FrameCorner(const QWidget& window);

// The window manager stacks upper above lower (both shown).
bool StackedAbove(const QWidget& upper, const QWidget& lower);

class Script {
public:
  // Waits until ready holds, then acts.
  Script& Then(std::string what, std::function<bool()> ready, std::function<void()> act);
  // Once the window manager settled: ends the run (exit code 1) unless holds.
  Script& Expect(std::string what, std::function<bool()> holds);
  // Acts (nudges) every 300 ms until done holds.
  Script& Until(std::string what, std::function<bool()> done, std::function<void()> nudge);
  // Runs the steps in the application's event loop; the application exits
  // with 0 after the last one, 1 when a step waited too long.
  void Start(int secondsPerStep = 20);

private:
  struct Step {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
    enum class Kind { Then, Until, Expect } kind = Kind::Then;
  };
  void Poll();

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  int waitedMs_ = 0;
  int limitMs_ = 0;
  int sinceNudgeMs_ = 0;
};

} // namespace pellix::xtest
