// ComputeResults: the scoring input of an examination and the upsert of its
// statistics line into stat/_sum.dat, in single runs and with a batch buffer.

#include "core/compute_results.h"
#include "core/statistics_line.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "platform/text/messages.h"
#include "tests/core/scoring_fixture.h"
#include "tests/support/golden.h"
#include "tests/support/sample_examination.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace pellix::test {
namespace {

// Counts the tab separators plus one, so "a\tb" gives 2 and an empty string still gives 1; a full
// statistics line must reach 62 this way.
std::size_t FieldCount(const std::string& line) { return 1 + std::count(line.begin(), line.end(), '\t'); }

// Each test gets a fresh data folder and one Examination and ScoreSet that every Compute call
// reuses. A test changes only the fields it sets between calls, and each call overwrites scores.
class ComputeResultsTest : public ::testing::Test {
protected:
  // WriteDataFiles adds the norm files and vezind.dat to the folder the fixture built. The fixed
  // date is the second field that the prefix checks below expect.
  ComputeResultsTest() {
    fx.WriteDataFiles();
    exam.ExamDate = "2003.05.12.";
  }

  // Only the code changes per call. "2000" is not exactly "1980", so the 2000 norm table is read.
  // Without a batch, stat/_sum.dat is written during the call.
  ScoringStatus Compute(const std::string& code, ScoringBatch* batch = nullptr) {
    exam.ExamCode = code;
    return ComputeResults(exam, fx.folder.path(), "2000", scores, batch);
  }
  // Lines are compared with StatisticsHeader() and StatisticsLine() results, which carry no line
  // end, so the CRLF check reads the raw bytes instead.
  std::vector<std::string> StatLines() const { return ReadTextLines(fx.folder / "stat/_sum.dat"); }

