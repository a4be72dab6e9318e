// The new-examination reset: the fields before the personal-data dialog, the
// two current-work files after it, and a save right after the reset.

#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "tests/workstation_model/record_fixture.h"
#include "workstation/model/current_work.h"
#include "workstation/model/record_file.h"

#include <filesystem>

namespace pellix::test {
namespace {

// Fixture that gives every examination field, every session extra and pair slot 1 a value other
// than the reset's, so each test can tell what ResetExamination overwrites and what it keeps.
class Reset : public RecordTest {
protected:
  Reset() {
    // An examination open before: every field and extra set.
    Examination& exam = session.Exam;
    exam.ExamCode = "OLD";
    session.CodeField = "OLD";
    exam.ExamineeName = "Régi Név";
    exam.IsMale = false;
    exam.Age = 55;
    exam.Schooling = 14;
    exam.ExamDate = "2001.01.01.";
    exam.Examiner = "Régi VSZ";
    exam.Answers.fill(kTrue);
    exam.Opinion = {"régi vélemény"};
    exam.Notebook = {"régi notesz"};
    // CurrentItem, BookletMode and WizardStep belong to the session: the first test expects
    // CurrentItem back at 1, while BookletMode and step 3 survive.
    session.CurrentItem = 120;
    session.BookletMode = true;
    session.WizardStep = 3;
    session.Scores.TScores.fill(66);
    session.Scores.RawScores.fill(6);
    session.NotebookHtmlBlocks = {"<p>régi</p>"};
    // Only slot 1 of the pair arrays is filled, and it is the slot the first test checks for
    // emptiness.
    session.PairHelpFile[1] = "/p/help/h_dosy1.txt";
    session.PairPicture[1] = "dosy1.jpg";
  }
};

// The fields are checked straight after ResetExamination and before StartCurrentWork, so these are
// the values in place before the personal-data dialog.
TEST_F(Reset, BeforeTheDialogEveryFieldTakesItsNewValue) {
  // Guards the premise: the fixture's all-kTrue answers must count as answered, or the
  // NoAnswersYet check after the reset would prove nothing.
  EXPECT_FALSE(NoAnswersYet(session.Exam));
  ResetExamination(session);
  const Examination& exam = session.Exam;
  EXPECT_TRUE(NoAnswersYet(exam));
  EXPECT_EQ(session.CurrentItem, 1);
  EXPECT_EQ(exam.ExamineeName, "Anonim");
  EXPECT_EQ(exam.ExamCode, "");
  EXPECT_EQ(session.CodeField, "");
  EXPECT_EQ(exam.Age, 30);
  EXPECT_EQ(exam.Schooling, 8);
  EXPECT_TRUE(exam.IsMale);
  EXPECT_EQ(exam.ExamDate, "");
  EXPECT_EQ(exam.Examiner, "");
  // What belonged to the examination before is gone.
  EXPECT_EQ(session.Scores.TScores, ScoreSet{}.TScores);
  EXPECT_EQ(session.Scores.RawScores, ScoreSet{}.RawScores);
  EXPECT_TRUE(session.NotebookHtmlBlocks.empty());
  EXPECT_EQ(session.PairHelpFile[1], "");
  EXPECT_EQ(session.PairPicture[1], "");
  // What the reset leaves alone.
  EXPECT_TRUE(session.BookletMode);
  EXPECT_EQ(session.WizardStep, 3);
  // The fixture never sets NormStandard, and the reset must leave it at "2000".
  EXPECT_EQ(session.NormStandard, "2000");
  // The old examination is dropped without being saved: no archive file appears for code OLD.
  EXPECT_FALSE(folder.Exists("archivum/OLD.jb3"));
}

TEST_F(Reset, AfterTheDialogTheCurrentWorkFilesEndInCrCrLf) {
  ResetExamination(session);
  // Each current-work file gets one line naming the stored code and ending in CR CR LF. Notebook
  // and Opinion in memory get that line followed by an empty line.
  session.Exam.ExamCode = "ÚJ1"; // what the dialog stored
  StartCurrentWork(session);
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"), "notesz: \xDAJ1\r\r\n");
  EXPECT_EQ(folder.Read("aktualis/velem.txt"), "v\xE9lem\xE9ny: \xDAJ1\r\r\n");
  EXPECT_EQ(session.Exam.Notebook, (std::vector<std::string>{"notesz: ÚJ1", ""}));
  EXPECT_EQ(session.Exam.Opinion, (std::vector<std::string>{"vélemény: ÚJ1", ""}));

  // An empty code still writes the file, with only the prefix before the line end.
  session.Exam.ExamCode = ""; // the dialog closed with an empty code
  StartCurrentWork(session);
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"), "notesz: \r\r\n");
}

TEST_F(Reset, SaveRightAfterTheResetHoldsNothingOfTheExaminationBefore) {
  ResetExamination(session);
  session.Exam.ExamCode = "NEW";
  session.CodeField = "NEW";
  StartCurrentWork(session);
  // The record starts with the reset's "1 30 8 Anonim". The answer lines hold only '3' (90, 90, 90
  // and 30 of them), not the fixture's kTrue answers. Date and examiner tags are empty, and the
  // opinion and notebook are the ones StartCurrentWork built, with none of the fixture's old text.
  WriteRecord(session, "NEW");
  const auto lines = ReadTextLines(folder / "archivum/NEW.jb3");
  EXPECT_EQ(lines, (std::vector<std::string>{"1 30 8 Anonim", std::string(90, '3'), std::string(90, '3'),
                                             std::string(90, '3'), std::string(30, '3'), "NEW", "<date=>",
                                             "<vv=>", "<velem=NEW>", "vélemény: NEW", "", "<notesz=NEW>",
                                             "notesz: NEW", ""}));
}

TEST_F(Reset, MissingCurrentWorkFolderIsAFileErrorAndTheFieldsStay) {
  ResetExamination(session);
  session.Exam.ExamCode = "NEW";
  std::filesystem::remove_all(folder / "aktualis");
  // With the aktualis folder removed, StartCurrentWork throws FileError. The code and name set
  // before stay, and Opinion still holds the fixture's line, so the throw comes before Opinion is
  // replaced.
  EXPECT_THROW(StartCurrentWork(session), FileError);
  EXPECT_EQ(session.Exam.ExamCode, "NEW");
  EXPECT_EQ(session.Exam.ExamineeName, "Anonim");
  EXPECT_EQ(session.Exam.Opinion, std::vector<std::string>{"régi vélemény"});
}

} // namespace
} // namespace pellix::test
