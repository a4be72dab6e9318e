// The answer window: answering and moving, the keys, the browse state and the
// activation in both modes.

#include "platform/ui/shape.h"
#include "shared/utoteszt.h"
#include "tests/workstation_forms/answer_entry_fixture.h"
#include "workstation/forms/bevitel.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace pellix::test {
namespace {

using Answers = AnswerEntryTest;

// Reads the fill colour of a marker shape, found through the fixture's public Find.
QColor MarkerColor(const AnswerEntryTest& t, const char* name) {
  return t.Find<ui::Shape>(name)->brushColor();
}

// Each case sets the current item, clicks one button and checks the stored code, the next current
// item and the beeps. SpeedButton1 stores 1, SpeedButton4 stores 2 and SpeedButton5 stores 0. On
// item 300 the current item stays at 300 and a beep sounds.
TEST_F(Answers, AnswerAndAdvanceTable) {
  Open(true);
  struct Case {
    int item;
    const char* button;
    int code;
    int after;
    int beeps;
  };
  const Case cases[] = {
      {1, "SpeedButton1", 1, 2, 0},     {29, "SpeedButton4", 2, 30, 1},   {30, "SpeedButton5", 0, 31, 0},
      {299, "SpeedButton1", 1, 300, 1}, {300, "SpeedButton4", 2, 300, 1}, {300, "SpeedButton1", 1, 300, 1},
  };
  for (const Case& c : cases) {
    session.CurrentItem = c.item;
    window().ShowCurrentItem();
    const int beepsBefore = Fakes().beeps;
    Button(c.button)->click();
    // Answers are indexed by item number, 1 to 300, with no offset.
    EXPECT_EQ(session.Exam.Answers[static_cast<std::size_t>(c.item)], c.code) << c.item;
    EXPECT_EQ(session.CurrentItem, c.after) << c.item;
    EXPECT_EQ(Fakes().beeps - beepsBefore, c.beeps) << c.item;
    // List rows are 0-based. For the case {29, SpeedButton4, 2, 30, 1}, row 28 reads "29: 2" and
    // the current row becomes 29, which is item 30.
    EXPECT_EQ(AnswerList()->item(c.item - 1)->text(), QString("%1: %2").arg(c.item).arg(c.code));
    EXPECT_EQ(AnswerList()->currentRow(), c.after - 1);
  }
  // Item 300 answered: the marker behind "igaz" is aqua, "következő" stays off.
  EXPECT_EQ(MarkerColor(*this, "Shape1"), QColor(0, 255, 255));
  EXPECT_NE(MarkerColor(*this, "Shape4"), QColor(0, 255, 255));
  // SpeedButton2 is "következő" (next) and SpeedButton3 is "előző" (previous), as the next test
  // shows through Down and Up.
  EXPECT_FALSE(Button("SpeedButton2")->isEnabled());
  EXPECT_TRUE(Button("SpeedButton3")->isEnabled());
  EXPECT_EQ(ModalCount("BefejezForm"), 0); // booklet mode has no end-of-test notice
}

// Down drives "következő" and Up drives "előző". Each is enabled only when moving that way is
// allowed by the current item.
TEST_F(Answers, NextIsDisabledOnAnUnansweredItemAndPreviousOnItem1) {
  Open(true);
  EXPECT_EQ(session.CurrentItem, 1);
  EXPECT_FALSE(Button("SpeedButton2")->isEnabled());
  EXPECT_FALSE(Button("SpeedButton3")->isEnabled());
  Type(Qt::Key_Down); // a disabled button does nothing
  EXPECT_EQ(session.CurrentItem, 1);
  Type(Qt::Key_Left);
  EXPECT_EQ(session.CurrentItem, 2);
  EXPECT_TRUE(Button("SpeedButton3")->isEnabled());
  Type(Qt::Key_Up);
  EXPECT_EQ(session.CurrentItem, 1);
  EXPECT_TRUE(Button("SpeedButton2")->isEnabled()); // item 1 is answered now
  EXPECT_EQ(MarkerColor(*this, "Shape1"), QColor(0, 255, 255));
  Type(Qt::Key_Down);
  EXPECT_EQ(session.CurrentItem, 2);
  EXPECT_EQ(session.Exam.Answers[1], kTrue);
  EXPECT_EQ(session.Exam.Answers[2], kNotAnswered); // moving changes no answer
}

// A key acts only on its first press. Auto-repeat presses and a repeated press without a release
// are ignored until the release. The trace: Left answers item 1 and moves to 2; the held presses
// change nothing; Right answers item 2 and Left answers item 3, ending on 4.
TEST_F(Answers, AHeldKeyActsOncePerPress) {
  Open(true);
  Press(Qt::Key_Left);
  EXPECT_TRUE(Button("SpeedButton1")->isDown()); // shown pressed while held
  for (int i = 0; i < 5; ++i)
    AutoRepeat(Qt::Key_Left);
  Press(Qt::Key_Left); // a second press without a release does nothing either
  EXPECT_EQ(session.CurrentItem, 2);
  EXPECT_EQ(session.Exam.Answers[2], kNotAnswered);
  Release(Qt::Key_Left);
  EXPECT_FALSE(Button("SpeedButton1")->isDown());
  Press(Qt::Key_Right);
  Press(Qt::Key_Left); // other keys have their own flags
  EXPECT_EQ(session.Exam.Answers[2], kFalse);
  EXPECT_EQ(session.Exam.Answers[3], kTrue);
  EXPECT_EQ(session.CurrentItem, 4);
}

// Without the release, Left's flag stays set and further presses are ignored. This test checks
// that a new activation of the window clears the flag.
TEST_F(Answers, AKeyWhoseReleaseWasLostAnswersAtItsNextPressOnceTheWindowIsActivatedAgain) {
  Open(true);
  Press(Qt::Key_Left); // its release never reaches the program
  ASSERT_EQ(session.CurrentItem, 2);
  Press(Qt::Key_Left);
  ASSERT_EQ(session.CurrentItem, 2);
  // Moving to another window of the program and back is an activation.
  forms.UtotesztForm->show();
  forms.UtotesztForm->activateWindow();
  Settle();
  window().activateWindow();
  Settle();
  // The activation is asynchronous, so the test waits until the window is really active before
  // pressing again.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), 1000));
  EXPECT_FALSE(Button("SpeedButton1")->isDown());
  Press(Qt::Key_Left);
  EXPECT_EQ(session.CurrentItem, 3);
  EXPECT_EQ(session.Exam.Answers[2], kTrue);
}

// A press of Down while its button is disabled leaves Down's flag set. After Up moves back to item
// 1, a single Down press with no release moves forward.
TEST_F(Answers, ADisabledButtonsKeyKeepsItsFlag) {
  Open(true);
  Press(Qt::Key_Down); // "következő" is disabled on the unanswered item 1
  Type(Qt::Key_Left);
  EXPECT_EQ(session.CurrentItem, 2);
  Press(Qt::Key_Up); // the flag of Up was never cleared by the disabled Down
  EXPECT_EQ(session.CurrentItem, 1);
  Press(Qt::Key_Down); // Down's flag stayed set: it works now without a release
  EXPECT_EQ(session.CurrentItem, 2);
}

TEST_F(Answers, ExamineeModeHidesTheExaminersControlsAndEscStillAnswersUndecided) {
  // In examinee mode the caption changes and the answer list, Label5 and the browse, ready and
  // undecided buttons are hidden, while Label4 is shown.
  Open(false);
  EXPECT_EQ(window().windowTitle(), QStringLiteral("Lehetőleg minden kérdésre válaszoljon"));
  for (const char* hidden : {"SpeedButton5", "SpeedButton8", "SpeedButton6", "SpeedButton7"})
    EXPECT_FALSE(Button(hidden)->isVisible()) << hidden;
  EXPECT_FALSE(Find<QLabel>("Label5")->isVisible());
  EXPECT_FALSE(AnswerList()->isVisible());
  EXPECT_TRUE(Find<QLabel>("Label4")->isVisible());
  Type(Qt::Key_Escape);
  EXPECT_TRUE(window().isVisible()); // Esc answers, it does not close
  EXPECT_EQ(session.Exam.Answers[1], kUndecided);
  EXPECT_EQ(session.CurrentItem, 2);
  window().CloseForm();
}

// The handler runs while the instructions are shown modally, over the already activated window. It
// records any examiner control that is visible at that moment, so the empty list proves they were
// hidden first.
TEST_F(Answers, AnExamineeDoesNotSeeTheExaminersControlsBehindTheInstructions) {
  Open(true);
  window().CloseForm();
  std::vector<std::string> shown;
  onModal["InstrukForm"] = [&](QDialog&) {
    for (const char* name :
         {"Label5", "SpeedButton5", "SpeedButton8", "Memo2", "SpeedButton6", "SpeedButton7"})
      if (Find<QWidget>(name)->isVisible())
        shown.emplace_back(name);
  };
  Open(false);
  ASSERT_EQ(ModalCount("InstrukForm"), 1);
  EXPECT_EQ(shown, std::vector<std::string>{});
  // Back in booklet mode, so that closing needs no password prompt.
  session.BookletMode = true;
  window().CloseForm();
}

// Ctrl+Shift+Q, Alt+Shift+Q and plain Q must all leave the window open. Only Shift alone closes
// it.
TEST_F(Answers, ShiftQWithShiftAloneAsksForTheClose) {
  Open(true);
  Press(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
  Press(Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier);
  Press(Qt::Key_Q);
  EXPECT_TRUE(window().isVisible());
  Press(Qt::Key_Q, Qt::ShiftModifier);
  EXPECT_FALSE(window().isVisible());
}

TEST_F(Answers, F1ShowsTheKeyHelpWithAnyModifier) {
  Open(true);
  Press(Qt::Key_F1);
  Press(Qt::Key_F1, Qt::ControlModifier);
  EXPECT_EQ(ModalCount("BevHelpForm"), 2);
}

// The caption is checked before the first Open as well. The second examinee opening shows no
// instructions, because they come once per run. A later booklet opening keeps the examinee caption
// but shows the examiner's controls again.
TEST_F(Answers, InstructionsComeOncePerRunAndTheCaptionStaysForBookletMode) {
  EXPECT_EQ(window().windowTitle(), QStringLiteral("Lehetőleg minél több kérdésre válaszoljon"));
  Open(true);
  EXPECT_EQ(ModalCount("InstrukForm"), 0);
  EXPECT_EQ(window().windowTitle(), QStringLiteral("Lehetőleg minél több kérdésre válaszoljon"));
  window().CloseForm();
  Open(false);
  EXPECT_EQ(ModalCount("InstrukForm"), 1);
  EXPECT_TRUE(window().InstructionsShown());
  session.BookletMode = true; // a booklet close needs no password
  window().CloseForm();
  Open(false);
  EXPECT_EQ(ModalCount("InstrukForm"), 1);
  session.BookletMode = true;
  window().CloseForm();
  Open(true);
  EXPECT_EQ(window().windowTitle(), QStringLiteral("Lehetőleg minden kérdésre válaszoljon"));
  EXPECT_TRUE(Button("SpeedButton8")->isVisible());
  EXPECT_TRUE(AnswerList()->isVisible());
}

// Each row reads "item: code". Item 1 holds kFalse and reads "1: 2"; item 2 holds kUndecided and
// reads "2: 0"; unanswered item 3 reads "3: 3"; item 300 holds kTrue and reads "300: 1". The
// current row is 1, for item 2, and the list is disabled outside browsing.
TEST_F(Answers, ActivationRebuildsTheAnswerListFromTheAnswers) {
  session.Exam.Answers[1] = kFalse;
  session.Exam.Answers[2] = kUndecided;
  session.Exam.Answers[300] = kTrue;
  session.CurrentItem = 2;
  Open(true);
  ASSERT_EQ(AnswerList()->count(), 300);
  EXPECT_EQ(AnswerList()->item(0)->text(), QStringLiteral("1: 2"));
  EXPECT_EQ(AnswerList()->item(1)->text(), QStringLiteral("2: 0"));
  EXPECT_EQ(AnswerList()->item(2)->text(), QStringLiteral("3: 3"));
  EXPECT_EQ(AnswerList()->item(299)->text(), QStringLiteral("300: 1"));
  EXPECT_EQ(AnswerList()->currentRow(), 1);
  EXPECT_FALSE(AnswerList()->isEnabled());
}

// SpeedButton6 enters the browse state and SpeedButton7 ("Bevitel") leaves it. While browsing,
// choosing a list row sets CurrentItem to the row plus one, and every answer and move button stays
// disabled.
TEST_F(Answers, BrowsingJumpsWithoutTouchingTheButtonsUntilBevitel) {
  session.Exam.Answers[300] = kTrue;
  Open(true);
  Button("SpeedButton6")->click();
  EXPECT_TRUE(window().Browsing());
  EXPECT_TRUE(AnswerList()->isEnabled());
  const char* entryButtons[] = {"SpeedButton1", "SpeedButton4", "SpeedButton5", "SpeedButton2",
                                "SpeedButton3"};
  for (int row : {149, 299, 0}) {
    AnswerList()->setCurrentRow(row);
    EXPECT_EQ(session.CurrentItem, row + 1);
    for (const char* name : entryButtons)
      EXPECT_FALSE(Button(name)->isEnabled()) << name;
  }
  // The list's keyboard selection jumps as well; the answer keys do nothing.
  QTest::keyClick(AnswerList(), Qt::Key_Down);
  // Down in the list moves from row 0 to row 1, so the current item is 2, and item 1's answer is
  // untouched.
  EXPECT_EQ(session.CurrentItem, 2);
  EXPECT_EQ(session.Exam.Answers[1], kNotAnswered);
  QTest::keyClick(AnswerList(), Qt::Key_Escape);
  QTest::keyClick(AnswerList(), Qt::Key_Left);
  EXPECT_EQ(session.Exam.Answers[2], kNotAnswered);
  EXPECT_TRUE(window().isVisible());

  // Leaving the browse state enables the buttons again for the current item 2. "következő" stays
  // off because item 2 is unanswered.
  Button("SpeedButton7")->click();
  EXPECT_FALSE(window().Browsing());
  EXPECT_FALSE(AnswerList()->isEnabled());
  EXPECT_TRUE(Button("SpeedButton1")->isEnabled());
  EXPECT_FALSE(Button("SpeedButton2")->isEnabled()); // item 2 is unanswered
  EXPECT_TRUE(Button("SpeedButton3")->isEnabled());
}

TEST_F(Answers, KeszInTheBrowseStateLeavesItAndCloses) {
  Open(true);
  Button("SpeedButton6")->click();
  Button("SpeedButton8")->click();
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(window().Browsing());
  // After closing, the window is back in entry mode: SpeedButton7 is checked and the answer
  // buttons are enabled.
  EXPECT_TRUE(Button("SpeedButton7")->isChecked());
  EXPECT_TRUE(Button("SpeedButton1")->isEnabled());
}

// The window is closed while still browsing. The next opening, in examinee mode, must restore
// entry so that Right answers item 1.
TEST_F(Answers, AnExamineeOpeningReturnsFromALeftOverBrowseState) {
  Open(true);
  Button("SpeedButton6")->click();
  Press(Qt::Key_Q, Qt::ShiftModifier); // closed while browsing
  ASSERT_FALSE(window().isVisible());
  Open(false);
  EXPECT_FALSE(window().Browsing());
  EXPECT_TRUE(Button("SpeedButton1")->isEnabled());
  EXPECT_TRUE(Button("SpeedButton4")->isEnabled());
  Type(Qt::Key_Right);
  EXPECT_EQ(session.Exam.Answers[1], kFalse);
}

} // namespace
} // namespace pellix::test