  // Declared before scoped, so the sink exists when ScopedMessageSink takes it and is destroyed
  // after it.
  RecordingMessageSink sink;
  ScopedMessageSink scoped{sink};
  ScoringFixture fx;
  Examination exam;
  ScoreSet scores;
};

// The 57 score column names, typed out: raw scores, standard scores 1..21,
// the factors, the leader scales, the big five.
constexpr const char* kScoreColumns =
    "DO\tCS\tSY\tSP\tSA\tWB\tAN\tRE\tSO\tSC\tTO\tES\tGI\tCM\tAC\tAI\tIE\tPY\tEM\tFX\tFE\t"
    "DOT\tCST\tSYT\tSPT\tSAT\tWBT\tANT\tRET\tSOT\tSCT\tTOT\tEST\tGIT\tCMT\tACT\t"
    "AIT\tIET\tPYT\tEMT\tFXT\tFET\t"
    "StabT\tExtrT\tKonfT\tRugT\t"
    "V1T\tV2T\tV3T\tV4T\tV5T\tV6T\t"
    "BF1T\tBF2T\tBF3T\tBF4T\tBF5T";

// Five leading fields plus the 57 score columns give 62; the undated header drops only the second
// field, giving 61.
TEST(StatisticsLine, HeaderNamesTheSixtyTwoFields) {
  const std::string header = StatisticsHeader();
  EXPECT_EQ(header, std::string("Kod\tdatum\tnem\tkor\tisk\t") + kScoreColumns);
  EXPECT_EQ(FieldCount(header), 62u);
  EXPECT_EQ(UndatedStatisticsHeader(), std::string("Kod\tnem\tkor\tisk\t") + kScoreColumns);
  EXPECT_EQ(FieldCount(UndatedStatisticsHeader()), 61u);
}

TEST(StatisticsLine, FieldsOfTheLineInOrder) {
  Examination exam = test::SampleExamination();
  exam.ExamDate.clear();
  ScoreSet scores;
  for (int k = 1; k <= kScaleCount; ++k) {
    scores.RawScores[k] = static_cast<std::uint8_t>(k); // 22..36 are not written
    scores.TScores[k] = 100 + k;
  }
  // A negative standard score keeps its sign: standard score 32 comes out as -3 instead of 132.
  scores.TScores[32] = -3;
  // Code, sex (female), age, schooling; raw scores 1..21; standard scores 1..36.
  const std::string scoreFields =
      "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17\t18\t19\t20\t21\t"
      "101\t102\t103\t104\t105\t106\t107\t108\t109\t110\t111\t112\t113\t114\t115\t"
      "116\t117\t118\t119\t120\t121\t"
      "122\t123\t124\t125\t"
      "126\t127\t128\t129\t130\t131\t"
      "-3\t133\t134\t135\t136";
  const std::string line = StatisticsLine(exam, scores);
  // 5 leading fields + 21 raw scores + 36 standard scores = 62.
  EXPECT_EQ(FieldCount(line), 62u);
  EXPECT_EQ(line, "ABC12\t\t2\t34\t12\t" + scoreFields); // an empty date gives two tabs in a row
  EXPECT_EQ(UndatedStatisticsLine(exam, scores), "ABC12\t2\t34\t12\t" + scoreFields);
}

TEST(StatisticsLine, ControlCharactersOfTheDateAreWrittenOut) {
  Examination exam = test::SampleExamination();
  // Tab, CR, LF and DEL would split the field or the line. The expectations show them written as
  // the escapes \t, \r, \n and \x7F, keeping 62 fields.
  exam.ExamDate = "2024.\t05\r\n12.\x7F";
  const std::string line = StatisticsLine(exam, ScoreSet{});
  EXPECT_EQ(FieldCount(line), 62u);
  EXPECT_EQ(line.find_first_of("\r\n\x7F"), std::string::npos);
  EXPECT_EQ(line.rfind("ABC12\t2024.\\t05\\r\\n12.\\x7F\t2\t", 0), 0u);
  // The undated line taken from the dated one drops the whole written-out date.
  for (const std::string date : {"2024.\t05\r\n12.\x7F", "", "2026.12.17."}) {
    exam.ExamDate = date;
    EXPECT_EQ(UndatedFromStatisticsLine(StatisticsLine(exam, ScoreSet{})),
              UndatedStatisticsLine(exam, ScoreSet{}))
        << date;
  }
}

TEST_F(ComputeResultsTest, FirstScoringCreatesTheFileWithHeaderAndLine) {
  exam.IsMale = false;
  exam.Age = 34;
  exam.Schooling = 12;
  ASSERT_EQ(Compute("ABC12"), ScoringStatus::Done);
  const auto lines = StatLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], StatisticsHeader());
  EXPECT_EQ(lines[1], StatisticsLine(exam, scores));
  EXPECT_EQ(FieldCount(lines[1]), 62u);
  // The file ends in CRLF, so even the last line has its line end.
  EXPECT_EQ(fx.folder.Read("stat/_sum.dat").substr(fx.folder.Read("stat/_sum.dat").size() - 2), "\r\n");
}

TEST_F(ComputeResultsTest, TheWholeFirstFieldMustMatchAndEachCodeKeepsOneLine) {
  ASSERT_EQ(Compute("A1"), ScoringStatus::Done);
  ASSERT_EQ(Compute("A10"), ScoringStatus::Done);
  exam.Age = 44;
  ASSERT_EQ(Compute("A1"), ScoringStatus::Done);
  ASSERT_EQ(Compute("a1"), ScoringStatus::Done);
  const auto lines = StatLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[1].starts_with("A1\t2003.05.12.\t1\t44\t"));
  EXPECT_TRUE(lines[2].starts_with("A10\t2003.05.12.\t1\t30\t"));
  EXPECT_EQ(lines[3].substr(0, 3), "a1\t");
}

TEST_F(ComputeResultsTest, HeaderOnlyOnCreationAndNeverReplaced) {
  // An existing file, even an empty one, is only updated, so no header goes into it.
  fx.folder.Write("stat/_sum.dat", "");
  ASSERT_EQ(Compute("X"), ScoringStatus::Done);
  EXPECT_EQ(StatLines().size(), 1u); // an existing empty file gets no header

  std::filesystem::remove(fx.folder / "stat/_sum.dat");
  ASSERT_EQ(Compute("Kod"), ScoringStatus::Done);
  ASSERT_EQ(Compute("kod"), ScoringStatus::Done);
  ASSERT_EQ(Compute("Kod"), ScoringStatus::Done);
  const auto lines = StatLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], StatisticsHeader());
  EXPECT_EQ(lines[1].substr(0, 4), "Kod\t");
  EXPECT_EQ(lines[2].substr(0, 4), "kod\t");
}

