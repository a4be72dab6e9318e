// The scale-items viewer's model: key strings built from skala.txt, the rows a
// key gives, the raw-score list against the scoring itself, the scales of an
// item, the collector, and the clipboard lines.

#include "workstation/model/scale_items.h"

#include "platform/text/errors.h"
#include "platform/text/rounding.h"
#include "shared/model/item_texts.h"
#include "tests/workstation_model/record_fixture.h"
#include "workstation/model/record_file.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace pellix::test {
namespace {

using ::testing::ElementsAre;
using Rows = std::vector<std::string>;

// A key file whose DO key lists its items out of order, with item 7 keyed
// false on DO and true on CS; the other scales key nothing.
std::vector<ScaleKey> SmallKeys() {
  std::vector<ScaleKey> keys(kBaseScaleCount);
  // DO lists 45, 3, 12 out of order so that sorting shows in the key string, and its label keeps
  // trailing spaces.
  keys[0] = {"DO   ", {45, 3, 12}, {7}};
  keys[1] = {"CS   ", {7}, {}};
  return keys;
}

TEST(ScaleItems, KeyStringsCarryTheLabelAndTheItemsInIncreasingOrder) {
  const ScaleKeyStrings keys = BuildScaleKeyStrings(SmallKeys());
  // The strings are indexed by scale from 1, so keys[0] lands at [1]. The label "DO   " becomes
  // "Do" and the items come ascending: 45,3,12 gives 3,12,45.
  EXPECT_EQ(keys.True[1], "Do - igaz,3,12,45");
  EXPECT_EQ(keys.False[1], "Do - nem igaz,7");
  EXPECT_EQ(keys.True[2], "Cs - igaz,7");
  EXPECT_EQ(keys.False[2], "Cs - nem igaz");
  // A scale keying no items still gets its label, with no trailing comma.
  EXPECT_EQ(keys.True[kScaleWB], "Wb - igaz");
  EXPECT_EQ(keys.False[21], "Fe - nem igaz");
  // LabelOnlyKeyStrings gives the labels with no items, read without any key file.
  EXPECT_EQ(LabelOnlyKeyStrings().True[14], "Cm - igaz");
}

TEST(ScaleItems, SplittingAKeyKeepsEveryPartAsItStands) {
  const struct {
    const char* key;
    Rows rows;
  } cases[] = {
      {"Do - igaz,3,12", {"Do - igaz", "3", "12"}}, {"Do - igaz", {"Do - igaz"}}, {"", {}},
      {"Do - igaz,3,", {"Do - igaz", "3", ""}},     {"a, b ,", {"a", " b ", ""}},
  };
  // SplitKey splits at every comma and keeps spaces and empty trailing parts, while an empty key
  // gives no rows at all.
  for (const auto& c : cases)
    EXPECT_EQ(SplitKey(c.key), c.rows) << c.key;
  EXPECT_EQ(TextBeforeSpace("Do - igaz"), "Do");
  EXPECT_EQ(TextBeforeSpace("Do"), "Do");
  // A leading space gives empty text, so only the text before the first space counts.
  EXPECT_EQ(TextBeforeSpace(" x"), "");
}

TEST(ScaleItems, AnItemIsListedUnderEveryScaleThatKeysItInScaleOrder) {
  const ScaleKeyStrings keys = BuildScaleKeyStrings(SmallKeys());
  // Item 7 comes once per scale that keys it, DO before CS, each with that scale's true or false
  // label.
  EXPECT_THAT(ScalesOfItem(keys, 7),
              ElementsAre(ItemScale{kScaleDO, "Do - nem igaz"}, ItemScale{kScaleCS, "Cs - igaz"}));
  EXPECT_THAT(ScalesOfItem(keys, 12), ElementsAre(ItemScale{kScaleDO, "Do - igaz"}));
  // "1" is no row of "Do - igaz,3,12,45" although "12" begins with it.
  EXPECT_TRUE(ScalesOfItem(keys, 1).empty());
}

TEST_F(RecordTest, TheRawScoreListHoldsTheItemsThatRaisedTheScoringsRawScore) {
  folder.CopyFrom(std::string(PELLIX_SOURCE_DATA_DIR) + "/pellix/archivum", "archivum");
  ReadRecord(session, folder / "archivum/MINTA02.jb3"); // scores the record
  const ScaleKeyStrings keys = LoadScaleKeyStrings(session.ProgramFolder);
  for (int k = kBaseScales.first; k <= kBaseScales.last; ++k) {
    const Rows trueRows = SplitKey(keys.True[k]);
    const Rows falseRows = SplitKey(keys.False[k]);
    // RawScoreRows is checked against the scoring ReadRecord already did, not against a second
    // calculation.
    const Rows raised = RawScoreRows(trueRows, falseRows, session.Exam);
    // Every other keyed item adds half a point when undecided, nothing when
    // answered against the key.
    int halves = 0;
    // Counting starts at 1 to skip each list's label row.
    for (const Rows* rows : {&trueRows, &falseRows})
      for (std::size_t i = 1; i < rows->size(); ++i) {
        const int answer = session.Exam.Answers[static_cast<std::size_t>(RowItem((*rows)[i]))];
        if (answer != kTrue && answer != kFalse)
          ++halves;
      }
    // Each raised item adds a whole point and each undecided item half a point. For example, 20
    // raised and 5 undecided give 22.5, which rounds half to even to 22, the stored raw score.
    EXPECT_EQ(RoundHalfEven(static_cast<double>(raised.size()) + 0.5 * halves), session.Scores.RawScores[k])
        << ScaleOrder()[k];
    for (std::size_t i = 0; i < raised.size(); ++i) {
      const int item = RowItem(raised[i]);
      // The search skips the label row; an item found among the true rows must have been answered
      // true, and any other raised item false.
      const bool keyedTrue = std::find(trueRows.begin() + 1, trueRows.end(), raised[i]) != trueRows.end();
      EXPECT_EQ(session.Exam.Answers[static_cast<std::size_t>(item)], keyedTrue ? kTrue : kFalse)
          << ScaleOrder()[k] << " " << item;
    }
  }
}

TEST(ScaleItems, TheRawScoreListTakesTrueItemsAnsweredTrueThenFalseItemsAnsweredFalse) {
  Examination exam;
  exam.Answers[3] = kTrue;
  exam.Answers[12] = kFalse;
  exam.Answers[45] = kTrue;
  exam.Answers[7] = kFalse;
  // True rows answered true come first, then false rows answered false. Item 12 is keyed true but
  // answered false, so it is left out.
  EXPECT_THAT(RawScoreRows({"Do - igaz", "3", "12", "45"}, {"Do - nem igaz", "7"}, exam),
              ElementsAre("3", "45", "7"));
  EXPECT_TRUE(RawScoreRows({}, {}, exam).empty());
}

TEST_F(RecordTest, ABrokenKeyFileIsReportedByName) {
  // The line does not parse as a key, and the fault names the file in upper case.
  folder.Write("skala.txt", "DO    2 0 5 x\r\n");
  try {
    LoadScaleKeyStrings(session.ProgramFolder);
    FAIL() << "no error";
  } catch (const DataFileFault& fault) {
    EXPECT_THAT(fault.what(), ::testing::HasSubstr("SKALA.TXT"));
  }
  std::filesystem::remove(folder / "skala.txt");
  // A missing key file raises FileError rather than DataFileFault.
  EXPECT_THROW(LoadScaleKeyStrings(session.ProgramFolder), FileError);
}

TEST(ScaleItems, TheCollectorKeepsEachRowOnceUntilItsRowsArePadded) {
  ItemCollector collector;
  collector.CollectFrom({"Do - igaz", "3", "45", "120"});
  collector.CollectFrom({"Do - igaz", "3", "45", "120"});
  collector.CollectFrom({"Cs - nem igaz", "7", "45"});
  // Repeated rows (3, 45) are kept once, in the order first seen.
  EXPECT_THAT(collector.Rows(), ElementsAre("3", "45", "120", "7"));

  const Rows lines = collector.PadSortAndCopy();
  // Padding to three digits makes the text sort match numeric order.
  EXPECT_THAT(collector.Rows(), ElementsAre("003", "007", "045", "120"));
  EXPECT_THAT(lines, ElementsAre(std::string(ItemText(3)), std::string(ItemText(7)),
                                 std::string(ItemText(45)), std::string(ItemText(120))));
  // The padded rows no longer equal the key's rows.
  collector.CollectFrom({"Do - igaz", "3"});
  // "3" no longer equals the padded "003", so it is added again.
  EXPECT_THAT(collector.Rows(), ElementsAre("003", "007", "045", "120", "3"));
  collector.Clear();
  EXPECT_TRUE(collector.Rows().empty());
}

TEST(ScaleItems, TheRawScoreCopyNamesTheExaminationTheScaleAndEachAnswer) {
  Examination exam;
  exam.ExamCode = "MINTA09";
  exam.ExamineeName = "Próba Éva";
  exam.ExamDate = "2024.04.02.";
  exam.Answers[2] = kTrue;
  exam.Answers[7] = kFalse;
  // The first line names the examination, the second the scale, by the label's text before its
  // space. After a blank line comes each row with its item text and answer word; unanswered item 9
  // ends in "=;".
  EXPECT_THAT(
      RawScoreCopyLines(exam, "Do - igaz", {"2", "7", "9"}),
      ElementsAre("MINTA09: Próba Éva, 2024.04.02., Pellix vizsgálat", "Do skála nyerspontnövelő kérdései",
                  "", "2. Gyakran mondják, hogy túl komoly vagyok.=igaz;",
                  "7. Jobban szeretek egyedül dolgozni.=nem igaz;", "9. Gyakran elgondolkodom a jövőmön.=;"));
  // Every line, the empty one and the last included, is followed by CR LF.
  EXPECT_EQ(ClipboardText({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

} // namespace
} // namespace pellix::test
