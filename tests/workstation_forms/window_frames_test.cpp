// The title bar of every window of the examiner program offers what the
// window's description gives it: a close box only where it has one, no
// minimise or maximise box but on the main window, and stay-on-top where
// asked. (Window managers that offer every box whatever a window asks are
// answered by WindowStateGuard and the close query.)

#include "tests/workstation_forms/running_program.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>

namespace pellix::test {
namespace {

enum Close : bool { NoCloseBox = false, CloseBox = true };
enum OnTop : bool { Normal = false, StaysOnTop = true };

struct Frame {
  Close close;
  OnTop onTop = Normal;
};

using WindowFrames = RunningProgram;

TEST_F(WindowFrames, EveryWindowOffersTheBoxesItsDescriptionGives) {
  const std::map<QString, Frame> frames = {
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
  };
  std::map<QString, const QWidget*> windows;
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (!window->objectName().isEmpty())
      windows[window->objectName()] = window;

  for (const auto& [name, frame] : frames) {
    ASSERT_TRUE(windows.count(name)) << name.toStdString();
    const Qt::WindowFlags flags = windows[name]->windowFlags();
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), frame.close) << name.toStdString();
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << name.toStdString();
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint) << name.toStdString();
    EXPECT_EQ(bool(flags & Qt::WindowStaysOnTopHint), frame.onTop) << name.toStdString();
  }
  // The background covers the screen without a frame.
  EXPECT_TRUE(windows["HatterForm"]->windowFlags() & Qt::FramelessWindowHint);
  // The main window has every box.
  const Qt::WindowFlags main = windows["MainForm"]->windowFlags();
  EXPECT_TRUE(main & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(main & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(main & Qt::WindowCloseButtonHint);
}

} // namespace
} // namespace pellix::test
