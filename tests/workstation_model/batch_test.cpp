// Batches of record loads: stat/_sum.dat is written once, with the content a
// write per record gives, also when the batch stops at a broken record.

#include "core/statistics_line.h"
#include "platform/text/cp1250.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "tests/workstation_model/record_fixture.h"
#include "workstation/model/record_export.h"
#include "workstation/model/record_file.h"
#include "workstation/model/results.h"
#include "workstation/model/statistics_attach.h"

#include <filesystem>
#include <map>

namespace pellix::test {
namespace {

class Batch : public RecordTest {
protected:
  Batch() {
    folder.CopyFrom(std::string(PELLIX_SOURCE_DATA_DIR) + "/pellix/archivum", "archivum");
    for (const char* code : {"MINTA01", "MINTA02", "MINTA03", "MINTA04"})
      records.push_back(folder / ("archivum/" + std::string(code) + ".jb3"));
    records.push_back(records[1]); // a code loaded twice keeps one line
    folder.Write("stat/_sum.dat", StatisticsHeader() + "\r\nOLD\t1\r\nMINTA03\tstale\r\n");
    folder.Write("stat/target.dat", "Kod\tnem\r\n");
  }

  // The group attach: each record's undated line goes to the target.
  void Attach(const std::string& target) {
    for (const auto& record : records) {
      ReadRecord(session, record);
      const std::string line = UndatedStatisticsLine(session.Exam, session.Scores) + "\r\n";
      if (session.Batch && IsStatisticsSumFile(session, target))
        AppendToBatchStatistics(session, line); // what the batch will write
      else
        AppendToFile(target, line);
    }
  }

