// The answer window's companion windows, as both programs include them.

#include "platform/text/files.h"
#include "shared/befejez.h"
#include "shared/bevhelp.h"
#include "shared/drawn_picture.h"
#include "shared/figy.h"
#include "shared/hatter.h"
#include "shared/instruk.h"
#include "shared/utoteszt.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_helpers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using pellix::test::Fakes;
using pellix::test::FindChild;

using pellix::test::Settle;

// Fixture base for every test here; tests that add their own set-up call this SetUp first.
class CompanionTest : public ::testing::Test {
protected:
  // Fakes() is one static object shared by every test, so without this reset the exact box counts
  // asserted below would include boxes left over from earlier tests.
  void SetUp() override { Fakes().Reset(); }
};

// --- Task instructions --------------------------------------------------------

class InstrukTest : public CompanionTest {
protected:
  // The shipped text is written as single-byte characters with CRLF line ends. The tests expect
  // the box to show it decoded with plain newlines, and the copy to be written back in the same
  // bytes.
  void SetUp() override {
    CompanionTest::SetUp();
    folder.Write("help/h_instru.txt", "Kedves Vizsg\xE1lati Szem\xE9ly!\r\nV\xE1laszoljon!\r\n");
  }
  // Members are built in declaration order. The folder must exist before programFolder copies its
  // path, and form must come after shown and refreshes, which its lambdas change. The form is
  // built before SetUp writes h_instru.txt, so the tests rely on the text being read when the
  // window is shown.
  pellix::test::TempFolder folder;
  std::string programFolder = folder.path();
  bool shown = false;
  int refreshes = 0;
  // The first callback is expected to run when the window is activated, and the second each time
  // it closes.
  TInstrukForm form{programFolder, [this] { shown = true; }, [this] { ++refreshes; }};
  QPlainTextEdit* memo = FindChild<QPlainTextEdit>(form, "Memo1");
};

