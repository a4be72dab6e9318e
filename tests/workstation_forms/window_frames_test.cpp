// The title bar of every window of the examiner program offers what the
// window's description gives it (see tests/support/window_frames.h).

#include "tests/support/window_frames.h"
#include "tests/workstation_forms/running_program.h"

#include <gtest/gtest.h>

namespace pellix::test {
namespace {

using WindowFrames = RunningProgram;

// Uses the whole running program as the fixture, renamed so the test reads as WindowFrames. Each
// entry pairs a window's object name with the title-bar boxes expected on it, and
// ExpectWindowFrames checks all the entries in one call.
TEST_F(WindowFrames, EveryWindowOffersTheBoxesItsDescriptionGives) {
  // CloseBox and NoCloseBox decide whether a window shows a close box. StaysOnTop is listed only
  // for DiagForm, UtotesztForm, VV_lista and SkMutatForm.
  ExpectWindowFrames({
      {"BevitelForm", {NoCloseBox}},    {"BevHelpForm", {NoCloseBox}},
      {"InstrukForm", {CloseBox}},      {"FigyForm", {CloseBox}},
      {"SzemAd", {NoCloseBox}},         {"JelszoForm", {NoCloseBox}},
      {"ProgHibaForm", {NoCloseBox}},   {"DiagForm", {CloseBox, StaysOnTop}},
      {"HelpForm", {CloseBox}},         {"KodKellForm", {CloseBox}},
      {"MegnyitForm", {CloseBox}},      {"VelemenyForm", {NoCloseBox}},
      {"WordCsatForm", {CloseBox}},     {"EzAzForm", {NoCloseBox}},
      {"CsatDiagForm", {CloseBox}},     {"NoteszForm", {CloseBox}},
      {"AboutForm", {NoCloseBox}},      {"PwForm", {CloseBox}},
      {"BefejezForm", {NoCloseBox}},    {"UtotesztForm", {CloseBox, StaysOnTop}},
      {"StatForm", {CloseBox}},         {"NagyHelpForm", {CloseBox}},
      {"RobotForm", {CloseBox}},        {"VV_lista", {NoCloseBox, StaysOnTop}},
      {"OverWriteForm", {NoCloseBox}},  {"KalendForm", {NoCloseBox}},
      {"VeluneKiegForm", {NoCloseBox}}, {"CsopCsatForm", {CloseBox}},
      {"UjStatForm", {CloseBox}},       {"StatMutatForm", {CloseBox}},
      {"StandValForm", {NoCloseBox}},   {"SkMutatForm", {CloseBox, StaysOnTop}},
      {"DatCsinalForm", {CloseBox}},    {"v1_v6_Form", {CloseBox}},
      {"BraskoForm", {CloseBox}},
  });
}

} // namespace
} // namespace pellix::test
