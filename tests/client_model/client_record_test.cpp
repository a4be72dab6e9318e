// The client's record file and mail text, and the new examination's reset and
// work files.

#include "client/model/client_record.h"
#include "client/model/new_examination.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "tests/support/current_folder.h"
#include "tests/support/golden.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace pellix::client {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

// Each test gets a temporary folder with an empty archivum subfolder, and the session points at
// that folder.
class ClientRecordTest : public ::testing::Test {
protected:
  ClientRecordTest() {
    folder.MakeFolder("archivum");
    session.Folder = folder.path();
  }

  // The files below the folder, as paths relative to it.
  std::vector<std::string> Files() const {
    // Only regular files are listed, so the archivum folder itself never appears and an empty
    // result means nothing was written.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
      if (entry.is_regular_file())
        found.push_back(std::filesystem::relative(entry.path(), folder.path()).string());
    return found;
  }

  test::TempFolder folder;
  ClientSession session;
};

// A female examinee with an accented name; items answered 1, 2, 0 in turn,
// the last ten left unanswered.
Examination SampleExam() {
  Examination exam;
  exam.ExamineeName = "Kovács Éva";
  exam.IsMale = false;
  exam.Age = 47;
  exam.Schooling = 13;
  // Index 0 is left as constructed. Items 1, 2 and 3 get 1, 2 and 0 from "120", the pattern
  // repeats, and items above 290 get kNotAnswered.
  for (int i = 1; i <= kItemCount; ++i)
    exam.Answers[static_cast<std::size_t>(i)] =
        static_cast<std::uint8_t>(i > 290 ? int{kNotAnswered} : "120"[(i - 1) % 3] - '0');
  return exam;
}

TEST_F(ClientRecordTest, WritesTheHeaderAndTenLinesOfThirtyAnswersAndReturnsTheMailText) {
  session.Exam = SampleExam();
  const std::vector<std::string> mail = WriteClientRecord(session, "KE-47");
  // The written record must match the stored golden file byte for byte.
  EXPECT_TRUE(test::MatchesGolden(ReadFileBytes(folder / "archivum/KE-47.j3k"), "client/KE-47.j3k"));

  // The 17 mail lines are the "#=j3k;" marker, the code, five six-digit lines, then the ten answer
  // lines.
  ASSERT_EQ(mail.size(), 17u);
  EXPECT_EQ(mail[0], "#=j3k;");
  EXPECT_EQ(mail[1], "KE-47");
  for (int i = 2; i < 7; ++i)
    EXPECT_THAT(mail[static_cast<std::size_t>(i)], MatchesRegex("[0-6]{6}"));
  // The answer lines are the record's lines 2 to 11; no personal data.
  const std::vector<std::string> record = ReadTextLines(folder / "archivum/KE-47.j3k");
  // Mail lines from index 7 must equal the record without its header line.
  EXPECT_EQ(std::vector<std::string>(mail.begin() + 7, mail.end()),
            std::vector<std::string>(record.begin() + 1, record.end()));
  for (const std::string& line : mail)
    EXPECT_EQ(line.find("Kovács"), std::string::npos);
}

TEST_F(ClientRecordTest, AllUnansweredGivesTenLinesOfThirtyThreesInFileAndMail) {
  const std::vector<std::string> mail = WriteClientRecord(session, "ABC");
  // Every unanswered item is written as '3', so ten lines of 30 cover 300 items.
  const std::string threes(30, '3');
  const std::vector<std::string> record = ReadTextLines(folder / "archivum/ABC.j3k");
  ASSERT_EQ(record.size(), 11u);
  EXPECT_EQ(record[0], "1 30 0 ");
  for (std::size_t k = 1; k <= 10; ++k) {
    EXPECT_EQ(record[k], threes);
    // The answer lines start at mail index 7, so record line k pairs with mail line k + 6.
    EXPECT_EQ(mail[k + 6], threes);
  }
}

TEST_F(ClientRecordTest, TheSameExaminationTwiceGivesEqualFilesAndReplacesAFileOfAnyCase) {
  // A lowercase file already exists. Writing "ABC" must replace it rather than add a second file
  // beside it, and Files checks that only the lowercase name remains.
  folder.Write("archivum/abc.j3k", "old\r\n");
  session.Exam = SampleExam();
  WriteClientRecord(session, "ABC");
  const std::string first = ReadFileBytes(folder / "archivum/abc.j3k");
  WriteClientRecord(session, "ABC");
  EXPECT_EQ(ReadFileBytes(folder / "archivum/abc.j3k"), first);
  EXPECT_THAT(Files(), ElementsAre("archivum/abc.j3k"));
}

TEST_F(ClientRecordTest, AnEmptyCodeGivesTheFileDotJ3kAndAnEmptyCodeLine) {
  // WriteClientRecord takes an empty code even though CodeAccepted refuses it.
  const std::vector<std::string> mail = WriteClientRecord(session, "");
  EXPECT_TRUE(folder.Exists("archivum/.j3k"));
  EXPECT_EQ(mail[1], "");
}

