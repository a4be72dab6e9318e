// Several people examined one after another in one run: the strengths
// supplement and the documents of scores show only the examination open at
// that moment.

#include "platform/text/files.h"
#include "tests/workstation_forms/running_program.h"
#include "workstation/model/session_documents.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <algorithm>

namespace pellix::test {
namespace {

class PersonAfterPerson : public RunningProgram {
protected:
  void SetUp() override {
    RunningProgram::SetUp();
    ASSERT_NO_FATAL_FAILURE(LogIn());
    DriveModalsByName(drive);
  }
  void Open(const char* record) {
    Main().OpenRecord(install.program / (std::string("archivum/") + record));
    ASSERT_EQ(TheSession().Exam.ExamCode + ".jb3", record);
  }
  // The supplement window as it shows itself, and its browser command.
  struct Supplement {
    QStringList strengths, needs;
    bool hintShown = false;
  };
  Supplement ShowSupplement(bool makeDocument) {
    Supplement seen;
    drive["VeluneKiegForm"] = [&](QDialog& dialog) {
      for (auto [list, texts] :
           {std::pair{"CheckListBox1", &seen.strengths}, std::pair{"CheckListBox2", &seen.needs}}) {
        auto* box = In<QListWidget>(dialog, list);
        for (int i = 0; i < box->count(); ++i)
          *texts << box->item(i)->text() + (box->item(i)->checkState() == Qt::Checked ? " [x]" : "");
        if (box->count() > 0 && list == std::string_view("CheckListBox1"))
          box->item(0)->setCheckState(Qt::Checked); // confirmed in the interview
      }
      auto* hint = In<QLabel>(dialog, "Label5");
      seen.hintShown = hint->isVisibleTo(&dialog);
      if (seen.hintShown) {
        EXPECT_EQ(hint->text().toStdString(), kStrengthsNotFilledYet);
      }
      if (makeDocument)
        In<QMenu>(dialog, "PopupMenu1")->findChild<QAction*>("nyisdmegazalaprtelmezettbngszvel1")->trigger();
    };
    Command("erssgekgyengesgek1");
    return seen;
  }

  ModalHandlers drive;
};

TEST_F(PersonAfterPerson, TheSupplementAndTheScoreDocumentsShowOnlyTheOpenExamination) {
  ASSERT_NO_FATAL_FAILURE(Open("MINTA01.jb3"));
  Command("VeluneQELoutput1");
  const Supplement first = ShowSupplement(true);
  ASSERT_FALSE(first.strengths.isEmpty());
  EXPECT_FALSE(first.hintShown);
  EXPECT_TRUE(install.program.Exists("visszaje/MINTA01.htm"));

  // The next person: nothing of the first one's lists or ticks.
  ASSERT_NO_FATAL_FAILURE(Open("MINTA02.jb3"));
  EXPECT_TRUE(TheSession().Strengths.strengths.empty());
  EXPECT_TRUE(TheSession().Strengths.weaknesses.empty());
  Fakes().boxes.clear();
  Fakes().shellOpened.clear();
  const Supplement before = ShowSupplement(true);
  EXPECT_TRUE(before.strengths.isEmpty());
  EXPECT_TRUE(before.needs.isEmpty());
  EXPECT_TRUE(before.hintShown);
  EXPECT_FALSE(install.program.Exists("visszaje/MINTA02.htm"));
  EXPECT_TRUE(Fakes().shellOpened.isEmpty());
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(Fakes().boxes[0].text.toStdString(), kStrengthsNotFilledYet);

  // Its own document fills them, without a tick.
  Command("ACoutput1");
  const Supplement second = ShowSupplement(false);
  EXPECT_FALSE(second.hintShown);
  EXPECT_FALSE(second.strengths.join("").contains("[x]"));
  EXPECT_EQ(second.strengths.size() + second.needs.size(),
            TheSession().Strengths.strengths.size() + TheSession().Strengths.weaknesses.size());

  // A new examination without answers: the lists are gone, and no document
  // rates a person who answered nothing.
  drive["SzemAd"] = [&](QDialog& dialog) { QTest::keyClicks(In<QLineEdit>(dialog, "Edit1"), "UJ01"); };
  Command("jPellix1");
  ASSERT_EQ(TheSession().Exam.ExamCode, "UJ01");
  EXPECT_FALSE(TheSession().Strengths.filled);
  Fakes().boxes.clear();
  Fakes().shellOpened.clear();
  for (const char* item : {"VeluneQELoutput1", "ACoutput1"})
    Command(item);
  EXPECT_FALSE(install.program.Exists("velune/UJ01.htm"));
  EXPECT_FALSE(install.program.Exists("AC/UJ01.htm"));
  EXPECT_TRUE(Fakes().shellOpened.isEmpty());
  ASSERT_EQ(Fakes().boxes.size(), 2u);
  for (const auto& box : Fakes().boxes)
    EXPECT_EQ(box.text.toStdString(), kNoResultsForDocument);
  EXPECT_TRUE(ShowSupplement(false).hintShown);
}

} // namespace
} // namespace pellix::test
