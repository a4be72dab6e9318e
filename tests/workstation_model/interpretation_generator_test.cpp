// The text interpretation generator: the grid's cells and their helpers, the
// compositions of the all-0 and all-50 grids, the edge scores, the sex, and
// the failures (a value that is no integer, a missing text). Also the
// validity explanations shipped with the sample installation.

#include "platform/text/errors.h"
#include "tests/support/temp_folder.h"
#include "workstation/model/interpretation_generator.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pellix::test {
namespace {

using Lines = std::vector<std::string>;

// GridCellKey takes the text before the first '=' with '&' dropped, or nothing when there is no
// '='. GridCellValue runs from after that '=' (or from the start) to the next ';' or the end.
// GridCellText builds "key=value;".
TEST(InterpretationGrid, CellKeyAndValue) {
  struct Case {
    const char* cell;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"Do=0;", "Do", "0"},
      {"bf5=71;", "bf5", "71"},
      {"Wb=;", "Wb", ""},
      {"Wb=12", "Wb", "12"},   // no ";": to the end
      {"Wb=1;2;", "Wb", "1"},  // up to the next ";"
      {"a=b=c;", "a", "b=c"},  // after the first "="
      {"&Sc=&5;", "Sc", "&5"}, // "&" left out of the key only
      {"12;x", "", "12"},      // no "=": from the start up to ";"
      {"abc", "", "abc"},      // neither
      {"", "", ""},
      {";Do=4", ";Do", "4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridCellKey(c.cell), c.key) << c.cell;
    EXPECT_EQ(GridCellValue(c.cell), c.value) << c.cell;
  }
  EXPECT_EQ(GridCellText("Do", "12"), "Do=12;");
}

TEST(InterpretationGrid, InitialCellsColumnByColumn) {
  // InitialGrid is indexed from 1 and holds "<name>=0;" for each scale. CellOfScale places the
  // scales nine to a column, so scale 10 starts column 1 and scale 36 ends column 3 at row 8.
  const InterpretationGrid grid = InitialGrid();
  const Lines columns[4] = {
      {"Do", "Cs", "Sy", "Sp", "Sa", "Wb", "An", "Re", "So"},
      {"Sc", "To", "Es", "Gi", "Cm", "Ac", "Ai", "Ie", "Py"},
      {"Em", "Fx", "Fe", "stab", "extr", "konv", "rug", "v1", "v2"},
      {"v3", "v4", "v5", "v6", "bf1", "bf2", "bf3", "bf4", "bf5"},
  };
  for (int i = 1; i <= kScaleCount; ++i) {
    const GridCell cell = CellOfScale(i);
    EXPECT_EQ(grid[i], columns[cell.column][static_cast<std::size_t>(cell.row)] + "=0;") << i;
  }
  EXPECT_EQ(CellOfScale(1).column, 0);
  EXPECT_EQ(CellOfScale(9).row, 8);
  EXPECT_EQ(CellOfScale(10).column, 1);
  EXPECT_EQ(CellOfScale(10).row, 0);
  EXPECT_EQ(CellOfScale(36).column, 3);
  EXPECT_EQ(CellOfScale(36).row, 8);
}

// Every prepared text the generator can name, each holding one line: its own
// name. The validity explanations are "E0", "E1", "E2".
class Generator : public ::testing::Test {
protected:
  Generator() {
    // Four files per base-scale stem: men's and women's high texts and low texts.
    for (const char* stem : kStems)
      for (const char* prefix : {"ferfi/magas/m_", "no/magas/g_", "ferfi/alacsony/c_", "no/alacsony/o_"})
        WriteText(std::string(prefix) + stem + ".txt");
    for (const char* name : kOtherFiles)
      WriteText(name);
    // The big-five scales have one high and one low file each, the same for both sexes.
    for (int n = 1; n <= 5; ++n) {
      WriteText("magas/z_bf" + std::to_string(n) + ".txt");
      WriteText("alacsony/y_bf" + std::to_string(n) + ".txt");
    }
    // The three validity explanations share one file, one per line, E0 to E2.
    folder.Write("help/h_ervenyes.txt", "E0\r\nE1\r\nE2\r\n");
  }
  // Each file ends in CR LF, yet the expected lines hold only the bare name, so the generator
  // drops the line ending.
  void WriteText(const std::string& name) { folder.Write("help/" + name, name + "\r\n"); }

