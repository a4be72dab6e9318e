/*
 * Tests the HTML profile that WriteProfileHtml writes into the html folder under the examination
 * code. Golden copies cover band-edge scores and a run with notebook blocks and pair pictures. The
 * other tests read the written file back as lines and look for single lines, or for the lines that
 * follow a found anchor. Together they cover escaping of typed texts, red validity scores, links
 * for scores outside 40 to 60, the norm-standard title, bars beyond 0 to 100, and the FileError
 * raised for missing folders and write-protected documents.
 */
#include "core/quadrants.h"
#include "documents/profile_document.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "tests/documents/documents_fixture.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pellix::test::docs {
namespace {

// A notebook as the literature collection leaves it: one scale block and one
// pair block.
std::vector<std::string> NotebookBlocks() {
  return {
      R"(<A NAME="1"><!-- --></A>)",
      R"(<FONT COLOR="#0000a0"><B> <U id=Do)",
      R"( class=Outline style="cursor: hand; ">)",
      "Do: magas érték: 75</U><BR></B></FONT>",
      R"(<DIV id=Dodetails style="display:Yes;">)",
      "Első sor a mintaszövegből.<BR>",
      "Második sor a mintaszövegből.<BR>",
      "</DIV><P>",
      R"(<A NAME="37"><!-- --></A>)",
      R"(<FONT COLOR="#0000a0"><B> <U id=dosy)",
      R"( class=Outline style="cursor: hand; ">)",
      "dosy</U><BR></B></FONT>",
      R"(<DIV id=dosydetails style="display:Yes;">)",
      "A skálapár mintaszövege.<BR>",
      "</DIV><P>",
  };
}

ScoreSet ReportScores() {
  static const std::int32_t t[] = {0,  75, 62, 55, 48, 58, 30, 35, 44, 52, 41, 47, 50, 70, 30, 66, 52, 45, 57,
                                   49, 63, 38, 54, 61, 46, 72, 51, 59, 43, 67, 53, 36, 60, 56, 39, 50, 64};
  ScoreSet scores;
  // std::copy fills TScores from index 0, so scale n gets t[n], and TScores needs at least 37
  // entries.
  std::copy(std::begin(t), std::end(t), scores.TScores.begin());
  return scores;
}

TEST(ProfileDocument, ScoresOnEveryBandEdgeMatchTheGolden) {
  DocumentFolder f;
  const std::string path = WriteProfileHtml(SampleExamination(), EdgeScores(), f.inputs);
  EXPECT_EQ(path, f.folder / "html/ABC12.htm");
  EXPECT_TRUE(MatchesGolden(ReadFileBytes(path), "documents/profile_edges.htm"));
}

TEST(ProfileDocument, NotebookBlocksAndPairPicturesMatchTheGolden) {
  DocumentFolder f;
  const ScoreSet scores = ReportScores();
  f.inputs.NormStandard = "2000";
  for (int k = 1; k <= kScalePairCount; ++k)
    f.inputs.PairPicture[k] = PairPictureName(k, scores);
  f.inputs.NotebookHtmlBlocks = NotebookBlocks();
  const std::string path = WriteProfileHtml(SampleExamination(), scores, f.inputs);
  EXPECT_TRUE(MatchesGolden(ReadFileBytes(path), "documents/profile_notebook.htm"));
}

TEST(ProfileDocument, EmptyCodeWritesDotHtmAndEscapesTypedTexts) {
  DocumentFolder f;
  Examination exam = SampleExamination();
  exam.ExamCode = "";
  exam.ExamineeName = "Kiss & <Társa> \"Kft\"";
  exam.ExamDate = "2003.05.12.<script>";
  exam.Examiner = "Nagy <b>Éva</b>";
  f.inputs.NormStandard = "";
  const std::string path = WriteProfileHtml(exam, AllScores(50), f.inputs);
  // An empty code still produces a file, whose name is just the extension.
  EXPECT_EQ(path, f.folder / "html/.htm");
  EXPECT_TRUE(MatchesGolden(ReadFileBytes(path), "documents/profile_empty_code.htm"));
  const auto lines = ReadTextLines(path);
  EXPECT_TRUE(HasLine(lines, "<TR><TD>A vizsgált személy neve: </TD><TD>Kiss &amp; &lt;Társa&gt; "
                             "&quot;Kft&quot;</TD></TR>"));
  EXPECT_TRUE(HasLine(lines, "<HR><BR>2003.05.12.&lt;script&gt;"));
}

TEST(ProfileDocument, ValidityScoresOutsideTheirLimitsAreRed) {
  struct Case {
    std::int32_t wb, gi, cm;
    const char *wbLine, *giLine, *cmLine;
  };
  const Case cases[] = {
      {29, 71, 29, R"(<FONT COLOR="#ff0000"><B>Wb=29</B></FONT>)",
       R"(<FONT COLOR="#ff0000"><B> Gi=71</B></FONT>)",
       R"(<FONT COLOR="#ff0000"><B> Cm=29</B></FONT></A></TD>)"},
      {30, 70, 30, "Wb=30", "Gi=70", "Cm=30</A></TD>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wb);
    DocumentFolder f;
    ScoreSet scores = AllScores(50);
    scores.TScores[kScaleWB] = c.wb;
    scores.TScores[kScaleGI] = c.gi;
    scores.TScores[kScaleCM] = c.cm;
    const auto lines = ReadTextLines(WriteProfileHtml(SampleExamination(), scores, f.inputs));
    // The three validity scores follow the valid-link line in the order WB, GI, CM.
    const auto at = std::find(lines.begin(), lines.end(), R"(<A HREF="#valid">)");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(at[1], c.wbLine);
    EXPECT_EQ(at[2], c.giLine);
    EXPECT_EQ(at[3], c.cmLine);
  }
}

TEST(ProfileDocument, OnlyScoresOutsideFortyToSixtyLinkToTheirBlock) {
  struct Case {
    std::int32_t t;
    bool linked;
  };
  for (const Case c : {Case{39, true}, Case{40, false}, Case{60, false}, Case{61, true}}) {
    SCOPED_TRACE(c.t);
    DocumentFolder f;
    ScoreSet scores = AllScores(50);
    scores.TScores[kScaleAN] = c.t;
    const auto lines = ReadTextLines(WriteProfileHtml(SampleExamination(), scores, f.inputs));
    const auto at = std::find(lines.begin(), lines.end(), "An: Szorongás");
    ASSERT_NE(at, lines.end());
    // At 39 and 61 the label is wrapped in a link to anchor 7, and at 40 and 60 in a plain cell,
    // so 40 to 60 inclusive stays unlinked.
    EXPECT_EQ(at[-1], c.linked ? R"(<A HREF="#7">)" : "<TR><TD>");
    EXPECT_EQ(at[1], c.linked ? "</A>" : "</TD>");
  }
}

TEST(ProfileDocument, OnlyTheText1980NamesThe1980Table) {
  const std::pair<const char*, const char*> cases[] = {
      {"1980", "<B>Pellix alapskálák (standard: 1980-as)</B></FONT></TD>"},
      {"2000", "<B>Pellix alapskálák (standard: 2000-es)</B></FONT></TD>"},
      {"", "<B>Pellix alapskálák (standard: 2000-es)</B></FONT></TD>"},
      {"1980 ", "<B>Pellix alapskálák (standard: 2000-es)</B></FONT></TD>"},
  };
  for (const auto& [standard, title] : cases) {
    SCOPED_TRACE(standard);
    DocumentFolder f;
    f.inputs.NormStandard = standard;
    EXPECT_TRUE(
        HasLine(ReadTextLines(WriteProfileHtml(SampleExamination(), AllScores(50), f.inputs)), title));
  }
}

TEST(ProfileDocument, ScoresOutside0To100GetNoPictureAndASignedWidth) {
  DocumentFolder f;
  ScoreSet scores = AllScores(50);
  scores.TScores[1] = -4;
  scores.TScores[2] = 120;
  const auto lines = ReadTextLines(WriteProfileHtml(SampleExamination(), scores, f.inputs));
  // The bar width is 3 × T with its sign, so -4 gives -12 and 120 gives 360; the band mark (--) or
  // (++) stands beside the score.
  EXPECT_TRUE(HasLine(lines, R"(<TD>-4 (--)</TD><TD bgcolor="dddddd"><IMG SRC=)"));
  EXPECT_TRUE(HasLine(lines, R"(WIDTH="-12" HEIGHT="9"></TD></TR>)"));
  EXPECT_TRUE(HasLine(lines, R"(<TD>120 (++)</TD><TD bgcolor="dddddd"><IMG SRC=)"));
  EXPECT_TRUE(HasLine(lines, R"(WIDTH="360" HEIGHT="9"></TD></TR>)"));
}

TEST(ProfileDocument, ReplacesAnExistingFileWhoseNameDiffersInCase) {
  DocumentFolder f;
  f.folder.Write("html/abc12.htm", "old");
  const std::string path = WriteProfileHtml(SampleExamination(), AllScores(50), f.inputs);
  // The existing lower-case name is matched regardless of case and kept; its contents are replaced
  // and no second file appears.
  EXPECT_EQ(path, f.folder / "html/abc12.htm");
  EXPECT_FALSE(f.folder.Exists("html/ABC12.htm"));
  EXPECT_NE(f.folder.Read("html/abc12.htm"), "old");
}

TEST(ProfileDocument, AWriteProtectedDocumentIsAFileErrorAndStaysAsItWas) {
  DocumentFolder f;
  f.folder.Write("html/ABC12.htm", "protected");
  std::filesystem::permissions(f.folder / "html/ABC12.htm", std::filesystem::perms::owner_read);
  // With read permission only for the owner, opening the file for writing fails, and the check
  // below confirms the old bytes remain.
  EXPECT_THROW(WriteProfileHtml(SampleExamination(), AllScores(50), f.inputs), FileError);
  EXPECT_EQ(f.folder.Read("html/ABC12.htm"), "protected");
}

TEST(ProfileDocument, AMissingFolderIsAFileError) {
  DocumentFolder f;
  // Without an html folder under the program folder there is nowhere to write.
  f.inputs.ProgramFolder = f.folder / "nowhere/";
  EXPECT_THROW(WriteProfileHtml(SampleExamination(), AllScores(50), f.inputs), FileError);
}

} // namespace
} // namespace pellix::test::docs
