// The scale-items viewer on its own, with a small key file: listing a scale,
// the derived scales' highlight, choosing items from every list, the scales
// of an item, the collector with its hot key, the two clipboard copies byte
// for byte, and the status bar and tooltips.

#include "workstation/forms/skmutat.h"

#include "platform/ui/shape.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_helpers.h"
#include "workstation/model/session.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

namespace pellix::test {
namespace {

// DO keys 3, 12, 45 true (out of order in the file) and 7 false; CS keys 7
// true; the other scales key nothing.
std::string SmallKeyFile() {
  std::string text = "DO    3 1 45 3 12 7\r\nCS    1 0 7\r\n";
  // Each scale in ScaleOrder from index 3 through kBaseScaleCount gets a line of its name padded
  // with blanks to five characters and then "0 0"; a two-letter name gets three blanks.
  for (int k = 3; k <= kBaseScaleCount; ++k)
    text +=
        std::string(ScaleOrder()[k]) + std::string(5 - std::string(ScaleOrder()[k]).size(), ' ') + "0 0\r\n";
  return text;
}

// Collects every row's text in order, so a whole list can be checked against a QStringList in one
// expectation, label row included.
QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i)
    rows << list->item(i)->text();
  return rows;
}

// Each test gets a fresh temporary folder holding the small skala.txt, a session pointing at it,
// and a new viewer built on that session.
class Viewer : public ::testing::Test {
protected:
  Viewer() {
    // Resets the shared fakes first, so that message boxes and clipboard text from earlier tests
    // are not counted here.
    Fakes().Reset();
    // The key file must exist before the form is constructed, because construction is where a
    // missing file is reported (see the last test).
    folder.Write("skala.txt", SmallKeyFile());
    session.ProgramFolder = folder.path();
    // The code, name and date set here come back as the first line of the raw-score copy.
    session.Exam.ExamCode = "MINTA09";
    session.Exam.ExamineeName = "Próba Éva";
    session.Exam.ExamDate = "2024.04.02.";
    // Built last, after the folder and the examination fields are in place.
    window = std::make_unique<TSkMutatForm>(session);
  }

  QToolButton* Button(const char* name) const { return FindChild<QToolButton>(*window, name); }
  QListWidget* List(const char* name) const { return FindChild<QListWidget>(*window, name); }
  QAction* Action(const char* name) const { return FindChild<QAction>(*window, name); }
  // Reads the ButtonText palette role, the colour the derived-scale test expects to turn blue.
  QColor FontColor(const char* name) const { return Button(name)->palette().color(QPalette::ButtonText); }
  // Sends a move with no button held, so hover handling (status bar hint, list tooltips) runs
  // without a real cursor; the default point (2, 2) lies just inside the widget.
  void MouseMove(QWidget* widget, QPoint at = {2, 2}) const {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }

  // Members are destroyed in reverse order, so the window goes first, then the session it was
  // built on, then the folder.
  TempFolder folder;
  Session session;
  std::unique_ptr<TSkMutatForm> window;
};