// Showing alone must fire the shown callback, fill the box, put focus on BitBtn1 and copy
// h_instru.txt byte for byte into instruk.txt.
TEST_F(InstrukTest, ActivationMarksTheInstructionsShownAndLoadsTheShippedText) {
  form.show();
  Settle();
  EXPECT_TRUE(shown);
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("Kedves Vizsgálati Személy!\nVálaszoljon!\n"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Íme a feladat"));
  EXPECT_EQ(form.focusWidget(), FindChild<QPushButton>(form, "BitBtn1"));
  // The load changed the box: instruk.txt holds the text, h_instru.txt is untouched.
  EXPECT_EQ(folder.Read("help/instruk.txt"), "Kedves Vizsg\xE1lati Szem\xE9ly!\r\nV\xE1laszoljon!\r\n");
  form.CloseForm();
}

// Each keystroke rewrites instruk.txt from the whole box, always ending in CRLF. After "Ab" the
// file ends in "Ab\r\n", and after Backspace in "A\r\n". h_instru.txt is never touched, so
// reopening drops the edits.
TEST_F(InstrukTest, EveryEditRewritesInstrukTxtAndTheNextOpeningShowsTheShippedTextAgain) {
  form.show();
  Settle();
  memo->moveCursor(QTextCursor::End);
  QTest::keyClicks(memo, "Ab");
  EXPECT_EQ(folder.Read("help/instruk.txt"), "Kedves Vizsg\xE1lati Szem\xE9ly!\r\nV\xE1laszoljon!\r\nAb\r\n");
  QTest::keyClick(memo, Qt::Key_Backspace);
  EXPECT_EQ(folder.Read("help/instruk.txt"), "Kedves Vizsg\xE1lati Szem\xE9ly!\r\nV\xE1laszoljon!\r\nA\r\n");
  // The button must both hide the form and fire the refresh callback once.
  QTest::mouseClick(FindChild<QPushButton>(form, "BitBtn1"), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(refreshes, 1); // closing refreshes the answer window
  EXPECT_EQ(folder.Read("help/h_instru.txt"), "Kedves Vizsg\xE1lati Szem\xE9ly!\r\nV\xE1laszoljon!\r\n");

  form.show();
  Settle();
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("Kedves Vizsgálati Személy!\nVálaszoljon!\n"));
  // close() stands for the close box here: it must fire the refresh just as the button does,
  // bringing the count to 2.
  form.close(); // the close box also refreshes
  EXPECT_EQ(refreshes, 2);
}

// Deleting the shipped text before showing must give exactly one box naming the missing file. The
// shown callback still runs, the box stays empty, and closing still refreshes.
TEST_F(InstrukTest, AMissingTextIsReportedAndTheWindowStaysUsable) {
  pellix::DeleteFile(folder / "help/h_instru.txt");
  form.show();
  Settle();
  EXPECT_TRUE(shown);
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_TRUE(Fakes().boxes[0].text.contains(QStringLiteral("h_instru.txt")))
      << Fakes().boxes[0].text.toStdString();
  EXPECT_TRUE(memo->toPlainText().isEmpty());
  form.CloseForm();
  EXPECT_EQ(refreshes, 1);
}

// Message boxes that take the keyboard while they are open, as real ones do.
class KeyboardTakingBoxes : public pellix::test::FakeServices {
public:
  // Keeps a reference to the form so that, at each box, it can note whether the form's native
  // window is already visible.
  explicit KeyboardTakingBoxes(const QWidget& window) : form(window) {}
  pellix::ui::MsgResult MessageBox(QWidget* parent, const QString& caption, const QString& text,
                                   pellix::ui::MsgButtons buttons, pellix::ui::MsgIcon icon) override {
    // windowHandle() is null until the widget has a native window, so the handle is checked before
    // isVisible.
    formOnScreen = form.windowHandle() && form.windowHandle()->isVisible();
    // A real widget with a focused button takes the keyboard while the box is "open". It is a
    // local, so it is destroyed before MessageBox returns and focus must land somewhere else. The
    // recording and answer still come from FakeServices.
    QWidget box;
    auto* button = new QPushButton(QStringLiteral("OK"), &box);
    box.show();
    box.activateWindow();
    button->setFocus();
    Settle();
    return FakeServices::MessageBox(parent, caption, text, buttons, icon);
  }
  const QWidget& form;
  bool formOnScreen = false;
};

// An active answer window with a focused line edit could take the focus back once the box goes
// away. The test expects Enter to reach the form instead, hiding it and refreshing once.
TEST_F(InstrukTest, AfterTheMissingTextsBoxEnterStillStartsTheTest) {
  pellix::DeleteFile(folder / "help/h_instru.txt");
  QWidget answerWindow; // the window the instructions are shown from
  auto* answerField = new QLineEdit(&answerWindow);
  answerWindow.show();
  answerWindow.activateWindow();
  answerField->setFocus();
  Settle();
  KeyboardTakingBoxes boxes(form);
  // SetServices returns the services in use, which are restored right after the show so later code
  // no longer reaches this local object.
  pellix::ui::UiServices* previous = pellix::ui::SetServices(&boxes);
  form.show();
  Settle();
  pellix::ui::SetServices(previous);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  // Fails if the missing-text box was raised before the form's window was visible.
  EXPECT_TRUE(boxes.formOnScreen) << "the box came before the window was on the screen";
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(refreshes, 1);
}

// Removing the help folder after the load makes every later write fail. Two keystrokes must give
// two boxes, while the typed text stays in the box.
TEST_F(InstrukTest, AFailedWriteOfTheCopyIsReportedAtEachChangeAndTheTypingStays) {
  form.show();
  Settle();
  // The help folder goes away after the load.
  pellix::DeleteFile(folder / "help/h_instru.txt");
  pellix::DeleteFile(folder / "help/instruk.txt");
  // rmdir only removes an empty folder, hence both files are deleted first. ASSERT stops the test
  // if the folder is still there.
  ASSERT_EQ(::rmdir((folder / "help").c_str()), 0);
  memo->moveCursor(QTextCursor::End);
  QTest::keyClicks(memo, "xy");
  EXPECT_EQ(Fakes().boxes.size(), 2u); // one a keystroke
  EXPECT_TRUE(memo->toPlainText().endsWith(QStringLiteral("xy")));
  form.CloseForm();
}

// The client's instructions: help/instruk.txt shown, and saved back at the
// close only when it was edited.
class ClientInstrukTest : public CompanionTest {
protected:
  // Only instruk.txt exists here; the EditedInPlace form is expected never to create h_instru.txt.
  void SetUp() override {
    CompanionTest::SetUp();
    folder.Write("help/instruk.txt", "Kedves Kit\xF6lt\xF5!\r\n");
  }
  pellix::test::TempFolder folder;
  std::string clientFolder = folder.path();
  bool shown = false;
  int refreshes = 0;
  TInstrukForm form{clientFolder, TInstrukForm::TextFiles::EditedInPlace, [this] { shown = true; },
                    [this] { ++refreshes; }};
  QPlainTextEdit* memo = FindChild<QPlainTextEdit>(form, "Memo1");
};

// The first round shows the text and creates no h_instru.txt. In the second round, a change on
// disk made while the window is open survives an unedited close. In the third, typing "Ok" at the
// end saves "Harmadik\r\nOk\r\n". There are three closes, so three refreshes.
TEST_F(ClientInstrukTest, ShowsInstrukTxtAndSavesTheEditedTextBackAtTheClose) {
  form.show();
  Settle();
  EXPECT_TRUE(shown);
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("Kedves Kitöltő!\n"));
  form.CloseForm();
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(folder.Exists("help/h_instru.txt"));

  // Unedited: the file is not rewritten (a change on disk stays).
  folder.Write("help/instruk.txt", "M\xE1s\r\n");
  form.show();
  Settle();
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("Más\n"));
  folder.Write("help/instruk.txt", "Harmadik\r\n");
  form.CloseForm();
  EXPECT_EQ(folder.Read("help/instruk.txt"), "Harmadik\r\n");

  form.show();
  Settle();
  memo->moveCursor(QTextCursor::End);
  QTest::keyClicks(memo, "Ok");
  form.CloseForm();
  EXPECT_EQ(folder.Read("help/instruk.txt"), "Harmadik\r\nOk\r\n");
  EXPECT_EQ(refreshes, 3);
}

