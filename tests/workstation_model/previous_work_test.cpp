// A reset, a load and a batch of loads clear what the examination open before
// left in aktualis/: the diagram bitmaps become blank pictures of the same
// size and the word-processor hand-over's copies go.

#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "tests/workstation_model/record_fixture.h"
#include "workstation/model/bitmap_file.h"
#include "workstation/model/current_work.h"
#include "workstation/model/personal_data.h"
#include "workstation/model/record_file.h"
#include "workstation/model/results.h"
#include "workstation/model/word_handover.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace pellix::test {
namespace {

class PreviousWork : public RecordTest {
protected:
  PreviousWork() {
    folder.CopyFrom(std::string(PELLIX_SOURCE_DATA_DIR) + "/pellix/archivum", "archivum");
    session.ProgramFolder = folder.path();
  }

  // What the previous examination left: its diagrams (one of them damaged,
  // one not drawn) and the hand-over's copies.
  void LeavePreviousWork() const {
    folder.Write("aktualis/Akt_Diag.bmp", SolidBitmap(7, 3, 255, 0, 0));
    folder.Write("aktualis/Akt_Di_2.bmp", "not a picture");
    std::filesystem::remove(folder / "aktualis/Akt_Di_3.bmp");
    for (const char* copy : {"aktualis/szemad.utf8.txt", "aktualis/notesz.utf8.txt",
                             "aktualis/velem.utf8.txt", "aktualis/Akt_Diag.rtf", "aktualis/Akt_Di_2.rtf"})
      folder.Write(copy, "previous");
  }
};

TEST_F(PreviousWork, ResetLoadAndBatchBlankTheDiagramsAndRemoveTheHandOverCopies) {
  const std::string record = folder / "archivum/MINTA01.jb3";
  const std::pair<const char*, std::function<void()>> entries[] = {
      {"reset", [&] { StartCurrentWork(session); }},
      {"load", [&] { ReadRecord(session, record); }},
      {"batch",
       [&] { RunRecordBatch(session, RecordBatch::GroupAttach, [&] { ReadRecord(session, record); }); }},
  };
  for (const auto& [entry, run] : entries) {
    LeavePreviousWork();
    run();
    EXPECT_EQ(folder.Read("aktualis/Akt_Diag.bmp"), BlankBitmap(7, 3)) << entry << ": the same size";
    EXPECT_EQ(folder.Read("aktualis/Akt_Di_2.bmp"), BlankBitmap(500, 400)) << entry << ": the panel's size";
    EXPECT_FALSE(folder.Exists("aktualis/Akt_Di_3.bmp")) << entry;
    for (const char* copy : {"aktualis/szemad.utf8.txt", "aktualis/notesz.utf8.txt",
                             "aktualis/velem.utf8.txt", "aktualis/Akt_Diag.rtf", "aktualis/Akt_Di_2.rtf"})
      EXPECT_FALSE(folder.Exists(copy)) << entry << ": " << copy;
  }
}

// A batch shows no personal-data dialog, which is what writes szemad.txt
// after a load: the batch writes it for the record it leaves open, so the
// hand-over never puts one person's personal data beside another's notebook.
TEST_F(PreviousWork, ABatchLeavesThePersonalDataOfTheRecordItLeavesOpen) {
  ReadRecord(session, folder / "archivum/MINTA01.jb3");
  WritePersonalDataFile(session); // as the dialog does when it closes
  RunRecordBatch(session, RecordBatch::GroupAttach,
                 [&] { ReadRecord(session, folder / "archivum/MINTA02.jb3"); });
  ASSERT_EQ(session.Exam.ExamCode, "MINTA02");
  EXPECT_EQ(ReadTextLines(folder / "aktualis/szemad.txt"), PersonalDataLines(session.Exam));
  WriteHandOverCopies(session);
  const std::string copy = folder.Read("aktualis/szemad.utf8.txt");
  EXPECT_NE(copy.find("(MINTA02)"), std::string::npos) << copy;
  EXPECT_EQ(copy.find("MINTA01"), std::string::npos) << copy;
}

// A load that cannot clear the diagrams stops before it writes the loaded
// record's texts into aktualis/: the examination open stays whole with its
// own notebook and opinion there, so that the windows which load those files
// never store the other record's texts into it.
TEST_F(PreviousWork, ALoadThatCannotClearTheDiagramsLeavesTheOpenExaminationsFiles) {
  ReadRecord(session, folder / "archivum/MINTA01.jb3");
  const std::string opinion = folder.Read("aktualis/velem.txt");
  const std::string notebook = folder.Read("aktualis/notesz.txt");
  folder.Write("aktualis/Akt_Diag.bmp", SolidBitmap(7, 3, 255, 0, 0));
  ::chmod((folder / "aktualis/Akt_Diag.bmp").c_str(), 0444);
  EXPECT_THROW(ReadRecord(session, folder / "archivum/MINTA02.jb3"), FileError);
  ::chmod((folder / "aktualis/Akt_Diag.bmp").c_str(), 0644);
  EXPECT_EQ(session.Exam.ExamCode, "MINTA01");
  EXPECT_EQ(folder.Read("aktualis/velem.txt"), opinion);
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"), notebook);
}

TEST_F(PreviousWork, ABlankBitmapIsAWhiteBmpOfTheSizeAsked) {
  const std::string bitmap = BlankBitmap(3, 2);
  const std::optional<BitmapHeader> header = ReadBitmapHeader(bitmap);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->width, 3);
  EXPECT_EQ(header->height, 2);
  EXPECT_EQ(header->bitsPerPixel, 24);
  EXPECT_EQ(bitmap.size(), 54u + 2 * 12);
  EXPECT_EQ(bitmap.substr(54), std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\0\0\0", 12) +
                                   std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\0\0\0", 12));
}

} // namespace
} // namespace pellix::test
