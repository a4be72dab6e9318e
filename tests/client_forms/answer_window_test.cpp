// The client's answer window: the ways out (item 300, Shift+Q, the
// end-of-test notice), no beep, the clickable key help, and the record
// written at every close.

#include "client/forms/internet.h"
#include "client/forms/k_bevitel.h"
#include "client/forms/k_main.h"
#include "shared/hatter.h"
#include "tests/client_forms/running_client.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <filesystem>

namespace pellix::client::test {
namespace {

using AnswerWindow = RunningClient;

// One record line: thirty '3' characters and CRLF. The tests below show '3' as the record's mark
// for an item left at kNotAnswered.
const std::string kThrees = std::string(30, '3') + "\r\n";

// For example, TenLinesOf(kThrees) is 320 characters: ten lines of 30 marks plus CRLF, which
// covers 300 items.
std::string TenLinesOf(const std::string& line) {
  std::string lines;
  for (int k = 0; k < 10; ++k)
    lines += line;
  return lines;
}

// Reads the mail window's memo as plain text, where line breaks are "\n".
QString MailMemo(const ClientForms& f) {
  return FindChild<QPlainTextEdit>(*f.InternetForm, "Memo1")->toPlainText();
}

// Ctrl+Shift+Q, Alt+Shift+Q and a bare Q must all leave the window open; only plain Shift+Q closes
// it. Closing at item 1 with nothing answered still writes every item as '3'.
TEST_F(AnswerWindow, ShiftQAtTheFirstItemWritesTenLinesOfThirtyThreesAndTheMailText) {
  NewExamination(QStringLiteral("SQ1"));
  BookletTest([](QDialog& answers) {
    Key(answers, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    Key(answers, Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier);
    Key(answers, Qt::Key_Q);
    EXPECT_TRUE(answers.isVisible());
    Key(answers, Qt::Key_Q, Qt::ShiftModifier);
    EXPECT_FALSE(answers.isVisible());
  });
  EXPECT_EQ(Record("SQ1"), "1 30 8 Anonim\r\n" + TenLinesOf(kThrees));
  const QStringList mail = MailMemo(F()).split(QLatin1Char('\n'));
  ASSERT_EQ(mail.size(), 18); // 17 lines, each followed by a line break
  EXPECT_EQ(mail[0], QStringLiteral("#=j3k;"));
  EXPECT_EQ(mail[1], QStringLiteral("SQ1"));
  EXPECT_EQ(mail[16], QString(30, QLatin1Char('3')));
  EXPECT_TRUE(Main().isVisible());
  // The close hides the background window and returns to the main window without the FigyForm
  // warning.
  EXPECT_FALSE(F().HatterForm->isVisible());
  EXPECT_EQ(ModalCount(QStringLiteral("FigyForm")), 0);
}

// With item 299 on screen and every item answered, the finish button refuses to close and shows
// FigyForm once. With item 300 on screen it closes, even when item 300 is unanswered.
TEST_F(AnswerWindow, TheFinishButtonClosesOnlyWithItem300OnScreenAnsweredOrNot) {
  NewExamination(QStringLiteral("F300"));
  session.Exam.Answers.fill(1);
  session.CurrentItem = 299;
  BookletTest([this](QDialog& answers) {
    Click(answers, "SpeedButton6"); // the browse state is left even when the close is refused
    Click(answers, "SpeedButton8");
    EXPECT_TRUE(answers.isVisible());
    EXPECT_EQ(ModalCount(QStringLiteral("FigyForm")), 1);
    // The refused close leaves SpeedButton7 checked and SpeedButton1 enabled.
    EXPECT_TRUE(FindChild<QToolButton>(answers, "SpeedButton7")->isChecked());
    EXPECT_TRUE(FindChild<QToolButton>(answers, "SpeedButton1")->isEnabled());
    session.Exam.Answers[300] = kNotAnswered;
    // Down moves from item 299 to item 300.
    Key(answers, Qt::Key_Down);
    EXPECT_EQ(session.CurrentItem, 300);
    Click(answers, "SpeedButton8");
    EXPECT_FALSE(answers.isVisible());
  });
  // The count is still 1, so the close at item 300 showed no further warning.
  EXPECT_EQ(ModalCount(QStringLiteral("FigyForm")), 1);
  // Items 271 to 299 are '1' from fill(1); item 300, reset to kNotAnswered, is '3'.
  EXPECT_TRUE(Record("F300").ends_with(std::string(29, '1') + "3\r\n"));
}

// Sixty keys cycle Left, Right, Escape. Each key answers the item on screen and moves on, so item
// 61 ends up on screen. No key may beep.
TEST_F(AnswerWindow, AnswersWithTheKeysWithoutABeep) {
  NewExamination(QStringLiteral("KEYS"));
  BookletTest([this](QDialog& answers) {
    for (int i = 1; i <= 60; ++i)
      Key(answers, i % 3 == 1 ? Qt::Key_Left : i % 3 == 2 ? Qt::Key_Right : Qt::Key_Escape);
    EXPECT_EQ(session.CurrentItem, 61);
    Key(answers, Qt::Key_Q, Qt::ShiftModifier);
  });
  EXPECT_EQ(Fakes().beeps, 0);
  const std::string record = Record("KEYS");
  // Skips the header line and its CRLF. The next 64 characters are two record lines of 30 answers
  // plus CRLF each, and each line is "120" ten times.
  EXPECT_EQ(record.substr(record.find("\r\n") + 2, 64),
            "120120120120120120120120120120\r\n120120120120120120120120120120\r\n");
}

// Clicking the hint label and pressing F1 each open BevHelpForm once, so the count goes from 1 to
// 2.
TEST_F(AnswerWindow, TheHelpHintAndF1OpenTheSameKeyHelp) {
  NewExamination(QStringLiteral("HELP"));
  BookletTest([this](QDialog& answers) {
    QTest::mouseClick(FindChild<QLabel>(answers, "Label4"), Qt::LeftButton);
    EXPECT_EQ(ModalCount(QStringLiteral("BevHelpForm")), 1);
    Key(answers, Qt::Key_F1);
    EXPECT_EQ(ModalCount(QStringLiteral("BevHelpForm")), 2);
    Key(answers, Qt::Key_Q, Qt::ShiftModifier);
  });
}

// Items 1 to 299 are answered 2 and item 300 is on screen. Left answers it, the BefejezForm notice
// appears, and its "tovább" button closes the answer window with no password step. The main window
// stays hidden during the test.
TEST_F(AnswerWindow, AtTheComputerTheEndOfTestNoticeClosesTheWindowWithoutAPassword) {
  NewExamination(QStringLiteral("GEP"));
  session.Exam.Answers.fill(2);
  session.Exam.Answers[300] = kNotAnswered;
  session.CurrentItem = 300;
  QString noticeButton;
  onModal["BefejezForm"] = [&](QDialog& notice) {
    noticeButton = FindChild<QAbstractButton>(notice, "Button1")->text();
    Click(notice, "Button1");
  };
  onModal["BevitelForm"] = [this](QDialog& answers) {
    EXPECT_FALSE(Main().isVisible());
    EXPECT_EQ(answers.windowTitle(), QStringLiteral("Lehetőleg minden kérdésre válaszoljon"));
    Key(answers, Qt::Key_Left);
    EXPECT_FALSE(answers.isVisible());
  };
  Run("vizsglatVSZagpeltt1");
  EXPECT_EQ(noticeButton, QStringLiteral("tovább"));
  EXPECT_EQ(ModalCount(QStringLiteral("InstrukForm")), 1);
  EXPECT_TRUE(Main().isVisible());
  // Items 271 to 299 are '2'; item 300, answered by Left, is '1'.
  EXPECT_TRUE(Record("GEP").ends_with(std::string(29, '2') + "1\r\n"));

  // The task instructions come once per run.
  onModal["BevitelForm"] = [](QDialog& answers) { Key(answers, Qt::Key_Q, Qt::ShiftModifier); };
  // A second run shows no further InstrukForm, so the count stays 1.
  Run("vizsglatVSZagpeltt1");
  EXPECT_EQ(ModalCount(QStringLiteral("InstrukForm")), 1);
}

// With archivum removed, the record cannot be written. The queued answers are Ok for the error box
// and No for the question about leaving without saving, so the window stays. Item 2 is on screen
// because Left answered item 1.
TEST_F(AnswerWindow, ARecordThatCannotBeWrittenIsReportedAndTheWindowStaysWhenAsked) {
  NewExamination(QStringLiteral("NOARCH"));
  std::filesystem::remove_all(folder / "archivum");
  BookletTest([this](QDialog& answers) {
    Key(answers, Qt::Key_Left);
    Fakes().boxAnswers = {ui::MsgResult::Ok, ui::MsgResult::No};
    Key(answers, Qt::Key_Q, Qt::ShiftModifier);
    EXPECT_TRUE(answers.isVisible());
    EXPECT_EQ(session.CurrentItem, 2);
    const std::vector<QString> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("archivum/NOARCH.j3k")));
    EXPECT_TRUE(boxes[1].contains(QStringLiteral("Kilép a válaszadásból mentés nélkül?")));
    EXPECT_EQ(Fakes().boxes[1].buttons, ui::MsgButtons::YesNoDefaultNo);
    EXPECT_FALSE(F().HatterForm->isVisible());
    EXPECT_TRUE(Main().isVisible());
    // The memo stays empty because no record was written.
    EXPECT_TRUE(MailMemo(F()).isEmpty());
    // A later close tries again.
    folder.MakeFolder("archivum");
    // The folder is back, so this close writes the record and adds the mail text.
    Key(answers, Qt::Key_Q, Qt::ShiftModifier);
    EXPECT_FALSE(answers.isVisible());
  });
  EXPECT_TRUE(folder.Exists("archivum/NOARCH.j3k"));
  EXPECT_TRUE(MailMemo(F()).startsWith(QStringLiteral("#=j3k;\nNOARCH\n")));
}

// An exam code of "../KI" makes the record write fail with the invalid-file-name error. The user
// chooses to leave without the record; the answers stay in memory.
TEST_F(AnswerWindow, ACodeKeptByCancelThatIsNoFileNameIsRefusedAndTheAnswersWaitForAGoodOne) {
  NewExamination(QStringLiteral("JO"));
  onModal["SzemAd"] = [this](QDialog& dialog) { AnswerPersonalData(dialog, QStringLiteral("../KI")); };
  Run("szemlyiadatok1");
  ASSERT_EQ(session.Exam.ExamCode, "../KI");
  ForgetCalls();
  BookletTest([](QDialog& answers) {
    Key(answers, Qt::Key_Right);
    Fakes().boxAnswers = {ui::MsgResult::Ok, ui::MsgResult::Yes};
    Key(answers, Qt::Key_Q, Qt::ShiftModifier); // the error box, then "Igen": leave without the record
    EXPECT_FALSE(answers.isVisible());
  });
  ASSERT_EQ(Fakes().boxes.size(), 2u);
  EXPECT_TRUE(Fakes().boxes[0].text.startsWith(QStringLiteral("I/O error 123 (érvénytelen fájlnév): ")));
  // archivum must hold nothing but .keep, and no KI.j3k may appear one level up in the folder
  // itself.
  for (const auto& entry : std::filesystem::directory_iterator(folder / "archivum"))
    EXPECT_EQ(entry.path().filename(), ".keep");
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "KI.j3k"));
  EXPECT_TRUE(MailMemo(F()).isEmpty());
  // The answers are still in memory: Right answered item 1 as kFalse.
  EXPECT_EQ(session.Exam.Answers[1], kFalse);

  // A good code, and the test ended again: the record holds the answers.
  onModal["SzemAd"] = [this](QDialog& dialog) { AnswerPersonalData(dialog, QStringLiteral("JO2")); };
  Run("szemlyiadatok1");
  // Before the test starts, the unsaved-answers question appears; No carries the earlier answers
  // into the test unsaved, so the JO2 record starts with '2'.
  Fakes().boxAnswers = {ui::MsgResult::No}; // the test goes on without saving first
  BookletTest([](QDialog& answers) { Key(answers, Qt::Key_Q, Qt::ShiftModifier); });
  EXPECT_TRUE(Record("JO2").starts_with("1 30 8 Anonim\r\n2" + std::string(29, '3')));
}