TEST_F(ClientRecordTest, ACodeThatIsNoPlainFileNameIsRefusedAndNothingIsWritten) {
  // The subfolder exists, so "sub/x" would be writable if a separator were let through.
  folder.MakeFolder("archivum/sub");
  for (const std::string& code :
       std::vector<std::string>{"../x", "sub/x", "a\\b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a|b",
                                std::string("a\x01", 2), "/tmp/x"}) {
    try {
      WriteClientRecord(session, code);
      ADD_FAILURE() << "accepted " << code;
    } catch (const FileError& error) {
      // Each refusal is a FileError with code 123 whose message contains the code with ".j3k".
      EXPECT_EQ(error.code(), 123) << code;
      EXPECT_NE(std::string(error.what()).find(code + ".j3k"), std::string::npos) << error.what();
    }
  }
  EXPECT_TRUE(Files().empty());
}

TEST_F(ClientRecordTest, AMissingArchiveFolderIsAFileError) {
  // The archive folder is empty, so remove deletes it.
  std::filesystem::remove(folder / "archivum");
  EXPECT_THROW(WriteClientRecord(session, "ABC"), FileError);
  EXPECT_TRUE(Files().empty());
}

// CodeAccepted refuses the empty code, path and wildcard characters, a tab and 0x7f. It accepts
// spaces, accents and a lone ".".
TEST(ClientCode, ThePersonalDataDialogTakesANonEmptyCodeWithoutTheCharactersOfNoFileName) {
  for (const char* accepted : {"A", "ABC12345", "kód-1", "a.b", "a b", "."})
    EXPECT_TRUE(CodeAccepted(accepted)) << accepted;
  for (const std::string& refused : std::vector<std::string>{
           "", "a\\b", "a:b", "a/b", "a*", "?", "\"", "<", ">", "|", std::string("\t"), std::string("x\x7f")})
    EXPECT_FALSE(CodeAccepted(refused)) << refused;
}

// ResetExamination clears the answers, sets the item to 1 and puts the defaults in the
// examination, while BookletMode and AbortFlag keep their values.
TEST(ClientNewExamination, ResetsTheFieldsAndKeepsTheModeAndFlags) {
  ClientSession session;
  session.Exam = SampleExam();
  session.Exam.ExamCode = "X";
  session.CurrentItem = 200;
  session.BookletMode = true;
  session.AbortFlag = true;
  ResetExamination(session);
  EXPECT_TRUE(NoAnswersYet(session.Exam));
  EXPECT_EQ(session.CurrentItem, 1);
  EXPECT_EQ(session.Exam.ExamineeName, "Anonim");
  EXPECT_EQ(session.Exam.ExamCode, "");
  EXPECT_EQ(session.Exam.Age, 30);
  EXPECT_EQ(session.Exam.Schooling, 8);
  EXPECT_TRUE(session.Exam.IsMale);
  EXPECT_TRUE(session.BookletMode);
  EXPECT_TRUE(session.AbortFlag);
}

class WorkFilesTest : public ::testing::Test {
protected:
  // StartWorkFiles writes relative to the working folder. guard is declared before folder, so it
  // is built first and destroyed last, giving the original folder back after the temporary one is
  // gone.
  WorkFilesTest() { std::filesystem::current_path(folder.path()); }
  test::CurrentFolderGuard guard;
  test::TempFolder folder;
};

TEST_F(WorkFilesTest, NotebookAndOpinionOfTheWorkingFolderHoldTheHeadingFollowedByCrCrLf) {
  folder.MakeFolder("aktualis");
  // The heading is written in a single-byte encoding and ends with CR CR LF, not a plain CR LF.
  StartWorkFiles("Kód1");
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"), "notesz: K\xF3"
                                                "d1\r\r\n");
  EXPECT_EQ(folder.Read("aktualis/velem.txt"), "v\xE9lem\xE9ny: K\xF3"
                                               "d1\r\r\n");
  // An empty code still writes the heading, with nothing after the colon.
  StartWorkFiles("");
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"), "notesz: \r\r\n");
}

TEST_F(WorkFilesTest, AMissingWorkFolderFailsBeforeTheOpinion) {
  // Without the aktualis folder the first call already throws.
  EXPECT_THROW(StartWorkFiles("A"), FileError);
  folder.MakeFolder("aktualis");
  // A folder named notesz.txt makes the notebook write fail. The absent velem.txt then shows the
  // notebook is written first and the failure stops the opinion.
  std::filesystem::create_directory(folder / "aktualis/notesz.txt"); // no file can take its place
  EXPECT_THROW(StartWorkFiles("A"), FileError);
  EXPECT_FALSE(folder.Exists("aktualis/velem.txt"));
}

} // namespace
} // namespace pellix::client