TEST_F(Viewer, AScaleListsItsKeysAndTheItemsThatRaisedItsRawScore) {
  // One signal is expected per scale button click, including the click that releases a pressed
  // button: the four clicks below give 4.
  QSignalSpy resets(window.get(), &TSkMutatForm::itemLinesResetRequested);
  EXPECT_EQ(window->windowTitle(), "Pellix skálaitem-ek");
  EXPECT_EQ(window->pos(), QPoint(1, 1));
  // Row i holds item i + 1, so row 299 is "300" and row 6 is item 7 in the later tests.
  EXPECT_EQ(List("ListBox2")->count(), 300);
  EXPECT_EQ(List("ListBox2")->item(299)->text(), "300");
  window->show();
  QTest::keyClick(window.get(), Qt::Key_Escape); // only the close box closes it
  EXPECT_TRUE(window->isVisible());

  Button("SpeedButton1")->click(); // "Do", all answers 3
  EXPECT_EQ(Rows(List("igenBox")), QStringList({"Do - igaz", "3", "12", "45"}));
  EXPECT_EQ(Rows(List("nemBox")), QStringList({"Do - nem igaz", "7"}));
  // Nothing has raised the raw score yet, so the raising-items list stays empty.
  EXPECT_EQ(List("plusznyp")->count(), 0);
  EXPECT_TRUE(Button("SpeedButton1")->isChecked());
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(session.CurrentItem, 1);

  // The lists show the answers of the moment a scale is chosen.
  session.Exam.Answers[45] = kTrue;
  session.Exam.Answers[12] = kFalse;
  session.Exam.Answers[7] = kFalse;
  EXPECT_EQ(List("plusznyp")->count(), 0);
  Button("SpeedButton1")->click(); // the button that is down comes up and lists again
  EXPECT_FALSE(Button("SpeedButton1")->isChecked());
  // 45 is keyed true and answered true, 7 keyed false and answered false, so both raise the score;
  // 12 is keyed true but answered false and is left out.
  EXPECT_EQ(Rows(List("plusznyp")), QStringList({"45", "7"}));

  Button("SpeedButton2")->click(); // "Cs"
  Button("SpeedButton1")->click();
  EXPECT_TRUE(Button("SpeedButton1")->isChecked());
  EXPECT_FALSE(Button("SpeedButton2")->isChecked());
  EXPECT_EQ(resets.count(), 4);
}

TEST_F(Viewer, TabReachesEveryScaleButtonAndSpacePressesIt) {
  window->ShowNonModal();
  Settle();
  QSet<QWidget*> reached;
  // Eighty presses are more than the 36 scale buttons plus the other focusable widgets; with no
  // focus widget the key goes to the window itself.
  for (int i = 0; i < 80; ++i) {
    QWidget* focus = QApplication::focusWidget();
    if (focus)
      reached.insert(focus);
    QTest::keyClick(focus ? focus : window.get(), Qt::Key_Tab);
  }
  int buttons = 0;
  for (QToolButton* button : window->findChildren<QToolButton*>()) {
    // Scale buttons are told apart from other tool buttons by a valid "tag" property.
    if (!button->property("tag").isValid())
      continue; // not a scale button
    ++buttons;
    EXPECT_TRUE(reached.contains(button)) << button->objectName().toStdString();
  }
  EXPECT_EQ(buttons, 36);
  QToolButton* doButton = Button("SpeedButton1");
  doButton->setFocus();
  // Focus alone, without a mouse, puts the button's hint in the status bar.
  EXPECT_EQ(FindChild<QStatusBar>(*window, "StatusBar1")->currentMessage(), "Do: Dominancia");
  QTest::keyClick(doButton, Qt::Key_Space);
  EXPECT_EQ(Rows(List("igenBox")), (QStringList{"Do - igaz", "3", "12", "45"}));
  window->CloseForm();
}

TEST_F(Viewer, ADerivedScaleTurnsItsBaseScalesBlueAndListsNothing) {
  Button("SpeedButton27")->click(); // "V4": Re, So, Cm
  for (const char* blue : {"SpeedButton15", "SpeedButton14", "SpeedButton7"})
    EXPECT_EQ(FontColor(blue), QColor(0, 0, 255)) << blue;
  EXPECT_EQ(FontColor("SpeedButton1"), QColor(Qt::black));
  // A derived scale has no key lines of its own, so not even the label row is listed.
  EXPECT_EQ(List("igenBox")->count(), 0);

  Button("SpeedButton33")->click(); // "BF4": Es, Sc, To, An
  // Exactly four blue buttons means V4's three base scales went back to black when BF4 was chosen.
  int blue = 0;
  for (QToolButton* button : window->findChildren<QToolButton*>())
    if (button->palette().color(QPalette::ButtonText) == QColor(0, 0, 255))
      ++blue;
  EXPECT_EQ(blue, 4);
  for (const char* name : {"SpeedButton10", "SpeedButton12", "SpeedButton11", "SpeedButton16"})
    EXPECT_EQ(FontColor(name), QColor(0, 0, 255)) << name;
  EXPECT_TRUE(Button("SpeedButton33")->isChecked());
  EXPECT_FALSE(Button("SpeedButton27")->isChecked());
}

