// Every file that the help-text rule, the windows and the documents can ask
// for is shipped, spelled as the program asks for it, and readable.

#include "core/score_set.h"
#include "platform/text/files.h"
#include "tests/sample_data/sample_data.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace pellix::test {
namespace {

// Lowers ASCII letters only; the cast to unsigned char keeps bytes above 127 from reaching
// std::tolower as negative values, which it does not accept.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Every prepared text that the help-text rule and the diagram window can name.
std::vector<std::string> PreparedTexts() {
  std::vector<std::string> paths;
  for (int k = 1; k <= kBaseScaleCount; ++k) {
    // ScaleOrder is indexed from 1; each lowered scale stem gets five texts, one under each prefix
    // folder listed below.
    const std::string stem = Lower(ScaleOrder()[k]);
    for (const char* prefix :
         {"ferfi/magas/m_", "no/magas/g_", "ferfi/alacsony/c_", "no/alacsony/o_", "normal/l_"})
      paths.push_back(std::string(prefix) + stem);
  }
  for (const char* name :
       {"h_stab", "h_extr", "h_konf", "h_rug", "h_v1", "h_v2", "h_v3", "h_v4", "h_v5", "h_v6"})
    paths.push_back(name);
  // Five numbered texts under each of three prefixes: 15 paths.
  for (int n = 1; n <= 5; ++n)
    for (const char* prefix : {"magas/z_bf", "alacsony/y_bf", "h_bf"})
      paths.push_back(prefix + std::to_string(n));
  // Each pair name with the quadrant digits 1 to 4: 24 paths.
  for (const char* pair : {"dosy", "dosc", "csre", "scto", "sosc", "acai"})
    for (int q = 1; q <= 4; ++q)
      paths.push_back(std::string("h_") + pair + std::to_string(q));
  for (const char* general : {"h_dosy", "h_dosc", "h_csre", "h_sctoss", "h_acai"})
    paths.push_back(general);
  return paths;
}

TEST(SampleHelpTexts, EveryPreparedTextTheRuleCanNameIsShipped) {
  const auto texts = PreparedTexts();
  // 159 paths: five prefixes for each base scale give 105, which holds only while kBaseScaleCount
  // is 21, plus 10 fixed texts, 15 numbered ones, 24 pair quadrants and 5 general pair texts.
  EXPECT_EQ(texts.size(), 105u + 10u + 15u + 24u + 5u);
  for (const auto& text : texts) {
    const std::string path = "pellix/help/" + text + ".txt";
    // A missing file ends the test at once; an empty one is reported and the loop goes on.
    ASSERT_TRUE(DataFileExists(path)) << path;
    EXPECT_FALSE(ReadTextLines(DataPath(path)).empty()) << path;
  }
}

// Window and guide texts are only checked to exist, not read; the second program's two texts live
// under pellix_k/.
TEST(SampleHelpTexts, EveryWindowAndGuideTextIsShipped) {
  for (const char* name :
       {"h_szemad", "h_notesz", "h_velem", "stat", "csopstat", "h_instru", "h_wiz_1", "h_wiz_2", "h_wiz_4",
        "h_wiz_5", "h_wiz_6", "h_wiz_7", "h_word1", "h_csat", "h_jubsk", "h_utmut"})
    EXPECT_TRUE(DataFileExists(std::string("pellix/help/") + name + ".txt")) << name;
  EXPECT_FALSE(DataFileExists("pellix/help/h_wiz_3.txt")); // the guide has no step 3
  for (const char* name : {"help/szemad.txt", "help/instruk.txt"})
    EXPECT_TRUE(DataFileExists(std::string("pellix_k/") + name)) << name;
}

TEST(SampleHelpTexts, TextFilesAreWindows1250WithCrLfAndAccentedLetters) {
  const std::string root = DataPath("");
  int files = 0;
  // Walks the whole data tree; the extension filter is case-sensitive, so a name ending in .TXT is
  // not checked.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() ||
        (ext != ".txt" && ext != ".dat" && ext != ".jb3" && ext != ".lis" && ext != ".cfg"))
      continue;
    ++files;
    const std::string bytes = ReadFileBytes(entry.path().string());
    const std::string name = entry.path().string();
    // Asserted so that substr(size - 2) below cannot start before the string.
    ASSERT_GE(bytes.size(), 2u) << name;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name;
    // Jumps to each CR or LF, requires a CR LF pair there and resumes past it. In "a\r\nb\n" the
    // pair at 1 passes, the search resumes at 3, and the lone LF at 4 fails because only one byte
    // remains to compare; a lone CR fails as well.
    for (std::size_t i = bytes.find_first_of("\r\n"); i != std::string::npos;
         i = bytes.find_first_of("\r\n", i + 2))
      EXPECT_EQ(bytes.compare(i, 2, "\r\n"), 0) << name << ": a line end that is no CR LF at " << i;
    // Any of these five byte values fails the file; the message names them as having no character
    // in Windows-1250.
    EXPECT_EQ(bytes.find_first_of(std::string("\x81\x83\x88\x90\x98")), std::string::npos)
        << name << ": a byte without a character in Windows-1250";
    if (name.find("/help/") != std::string::npos) {
      // Only help texts must hold at least one byte with the high bit set, that is one byte beyond
      // ASCII.
      const bool accented = std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
      EXPECT_TRUE(accented) << name;
    }
  }
  // The floor on the count keeps a wrong data root, which finds no files, from passing every check
  // vacuously.
  EXPECT_GT(files, 180);
}

