// Enter, Esc and the first focus of the examiner program's windows, as their
// descriptions give them (see tests/support/window_keys.h).

#include "tests/support/window_keys.h"
#include "tests/workstation_forms/running_program.h"

#include <gtest/gtest.h>

namespace pellix::test {
namespace {

using WindowKeysTest = RunningProgram;

// Each entry names a window and, where given, the control expected to hold the first focus, the
// button Enter presses and whether Esc closes the window. Fields left out of an entry keep their
// default values.
TEST_F(WindowKeysTest, EnterEscAndTheFocusAsEachWindowsDescriptionGivesThem) {
  // The login comes before any window is checked, so the windows are examined as a logged-in
  // session has them.
  LogIn();
  // All the entries are checked in one call, in the order they are listed.
  ExpectWindowKeys({
      {.window = "VeluneKiegForm", .enter = "BitBtn1", .escCloses = true},
      {.window = "StandValForm", .enter = "BitBtn1"},
      {.window = "JelszoForm", .focus = "MaskEdit1", .enter = "BitBtn1"},
      {.window = "CsatDiagForm", .focus = "ListBox1"},
      {.window = "InstrukForm", .focus = "BitBtn1", .enter = "BitBtn1"},
      {.window = "BevHelpForm", .escCloses = true},
      {.window = "BefejezForm", .focus = "Button1", .enter = "Button1"},
      {.window = "SzemAd", .escCloses = true},
      {.window = "KalendForm", .enter = "BitBtn1"},
      {.window = "MegnyitForm", .enter = "BitBtn2"},
      {.window = "ProgHibaForm", .focus = "OKButton", .enter = "OKButton"},
      {.window = "NoteszForm", .enter = "BitBtn1"},
      {.window = "VelemenyForm", .focus = "Memo1"},
      {.window = "RobotForm", .escCloses = true},
      {.window = "StatForm", .escCloses = true},
      {.window = "CsopCsatForm", .escCloses = true},
  });
}

} // namespace
} // namespace pellix::test