TEST_F(Viewer, ChoosingAnItemMovesTheCurrentItemAndListsItsScales) {
  QSignalSpy moves(window.get(), &TSkMutatForm::currentItemChanged);
  session.Exam.Answers[7] = kFalse;
  // Row 6 is item 7, whose false answer marks Shape4 cyan; a true answer marks Shape1, as the
  // scoring test shows.
  List("ListBox2")->setCurrentRow(6);
  EXPECT_EQ(session.CurrentItem, 7);
  EXPECT_EQ(moves.count(), 1);
  EXPECT_EQ(FindChild<QPlainTextEdit>(*window, "Memo1")->toPlainText(),
            "7. Jobban szeretek egyedül dolgozni.");
  EXPECT_EQ(FindChild<ui::Shape>(*window, "Shape4")->brushColor(), QColor(0, 255, 255));
  EXPECT_NE(FindChild<ui::Shape>(*window, "Shape1")->brushColor(), QColor(0, 255, 255));
  // Lists every scale that keys item 7, with the direction it is keyed in.
  EXPECT_EQ(Rows(List("ListBox3")), QStringList({"Do - nem igaz", "Cs - igaz"}));

  // A scale label chooses that scale and marks the item in its list.
  List("ListBox3")->setCurrentRow(1);
  EXPECT_TRUE(Button("SpeedButton2")->isChecked());
  EXPECT_EQ(Rows(List("igenBox")), QStringList({"Cs - igaz", "7"}));
  EXPECT_EQ(List("igenBox")->currentRow(), 1);
  EXPECT_EQ(session.CurrentItem, 7);

  // Row 0 of a key list is its label: choosing it does nothing.
  Button("SpeedButton1")->click();
  // Row 0 of igenBox is the "Do - igaz" label.
  List("igenBox")->setCurrentRow(0);
  EXPECT_EQ(session.CurrentItem, 7);
  // Row 2 of igenBox holds "12", so the current item becomes 12 and the item list moves to row 11.
  List("igenBox")->setCurrentRow(2); // "12"
  EXPECT_EQ(session.CurrentItem, 12);
  EXPECT_EQ(List("ListBox2")->currentRow(), 11);
  EXPECT_EQ(Rows(List("ListBox3")), QStringList({"Do - igaz"}));
  List("nemBox")->setCurrentRow(1);
  EXPECT_EQ(session.CurrentItem, 7);
  // The right button opens a list's menu and chooses no row.
  window->show();
  QListWidget* trueList = List("igenBox");
  // item(1) of igenBox is the row "3", hence the variable's name.
  const QPoint row3 = trueList->visualItemRect(trueList->item(1)).center();
  QMouseEvent rightPress(QEvent::MouseButtonPress, row3, trueList->viewport()->mapToGlobal(row3),
                         Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(trueList->viewport(), &rightPress);
  EXPECT_EQ(session.CurrentItem, 7);
  // The right press leaves the current row at 2, where the click on "12" put it.
  EXPECT_EQ(trueList->currentRow(), 2);
  // Only item 7 raises Do here: it is keyed false and answered false, while item 3 has no true
  // answer.
  ASSERT_EQ(List("plusznyp")->currentRow(), -1);
  List("plusznyp")->setCurrentRow(0); // "7", the one raising item
  EXPECT_EQ(session.CurrentItem, 7);
  EXPECT_EQ(moves.count(), 4);
}

// Another examination scored (a record opened, a test closed) or a new one
// started: the lists and the shown item's markers are that examination's.
TEST_F(Viewer, AnotherExaminationScoredOrResetReplacesTheRaisingItemsAndTheShownAnswer) {
  session.Exam.Answers[45] = kTrue;
  session.Exam.Answers[7] = kFalse;
  Button("SpeedButton1")->click(); // "Do"
  List("ListBox2")->setCurrentRow(6);
  ASSERT_EQ(Rows(List("plusznyp")), QStringList({"45", "7"}));
  const auto marked = [&](const char* shape) {
    return FindChild<ui::Shape>(*window, shape)->brushColor() == QColor(0, 255, 255);
  };
  ASSERT_TRUE(marked("Shape4"));

  // Items 3 and 7 now true: 3 is in Do's true list and raises the score, while 7 is keyed false
  // and no longer raises it.
  session.Exam.Answers = Examination::AllNotAnswered();
  session.Exam.Answers[3] = kTrue;
  session.Exam.Answers[7] = kTrue;
  session.Events.Notify(ModelEvent::ExaminationScored);
  EXPECT_EQ(Rows(List("plusznyp")), QStringList({"3"}));
  EXPECT_TRUE(marked("Shape1"));
  EXPECT_FALSE(marked("Shape4"));
  EXPECT_EQ(FindChild<QPlainTextEdit>(*window, "Memo1")->toPlainText(),
            "7. Jobban szeretek egyedül dolgozni.");

  session.Exam.Answers = Examination::AllNotAnswered();
  // After a reset the key lists stay, but no answer raises anything and neither marker is lit.
  session.Events.Notify(ModelEvent::ExaminationReset);
  EXPECT_EQ(List("plusznyp")->count(), 0);
  EXPECT_FALSE(marked("Shape1"));
  EXPECT_FALSE(marked("Shape4"));
  EXPECT_EQ(Rows(List("igenBox")), QStringList({"Do - igaz", "3", "12", "45"}));
}

TEST_F(Viewer, TheHotKeyTogglesTheCollectorAndItsMenuItemTogether) {
  auto* panel = FindChild<QFrame>(*window, "Panel1");
  EXPECT_TRUE(panel->isHidden());
  EXPECT_FALSE(Action("gyjtbe1")->isEnabled());
  // The key reaches the viewer from any window of the program, shown or not.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  // A plain widget that is not part of the viewer, to show the key is caught outside the viewer's
  // own window.
  QWidget elsewhere;
  QApplication::sendEvent(&elsewhere, &key);
  EXPECT_FALSE(panel->isHidden());
  EXPECT_TRUE(Action("gyjtbe1")->isEnabled());
  // The same key a second time hides the panel and disables the menu item again.
  QApplication::sendEvent(window.get(), &key);
  EXPECT_TRUE(panel->isHidden());
  EXPECT_FALSE(Action("gyjtbe1")->isEnabled());
}

TEST_F(Viewer, TheCollectorGathersRowsOnceAndCopiesThemInNumericOrder) {
  Button("SpeedButton1")->click();
  auto* collector = List("gyujto");
  auto* panel = FindChild<QFrame>(*window, "Panel1");
  const QColor blue = panel->palette().color(QPalette::Window);
  EXPECT_EQ(blue, QColor(0, 0, 255));
  // Gathers the true list, then the false list, skipping the label rows; the panel turns red, and
  // the second click below adds nothing and turns it back to blue.
  FindChild<QPushButton>(*window, "Button1")->click(); // "gyűjtsd!": both key lists
  EXPECT_EQ(Rows(collector), QStringList({"3", "12", "45", "7"}));
  EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(255, 0, 0));
  FindChild<QPushButton>(*window, "Button1")->click();
  EXPECT_EQ(collector->count(), 4);
  EXPECT_EQ(panel->palette().color(QPalette::Window), blue);

  // A mouse press makes a list the source of "gyűjtőbe!", which the hot key
  // enables.
  Button("SpeedButton2")->click();
  // The menu item is still disabled while the collector is hidden, so the count stays 4.
  Action("gyjtbe1")->trigger();
  EXPECT_EQ(collector->count(), 4);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::sendEvent(window.get(), &key);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  // A right-button press on the Cs true list, whose one item is "7", makes that list the source.
  QApplication::sendEvent(List("igenBox")->viewport(), &press);
  Action("gyjtbe1")->trigger();
  EXPECT_EQ(collector->count(), 4); // "7" is there already

  // Sorts the collector numerically, pads each number to three digits, and copies each item's full
  // text, one line per item, each ending in CRLF.
  Action("krdseketavglapra1")->trigger();
  EXPECT_EQ(Rows(collector), QStringList({"003", "007", "012", "045"}));
  EXPECT_EQ(
      Fakes().clipboardText,
      "3. Könnyen megértem mások érzéseit.\r\n"
      "7. Jobban szeretek egyedül dolgozni.\r\n"
      "12. Ha fontos döntés előtt állok, ritkán emlékszem az álmaimra, főleg ha olyan emberekkel vagyok, "
      "akiket régóta ismerek.\r\n"
      "45. Amikor új emberekkel találkozom, könnyen elfelejtem a neveket.\r\n");
  Action("gyjtbe1")->trigger(); // "7" again, now without the zeros
  EXPECT_EQ(Rows(collector).last(), "7");
  Action("trldalistt1")->trigger();
  EXPECT_EQ(collector->count(), 0);
}