TEST_F(ComputeResultsTest, OnlyTheFirstLineOfACodeIsReplaced) {
  // A file that already holds a code twice (appended by hand or by an attach):
  // the search stops at the first one, with and without a batch buffer.
  const std::string start = StatisticsHeader() + "\r\nA\tfirst\r\nB\tother\r\nA\tsecond\r\n";
  for (const bool inBatch : {false, true}) {
    fx.folder.Write("stat/_sum.dat", start);
    ScoringBatch batch;
    ASSERT_EQ(Compute("A", inBatch ? &batch : nullptr), ScoringStatus::Done);
    // With a batch, the file changes only when SaveStatistics writes the buffer.
    if (inBatch)
      batch.SaveStatistics(fx.folder.path());
    const auto lines = StatLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], StatisticsLine(exam, scores)) << inBatch;
    EXPECT_EQ(lines[2], "B\tother");
    EXPECT_EQ(lines[3], "A\tsecond");
  }
}

TEST_F(ComputeResultsTest, EveryAnswerNotYetGivenScoresAsUndecided) {
  ASSERT_EQ(Compute("N"), ScoringStatus::Done);
  // The scores of the default Examination, whose answers are not yet given, kept to compare after
  // every answer is set to kUndecided.
  const ScoreSet notAnswered = scores;
  exam.Answers.fill(kUndecided);
  ASSERT_EQ(Compute("N"), ScoringStatus::Done);
  EXPECT_EQ(scores.RawScores, notAnswered.RawScores);
  EXPECT_EQ(scores.TScores, notAnswered.TScores);
  // A stray digit of a record file counts as undecided too; 1 and 2 count.
  const ScoringRecord input = [] {
    Examination e;
    e.Answers[1] = kTrue;
    e.Answers[2] = kFalse;
    e.Answers[3] = 7;
    e.IsMale = false;
    return ScoringInput(e);
  }();
  EXPECT_EQ(input.answers[1], 1);
  EXPECT_EQ(input.answers[2], -1);
  EXPECT_EQ(input.answers[3], 0);
  EXPECT_EQ(input.sex, 2);
}

TEST_F(ComputeResultsTest, FailedScoringLeavesTheStatisticsUntouched) {
  ASSERT_EQ(Compute("A"), ScoringStatus::Done);
  const std::string before = fx.folder.Read("stat/_sum.dat");
  std::filesystem::remove(fx.folder / "vezind.dat");
  EXPECT_EQ(Compute("B"), ScoringStatus::Failed);
  // In the scale scoring tests ScoreScales alone reports only the first message; the second comes
  // with the Failed result here.
  EXPECT_EQ(sink.messages, (std::vector<std::string>{"Nem találom a VEZIND.DAT fájlt.", "Hibás számolás."}));
  EXPECT_EQ(fx.folder.Read("stat/_sum.dat"), before);
}

// TScores[1]'s preset -1 becomes the fixture's base T of 50 although the write then throws, so
// scoring runs before the file is touched.
TEST_F(ComputeResultsTest, MissingStatFolderIsAFileErrorAfterTheScores) {
  std::filesystem::remove_all(fx.folder / "stat");
  scores.TScores.fill(-1);
  EXPECT_THROW(Compute("A"), FileError);
  EXPECT_EQ(scores.TScores[1], 50);
}