// A missing instruk.txt gives one box and an empty window. With the folder gone, an edited close
// fails: CloseForm returns false, the window stays with its text, and a second box appears. Once
// the folder is back, the same close succeeds and writes "x\r\n".
TEST_F(ClientInstrukTest, AMissingFileGivesAnEmptyBoxAndAFailedSaveKeepsTheWindowOpen) {
  form.show();
  Settle();
  form.CloseForm();
  pellix::DeleteFile(folder / "help/instruk.txt");
  form.show();
  Settle();
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_TRUE(Fakes().boxes[0].text.contains(QStringLiteral("instruk.txt")));
  EXPECT_TRUE(memo->toPlainText().isEmpty());

  // The folder is empty at this point because instruk.txt was deleted above and h_instru.txt never
  // existed, so rmdir can succeed.
  ASSERT_EQ(::rmdir((folder / "help").c_str()), 0);
  QTest::keyClicks(memo, "x");
  EXPECT_FALSE(form.CloseForm());
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Fakes().boxes.size(), 2u);
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("x"));
  folder.MakeFolder("help");
  EXPECT_TRUE(form.CloseForm());
  EXPECT_EQ(folder.Read("help/instruk.txt"), "x\r\n");
}

// --- Key help, warning, end-of-test notice -------------------------------------

