// The job-profile and competency documents and what they file into the two
// check lists of the supplement.

#include "documents/competency_document.h"
#include "documents/job_profile_document.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "tests/documents/documents_fixture.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pellix::test::docs {
namespace {

// Keeps only the text of each filed item, in list order, so that lists compare as plain strings
// and the ticks are ignored.
std::vector<std::string> Texts(const std::vector<CheckItem>& items) {
  std::vector<std::string> texts;
  for (const CheckItem& item : items)
    texts.push_back(item.text);
  return texts;
}

TEST(JobProfileDocument, ScoresOnEveryBandEdgeMatchTheGolden) {
  DocumentFolder f;
  StrengthLists lists;
  const std::string path = WriteVeluneHtml(SampleExamination(), EdgeScores(), f.inputs, lists);
  // The file is named after the examination code and is placed in the velune folder under the
  // program folder.
  EXPECT_EQ(path, f.folder / "velune/ABC12.htm");
  EXPECT_TRUE(MatchesGolden(ReadFileBytes(path), "documents/velune_edges.htm"));
}

TEST(JobProfileDocument, PropertyLabelsDropTheNumberAndCapitalise) {
  const auto& rows = JobProfileRows();
  EXPECT_EQ(JobProfileProperty(rows[0]), "Felelősségteljesség");
  EXPECT_EQ(JobProfileProperty(rows[8]), "Rugalmasság-eredetiség");
  EXPECT_EQ(JobProfileProperty(rows[9]), "Felelősségtudat, szocializáltság");
  EXPECT_EQ(JobProfileProperty(rows[12]), "Intelligens, széles látókörű, eredeti");
  EXPECT_EQ(JobProfileProperty(rows[51]), "Problémaérzékeny, belsőleg motivált");
  // Filed items join a property and its band with '/', and TextBeforeSlash splits at the first
  // one, so a property containing '/' would be cut short.
  for (const JobProfileRow& row : rows)
    EXPECT_EQ(JobProfileProperty(row).find('/'), std::string::npos) << row.label;
}

TEST(JobProfileDocument, TotalAndFilingsFollowTheScores) {
  struct Case {
    const char* name;
    ScoreSet scores;
    const char* total;
    std::size_t strengths, weaknesses;
  };
  ScoreSet bf3At100 = AllScores(50);
  bf3At100.TScores[34] = 100;
  ScoreSet bf3At101 = AllScores(50);
  bf3At101.TScores[34] = 101;
  // Each of the 52 rows adds -2 at 25 and +2 at 80, which gives -104 and 104. BF3 (scale 34) at
  // 100 feeds 8 rows, and 8 × 2 = 16. At 101 the total is the same, but no row files an item, so
  // scores above 100 count toward the total only.
  const Case cases[] = {
      {"all 50", AllScores(50), "Összpontszám: 0", 0, 0},
      {"all 25", AllScores(25), "Összpontszám: -104", 0, 52},
      {"all 80", AllScores(80), "Összpontszám: 104", 52, 0},
      {"BF3 100", bf3At100, "Összpontszám: 16", 8, 0},
      {"BF3 101", bf3At101, "Összpontszám: 16", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder and empty lists for each case keep the files and filings of one case out of
    // the next.
    DocumentFolder f;
    StrengthLists lists;
    const auto lines = ReadTextLines(WriteVeluneHtml(SampleExamination(), c.scores, f.inputs, lists));
    EXPECT_TRUE(HasLine(lines, c.total));
    EXPECT_EQ(lists.strengths.size(), c.strengths);
    EXPECT_EQ(lists.weaknesses.size(), c.weaknesses);
  }
}

TEST(JobProfileDocument, AllAt25FilesEveryPropertyAsANeedInRowOrder) {
  DocumentFolder f;
  StrengthLists lists;
  WriteVeluneHtml(SampleExamination(), AllScores(25), f.inputs, lists);
  const auto& rows = JobProfileRows();
  ASSERT_EQ(lists.weaknesses.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(lists.weaknesses[i].text, JobProfileProperty(rows[i]) + "/--");
  // Rows 14/a and 15/a share their property: both filings are kept.
  const auto texts = Texts(lists.weaknesses);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Szociabilitás, jó benyomás keltés/--"), 2);
}

TEST(JobProfileDocument, WritingAgainKeepsOnlyTheSecondRunsItemsUnticked) {
  DocumentFolder f;
  StrengthLists lists;
  WriteVeluneHtml(SampleExamination(), AllScores(25), f.inputs, lists);
  // Ticking an item from the first run shows whether a second write carries ticks over.
  lists.weaknesses[0].checked = true;
  ScoreSet scores = AllScores(50);
  scores.TScores[8] = 65; // RE: row 1
  // RE at 65 lies in the '+' band for row 1, and every other scale is at 50, which files nothing.
  WriteVeluneHtml(SampleExamination(), scores, f.inputs, lists);
  EXPECT_EQ(Texts(lists.strengths), std::vector<std::string>{"Felelősségteljesség/+"});
  EXPECT_FALSE(lists.strengths[0].checked);
  // The second write replaces both lists instead of adding to them, so the first run's 52
  // weaknesses and their tick are gone.
  EXPECT_TRUE(lists.weaknesses.empty());
}

TEST(JobProfileDocument, AFailedWriteLeavesTheListsEmpty) {
  DocumentFolder f;
  StrengthLists lists;
  lists.strengths.push_back({"Régi/+", true});
  // A program folder that does not exist leaves no velune folder to write into.
  f.inputs.ProgramFolder = f.folder / "nowhere/";
  EXPECT_THROW(WriteVeluneHtml(SampleExamination(), AllScores(80), f.inputs, lists), FileError);
  // The lists are emptied even though the write throws, so the old ticked item does not survive.
  EXPECT_TRUE(lists.strengths.empty());
  EXPECT_TRUE(lists.weaknesses.empty());
}

TEST(CompetencyDocument, ScoresOnEveryBandEdgeMatchTheGolden) {
  DocumentFolder f;
  StrengthLists lists;
  const std::string path = WriteCompetencyHtml(SampleExamination(), EdgeScores(), f.inputs, lists);
  // The competency document goes into the AC folder under the same code-based name.
  EXPECT_EQ(path, f.folder / "AC/ABC12.htm");
  EXPECT_TRUE(MatchesGolden(ReadFileBytes(path), "documents/competency_edges.htm"));
}

TEST(CompetencyDocument, PropertyLabelsDropTheNumberAndTheScaleCode) {
  const auto& rows = CompetencyRows();
  // Repeats are expected because several criteria share one property name; Intellektus, for
  // example, appears three times.
  const char* expected[] = {"Konvencionalitás",
                            "Felelősségtudat",
                            "Felelősségtudat",
                            "Szocializáltság",
                            "Közösségiség",
                            "Teljesítményigény",
                            "Teljesítményelérés konformizmus útján",
                            "Teljesítményelérés függetlenség útján",
                            "Intellektuális hatékonyság",
                            "Frusztráció-tolerancia",
                            "Szociális hatékonyság",
                            "Irányítóképesség",
                            "Szeretet",
                            "Intellektus",
                            "Stabilitás-emocionalitás",
                            "Lelkiismeretesség",
                            "Szociabilitás",
                            "Emocionális kontroll",
                            "Intellektus",
                            "Frusztráció-tolerancia",
                            "Stabilitás-emocionalitás",
                            "Extraverzió-introverzió",
                            "Függetlenség, eredetiség",
                            "Stabilitás-emocionalitás",
                            "Rugalmasság",
                            "Emocionális kontroll",
                            "Függetlenség, eredetiség",
                            "Intellektus",
                            "Rugalmasság"};
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(CompetencyProperty(rows[i]), expected[i]) << rows[i].label;
}

// The two lines after a criterion's label line: band label with picture, bar
// with band number.
std::pair<std::string, std::string> RowOf(const std::vector<std::string>& lines,
                                          const std::string& labelLine) {
  const auto at = std::find(lines.begin(), lines.end(), labelLine);
  // The label line and two lines after it are needed. Otherwise an empty pair makes both
  // comparisons below fail instead of reading past the end.
  if (at == lines.end() || lines.end() - at < 3)
    return {};
  return {at[1], at[2]};
}

TEST(CompetencyDocument, BandNumberStandsRightOfEveryBarButCriterion10s) {
  struct Case {
    int scale;
    std::int32_t t;
    const char* labelLine;
    const char* pictureLine;
    const char* barLine;
  };
  // The bar is three pixels wide per T point: 47 → 141, 53 → 159, 54 → 162, 101 → 303, 20 → 60 and
  // 75 → 225. Criterion 2 on scale 29 is band 4 up to 53 and band 5 from 54. Criterion 10 on BF3
  // shows its mm or pp picture but no band number.
  const Case cases[] = {
      {29, 47, "<TR><TD><B>2. Felelősségtudat</B></TD>",
       R"(<TD>47 (0)</TD><TD bgcolor="dddddd"><IMG SRC="n.gif")", R"(WIDTH="141" HEIGHT="9"> 4</TD></TR>)"},
      {29, 53, "<TR><TD><B>2. Felelősségtudat</B></TD>",
       R"(<TD>53 (0)</TD><TD bgcolor="dddddd"><IMG SRC="n.gif")", R"(WIDTH="159" HEIGHT="9"> 4</TD></TR>)"},
      {29, 54, "<TR><TD><B>2. Felelősségtudat</B></TD>",
       R"(<TD>54 (0)</TD><TD bgcolor="dddddd"><IMG SRC="n.gif")", R"(WIDTH="162" HEIGHT="9"> 5</TD></TR>)"},
      {8, 101, "<TR><TD>2.a. Felelősségtudat</TD>", R"(<TD>101 (++)</TD><TD bgcolor="dddddd"><IMG SRC=)",
       R"(WIDTH="303" HEIGHT="9"> 7</TD></TR>)"},
      {34, 20, "<TR><TD><B>10. BF3: Lelkiismeretesség</B></TD>",
       R"(<TD>20 (--)</TD><TD bgcolor="dddddd"><IMG SRC="mm.gif")", R"(WIDTH="60" HEIGHT="9"></TD></TR>)"},
      {34, 75, "<TR><TD><B>10. BF3: Lelkiismeretesség</B></TD>",
       R"(<TD>75 (++)</TD><TD bgcolor="dddddd"><IMG SRC="pp.gif")", R"(WIDTH="225" HEIGHT="9"></TD></TR>)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << "=" << c.t);
    DocumentFolder f;
    StrengthLists lists;
    // Every other scale is held at 50, so only the scale under test changes.
    ScoreSet scores = AllScores(50);
    scores.TScores[c.scale] = c.t;
    const auto [picture, bar] =
        RowOf(ReadTextLines(WriteCompetencyHtml(SampleExamination(), scores, f.inputs, lists)), c.labelLine);
    EXPECT_EQ(picture, c.pictureLine);
    EXPECT_EQ(bar, c.barLine);
  }
}

TEST(CompetencyDocument, FilesEachCriterionOutsideTheMiddleBand) {
  DocumentFolder f;
  StrengthLists lists;
  ScoreSet scores = AllScores(50);
  scores.TScores[36] = 75; // BF5: criteria 8, 13 and 22
  scores.TScores[8] = 101; // RE above 100: no item
  scores.TScores[29] = 35; // V4: criterion 2
  scores.TScores[14] = -1; // CM below 0: no item
  WriteCompetencyHtml(SampleExamination(), scores, f.inputs, lists);
  // Each criterion files once: three '++' items come from scale 36 and a single '-' from V4, while
  // the out-of-range RE and CM add none.
  EXPECT_EQ(Texts(lists.strengths),
            (std::vector<std::string>{"Intellektus/++", "Intellektus/++", "Intellektus/++"}));
  EXPECT_EQ(Texts(lists.weaknesses), std::vector<std::string>{"Felelősségtudat/-"});
}

TEST(CompetencyDocument, EmptiesTheListsTheJobProfileFilled) {
  DocumentFolder f;
  StrengthLists lists;
  WriteVeluneHtml(SampleExamination(), AllScores(25), f.inputs, lists);
  WriteCompetencyHtml(SampleExamination(), AllScores(50), f.inputs, lists);
  // The competency write starts from empty lists and files nothing when every score is 50, so the
  // job profile's 52 weaknesses are gone.
  EXPECT_TRUE(lists.strengths.empty());
  EXPECT_TRUE(lists.weaknesses.empty());
}

} // namespace
} // namespace pellix::test::docs
