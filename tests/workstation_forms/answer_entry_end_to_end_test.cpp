// The main road of one examination through the running program on the sample
// installation: login, "új Pellix", personal data with a code, "vizsgálat
// (füzetből)", the 300 answers copied by keys, the close that saves and
// scores, and "HTML" writing the profile document and asking the shell to
// open it.

#include "core/compute_results.h"
#include "core/statistics_line.h"
#include "platform/text/files.h"
#include "shared/hatter.h"
#include "tests/support/fake_services.h"
#include "tests/workstation_forms/running_program.h"
#include "tests/workstation_forms/sample_installation.h"
#include "workstation/forms/bevitel.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/main.h"
#include "workstation/model/record_file.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace pellix::test {
namespace {

// The answer sheet: mostly "igaz" and "nem igaz", every 17th item undecided.
int SheetKey(int item) {
  if (item % 17 == 0)
    return Qt::Key_Escape;
  return (item * 7) % 3 == 0 ? Qt::Key_Right : Qt::Key_Left;
}
std::uint8_t SheetAnswer(int item) {
  switch (SheetKey(item)) {
  case Qt::Key_Escape:
    return kUndecided;
  case Qt::Key_Right:
    return kFalse;
  default:
    return kTrue;
  }
}

using MainRoad = RunningProgram;

TEST_F(MainRoad, AnAnswerSheetCopiedByKeysIsSavedScoredAndPrinted) {
  QTest::keyClicks(In<QLineEdit>(Main(), "Edit2"), kTestPassword);
  ASSERT_TRUE(Main().LoggedIn());

  Fakes().onModal = [](QDialog& dialog) {
    if (dialog.objectName() == QStringLiteral("SzemAd")) {
      QTest::keyClicks(In<QLineEdit>(dialog, "Edit1"), "ut01");
      In<QLineEdit>(dialog, "Edit2")->setText(QStringLiteral("Teszt Elek"));
      QTest::mouseClick(In<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
    } else if (dialog.objectName() == QStringLiteral("BevitelForm")) {
      // One press and release a key, as the examiner copies the sheet.
      for (int item = 1; item <= kItemCount; ++item) {
        QTest::keyPress(&dialog, static_cast<Qt::Key>(SheetKey(item)));
        QTest::keyRelease(&dialog, static_cast<Qt::Key>(SheetKey(item)));
      }
      QTest::keyClick(&dialog, Qt::Key_Q, Qt::ShiftModifier);
    }
  };
  QTest::mouseClick(In<QToolButton>(Main(), "SpeedButton1"), Qt::LeftButton); // "új Pellix"
  ASSERT_EQ(install.session.Exam.ExamCode, "UT01");
  // The reset also refilled the answer window's list.
  auto* answerList = Windows().BevitelForm->findChild<QListWidget*>(QStringLiteral("Memo2"));
  ASSERT_EQ(answerList->count(), kItemCount);
  EXPECT_EQ(answerList->item(299)->text(), QStringLiteral("300: 3"));
  auto* fromSheet = Main().findChild<QAction*>(QStringLiteral("vizsglatfzetbl1"));
  ASSERT_TRUE(fromSheet->isEnabled());
  fromSheet->trigger();
  EXPECT_EQ(Fakes().modalWindows, (QStringList{QStringLiteral("SzemAd"), QStringLiteral("BevitelForm"),
                                               QStringLiteral("DiagForm")}));
  EXPECT_FALSE(Windows().HatterForm == nullptr);
  EXPECT_TRUE(Fakes().boxes.empty());

  // The record holds the sheet's answers and the personal data.
  const RecordContent record =
      ParseRecord(ReadTextFile(install.program / "archivum/UT01.jb3"), install.program / "archivum/UT01.jb3");
  EXPECT_EQ(record.name, "Teszt Elek");
  for (int item = 1; item <= kItemCount; ++item)
    ASSERT_EQ(record.answers[static_cast<std::size_t>(item)], SheetAnswer(item)) << item;

  // The statistics line is the scoring of exactly those answers.
  Examination sheet = install.session.Exam;
  for (int item = 1; item <= kItemCount; ++item)
    sheet.Answers[static_cast<std::size_t>(item)] = SheetAnswer(item);
  SampleInstallation reference;
  ScoreSet scores;
  ASSERT_EQ(ComputeResults(sheet, reference.program.path(), install.session.NormStandard, scores),
            ScoringStatus::Done);
  const auto stat = ReadTextLines(install.program / "stat/_sum.dat");
  const auto line =
      std::find_if(stat.begin(), stat.end(), [](const std::string& l) { return FirstTabField(l) == "UT01"; });
  ASSERT_NE(line, stat.end());
  EXPECT_EQ(*line, StatisticsLine(sheet, scores));
  // The diagram window that the close showed drew them and chose the pair
  // texts; the line keeps the scores as computed.
  for (const char* bitmap : {"aktualis/Akt_Diag.bmp", "aktualis/Akt_Di_2.bmp", "aktualis/Akt_Di_3.bmp"})
    EXPECT_TRUE(FileExists(install.program / bitmap)) << bitmap;
  EXPECT_TRUE(FileExists(install.session.PairHelpFile[1]));

  // "HTML" writes the profile document and hands it to the shell.
  QTest::mouseClick(In<QToolButton>(Main(), "SpeedButton5"), Qt::LeftButton);
  const std::string document = install.program / "html/UT01.htm";
  ASSERT_TRUE(FileExists(document));
  EXPECT_EQ(Fakes().shellOpened, QStringList{QString::fromStdString(document)});
  const std::string html = ReadTextFile(document);
  EXPECT_NE(html.find("UT01"), std::string::npos);
  EXPECT_NE(html.find("Teszt Elek"), std::string::npos);
}

TEST_F(MainRoad, AnswersOfAFailedSaveAreKeptAndThePersonalDataDialogSavesThem) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  Fakes().onModal = [this](QDialog& dialog) {
    if (dialog.objectName() == QStringLiteral("SzemAd") && TheSession().Exam.ExamCode.empty()) {
      QTest::keyClicks(In<QLineEdit>(dialog, "Edit1"), "ut02");
      QTest::mouseClick(In<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
    } else if (dialog.objectName() == QStringLiteral("BevitelForm")) {
      for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Left})
        QTest::keyClick(&dialog, static_cast<Qt::Key>(key));
      std::filesystem::remove_all(install.program / "archivum");
      QTest::keyClick(&dialog, Qt::Key_Q, Qt::ShiftModifier);
    }
  };
  QTest::mouseClick(In<QToolButton>(Main(), "SpeedButton1"), Qt::LeftButton); // "új Pellix"
  Fakes().boxes.clear();
  Fakes().boxAnswers = {pellix::ui::MsgResult::Ok, pellix::ui::MsgResult::Yes};
  Main().findChild<QAction*>(QStringLiteral("vizsglatfzetbl1"))->trigger();