TEST_F(CompanionTest, KeyHelpAlwaysOpensAtTheTopLeftCornerAndClosesWithEscOrBezar) {
  // Two different positions are set before showing; each time the window must appear at (1,1) and
  // hide on Esc.
  TBevHelpForm help;
  EXPECT_EQ(help.windowTitle(), QStringLiteral("segítség a válaszadáshoz"));
  for (const QPoint designed : {QPoint(300, 200), QPoint(500, 40)}) {
    help.move(designed);
    help.show();
    Settle();
    EXPECT_EQ(help.pos(), QPoint(1, 1));
    QTest::keyClick(&help, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
  }
  help.show();
  Settle();
  QTest::mouseClick(FindChild<QPushButton>(help, "BitBtn1"), Qt::LeftButton);
  EXPECT_FALSE(help.isVisible());
}

TEST_F(CompanionTest, EarlyCloseWarningReadsItsFourLinesAndRendbenClosesIt) {
  TFigyForm warning;
  warning.show();
  Settle();
  EXPECT_EQ(warning.windowTitle(), QStringLiteral("Figyelmeztetés!!!"));
  EXPECT_EQ(FindChild<QLabel>(warning, "Label1")->text(),
            QStringLiteral("Önnek ehhez nincs jogosultsága!!!"));
  EXPECT_EQ(FindChild<QLabel>(warning, "Label4")->text(),
            QStringLiteral(". . . vagy folytassa a feladatot!"));
  QTest::mouseClick(FindChild<QPushButton>(warning, "BitBtn1"), Qt::LeftButton);
  EXPECT_FALSE(warning.isVisible());
}

// The loop runs the same checks for both captions. The callback records whether the notice was
// still visible when asked, and the test expects false, so the notice must hide before it calls
// out.
TEST_F(CompanionTest, EndOfTestNoticeClosesItselfThenAsksTheAnswerWindowToClose) {
  for (const QString& caption : {QStringLiteral("OK"), QStringLiteral("tovább")}) {
    bool noticeOpenAtRequest = true;
    int requests = 0;
    TBefejezForm* notice = nullptr;
    // notice is captured by reference and only set at the next step; this works because the
    // callback runs only on the button press.
    TBefejezForm form(caption, [&] {
      ++requests;
      noticeOpenAtRequest = notice->isVisible();
    });
    notice = &form;
    form.show();
    Settle();
    auto* button = FindChild<QPushButton>(form, "Button1");
    EXPECT_EQ(button->text(), caption);
    EXPECT_EQ(form.focusWidget(), button);
    // Esc must leave the notice open, and it has no close-button hint, so the button is the only
    // way out.
    QTest::keyClick(&form, Qt::Key_Escape); // Esc does not close it, nor has it a close box
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    QTest::keyClick(button, Qt::Key_Return); // Enter presses the button
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(noticeOpenAtRequest);
  }
}

// --- Post-test navigator ----------------------------------------------------------

class UtotesztTest : public CompanionTest {
protected:
  // Every item is answered kTrue except item 5, which is left unanswered. The array is indexed by
  // item number, as [150] and [200] show, and each test marks its own undecided items.
  pellix::AnswerArray answers = [] {
    pellix::AnswerArray a{};
    a.fill(pellix::kTrue);
    a[5] = pellix::kNotAnswered;
    return a;
  }();
  int current = 1;
  int refreshes = 0;
  // The session works on this fixture's answers and current, which the clicks in the tests are
  // seen to change. The callback counts each move and calls Refresh so the labels and buttons
  // follow. form is only used inside the lambda, which runs after construction.
  TUtotesztForm form{pellix::AnswerSession(answers, current), [this] {
                       ++refreshes;
                       form.Refresh();
                     }};
  QLabel* item = FindChild<QLabel>(form, "Label1");
  QLabel* count = FindChild<QLabel>(form, "Label6");
  QPushButton* previous = FindChild<QPushButton>(form, "BitBtn2");
  QPushButton* next = FindChild<QPushButton>(form, "BitBtn1");

  // The item label's text colour tells an undecided current item (blue, 0,0,255) from a decided
  // one (black).
  QColor ItemColor() const { return item->palette().color(QPalette::WindowText); }
};

// The form was built before item 150 was marked, so Refresh is needed to read the new state. A
// lone undecided item that is also current has no neighbour to move to.
TEST_F(UtotesztTest, ASingleUndecidedItemOnScreenIsBlueAndOffersNoMove) {
  answers[150] = pellix::kUndecided;
  current = 150;
  form.Refresh();
  EXPECT_EQ(count->text(), QStringLiteral("1"));
  EXPECT_EQ(item->text(), QStringLiteral("150."));
  EXPECT_EQ(ItemColor(), QColor(0, 0, 255));
  EXPECT_FALSE(previous->isEnabled());
  EXPECT_FALSE(next->isEnabled());
}

// From 100, which is kTrue, Previous goes to 10; Next from 10 skips 100 and goes to 200. One
// refresh per click gives 2.
TEST_F(UtotesztTest, MovesToTheNearestUndecidedItemOnEitherSide) {
  answers[10] = pellix::kUndecided;
  answers[200] = pellix::kUndecided;
  current = 100;
  form.Refresh();
  EXPECT_EQ(ItemColor(), QColor(0, 0, 0));
  EXPECT_EQ(count->text(), QStringLiteral("2"));
  ASSERT_TRUE(previous->isEnabled());
  QTest::mouseClick(previous, Qt::LeftButton);
  EXPECT_EQ(current, 10);
  EXPECT_FALSE(previous->isEnabled());
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(current, 200);
  EXPECT_EQ(item->text(), QStringLiteral("200."));
  EXPECT_FALSE(next->isEnabled());
  EXPECT_EQ(refreshes, 2);
}

// Item 5 is unanswered, not undecided, so it is not counted and no move is offered.
TEST_F(UtotesztTest, NoUndecidedAnswerCountsZeroAndUnansweredItemsAreNotOffered) {
  current = 1;
  form.Refresh();
  EXPECT_EQ(count->text(), QStringLiteral("0"));
  EXPECT_FALSE(previous->isEnabled());
  EXPECT_FALSE(next->isEnabled());
}

TEST_F(UtotesztTest, StaysOnTopAtTheTopLeftCornerWithACloseBox) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("eldöntetlen kérdések"));
  EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
  form.show();
  Settle();
  EXPECT_EQ(form.pos(), QPoint(1, 1));
  form.close();
  EXPECT_FALSE(form.isVisible());
}