TEST_F(Viewer, TheRawScoreCopyIsTheExaminationTheScaleAndEachRaisingAnswer) {
  // A known clipboard text shows that the failed copy leaves the clipboard untouched.
  Fakes().clipboardText = "before";
  // Before a scale is chosen the copy fails as the list's index error says.
  Action("nyerspontotnvelkrdseksvlaszokavglapra1")->trigger();
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(Fakes().boxes[0].text, "List index out of bounds (0)");
  EXPECT_EQ(Fakes().clipboardText, "before");

  session.Exam.Answers[3] = kTrue;
  session.Exam.Answers[7] = kFalse;
  Button("SpeedButton1")->click();
  Action("nyerspontotnvelkrdseksvlaszokavglapra1")->trigger();
  // The examination line, the scale line and a blank line come first; then each raising item's
  // text with "=igaz;" or "=nem igaz;" after it.
  EXPECT_EQ(Fakes().clipboardText, "MINTA09: Próba Éva, 2024.04.02., Pellix vizsgálat\r\n"
                                   "Do skála nyerspontnövelő kérdései\r\n"
                                   "\r\n"
                                   "3. Könnyen megértem mások érzéseit.=igaz;\r\n"
                                   "7. Jobban szeretek egyedül dolgozni.=nem igaz;\r\n");
}