TEST_F(ComputeResultsTest, WriteProtectedStatisticsFileIsAFileErrorAndStaysAsItWas) {
  ASSERT_EQ(Compute("A"), ScoringStatus::Done);
  const std::string before = fx.folder.Read("stat/_sum.dat");
  // Only owner read remains, so writing fails, and the error names the full path.
  std::filesystem::permissions(fx.folder / "stat/_sum.dat", std::filesystem::perms::owner_read);
  try {
    Compute("B");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), "File access denied: " + fx.folder / "stat/_sum.dat");
  }
  EXPECT_EQ(fx.folder.Read("stat/_sum.dat"), before);
}

TEST_F(ComputeResultsTest, StatSumAfterSeveralScoringsByteForByte) {
  // SetBaseT changes only the in-memory norms, so WriteDataFiles must run again before scoring
  // reads them.
  fx.SetBaseT(1, 60);
  fx.SetBaseT(7, 0);
  fx.WriteDataFiles();
  // ABC12 is male and dated; A1 is female and undated with item 1 true; A10 has item 1 undecided.
  // ABC12 again, with item 1 false, replaces its first line.
  ASSERT_EQ(Compute("ABC12"), ScoringStatus::Done);
  exam.IsMale = false;
  exam.Age = 34;
  exam.Schooling = 12;
  exam.ExamDate = "";
  exam.Answers[1] = kTrue;
  ASSERT_EQ(Compute("A1"), ScoringStatus::Done);
  exam.Answers[1] = kUndecided;
  ASSERT_EQ(Compute("A10"), ScoringStatus::Done);
  exam.Answers[1] = kFalse;
  ASSERT_EQ(Compute("ABC12"), ScoringStatus::Done);
  EXPECT_TRUE(MatchesGolden(fx.folder.Read("stat/_sum.dat"), "core/stat_sum.dat"));
}

TEST_F(ComputeResultsTest, BatchBufferGivesTheSameFileAsAWritePerScoring) {
  // Per scoring, with ages 31..35, B is replaced with 35 and OLD is kept. A is appended and later
  // replaced with 33, and C is appended with 34, so the lines run header, OLD, B, A, C.
  fx.folder.Write("stat/_sum.dat", StatisticsHeader() + "\r\nOLD\t1\r\nB\tstale\r\n");
  const std::string start = fx.folder.Read("stat/_sum.dat");
  const char* codes[] = {"A", "B", "A", "C", "B"};
  for (const char* code : codes) {
    // Age is a uint8_t, but the sum is int, hence the cast.
    exam.Age = static_cast<std::uint8_t>(exam.Age + 1);
    ASSERT_EQ(Compute(code), ScoringStatus::Done);
  }
  const std::string perScoring = fx.folder.Read("stat/_sum.dat");

  fx.folder.Write("stat/_sum.dat", start);
  // Restores the age the first loop started from (30, as the A10 line above shows), so both runs
  // score the same exams.
  exam.Age = 30;
  ScoringBatch batch;
  for (const char* code : codes) {
    exam.Age = static_cast<std::uint8_t>(exam.Age + 1);
    ASSERT_EQ(Compute(code, &batch), ScoringStatus::Done);
  }
  EXPECT_EQ(fx.folder.Read("stat/_sum.dat"), start); // nothing written during the batch
  batch.SaveStatistics(fx.folder.path());
  EXPECT_EQ(fx.folder.Read("stat/_sum.dat"), perScoring);
}

// The header's "Kod" counts as a present code here, and a line without a tab ("b") is its own
// first field. A missing file throws FileError instead of reporting the code absent.
TEST(CodeAbsentInFile, ComparesTheWholeFirstFieldWithCase) {
  TempFolder folder;
  folder.Write("s.dat", "Kod\tnem\r\nA10\t1\r\nb\r\n");
  const std::string file = folder / "s.dat";
  EXPECT_TRUE(CodeAbsentInFile("A1", file));
  EXPECT_FALSE(CodeAbsentInFile("A10", file));
  EXPECT_FALSE(CodeAbsentInFile("b", file));
  EXPECT_TRUE(CodeAbsentInFile("B", file));
  EXPECT_FALSE(CodeAbsentInFile("Kod", file));
  EXPECT_THROW(CodeAbsentInFile("A", folder / "missing.dat"), FileError);
}

} // namespace
} // namespace pellix::test
