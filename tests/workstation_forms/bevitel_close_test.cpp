// Leaving the answer window: the booklet close saves and scores the record,
// the examinee close needs the program password, the end-of-test notice, the
// post-test window, and a failed save that keeps the window open.

#include "platform/text/files.h"
#include "platform/ui/services.h"
#include "shared/hatter.h"
#include "shared/utoteszt.h"
#include "tests/workstation_forms/answer_entry_fixture.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/main.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <filesystem>

namespace pellix::test {
namespace {

class Closing : public AnswerEntryTest {
protected:
  Closing() {
    session.Exam.ExamCode = "TESZT1";
    session.CodeField = "TESZT1";
    session.Exam.ExamineeName = "Minta Péter";
  }
  THatterForm& Background() { return *forms.HatterForm; }
  TUtotesztForm& PostTest() { return *forms.UtotesztForm; }
  std::string RecordFile() const { return install.program / "archivum/TESZT1.jb3"; }
  void ShowBackgroundAndOpen(bool bookletMode) {
    Background().ShowBackground();
    Open(bookletMode);
  }
  // The password prompt answers with each text in turn.
  void PasswordAnswers(std::vector<QString> answers) {
    onModal["JelszoForm"] = [this, answers = std::move(answers),
                             n = std::size_t{0}](QDialog& prompt) mutable {
      AnswerPassword(prompt, n < answers.size() ? answers[n++] : QStringLiteral("999999"));
    };
  }
  void PressNoticeButton() {
    onModal["BefejezForm"] = [](QDialog& notice) {
      notice.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    };
  }
};

TEST_F(Closing, BookletCloseSavesAndScoresTheRecordAndClosesTheBackground) {
  ShowBackgroundAndOpen(true);
  for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Escape, Qt::Key_Left})
    Type(key);
  Press(Qt::Key_Q, Qt::ShiftModifier);
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(Background().isVisible());
  EXPECT_EQ(ModalCount("JelszoForm"), 0);

  ASSERT_TRUE(FileExists(RecordFile()));
  const auto lines = ReadTextLines(RecordFile());
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[1].substr(0, 5), "12013"); // the answers, a digit an item
  const auto stat = ReadTextLines(install.program / "stat/_sum.dat");
  EXPECT_TRUE(std::any_of(stat.begin(), stat.end(),
                          [](const std::string& l) { return l.rfind("TESZT1\t", 0) == 0; }));
  EXPECT_NE(session.Scores.TScores, (decltype(session.Scores.TScores){}));
}

TEST_F(Closing, AFailedSaveAsksAndStayingKeepsTheWindowAndThePostTestOpenOnTheSameItem) {
  PostTest().ShowNonModal();
  ShowBackgroundAndOpen(true);
  Type(Qt::Key_Left);
  std::filesystem::remove_all(install.program / "archivum");
  Fakes().boxAnswers = {pellix::ui::MsgResult::Ok, pellix::ui::MsgResult::No};
  Button("SpeedButton8")->click(); // "kész, befejeztem"
  EXPECT_TRUE(window().isVisible());
  EXPECT_TRUE(Background().isVisible());
  EXPECT_TRUE(PostTest().isVisible());
  EXPECT_EQ(session.CurrentItem, 2);
  ASSERT_EQ(Fakes().boxes.size(), 2u); // the error box and the question
  EXPECT_TRUE(Fakes().boxes[0].text.contains(QStringLiteral("TESZT1.jb3")))
      << Fakes().boxes[0].text.toStdString();
  EXPECT_EQ(Fakes().boxes[1].buttons, pellix::ui::MsgButtons::YesNoDefaultNo);
  EXPECT_FALSE(session.AnswersUnsaved);

  std::filesystem::create_directory(install.program / "archivum"); // a later close tries again
  Button("SpeedButton8")->click();
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(PostTest().isVisible());
  EXPECT_TRUE(FileExists(RecordFile()));
}

