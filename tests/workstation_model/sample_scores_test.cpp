// The scores of two shipped sample records, loaded with ReadRecord and scored
// against the shipped sample keys and norms, agree digit for digit with a
// calculation by hand: raw(k) = 0.5 * (nTrue + sum of the answers of the
// true-keyed items + nFalse - sum of the answers of the false-keyed items),
// T = (raw - mean) * 10 / SD + 50 from the norm row of the person's sex and
// education category, then the factors, leader scales and big five from the
// rounded T scores, rounding halves to the even neighbour throughout. The
// expected numbers below were worked out that way, in exact fractions, from
// data/pellix/skala.txt, stand.dat, stand2000.dat and vezind.dat.

#include "tests/workstation_model/record_fixture.h"
#include "workstation/model/record_file.h"

namespace pellix::test {
namespace {

struct SampleCase {
  const char* record;
  const char* standard;
  std::array<int, kBaseScaleCount> raw;
  std::array<int, kScaleCount> t;
};

TEST_F(RecordTest, SampleRecordsScoreAsComputedByHand) {
  const SampleCase cases[] = {
      // MINTA02: a woman of 27 with schooling 8 (category 1), 17 items
      // undecided, the 2000 standard. For example SP: raw 22.5 stored as 22,
      // T = (22.5 - 25.28) * 10 / 4.64 + 50 = 44.0086 -> 44; RE: raw 18.5 -> 18,
      // T = (18.5 - 22.34) * 10 / 3.84 + 50 = 40 exactly; GI: raw 21.5 -> 22.
      // Stab = 50 + sum (T - 50) * w = 44.58436 -> 45; V5 = 0.28868 * (42 + 49
      // + 59) + 6.7 = 50.002 -> 50; BF2 = ((55 + 76 + 73 + 43) / 4 - 50) * 1.5
      // + 50 = 67.625 -> 68.
      {"MINTA02",
       "2000",
       {26, 24, 33, 22, 22, 24, 20, 18, 27, 11, 20, 20, 22, 21, 20, 24, 26, 18, 29, 23, 24},
       {54, 56, 73, 44, 43, 52, 41, 40, 54, 19, 47, 52, 55, 46, 42, 49, 59, 43,
        76, 50, 55, 45, 61, 49, 45, 51, 41, 56, 47, 50, 49, 49, 68, 43, 41, 55}},
      // MINTA01: a man of 41 with schooling 16 (category 3), the 1980
      // standard. DO: raw 41, T = (41 - 24.09) * 10 / 4.38 + 50 = 88.607 -> 89;
      // AN: raw 12, T = (12 - 22.82) * 10 / 4.22 + 50 = 24.36 -> 24.
      {"MINTA01",
       "1980",
       {41, 18, 23, 43, 19, 30, 12, 23, 28, 21, 22, 21, 15, 23, 29, 29, 23, 22, 21, 23, 23},
       {89, 42, 50, 90, 38, 68, 24, 53, 56, 44, 53, 57, 37, 51, 65, 59, 54, 57,
        55, 51, 51, 54, 66, 50, 51, 55, 54, 58, 53, 58, 53, 72, 50, 59, 61, 56}},
  };
  folder.CopyFrom(std::string(PELLIX_SOURCE_DATA_DIR) + "/pellix/archivum", "archivum");
  for (const auto& c : cases) {
    session.NormStandard = c.standard;
    ReadRecord(session, folder / ("archivum/" + std::string(c.record) + ".jb3"));
    for (int k = 1; k <= kBaseScaleCount; ++k)
      EXPECT_EQ(session.Scores.RawScores[k], c.raw[k - 1]) << c.record << " raw " << ScaleOrder()[k];
    for (int k = 1; k <= kScaleCount; ++k)
      EXPECT_EQ(session.Scores.TScores[k], c.t[k - 1]) << c.record << " T " << ScaleOrder()[k];
  }
  EXPECT_TRUE(sink.messages.empty());
}

} // namespace
} // namespace pellix::test