  // The error box names the file, the question lets the examiner leave
  // ("Igen"; Enter would stay).
  ASSERT_EQ(Fakes().boxes.size(), 2u);
  EXPECT_EQ(Fakes().boxes[0].text,
            QString::fromStdString("File not found: " + TheSession().Path("archivum/UT02.jb3")));
  EXPECT_EQ(Fakes().boxes[1].buttons, pellix::ui::MsgButtons::YesNoDefaultNo);
  EXPECT_FALSE(Windows().BevitelForm->isVisible());
  EXPECT_FALSE(Windows().HatterForm->isVisible());
  EXPECT_EQ(TheSession().Exam.Answers[1], kTrue);
  EXPECT_EQ(TheSession().Exam.Answers[2], kFalse);
  EXPECT_EQ(TheSession().Exam.Answers[3], kTrue);

  // A new examination, another record and quitting ask first; "Mégse" stays.
  Fakes().boxes.clear();
  Fakes().modalWindows.clear();
  Fakes().boxAnswers.assign(3, pellix::ui::MsgResult::Cancel);
  QTest::mouseClick(In<QToolButton>(Main(), "SpeedButton1"), Qt::LeftButton);
  Main().findChild<QAction*>(QStringLiteral("megyit1"))->trigger();
  Main().findChild<QAction*>(QStringLiteral("kilp1"))->trigger();
  ASSERT_EQ(Fakes().boxes.size(), 3u);
  EXPECT_TRUE(Fakes().boxes[1].text.contains(QStringLiteral("Egy jegyzőkönyv betöltése felülírja őket.")));
  EXPECT_EQ(Fakes().boxes[2].buttons, pellix::ui::MsgButtons::YesNoCancel);
  EXPECT_TRUE(Fakes().modalWindows.isEmpty());
  EXPECT_TRUE(Main().isVisible());
  EXPECT_EQ(TheSession().Exam.Answers[3], kTrue);

  // With the folder back, closing the personal data saves the answers, even
  // though no field changed.
  std::filesystem::create_directory(install.program / "archivum");
  Main().findChild<QAction*>(QStringLiteral("szemlyiadatok1"))->trigger();
  ASSERT_TRUE(install.program.Exists("archivum/UT02.jb3"));
  const auto lines = ReadTextLines(install.program / "archivum/UT02.jb3");
  EXPECT_EQ(lines.at(1).substr(0, 4), "1213");
  EXPECT_FALSE(TheSession().AnswersUnsaved);

  // Saved now: closing the personal data again neither writes nor scores.
  std::filesystem::remove(install.program / "archivum/UT02.jb3");
  std::filesystem::remove(install.program / "stat/_sum.dat");
  Main().findChild<QAction*>(QStringLiteral("szemlyiadatok1"))->trigger();
  EXPECT_FALSE(install.program.Exists("archivum/UT02.jb3"));
  EXPECT_FALSE(install.program.Exists("stat/_sum.dat"));
}

TEST_F(MainRoad, QuittingWithUnsavedAnswersSavesThemWhenAskedTo) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  Session& session = TheSession();
  session.Exam.ExamCode = "UT03";
  session.CodeField = "UT03";
  session.Exam.Answers[1] = kFalse;
  session.AnswersUnsaved = true; // the answer window was left without them
  Fakes().boxes.clear();
  Main().findChild<QAction*>(QStringLiteral("kilp1"))->trigger(); // Enter: "Igen", save
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_TRUE(Fakes().boxes[0].text.contains(QStringLiteral("Kilépéskor elvesznek.")));
  EXPECT_EQ(ReadTextLines(install.program / "archivum/UT03.jb3").at(1).substr(0, 2), "23");
  EXPECT_FALSE(session.AnswersUnsaved);
  EXPECT_FALSE(Main().isVisible());
}

} // namespace
} // namespace pellix::test