TEST_F(Closing, TheExamineeLeavesOnlyWithTheProgramPassword) {
  PasswordAnswers({QStringLiteral("111111"), QStringLiteral(""), QString::fromLatin1(kTestPassword)});
  ShowBackgroundAndOpen(false);
  Type(Qt::Key_Left);
  Press(Qt::Key_Q, Qt::ShiftModifier);
  EXPECT_TRUE(window().isVisible());
  Release(Qt::Key_Q);
  Press(Qt::Key_Q, Qt::ShiftModifier);
  EXPECT_TRUE(window().isVisible());
  EXPECT_FALSE(FileExists(RecordFile()));
  EXPECT_EQ(session.CurrentItem, 2); // a refused close changes nothing
  Press(Qt::Key_Q, Qt::ShiftModifier);
  EXPECT_EQ(ModalCount("JelszoForm"), 3);
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(Background().isVisible());
  EXPECT_TRUE(FileExists(RecordFile()));
}

TEST_F(Closing, TheEndOfTestNoticeComesAt300InExamineeModeAndItsButtonAsksForThePassword) {
  PressNoticeButton();
  PasswordAnswers({QStringLiteral("000000"), QString::fromLatin1(kTestPassword)});
  session.CurrentItem = 299;
  Open(false);
  Type(Qt::Key_Right); // 299 -> 300
  EXPECT_EQ(ModalCount("BefejezForm"), 0);
  Type(Qt::Key_Left); // answers 300: the notice, its button, a wrong password
  EXPECT_EQ(ModalCount("BefejezForm"), 1);
  EXPECT_EQ(ModalCount("JelszoForm"), 1);
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(session.CurrentItem, 300);
  Type(Qt::Key_Up);
  Type(Qt::Key_Down); // back to 300 with "következő": the notice again, now the right password
  EXPECT_EQ(ModalCount("BefejezForm"), 2);
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(ReadTextLines(RecordFile()).at(4).substr(28), "21"); // items 299 and 300
}

TEST_F(Closing, ComingBackFromItsOwnDialogsIsNoActivationSoTheNoticeDoesNotReturnByItself) {
  PressNoticeButton();
  PasswordAnswers({QStringLiteral("000000")});
  session.CurrentItem = 299;
  Open(false);
  const auto activate = [this] {
    window().activateWindow();
    Settle();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), 1000));
  };
  activate();
  Type(Qt::Key_Right); // 299 -> 300
  Type(Qt::Key_Left);  // answers 300: the notice, its button, a refused password
  ASSERT_EQ(ModalCount("BefejezForm"), 1);
  ASSERT_EQ(ModalCount("JelszoForm"), 1);
  // The window system gives the focus back to the answer window: it stays on
  // item 300 without a new notice, and so it does after the key help.
  activate();
  Type(Qt::Key_F1);
  activate();
  EXPECT_EQ(ModalCount("BefejezForm"), 1);
  EXPECT_EQ(ModalCount("JelszoForm"), 1);
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(session.CurrentItem, 300);
  // Moving to another window of the program and back is an activation.
  forms.UtotesztForm->show();
  forms.UtotesztForm->activateWindow();
  Settle();
  window().activateWindow(); // the notice again, and again a refused password
  Settle();
  EXPECT_EQ(ModalCount("BefejezForm"), 2);
  EXPECT_TRUE(window().isVisible());
}

