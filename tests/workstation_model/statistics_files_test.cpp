// The user statistics files: the open examination attached, a new undated
// file, the group attach with its checks, the export of a record list, and
// names that would lead out of stat/.

#include "core/statistics_line.h"
#include "core/statistics_names.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "tests/support/golden.h"
#include "tests/workstation_model/record_fixture.h"
#include "workstation/model/record_export.h"
#include "workstation/model/record_file.h"
#include "workstation/model/statistics_attach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace pellix::test {
namespace {

const std::string kExportDone = " Pellix állomány feldolgozása megtörtént. Az Pellix program kilép.";
const std::string kNoTarget = "Nem jelölt ki DAT-fájlt a csatolás céljaként!";

class StatisticsFiles : public RecordTest {
protected:
  StatisticsFiles() { folder.CopyFrom(std::string(PELLIX_SOURCE_DATA_DIR) + "/pellix/archivum", "archivum"); }

  std::string Record(const std::string& code) const { return folder / ("archivum/" + code + ".jb3"); }
  std::vector<std::string> Lines(const std::string& file) const { return ReadTextLines(folder / file); }
  // A norm table whose first scale has no spread for women: the scoring of
  // a female examinee fails, a male one's succeeds.
  void BreakFemaleNorms() const {
    std::string norms = folder.Read("stand2000.dat");
    const auto row = norms.find("\r\n") + 2;
    const auto sd = norms.find("4.22", row);
    ASSERT_LT(sd, norms.find("\r\n", row));
    folder.Write("stand2000.dat", norms.replace(sd, 4, "0.00"));
  }
};

TEST(StatisticsNames, OnlyPlainNamesInsideTheFolder) {
  for (const char* name : {"minta.dat", "A_sum.dat", "két szó.dat", "x", ".dat", "a.b.dat"})
    EXPECT_TRUE(IsPlainStatisticsName(name)) << name;
  for (const char* name : {"", "../x.dat", "..", "a..b", "/etc/x.dat", "sub/x.dat", "a\tb.dat", "a\nb",
                           "a\x7f", "a\xc2\x81", "\xff.dat"})
    EXPECT_FALSE(IsPlainStatisticsName(name)) << name;
  EXPECT_EQ(WithAllowedNameChars("ab-_09XZ"), "ab-_09XZ");
  EXPECT_EQ(WithAllowedNameChars("a b/é..c\t"), "abc");
}

TEST_F(StatisticsFiles, AttachingTheOpenExaminationWritesTheDatedLayout) {
  ReadRecord(session, Record("MINTA01"));
  const std::string line = StatisticsLine(session.Exam, session.Scores);
  AttachOpenExamination(session, folder / "stat/uj.dat", true);
  EXPECT_EQ(folder.Read("stat/uj.dat"), StatisticsHeader() + "\r\n" + line + "\r\n");
  // An existing file gets the line only, whatever its header.
  folder.Write("stat/regi.dat", UndatedStatisticsHeader() + "\r\n");
  AttachOpenExamination(session, folder / "stat/regi.dat", false);
  EXPECT_EQ(Lines("stat/regi.dat"), (std::vector<std::string>{UndatedStatisticsHeader(), line}));
}

// The dialog's list may be older than the folder: the file as it is at the
// click decides whether a header goes in and whether the code is there.
TEST_F(StatisticsFiles, AttachingGoesByTheFileAsItIsNow) {
  ReadRecord(session, Record("MINTA01"));
  const std::string header = StatisticsHeader() + "\r\n";
  const std::string line = StatisticsLine(session.Exam, session.Scores) + "\r\n";
  struct Case {
    const char* what;
    std::optional<std::string> before; // nothing: no file
    bool newFile;
    bool attached;
    std::string after;
  };
  const Case cases[] = {
      {"a typed name whose file holds lines", "Kod\r\nX\t1\r\n", true, true, "Kod\r\nX\t1\r\n" + line},
      {"a typed name whose file is empty", "", true, true, header + line},
      {"a typed name whose file holds the code", "MINTA01\t1\r\n", true, false, "MINTA01\t1\r\n"},
      {"a chosen file that has come to hold the code", "MINTA01\t1\r\n", false, false, "MINTA01\t1\r\n"},
      {"a chosen file that is empty", "", false, true, line},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(folder / "stat/x.dat");
    if (c.before)
      folder.Write("stat/x.dat", *c.before);
    sink.messages.clear();
    EXPECT_EQ(AttachOpenExamination(session, folder / "stat/x.dat", c.newFile), c.attached) << c.what;
    EXPECT_EQ(folder.Read("stat/x.dat"), c.after) << c.what;
    EXPECT_EQ(sink.messages, c.attached ? std::vector<std::string>{}
                                        : std::vector<std::string>{"ilyen már van a célfájlban: MINTA01"})
        << c.what;
  }
}

// A new examination has no scores of its own (the reset leaves them 0): its
// line would block the real one, which the code check then refuses.
TEST_F(StatisticsFiles, AnExaminationWithoutAnswersIsNotAttached) {
  session.Exam.ExamCode = "UJ1";
  for (const bool newFile : {true, false}) {
    sink.messages.clear();
    EXPECT_FALSE(AttachOpenExamination(session, folder / "stat/x.dat", newFile));
    EXPECT_EQ(sink.messages, std::vector<std::string>{kNothingToAttach});
    EXPECT_FALSE(folder.Exists("stat/x.dat"));
  }
}

TEST_F(StatisticsFiles, ANewFileHoldsTheUndatedHeaderAlone) {
  EXPECT_EQ(NewStatisticsFileState(session, "csoport"), NewFileState::Create);
  EXPECT_EQ(CreateUndatedStatisticsFile(session, "csoport"), "csoport.dat");
  EXPECT_EQ(folder.Read("stat/csoport.dat"), UndatedStatisticsHeader() + "\r\n");
  // Existing, also in another letter case.
  EXPECT_EQ(NewStatisticsFileState(session, "csoport"), NewFileState::Exists);
  EXPECT_EQ(NewStatisticsFileState(session, "CSOPORT"), NewFileState::Exists);
  // No name is no file: never the hidden ".dat".
  EXPECT_EQ(NewStatisticsFileState(session, ""), NewFileState::NoName);
  EXPECT_FALSE(CreateUndatedStatisticsFile(session, ""));
  EXPECT_FALSE(folder.Exists("stat/.dat"));
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(StatisticsFiles, ANameLeadingOutOfTheFolderIsRefusedEverywhere) {
  folder.Write("outside.dat", "Kod\r\n");
  for (const std::string name : {"../outside", "../stat/x", "a/b", "x\ny"}) {
    sink.messages.clear();
    EXPECT_EQ(NewStatisticsFileState(session, name), NewFileState::Create) << name;
    EXPECT_FALSE(CreateUndatedStatisticsFile(session, name)) << name;
    EXPECT_FALSE(GroupAttachTarget(session, name + ".dat")) << name;
    EXPECT_EQ(sink.messages, (std::vector<std::string>(2, kStatisticsNameRefused))) << name;
  }
  EXPECT_EQ(folder.Read("outside.dat"), "Kod\r\n");
  EXPECT_FALSE(folder.Exists("stat/x.dat"));
  EXPECT_FALSE(folder.Exists("stat/b.dat"));
}

TEST_F(StatisticsFiles, GroupAttachChecks) {
  EXPECT_FALSE(GroupAttachTarget(session, "nincs.dat"));
  EXPECT_FALSE(GroupAttachTarget(session, "")); // nothing chosen
  EXPECT_EQ(sink.messages, std::vector<std::string>(2, kNoTarget));
  folder.Write("stat/cel.dat", "Kod\tnem\r\nMINTA02\t2\r\nminta03\t1\r\n");
  const auto target = GroupAttachTarget(session, "cel.dat");
  ASSERT_EQ(target, folder / "stat/cel.dat");

  // "?": the first source whose code begins a line; the case counts.
  EXPECT_EQ(FirstSourceInTarget({"MINTA01.jb3", "MINTA02.jb3", "MINTA02.x.jb3"}, *target), "MINTA02");
  EXPECT_EQ(FirstSourceInTarget({"MINTA03.jb3", "MINTA04.jb3"}, *target), std::nullopt);

  // ">>" twice leaves one entry; the same name from two folders gives two,
  // which "ellenőrzés" finds.
  std::vector<std::string> list;
  AddNewPaths(list, {"/a/X.jb3", "/a/Y.jb3"});
  AddNewPaths(list, {"/a/Y.jb3", "/b/X.jb3"});
  EXPECT_EQ(list, (std::vector<std::string>{"/a/X.jb3", "/a/Y.jb3", "/b/X.jb3"}));
  EXPECT_EQ(FirstRepeatedFileName(list), "X.jb3");
  EXPECT_EQ(FirstRepeatedFileName({"/a/X.jb3", "/a/x.jb3"}), std::nullopt);
  EXPECT_EQ(FirstRepeatedFileName({}), std::nullopt);
}

TEST_F(StatisticsFiles, GroupAttachAppendsUndatedLinesAndLeavesTheLastRecordOpen) {
  // A target of the dated layout takes the undated lines without complaint.
  folder.Write("stat/csoport.dat", UndatedStatisticsHeader() + "\r\n");
  folder.Write("stat/datumos.dat", StatisticsHeader() + "\r\n");
  const std::vector<std::string> records = {Record("MINTA01"), Record("MINTA04"), Record("MINTA03")};
  AttachRecords(session, folder / "stat/csoport.dat", records);
  AttachRecords(session, folder / "stat/datumos.dat", records);
  EXPECT_TRUE(MatchesGolden(folder.Read("stat/csoport.dat"), "workstation_model/csoport.dat"));
  EXPECT_EQ(Lines("stat/datumos.dat").size(), 4u);
  // The dated lines the scoring put into stat/_sum.dat: MINTA03 has no date
  // tag, and gets no date of the record before it.
  std::map<std::string, std::string> dates;
  for (const std::string& line : Lines("stat/_sum.dat")) {
    const std::string_view rest = std::string_view(line).substr(FirstTabField(line).size() + 1);
    dates[std::string(FirstTabField(line))] = std::string(FirstTabField(rest));
  }
  EXPECT_EQ(dates["MINTA04"], "2024.05.21.");
  EXPECT_EQ(dates["MINTA03"], "");
  EXPECT_EQ(session.Exam.ExamCode, "MINTA03");
  EXPECT_FALSE(session.GroupAttachActive);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(StatisticsFiles, ARecordWhoseScoringFailedGetsNoLine) {
  BreakFemaleNorms(); // MINTA02 and MINTA04 are women
  folder.Write("stat/cel.dat", UndatedStatisticsHeader() + "\r\n");
  AttachRecords(session, folder / "stat/cel.dat",
                {Record("MINTA01"), Record("MINTA02"), Record("MINTA03"), Record("MINTA04")});
  const auto lines = Lines("stat/cel.dat");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(FirstTabField(lines[1]), "MINTA01");
  EXPECT_EQ(FirstTabField(lines[2]), "MINTA03");
  ASSERT_FALSE(sink.messages.empty());
  EXPECT_EQ(sink.messages.back(), "Hibás számolás miatt nem került a statisztikába: MINTA02, MINTA04");

  // The export, too.
  sink.messages.clear();
  EXPECT_EQ(ExportRecordList(session, {Record("MINTA02"), Record("MINTA03")}), 2);
  const auto exported = Lines("stat/A_sum.dat");
  ASSERT_EQ(exported.size(), 2u);
  EXPECT_EQ(exported[0], StatisticsHeader());
  EXPECT_EQ(FirstTabField(exported[1]), "MINTA03");
  EXPECT_EQ(sink.messages.end()[-2], "Hibás számolás miatt nem került a statisztikába: MINTA02");
  EXPECT_EQ(sink.messages.back(), "2" + kExportDone);
}

TEST_F(StatisticsFiles, ARunThatFailsHasAppendedNothingAndARetryDoublesNothing) {
  folder.Write("stat/cel.dat", UndatedStatisticsHeader() + "\r\n");
  folder.Write("stat/A_sum.dat", StatisticsHeader() + "\r\n");
  const std::string cel = folder.Read("stat/cel.dat");
  const std::string sum = folder.Read("stat/A_sum.dat");
  // Each code once in stat/_sum.dat: its scoring's line and no attached one.
  const auto eachCodeOnceInSum = [&](const char* why) {
    std::map<std::string, int> lines;
    for (const std::string& line : Lines("stat/_sum.dat"))
      ++lines[std::string(FirstTabField(line))];
    for (const auto& [code, count] : lines)
      EXPECT_EQ(count, 1) << why << ": " << code;
  };
  const auto failsAndAppendsNothing = [&](const std::vector<std::string>& records, const char* why) {
    EXPECT_THROW(AttachRecords(session, folder / "stat/cel.dat", records), FileError) << why;
    EXPECT_EQ(folder.Read("stat/cel.dat"), cel) << why;
    EXPECT_FALSE(session.GroupAttachActive);
    EXPECT_THROW(AttachRecords(session, folder / "stat/_sum.dat", records), FileError) << why;
    eachCodeOnceInSum(why);
    sink.messages.clear();
    EXPECT_THROW(ExportRecordList(session, records), FileError) << why;
    EXPECT_EQ(folder.Read("stat/A_sum.dat"), sum) << why;
    EXPECT_TRUE(sink.messages.empty()) << why; // no closing message
    EXPECT_FALSE(session.ListExportActive);
  };
  const std::vector<std::string> records = {Record("MINTA01"), Record("MINTA02"), Record("MINTA03")};
  // A record that cannot be read, after records that could.
  failsAndAppendsNothing({Record("MINTA01"), Record("HIANYZIK"), Record("MINTA03")}, "missing record");
  // A current-work file that the run writes at its end cannot be written.
  folder.Write("aktualis/velem.txt", "");
  ::chmod((folder / "aktualis/velem.txt").c_str(), 0444);
  failsAndAppendsNothing(records, "write-protected velem.txt");

  // Once the file can be written, the same runs append each line once.
  ::chmod((folder / "aktualis/velem.txt").c_str(), 0644);
  AttachRecords(session, folder / "stat/cel.dat", records);
  EXPECT_EQ(Lines("stat/cel.dat").size(), 4u);
  EXPECT_EQ(ExportRecordList(session, records), 3);
  EXPECT_EQ(Lines("stat/A_sum.dat").size(), 5u);
  eachCodeOnceInSum("before the attach to stat/_sum.dat");
  AttachRecords(session, folder / "stat/_sum.dat", records);
  for (const char* code : {"MINTA01", "MINTA02", "MINTA03"})
    EXPECT_EQ(std::ranges::count_if(Lines("stat/_sum.dat"),
                                    [&](const std::string& line) { return FirstTabField(line) == code; }),
              2)
        << code;
}

TEST_F(StatisticsFiles, ExportWritesOneHeaderARunAndStartsTheRunningFileAfresh) {
  folder.Write("stat/_sum.dat", StatisticsHeader() + "\r\nREGI\t1\r\n");
  // MINTA02 again, from a copy without a date tag: its date is empty, never
  // MINTA04's.
  std::string undated = folder.Read("archivum/MINTA02.jb3");
  const auto tag = undated.find("<date=");
  undated.erase(tag, undated.find("\r\n", tag) + 2 - tag);
  folder.Write("masik/MINTA02.jb3", undated);
  const std::vector<std::string> records = {Record("MINTA01"), Record("MINTA03"), Record("MINTA04"),
                                            folder / "masik/MINTA02.jb3"};
  const Session fresh = session;
  SaveExportList(session, records);
  EXPECT_EQ(folder.Read("sum.list"), JoinLinesCrLf(records));

  EXPECT_EQ(ExportRecordList(session, records), 4);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"4" + kExportDone});
  EXPECT_FALSE(session.ListExportActive);
  EXPECT_EQ(session.Exam.ExamCode, "MINTA02");
  EXPECT_TRUE(MatchesGolden(folder.Read("stat/A_sum.dat"), "workstation_model/A_sum.dat"));
  // Each line is what loading the record alone gives (dates included).
  const auto lines = Lines("stat/A_sum.dat");
  ASSERT_EQ(lines.size(), 5u);
  for (std::size_t i = 0; i < records.size(); ++i) {
    Session single = fresh;
    ReadRecord(single, records[i]);
    EXPECT_EQ(lines[i + 1], StatisticsLine(single.Exam, single.Scores));
  }
  EXPECT_EQ(lines[4].substr(0, 9), "MINTA02\t\t"); // the empty date
  // stat/_sum.dat: the header and one line per exported code.
  const auto sum = Lines("stat/_sum.dat");
  ASSERT_EQ(sum.size(), 5u);
  EXPECT_EQ(FirstTabField(sum[4]), "MINTA02");

  // The next run appends under a second header; an empty list writes nothing.
  ExportRecordList(session, records);
  EXPECT_EQ(Lines("stat/A_sum.dat").size(), 10u);
  sink.messages.clear();
  EXPECT_EQ(ExportRecordList(session, {}), 0);
  EXPECT_EQ(Lines("stat/A_sum.dat").size(), 10u);
  EXPECT_FALSE(folder.Exists("stat/_sum.dat"));
  EXPECT_EQ(sink.messages, std::vector<std::string>{"0" + kExportDone});
}

TEST(RecordExport, NamesBeginningWithAnUnderscoreAreNeverListed) {
  EXPECT_TRUE(MayBeExported("MINTA01.jb3"));
  EXPECT_TRUE(MayBeExported("a_b.jb3"));
  EXPECT_FALSE(MayBeExported("_minta.jb3"));
  EXPECT_FALSE(MayBeExported("_"));
}

} // namespace
} // namespace pellix::test