// --- Background -----------------------------------------------------------------

TEST_F(CompanionTest, BackgroundCoversTheScreenAndAClickBringsTheAnswerWindowBack) {
  // The background must be frameless and maximized over its screen, and must ignore Esc. A click
  // on the picture at (20,20) must call the callback exactly once.
  int calls = 0;
  THatterForm background([&] { ++calls; });
  background.ShowBackground();
  Settle();
  EXPECT_TRUE(background.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(background.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(background.geometry(), background.screen()->geometry());
  QTest::keyClick(&background, Qt::Key_Escape);
  EXPECT_TRUE(background.isVisible());
  auto* picture = FindChild<pellix::DrawnPicture>(background, "Image1");
  QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(calls, 1);
  // The picture is the gradient from bright to dark blue.
  const QImage image = picture->grab().toImage();
  // The height guard leaves room for a gradient; the width is printed on failure.
  ASSERT_GT(image.height(), 100) << image.width();
  // The middle column is sampled: the top pixel must be full blue with no red, and the bottom
  // pixel much darker blue.
  EXPECT_EQ(image.pixelColor(image.width() / 2, 0).blue(), 255);
  EXPECT_LT(image.pixelColor(image.width() / 2, image.height() - 1).blue(), 80);
  EXPECT_EQ(image.pixelColor(image.width() / 2, 0).red(), 0);
  background.CloseForm();
  EXPECT_FALSE(background.isVisible());
}

} // namespace