// The window that takes the keyboard while a key is down gets its release;
// coming back from it is no activation, and yet the key's next press acts.
TEST_F(Closing, AKeyReleasedInAWindowThatTookTheKeyboardActsAtItsNextPress) {
  PasswordAnswers({QStringLiteral("000000"), QStringLiteral("000000")});
  onModal["BefejezForm"] = [](QDialog& notice) {
    QTest::keyRelease(&notice, Qt::Key_Right); // the key that answered item 300
    notice.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
  };
  onModal["BevHelpForm"] = [](QDialog& help) {
    QTest::keyRelease(&help, Qt::Key_Left);
    help.close();
  };
  session.CurrentItem = 299;
  Open(false);
  Press(Qt::Key_Left); // 299, held while F1 shows the key help
  Type(Qt::Key_F1);
  EXPECT_FALSE(Button("SpeedButton1")->isDown());
  Press(Qt::Key_Up);
  Press(Qt::Key_Left); // its first press after the help answers 299 again
  ASSERT_EQ(session.CurrentItem, 300);
  Press(Qt::Key_Right); // answers 300: the notice, its button, a wrong password
  ASSERT_EQ(ModalCount("BefejezForm"), 1);
  ASSERT_EQ(ModalCount("JelszoForm"), 1);
  EXPECT_FALSE(Button("SpeedButton4")->isDown()); // not shown held: it was let go
  Press(Qt::Key_Right);                           // the first press answers 300 again
  EXPECT_EQ(ModalCount("BefejezForm"), 2);
  EXPECT_EQ(ModalCount("JelszoForm"), 2);
  EXPECT_TRUE(window().isVisible());
}

TEST_F(Closing, AnExamineeOpeningAtAnAnswered300ShowsTheNoticeAfterTheInstructions) {
  session.Exam.Answers[300] = kTrue;
  session.CurrentItem = 300;
  Open(false);
  ASSERT_GE(Fakes().modalWindows.size(), 2);
  EXPECT_EQ(Fakes().modalWindows[0], QStringLiteral("InstrukForm"));
  EXPECT_EQ(Fakes().modalWindows[1], QStringLiteral("BefejezForm"));
  session.BookletMode = true;
  window().CloseForm();
}

TEST_F(Closing, TheRightPasswordAtTheNoticeOfTheOpeningEndsTheModalRun) {
  // The opening's notice closes the window at once: the modal run of the
  // window must end with it and the record be written.
  PressNoticeButton();
  PasswordAnswers({QString::fromLatin1(kTestPassword)});
  session.Exam.Answers[300] = kTrue;
  session.CurrentItem = 300;
  session.BookletMode = false;
  bool hung = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    hung = true;
    window().show(); // lets the stuck run end
    window().hide();
  });
  watchdog.start(1000);
  pellix::ui::DesktopServices().ExecModal(window()); // the program's modal run
  EXPECT_FALSE(hung);
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(ModalCount("InstrukForm"), 1);
  EXPECT_EQ(ModalCount("BefejezForm"), 1);
  EXPECT_EQ(ModalCount("JelszoForm"), 1);
  EXPECT_TRUE(FileExists(RecordFile()));
}

TEST_F(Closing, TheGuideMovesFromStep2To4) {
  TMainForm main(session);
  forms.MainForm = &main;
  session.WizardStep = 2;
  Open(true);
  Button("SpeedButton8")->click();
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(session.WizardStep, 4);
  forms.MainForm = nullptr;
}

TEST_F(Closing, KeszClosesThePostTestWindowAndShiftQLeavesItOpen) {
  session.Exam.Answers.fill(kTrue);
  session.Exam.Answers[10] = kUndecided;
  session.Exam.Answers[200] = kUndecided;
  session.CurrentItem = 100;
  for (const bool kesz : {true, false}) {
    PostTest().ShowNonModal();
    Open(true);
    auto* item = PostTest().findChild<QLabel*>(QStringLiteral("Label1"));
    EXPECT_EQ(item->text(), QStringLiteral("100."));
    EXPECT_EQ(PostTest().findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("2"));
    PostTest().findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    EXPECT_EQ(session.CurrentItem, 200);
    EXPECT_EQ(item->text(), QStringLiteral("200."));
    EXPECT_EQ(AnswerList()->currentRow(), 199); // the answer window follows
    Type(Qt::Key_Left);                         // decided now
    EXPECT_EQ(PostTest().findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("1"));
    if (kesz)
      Button("SpeedButton8")->click();
    else
      Press(Qt::Key_Q, Qt::ShiftModifier);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(PostTest().isVisible(), !kesz);
    session.Exam.Answers[200] = kUndecided;
    session.CurrentItem = 100;
  }
}

} // namespace
} // namespace pellix::test