  std::vector<std::string> records;
};

// The files a load writes: the batch writes them once, at its end.
const char* const kWrittenFiles[] = {"stat/_sum.dat", "jub.out", "aktualis/velem.txt", "aktualis/notesz.txt"};

TEST_F(Batch, FilesAsWithAWritePerRecord) {
  const std::string start = folder.Read("stat/_sum.dat");
  for (const auto* target : {"stat/target.dat", "stat/_sum.dat"}) {
    folder.Write("stat/_sum.dat", start);
    folder.Write("stat/target.dat", "Kod\tnem\r\n");
    session.GroupAttachActive = true; // the flag alone: a write per record
    Attach(folder / target);
    session.GroupAttachActive = false;
    std::map<std::string, std::string> perRecord;
    for (const char* file : kWrittenFiles)
      perRecord[file] = folder.Read(file);
    const std::string targetPerRecord = folder.Read("stat/target.dat");

    folder.Write("stat/_sum.dat", start);
    folder.Write("stat/target.dat", "Kod\tnem\r\n");
    for (const char* file : kWrittenFiles)
      if (file != std::string("stat/_sum.dat"))
        std::filesystem::remove(folder / file);
    RunRecordBatch(session, RecordBatch::GroupAttach, [&] {
      EXPECT_TRUE(session.GroupAttachActive);
      Attach(folder / target);
      EXPECT_EQ(folder.Read("stat/_sum.dat"), start) << "written before the batch ended";
      EXPECT_FALSE(folder.Exists("jub.out"));
      EXPECT_FALSE(folder.Exists("aktualis/velem.txt"));
    });
    EXPECT_FALSE(session.GroupAttachActive);
    for (const char* file : kWrittenFiles)
      EXPECT_EQ(folder.Read(file), perRecord[file]) << target << ": " << file;
    EXPECT_EQ(folder.Read("stat/target.dat"), targetPerRecord) << target;
  }
  EXPECT_EQ(session.Exam.ExamCode, "MINTA02"); // the last record stays open
}

// Long enough for the records to be read ahead on other threads, beyond the
// few hundred they may read before the first record is taken: the same
// files, lines and messages as loading one record at a time.
class LongBatch : public Batch {
protected:
  LongBatch() {
    records.clear();
    unsigned state = 7;
    for (int r = 0; r < 400; ++r) { // more than the workers read ahead
      Examination exam;
      exam.ExamCode = "G" + std::to_string(1000 + r);
      exam.IsMale = r % 3 != 0;
      exam.Age = static_cast<std::uint8_t>(16 + r % 70);
      exam.Schooling = static_cast<std::uint8_t>(r % 23); // 0 and 22 too
      exam.ExamDate = r % 5 ? "2026.12." + std::to_string(1 + r % 28) + "." : "";
      for (int i = 1; i <= kItemCount; ++i) {
        state = state * 1103515245u + 12345u;
        exam.Answers[i] = static_cast<std::uint8_t>((state >> 16) % 4); // 3: a stray digit
      }
      records.push_back(WriteArchive(exam.ExamCode + ".jb3", Utf8ToCp1250(JoinLinesCrLf(RecordLines(exam)))));
    }
    records.push_back(records[17]); // loaded again: its line is replaced
  }
};

TEST_F(LongBatch, AGroupAttachWritesWhatLoadingARecordAtATimeWrites) {
  const std::string start = folder.Read("stat/_sum.dat");
  // Into stat/_sum.dat itself, each new code's attached line follows the
  // line its scoring appended.
  for (const char* name : {"stat/target.dat", "stat/_sum.dat"}) {
    const std::string target = folder / name;
    folder.Write("stat/_sum.dat", start);
    folder.Write("stat/target.dat", "Kod\tnem\r\n");
    sink.messages.clear();
    session.GroupAttachActive = true; // the flag alone: a write per record
    Attach(target);
    session.GroupAttachActive = false;
    std::map<std::string, std::string> perRecord;
    for (const char* file : kWrittenFiles)
      perRecord[file] = folder.Read(file);
    const std::string targetPerRecord = folder.Read("stat/target.dat");
    const std::vector<std::string> messagesPerRecord = sink.messages;

    folder.Write("stat/_sum.dat", start);
    folder.Write("stat/target.dat", "Kod\tnem\r\n");
    sink.messages.clear();
    AttachRecords(session, target, records);
    for (const char* file : kWrittenFiles)
      EXPECT_EQ(folder.Read(file), perRecord[file]) << name << ": " << file;
    EXPECT_EQ(folder.Read("stat/target.dat"), targetPerRecord) << name;
    EXPECT_EQ(sink.messages, messagesPerRecord) << name;
    EXPECT_EQ(session.Exam.ExamCode, "G1017");
  }
}

TEST_F(LongBatch, AnExportWritesWhatLoadingARecordAtATimeWrites) {
  // A record at a time: stat/_sum.dat started afresh, each scored record's
  // line after one header.
  std::filesystem::remove(folder / "stat/_sum.dat");
  session.ListExportActive = true; // the flag alone: a write per record
  std::string exported;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const bool scored = LoadRecord(session, records[i]) == ScoringStatus::Done;
    if (i == 0)
      exported += StatisticsHeader() + "\r\n";
    if (scored)
      exported += StatisticsLine(session.Exam, session.Scores) + "\r\n";
  }
  session.ListExportActive = false;
  std::map<std::string, std::string> perRecord;
  for (const char* file : kWrittenFiles)
    perRecord[file] = folder.Read(file);
  std::vector<std::string> messagesPerRecord = sink.messages;

