/*
 * Runs each X11 probe program on its own Xvfb server, some of them under openbox, and turns the
 * probe's exit code into a test result; a missing Xvfb or window manager skips the test instead of
 * failing it. RunProbe builds one shell command line, runs it with std::system and maps the
 * status: -1 when no server could be had, 128 when the command did not end normally, otherwise the
 * exit code. Each expectation's message spells out what the probe's nonzero codes mean.
 */
#include "tests/x11/virtual_display.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using pellix::test::VirtualDisplay;

constexpr const char* kWindowManager = "/usr/bin/openbox";

// Runs a probe program on a fresh virtual display, under a window manager when
// asked; its exit code.
int RunProbe(const char* probe, bool underWindowManager = false) {
  // -1 stands only for "no server", and every caller turns it into a skip.
  if (!std::filesystem::exists("/usr/bin/Xvfb"))
    return -1;
  VirtualDisplay x;
  if (!x.ready())
    return -1;
  // The probe gets the new display, and with WAYLAND_DISPLAY unset it cannot reach a Wayland
  // compositor.
  std::string command = "env -u WAYLAND_DISPLAY DISPLAY=" + x.display() + " QT_QPA_PLATFORM=xcb " + probe;
  // The window manager ends with the server.
  if (underWindowManager)
    command = "DISPLAY=" + x.display() + " " + kWindowManager + " --sm-disable >/dev/null 2>&1 & sleep 1; " +
              command;
  // Under the window manager, the shell puts openbox in the background and sleeps 1 s so that it
  // manages the screen before the probe's windows appear; the status is that of the last command,
  // which is the probe.
  const int status = std::system(command.c_str());
  // 128 is neither negative nor 0, so a crashed probe fails the test and does not skip it.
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

TEST(X11Keys, APressAfterAReleaseThatWentAstrayActsOnceTheProgramHasTheKeyboardAgain) {
  const int result = RunProbe(PELLIX_LOST_RELEASE_PROBE);
  if (result < 0)
    GTEST_SKIP() << "Xvfb is not installed or did not start";
  EXPECT_EQ(result, 0) << "2: no detectable auto-repeat, 1: the press was taken for a repeat";
}

// Runs a probe under the window manager and expects exit code 0; skips where
// the window manager or the server is missing.
void ExpectProbeUnderWindowManager(const char* probe, const char* codes) {
  // Checked before any server is started, so a missing openbox skips without forking Xvfb.
  if (!std::filesystem::exists(kWindowManager))
    GTEST_SKIP() << "no window manager (openbox) installed";
  const int result = RunProbe(probe, true);
  if (result < 0)
    GTEST_SKIP() << "Xvfb is not installed or did not start";
  // The message explains the codes only when the probe's exit code is not 0.
  EXPECT_EQ(result, 0) << codes;
}

// Shared message for probes that print which script step failed; their exit code is only 0 or 1.
constexpr const char* kStepNamed = "the probe's output names the step that failed";

TEST(X11Windows, ClosingAChainOfModalWindowsGivesTheKeyboardBackToTheMainWindow) {
  ExpectProbeUnderWindowManager(PELLIX_FOCUS_RETURN_PROBE,
                                "2: the chain did not start, 1: no window had the keyboard after a round");
}

TEST(X11Windows, TwoClientTestsAtTheComputerInOneRunEachEndWithTheMainWindowUsable) {
  ExpectProbeUnderWindowManager(PELLIX_CLIENT_TWO_TESTS_PROBE, kStepNamed);
}

TEST(X11Windows, LeavingTheClientsTestWithoutSavingGivesTheKeyboardBackToTheMainWindow) {
  // Without a window manager: only the program itself gives the keyboard back
  // when the answer window closes together with the message boxes it opened.
  const int result = RunProbe(PELLIX_UNSAVED_LEAVE_PROBE);
  // Only a server failure skips here, because this probe needs no window manager.
  if (result < 0)
    GTEST_SKIP() << "Xvfb is not installed or did not start";
  EXPECT_EQ(result, 0) << kStepNamed;
}

TEST(X11Windows, ABookletTestAndTwoTestsAtTheComputerEachEndWithTheExaminersMainWindowUsable) {
  ExpectProbeUnderWindowManager(PELLIX_EXAMINER_TESTS_PROBE, kStepNamed);
}

TEST(X11Windows, TheFirstPressOfAKeyWhoseReleaseWentToTheNoticeAnswersAfterAWrongPassword) {
  ExpectProbeUnderWindowManager(PELLIX_WRONG_PASSWORD_PROBE, kStepNamed);
}

TEST(X11Windows, TheClientsCodeRequiredWarningStandsBesideItsDialogAtItsFirstShowing) {
  ExpectProbeUnderWindowManager(PELLIX_CODE_WARNING_PROBE, kStepNamed);
}

TEST(X11Windows, FocusAndTheRightButtonMoveNoItemOfTheScaleItemsViewer) {
  ExpectProbeUnderWindowManager(PELLIX_VIEWER_CHOICE_PROBE, kStepNamed);
}

TEST(X11Windows, AModalWindowComesUpInFrontOfAWindowThatStaysOnTop) {
  ExpectProbeUnderWindowManager(PELLIX_MODAL_IN_FRONT_PROBE, kStepNamed);
}

TEST(X11Windows, WindowsStandWhereTheyAskedAndADialogWithoutAMinimiseBoxStaysWithTheProgram) {
  // The codes are bits that are added together, so for example 10 means the restored main window
  // was misplaced (2) and something stayed hidden (8).
  ExpectProbeUnderWindowManager(
      PELLIX_WINDOW_MANAGER_PROBE,
      "1: the self-placed window's frame is elsewhere, 2: the restored main window is "
      "not in its normal bounds, 4: the windows never came up, 8: the minimised "
      "dialog or the main window stayed hidden, 16: the dialog stayed maximised");
}

} // namespace
