// The hand-over's copies of the current-work files: the texts in UTF-8 with a
// byte-order mark, the diagrams as RTF documents carrying the picture.

#include "platform/text/errors.h"
#include "tests/workstation_model/record_fixture.h"
#include "workstation/model/bitmap_file.h"
#include "workstation/model/word_handover.h"

namespace pellix::test {
namespace {

class HandOver : public RecordTest {
protected:
  HandOver() { session.ProgramFolder = folder.path(); }
};

// A red picture of 2 x 1 pixels: the 40-byte info header and one row padded to
// 8 bytes, in hexadecimal.
constexpr const char* kRedDib = "280000000200000001000000010018000000000008000000c40e0000c40e000000000000"
                                "000000000000ff0000ff0000";

TEST_F(HandOver, CopiesTheTextsInUtf8AndTheDiagramsIntoRtf) {
  folder.Write("aktualis/szemad.txt", "n\xE9v: (ABC) Kov\xE1"
                                      "cs \xC9va\r\na vizsg. id\xF5pontja: \r\n");
  folder.Write("aktualis/notesz.txt",
               "notesz: ABC\r\r\n\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p\r\n");
  // velem.txt and Akt_Di_2.bmp are missing.
  folder.Write("aktualis/Akt_Diag.bmp", SolidBitmap(2, 1, 255, 0, 0));
  WriteHandOverCopies(session);

  EXPECT_EQ(folder.Read("aktualis/szemad.utf8.txt"), "\xEF\xBB\xBFn\xC3\xA9v: (ABC) Kov\xC3\xA1"
                                                     "cs \xC3\x89va\r\na vizsg. id\xC5\x91pontja: \r\n");
  EXPECT_EQ(folder.Read("aktualis/notesz.utf8.txt"),
            "\xEF\xBB\xBFnotesz: ABC\r\r\n\xC3\x81rv\xC3\xADzt\xC5\xB1r\xC5\x91 "
            "t\xC3\xBCk\xC3\xB6rf\xC3\xBAr\xC3\xB3g\xC3\xA9p\r\n");
  EXPECT_EQ(folder.Read("aktualis/velem.utf8.txt"), "\xEF\xBB\xBF");
  // 16 cm is 9071 twips; the height keeps the picture's proportions.
  EXPECT_EQ(folder.Read("aktualis/Akt_Diag.rtf"),
            std::string("{\\rtf1\\ansi\\deff0\r\n{\\pard\\qc{\\pict\\dibitmap0\\picw2\\pich1\\picwgoal9071"
                        "\\pichgoal4536\r\n") +
                kRedDib + "\r\n}\\par}\r\n}\r\n");
  // A diagram not drawn yet is an empty frame of its size.
  EXPECT_EQ(folder.Read("aktualis/Akt_Di_2.rtf"),
            PictureRtf(BlankBitmap(500, 400), 13.3, folder / "aktualis/Akt_Di_2.bmp"));
  EXPECT_NE(folder.Read("aktualis/Akt_Di_2.rtf").find("\\picw500\\pich400\\picwgoal7540\\pichgoal6032"),
            std::string::npos);
  // The current-work files stay as they were.
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"),
            "notesz: ABC\r\r\n\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p\r\n");
}

TEST_F(HandOver, APictureTheCopyCannotCarryIsRefusedAndNoEarlierCopyStays) {
  // Copies of an earlier hand-over.
  for (const char* copy : {"aktualis/szemad.utf8.txt", "aktualis/Akt_Diag.rtf", "aktualis/Akt_Di_2.rtf"})
    folder.Write(copy, "earlier");
  std::string paletted = SolidBitmap(2, 1, 0, 0, 0);
  paletted[28] = 8; // 8 bits a pixel: a colour table would follow the header
  const std::pair<const char*, std::string> cases[] = {
      {"not a BMP file", "GIF89a"},
      {"8 bits a pixel", paletted},
  };
  for (const auto& [what, bytes] : cases) {
    folder.Write("aktualis/Akt_Diag.bmp", bytes);
    try {
      WriteHandOverCopies(session);
      ADD_FAILURE() << what << ": no error";
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()), "Bitmap image is not valid: " + folder / "aktualis/Akt_Diag.bmp")
          << what;
    }
    EXPECT_FALSE(folder.Exists("aktualis/Akt_Diag.rtf")) << what;
    EXPECT_FALSE(folder.Exists("aktualis/Akt_Di_2.rtf")) << what;
    EXPECT_EQ(folder.Read("aktualis/szemad.utf8.txt"), "\xEF\xBB\xBF") << what;
  }
}

} // namespace
} // namespace pellix::test