// Left, Right, Left answer items 1 to 3 as '1', '2', '1', leaving item 4 on screen. The first
// Shift+Q fails to save and stays. The second leaves without saving, which marks the answers as
// unsaved.
TEST_F(AnswerWindow, UnsavedAnswersAreNeverDroppedWithoutAskingAndTheirSaveCanBeTriedAgain) {
  NewExamination(QStringLiteral("UNS"));
  std::filesystem::remove_all(folder / "archivum");
  BookletTest([this](QDialog& answers) {
    for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Left})
      Key(answers, key);
    Key(answers, Qt::Key_Q, Qt::ShiftModifier); // the error box, then Enter at the question: stay
    EXPECT_TRUE(answers.isVisible());
    EXPECT_EQ(session.CurrentItem, 4);
    EXPECT_FALSE(session.AnswersUnsaved);
    Fakes().boxAnswers = {ui::MsgResult::Ok, ui::MsgResult::Yes}; // now "Igen": leave without them
    Key(answers, Qt::Key_Q, Qt::ShiftModifier);
    EXPECT_FALSE(answers.isVisible());
  });
  ASSERT_TRUE(session.AnswersUnsaved);

  // Each step past them asks first; "Mégse" (Esc) stays, and so does a save
  // that fails again.
  ForgetCalls();
  // The four replies are consumed in order. Cancel answers the question before quitting (kilp1),
  // and Cancel answers the question before the test. Yes answers the question before the new
  // examination, but the save fails again, and Ok closes that error box. So no window opens and
  // the answers stay unsaved.
  Fakes().boxAnswers = {ui::MsgResult::Cancel, ui::MsgResult::Cancel, ui::MsgResult::Yes, ui::MsgResult::Ok};
  Run("kilp1");
  Run("vizsglatVSZagpeltt1");
  Run("jPellix1");
  EXPECT_TRUE(Main().isVisible());
  EXPECT_EQ(Fakes().modalWindows.size(), 0);
  const std::vector<QString> boxes = BoxTexts();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_TRUE(boxes[0].contains(QStringLiteral("Kilépéskor elvesznek.")));
  EXPECT_TRUE(boxes[2].contains(QStringLiteral("Az új vizsgálat törli őket.")));
  EXPECT_EQ(Fakes().boxes[2].buttons, ui::MsgButtons::YesNoCancel);
  EXPECT_TRUE(boxes[3].contains(QStringLiteral("archivum/UNS.j3k")));
  EXPECT_EQ(session.Exam.Answers[1], kTrue);
  EXPECT_TRUE(session.AnswersUnsaved);

  // With the folder back, Enter at the question saves them (and hands the
  // mail text on), and the new examination begins.
  folder.MakeFolder("archivum");
  ForgetCalls();
  // Only one box appears: the question, answered with its default, which saves. The save succeeds,
  // the UNS record begins "121" followed by 27 '3', and SzemAd opens for the new examination.
  NewExamination(QStringLiteral("UJ"));
  EXPECT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(ModalCount(QStringLiteral("SzemAd")), 1);
  EXPECT_TRUE(Record("UNS").starts_with("1 30 8 Anonim\r\n121" + std::string(27, '3')));
  EXPECT_TRUE(MailMemo(F()).startsWith(QStringLiteral("#=j3k;\nUNS\n")));
  EXPECT_FALSE(session.AnswersUnsaved);
  // The new examination clears item 1 to kNotAnswered.
  EXPECT_EQ(session.Exam.Answers[1], kNotAnswered);

  // Nothing unsaved: nothing is asked.
  ForgetCalls();
  // With nothing unsaved, kilp1 quits at once: no box, and the main window hides.
  Run("kilp1");
  EXPECT_TRUE(Fakes().boxes.empty());
  EXPECT_FALSE(Main().isVisible());
}

} // namespace
} // namespace pellix::client::test
