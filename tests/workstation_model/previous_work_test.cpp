// A reset, a load and a batch of loads clear what the examination open before
// left in aktualis/: the diagram bitmaps become blank pictures of the same
// size and the word-processor hand-over's copies go.

#include "platform/text/files.h"
#include "tests/workstation_model/record_fixture.h"
#include "workstation/model/bitmap_file.h"
#include "workstation/model/current_work.h"
#include "workstation/model/record_file.h"
#include "workstation/model/results.h"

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