TEST(SampleSettings, NormStandardAndExaminerList) {
  // standard.cfg must consist of exactly this one line, and the examiner list of three non-empty
  // lines.
  EXPECT_EQ(ReadTextLines(DataPath("pellix/standard.cfg")), std::vector<std::string>{"standard=2000;"});
  const auto examiners = ReadTextLines(DataPath("pellix/vv.lis"));
  EXPECT_EQ(examiners.size(), 3u);
  for (const auto& name : examiners)
    EXPECT_FALSE(name.empty());
}

// Only existence as a directory is checked; the folders may be empty.
TEST(SampleFolders, WorkFoldersExistForBothPrograms) {
  for (const char* folder : {"pellix/aktualis", "pellix/stat", "pellix/doc", "pellix/archivum",
                             "pellix_k/archivum", "pellix_k/aktualis", "harnwick/morvane/vsz"})
    EXPECT_TRUE(std::filesystem::is_directory(DataPath(folder))) << folder;
}

// A QImage built from a path stays null when the file is missing or its format cannot be decoded,
// which the tests check with isNull.
QImage LoadImage(const std::string& relative) { return QImage(QString::fromStdString(DataPath(relative))); }

TEST(SampleDocumentPictures, EveryPictureTheDocumentsNameLoads) {
  std::vector<std::string> names = {
      "html/logo.gif",    "html/jelmagy.gif", "html/skala.gif",     "html/mm.gif",      "html/m.gif",
      "html/n.gif",       "html/p.gif",       "html/pp.gif",        "AC/logo.gif",      "AC/jelmagy.gif",
      "AC/skala.gif",     "AC/mm.gif",        "AC/m.gif",           "AC/n.gif",         "AC/p.gif",
      "AC/pp.gif",        "velune/logo.gif",  "velune/jelmagy.gif", "velune/skala.gif", "velune/diag.gif",
      "visszaje/logo.gif"};
  // Pair pictures: picture stem and the quadrant digits 1 to 4.
  for (const char* stem : {"dosy", "dosc", "recs", "scto", "sosc", "acai"})
    for (int digit = 1; digit <= 4; ++digit)
      names.push_back(std::string("html/") + stem + std::to_string(digit) + ".gif");
  // Each of the 45 names, 21 listed and 24 pair pictures, must exist with its exact letter case
  // and load as an image.
  for (const auto& name : names) {
    const std::string path = "pellix/" + name;
    EXPECT_TRUE(DataFileExists(path)) << path;
    const QImage image = LoadImage(path);
    EXPECT_FALSE(image.isNull()) << path;
  }
}

// On the bar pages value 0 lies at y 342 and a T point is 3 pixels; the band
// colours stand in a strip left of the value axis.
TEST(SampleDiagramPictures, SizesAndBandsAtTheDrawingGeometry) {
  struct Page {
    const char* file;
    int width, height, axisX; // axisX: the value axis; -1 for the pair page
  };
  // Expected pixel sizes per page; the pair page, with axisX -1, only has its size checked.
  const Page pages[] = {{"pellix/pictures/p_diag.bmp", 600, 398, 40},
                        {"pellix/pictures/p_diag2.bmp", 500, 400, 40},
                        {"pellix/pictures/p_diag3.bmp", 600, 400, -1},
                        {"pellix/pictures/v1_v6_2.bmp", 547, 443, 45}};
  struct Band {
    int t;
    QColor colour;
  };
  // Two samples per band, at its first and last T value such as 1 and 29; the T values 30, 40, 60
  // and 70 between bands are not sampled.
  const Band bands[] = {{1, QColor(45, 75, 255)},   {29, QColor(45, 75, 255)},  {31, QColor(65, 185, 255)},
                        {39, QColor(65, 185, 255)}, {41, QColor(0, 225, 0)},    {59, QColor(0, 225, 0)},
                        {61, QColor(255, 135, 65)}, {69, QColor(255, 135, 65)}, {71, QColor(255, 20, 75)},
                        {99, QColor(255, 20, 75)}};
  for (const auto& page : pages) {
    const QImage image = LoadImage(page.file);
    ASSERT_FALSE(image.isNull()) << page.file;
    EXPECT_EQ(image.width(), page.width) << page.file;
    EXPECT_EQ(image.height(), page.height) << page.file;
    if (page.axisX < 0)
      continue;
    // With axisX 40, T 1 is read at (37, 339) and T 99 at (37, 45), three pixels left of the axis.
    for (const auto& band : bands)
      EXPECT_EQ(image.pixelColor(page.axisX - 3, 342 - 3 * band.t), band.colour)
          << page.file << " T " << band.t;
    // T 50 falls at y 192 and must be black on the axis itself.
    EXPECT_EQ(image.pixelColor(page.axisX, 342 - 3 * 50), QColor(Qt::black)) << page.file;
  }
}

TEST(SampleDiagramPictures, PairPanelAxesCrossWhereTheDotOfFiftyLands) {
  const QImage image = LoadImage("pellix/pictures/p_diag3.bmp");
  ASSERT_FALSE(image.isNull());
  // Panel centres (X0, Y0); a dot for T 50 / 50 is centred on (X0 + 1, Y0 + 1).
  const int centres[6][2] = {{100, 117}, {300, 117}, {500, 116}, {100, 307}, {300, 308}, {500, 308}};
  for (const auto& c : centres) {
    // For the centre (100, 117) the dot is at (101, 118); the test reads (101, 88) on the vertical
    // axis and (131, 118) on the horizontal one, 30 pixels from the dot.
    const int x = c[0] + 1, y = c[1] + 1;
    EXPECT_EQ(image.pixelColor(x, y - 30), QColor(Qt::black)) << c[0] << "," << c[1];
    EXPECT_EQ(image.pixelColor(x + 30, y), QColor(Qt::black)) << c[0] << "," << c[1];
  }
}

} // namespace
} // namespace pellix::test