  sink.messages.clear();
  EXPECT_EQ(ExportRecordList(session, records), static_cast<int>(records.size()));
  for (const char* file : kWrittenFiles)
    EXPECT_EQ(folder.Read(file), perRecord[file]) << file;
  EXPECT_EQ(folder.Read("stat/A_sum.dat"), exported);
  ASSERT_FALSE(sink.messages.empty());
  sink.messages.pop_back(); // the closing message
  EXPECT_EQ(sink.messages, messagesPerRecord);
}

TEST_F(Batch, DataFilesAreReadOnceABatch) {
  RunRecordBatch(session, RecordBatch::ListExport, [&] {
    ReadRecord(session, records[0]);
    // Gone after the first record: the batch goes on with what it parsed.
    for (const char* file : {"skala.txt", "stand2000.dat", "vezind.dat", "tab.txt"})
      std::filesystem::remove(folder / file);
    EXPECT_EQ(LoadRecord(session, records[1]), ScoringStatus::Done);
  });
  EXPECT_TRUE(sink.messages.empty());
  // A new batch, like a single load, reads them again.
  RunRecordBatch(session, RecordBatch::ListExport,
                 [&] { EXPECT_EQ(LoadRecord(session, records[2]), ScoringStatus::Failed); });
  EXPECT_EQ(sink.messages, (std::vector<std::string>{"Nem találom a SKALA.TXT fájlt!", "Hibás számolás."}));
}

TEST_F(Batch, ExportThatDeletedTheFileStartsItAfresh) {
  std::filesystem::remove(folder / "stat/_sum.dat");
  RunRecordBatch(session, RecordBatch::ListExport, [&] {
    EXPECT_TRUE(session.ListExportActive);
    for (const auto& record : records)
      EXPECT_FALSE(ReadRecord(session, record));
  });
  EXPECT_FALSE(session.ListExportActive);
  const auto lines = ReadTextLines(folder / "stat/_sum.dat");
  ASSERT_EQ(lines.size(), 5u); // the header and one line per distinct code
  EXPECT_EQ(lines[0], StatisticsHeader());
  EXPECT_EQ(lines[4].substr(0, 8), "MINTA04\t");
}

TEST_F(Batch, StopsAtABrokenRecordAndStillSavesTheLinesBeforeIt) {
  const std::string broken = WriteArchive("BROKEN.jb3", "1 30 8 x\r\n123\r\n");
  records.insert(records.begin() + 2, broken);
  EXPECT_THROW(RunRecordBatch(session, RecordBatch::GroupAttach, [&] { Attach(folder / "stat/target.dat"); }),
               ConversionError);
  EXPECT_FALSE(session.GroupAttachActive);
  EXPECT_EQ(session.Exam.ExamCode, "MINTA02");
  const auto lines = ReadTextLines(folder / "stat/_sum.dat");
  ASSERT_EQ(lines.size(), 5u); // header, OLD, MINTA03 (stale), MINTA01, MINTA02
  EXPECT_EQ(lines[2], "MINTA03\tstale");
  EXPECT_EQ(lines[4].substr(0, 8), "MINTA02\t");
  EXPECT_EQ(ReadTextLines(folder / "stat/target.dat").size(), 3u);
}

// The windows hear a batch's loads and scorings once, at its end, for the
// record then open; also when a broken record stops it.
TEST_F(Batch, WindowsHearTheLoadsOnceAtTheEnd) {
  std::vector<std::string> heard;
  auto loaded = session.Events.Subscribe(ModelEvent::RecordLoaded,
                                         [&] { heard.push_back("loaded " + session.Exam.ExamCode); });
  auto scored = session.Events.Subscribe(ModelEvent::ExaminationScored,
                                         [&] { heard.push_back("scored " + session.Exam.ExamCode); });
  RunRecordBatch(session, RecordBatch::ListExport, [&] {
    for (const auto& record : records)
      ReadRecord(session, record);
    EXPECT_TRUE(heard.empty());
  });
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded MINTA02", "scored MINTA02"}));

  heard.clear();
  records.insert(records.begin() + 1, WriteArchive("BROKEN.jb3", "1 30 8 x\r\n"));
  EXPECT_THROW(RunRecordBatch(session, RecordBatch::GroupAttach, [&] { Attach(folder / "stat/target.dat"); }),
               ConversionError);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded MINTA01", "scored MINTA01"}));

  heard.clear();
  ReadRecord(session, records[0]); // outside a batch, at once
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded MINTA01", "scored MINTA01"}));
}

TEST_F(Batch, FailedSaveAtTheEndIsAFileError) {
  RunRecordBatch(session, RecordBatch::GroupAttach, [] {}); // nothing loaded, nothing written
  EXPECT_EQ(folder.Read("stat/_sum.dat").substr(0, 4), "Kod\t");
  EXPECT_THROW(RunRecordBatch(session, RecordBatch::GroupAttach,
                              [&] {
                                ReadRecord(session, records[0]);
                                std::filesystem::remove_all(folder / "stat");
                              }),
               FileError);
  EXPECT_FALSE(session.GroupAttachActive);
  EXPECT_FALSE(session.Batch.has_value());
}

} // namespace
} // namespace pellix::test