  Lines Compose(const InterpretationGrid& grid, bool male = true) {
    // Starting from a non-empty text shows that ComposeInterpretation replaces it. Every string
    // the generator hands to the callback is kept in copied.
    Lines text = {"előző"};
    ComposeInterpretation(folder.path(), grid, male, text,
                          [this](const std::string& t) { copied.push_back(t); });
    return text;
  }
  // Gives every cell the same value while keeping its key.
  static InterpretationGrid AllAt(const std::string& value) {
    InterpretationGrid grid = InitialGrid();
    for (int i = 1; i <= kScaleCount; ++i)
      grid[i] = GridCellText(GridCellKey(grid[i]), value);
    return grid;
  }

  static constexpr const char* kStems[] = {"do", "cs", "sy", "sp", "sa", "wb", "an", "re", "so", "sc", "to",
                                           "es", "gi", "cm", "ac", "ai", "ie", "py", "em", "fx", "fe"};
  static constexpr const char* kOtherFiles[] = {"h_stab.txt", "h_extr.txt", "h_konf.txt", "h_rug.txt",
                                                "h_v1.txt",   "h_v2.txt",   "h_v3.txt",   "h_v4.txt",
                                                "h_v5.txt",   "h_v6.txt"};
  TempFolder folder;
  Lines copied;
};

// The four lines every successful composition begins with.
const Lines kHead = {"Szöveges értelmezés bevitt értékpontok alapján", "", "Az eredmények érvényessége:", ""};

TEST_F(Generator, AllFiftyGivesTheHeadingsAndThreeValidityLines) {
  EXPECT_EQ(Compose(AllAt("50")), (Lines{kHead[0], kHead[1], kHead[2], kHead[3], "Wb rendben.", "",
                                         "Gi rendben.", "", "Cm rendben.", ""}));
  // At 50 the three validity scales are all in range and no scale is high or low enough for a
  // text, so nothing is copied.
  EXPECT_TRUE(copied.empty());
}

TEST_F(Generator, AllZeroFlagsWbAndCmThenEveryScaleLowBaseScalesFirst) {
  Lines expected = kHead;
  // At 0 Wb and Cm are flagged with their explanations E0 and E2, while Gi passes. All 36 scales
  // then get a low block: a separator, a level line, a blank and the text. Factor and leader texts
  // are preceded by "alacsony érték", big-five texts by an empty line, and base scales come first.
  expected.insert(expected.end(), {"!!! Wb nagyon alacsony (0) !!!", "E0", "", "Gi rendben.", "",
                                   "!!! Cm nagyon alacsony (0) !!!", "E2", ""});
  for (const char* stem : kStems)
    expected.insert(expected.end(),
                    {"   ", "alacsony érték: 0", "", std::string("ferfi/alacsony/c_") + stem + ".txt"});
  for (const char* file : kOtherFiles)
    expected.insert(expected.end(), {"   ", "alacsony érték: 0", "", "alacsony érték", file});
  for (int n = 1; n <= 5; ++n)
    expected.insert(expected.end(),
                    {"   ", "alacsony érték: 0", "", "", "alacsony/y_bf" + std::to_string(n) + ".txt"});
  EXPECT_EQ(Compose(AllAt("0")), expected);
  // One copied text per scale. The last is BF5's, ending in a newline.
  ASSERT_EQ(copied.size(), 36u);
  EXPECT_EQ(copied.back(), "alacsony/y_bf5.txt\n");
}

TEST_F(Generator, EdgeScoresAndTheTwoRunsOfTheOtherScales) {
  InterpretationGrid grid = AllAt("50");
  const auto set = [&](int scale, const char* value) {
    grid[scale] = GridCellText(GridCellKey(grid[scale]), value);
  };
  set(1, "60");  // nothing
  set(2, "40");  // nothing
  set(3, "61");  // Sy
  set(4, "71");  // Sp
  set(5, "39");  // Sa
  set(7, "29");  // An
  set(13, "71"); // Gi flagged, and its high text
  set(22, "10"); // Stab low
  set(26, "65"); // V1 high
  set(33, "80"); // BF2 high
  const Lines expected = {
      kHead[0],
      kHead[1],
      kHead[2],
      kHead[3],
      "Wb rendben.",
      "",
      "!!! Gi nagyon magas (71) !!!",
      "E1",
      "",
      "Cm rendben.",
      "",
      "   ",
      "emelkedett érték: 61",
      "",
      "ferfi/magas/m_sy.txt",
      "   ",
      "magas érték: 71",
      "",
      "ferfi/magas/m_sp.txt",
      "   ",
      "csökkent érték: 39",
      "",
      "ferfi/alacsony/c_sa.txt",
      "   ",
      "alacsony érték: 29",
      "",
      "ferfi/alacsony/c_an.txt",
      "   ",
      "magas érték: 71",
      "",
      "ferfi/magas/m_gi.txt",
      "   ",
      "emelkedett érték: 65",
      "",
      "magas érték",
      "h_v1.txt",
      "   ",
      "magas érték: 80",
      "",
      "",
      "magas/z_bf2.txt",
      "   ",
      "alacsony érték: 10",
      "",
      "alacsony érték",
      "h_stab.txt",
  };
  EXPECT_EQ(Compose(grid), expected);
  // "nő" takes the women's texts of the base scales only.
  Lines women = expected;
  // Only the ferfi/ prefixes are swapped: "ferfi/magas/m_" is 14 characters and
  // "ferfi/alacsony/c_" is 17. Factor, leader and big-five file names stay the same for a woman.
  for (std::string& line : women)
    if (line.rfind("ferfi/magas/m_", 0) == 0)
      line = "no/magas/g_" + line.substr(14);
    else if (line.rfind("ferfi/alacsony/c_", 0) == 0)
      line = "no/alacsony/o_" + line.substr(17);
  EXPECT_EQ(Compose(grid, false), women);
  // Gi at 70 is all right.
  set(13, "70");
  // Index 6 is Gi's validity line: the four headings, then Wb's line and its blank.
  EXPECT_EQ(Compose(grid)[6], "Gi rendben.");
}

TEST_F(Generator, AValueThatIsNoIntegerComposesNothing) {
  // A non-integer, an empty value and a number too large to convert all throw ConversionError. The
  // text keeps its old content, so nothing is written before the values are read.
  for (const char* value : {"x", "", "4.5", "99999999999"}) {
    InterpretationGrid grid = AllAt("0");
    grid[36] = GridCellText("bf5", value); // the last cell: nothing before it is written either
    Lines text = {"előző"};
    EXPECT_THROW(ComposeInterpretation(folder.path(), grid, true, text, {}), ConversionError) << value;
    EXPECT_EQ(text, Lines{"előző"}) << value;
  }
  // Typed signs are numbers.
  InterpretationGrid grid = AllAt("50");
  // A typed sign is accepted: "+61" reads as 61, and "-3" falls in the low band.
  grid[1] = GridCellText("Do", "+61");
  grid[2] = GridCellText("Cs", "-3");
  const Lines text = Compose(grid);
  EXPECT_NE(std::find(text.begin(), text.end(), "emelkedett érték: 61"), text.end());
  EXPECT_NE(std::find(text.begin(), text.end(), "alacsony érték: -3"), text.end());
}

TEST_F(Generator, AMissingTextStopsWithTheLinesWrittenSoFar) {
  // Sy, Sp and Sa are all low at 35, and Sp's text is missing. The composition throws FileError
  // after Sy's block and after Sp's separator, level line and blank, and those lines stay in text.
  std::filesystem::remove(folder / "help/ferfi/alacsony/c_sp.txt");
  InterpretationGrid grid = AllAt("50");
  grid[3] = GridCellText("Sy", "35");
  grid[4] = GridCellText("Sp", "35");
  grid[5] = GridCellText("Sa", "35");
  Lines text;
  EXPECT_THROW(ComposeInterpretation(folder.path(), grid, true, text, {}), FileError);
  EXPECT_EQ(text, (Lines{kHead[0], kHead[1], kHead[2], kHead[3], "Wb rendben.", "", "Gi rendben.", "",
                         "Cm rendben.", "", "   ", "csökkent érték: 35", "", "ferfi/alacsony/c_sy.txt", "   ",
                         "csökkent érték: 35", ""}));
}

TEST_F(Generator, AnEmptyTextAddsNothing) {
  // An empty file still yields the separator, level line and blank, but adds no text line.
  folder.Write("help/ferfi/magas/m_do.txt", "");
  InterpretationGrid grid = AllAt("50");
  grid[1] = GridCellText("Do", "62");
  const Lines text = Compose(grid);
  EXPECT_EQ(Lines(text.end() - 3, text.end()), (Lines{"   ", "emelkedett érték: 62", ""}));
}

TEST(ValidityExplanations, TheSampleInstallationShipsOneParagraphForEachValidityScale) {
  const ValidityExplanations texts =
      LoadValidityExplanations(std::string(PELLIX_SOURCE_DATA_DIR) + "/pellix/");
  EXPECT_NE(texts[0].find("Wb"), std::string::npos);
  EXPECT_NE(texts[1].find("Gi"), std::string::npos);
  EXPECT_NE(texts[2].find("Cm"), std::string::npos);
}

} // namespace
} // namespace pellix::test