TEST_F(Viewer, TheStatusBarShowsTheHintOfTheButtonUnderTheMouse) {
  auto* status = FindChild<QStatusBar>(*window, "StatusBar1");
  MouseMove(Button("SpeedButton4"));
  EXPECT_EQ(status->currentMessage(), "Ai: Teljesítményelérés függetlenség útján");
  EXPECT_EQ(Button("SpeedButton4")->toolTip(), "Ai: Teljesítményelérés függetlenség útján");
  MouseMove(Button("SpeedButton33"));
  EXPECT_EQ(status->currentMessage(), "BF4: Emocionális kontroll (ES, SC, TO, - AN)");
  // A point over no scale button clears the status bar.
  MouseMove(window.get(), {700, 400});
  EXPECT_TRUE(status->currentMessage().isEmpty());

  Button("SpeedButton1")->click();
  MouseMove(List("igenBox")->viewport());
  // The count excludes the label row: igenBox has four rows but three items.
  EXPECT_EQ(List("igenBox")->toolTip(), "3 kérdés");
  MouseMove(List("nemBox")->viewport());
  EXPECT_EQ(List("nemBox")->toolTip(), "1 kérdés");
  MouseMove(List("gyujto")->viewport());
  EXPECT_EQ(List("gyujto")->toolTip(), "0 kérdés");
}

TEST(ViewerWithoutKeys, AMissingKeyFileIsReportedAndTheScalesListTheirLabels) {
  // Without the fixture the fakes are reset here, and the folder is left with no skala.txt.
  Fakes().Reset();
  TempFolder folder;
  Session session;
  session.ProgramFolder = folder.path();
  TSkMutatForm window(session);
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_TRUE(Fakes().boxes[0].text.contains("skala.txt"));
  FindChild<QToolButton>(window, "SpeedButton1")->click();
  // With no key file a scale still lists its label row.
  EXPECT_EQ(Rows(FindChild<QListWidget>(window, "igenBox")), QStringList({"Do - igaz"}));
}

} // namespace
} // namespace pellix::test
