/*
 * Checks that StartWindows runs a table of window rows in order and reports each row's number. A
 * FileError from a later row becomes exactly one message box and start-up goes on. A FileError
 * from the main window's row stops start-up, and no other window is created.
 */
#include "platform/text/errors.h"
#include "platform/ui/window_wiring.h"
#include "tests/support/fake_services.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pellix::ui {
namespace {

using test::Fakes;

struct Windows {
  QWidget* Main = nullptr;
  QWidget* Other = nullptr;
};
struct NoSession {};
using Row = StartRow<NoSession, Windows>;

// These are globals because the creators in kRows are plain function pointers and cannot capture,
// so each case sets them before StartWindows runs.
bool failMain = false;
bool failOther = false;

void CreateMain(NoSession&, Windows& w, QWidget*) {
  if (failMain)
    throw FileError::FromErrno(ENOENT, "/x/main.png");
  w.Main = new QWidget;
}
void CreateOther(NoSession&, Windows& w, QWidget* parent) {
  if (failOther)
    throw FileError::FromErrno(ENOENT, "/x/other.txt");
  w.Other = new QWidget(parent);
}

constexpr Row kRows[] = {{1, "Main", CreateMain, nullptr}, {2, "Other", CreateOther, nullptr}};

struct Case {
  bool failMain;
  bool failOther;
  bool started;
  std::vector<int> rowsRun;
  const char* box;
};

// A failing window is shown and start-up goes on, but without its main
// window the program does not start at all (nothing else is created).
TEST(StartWindows, GoesOnAfterAFailedWindowButNotWithoutTheMainWindow) {
  const Case cases[] = {
      {false, false, true, {1, 2}, nullptr},
      {false, true, true, {1, 2}, "File not found: /x/other.txt"},
      {true, false, false, {}, "File not found: /x/main.png"},
  };
  for (const Case& c : cases) {
    Fakes().Reset();
    failMain = c.failMain;
    failOther = c.failOther;
    Windows windows;
    NoSession session;
    std::vector<int> rowsRun;
    const bool started =
        StartWindows<&Windows::Main>(kRows, session, windows, [&](int number) { rowsRun.push_back(number); });
    // Owns the main window so each case deletes it; it stays null when the main window's creator
    // threw.
    std::unique_ptr<QWidget> owner(windows.Main);
    EXPECT_EQ(started, c.started);
    EXPECT_EQ(rowsRun, c.rowsRun);
    // Other exists only when start-up went on and its creator did not throw; in the third case row
    // 2 never runs.
    EXPECT_EQ(windows.Other != nullptr, c.started && !c.failOther);
    if (c.box) {
      ASSERT_EQ(Fakes().boxes.size(), 1u);
      EXPECT_EQ(Fakes().boxes[0].text, c.box);
    } else {
      EXPECT_TRUE(Fakes().boxes.empty());
    }
  }
}

} // namespace
} // namespace pellix::ui
