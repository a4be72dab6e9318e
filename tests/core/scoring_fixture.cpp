/*
 * Builds a temporary data folder for scale scoring. The constructor writes a key file that gives
 * each base scale one true-keyed item, numbered like the scale, plus a chart template and an empty
 * stat folder. It sets every answer to false (-1) and every base scale's norms so that scale
 * scores T 50. SetBaseT and direct edits change only the in-memory norms. WriteDataFiles puts them
 * and the leaders text into both norm files and vezind.dat, and Score does this before each
 * ScoreScales call.
 */
#include "tests/core/scoring_fixture.h"

#include <sstream>

namespace pellix::test {
namespace {

std::string NormFile(const NormTable10& norms) {
  std::ostringstream out;
  out << "  fi1   fi2   fi3 fossz fszor   ni1   ni2   ni3 nossz nszor\r\n";
  for (int k = 1; k <= kBaseScaleCount; ++k) {
    for (double value : norms[k])
      out << value << ' ';
    out << ScaleOrder()[k] << "\r\n";
  }
  return out.str();
}

} // namespace

std::string SampleTemplate() {
  return "X|.\r\n"
         "+-------^-------+ \r\n"
         "| . . . | . . . | \r\n"
         "| . . . | . . . | \r\n"
         "| . . . | . . . | \r\n"
         "|-------+-------->\r\n"
         "| . . . | . . . | \r\n"
         "| . . . | . . . | \r\n"
         "| . . . | . . . | \r\n"
         "+-------+-------+ \r\n"
         "0 24\r\n25 34\r\n35 44\r\n45 54\r\n55 64\r\n65 74\r\n75 99\r\n";
}

ScoringFixture::ScoringFixture() {
  std::string keys;
  for (int k = 1; k <= kBaseScaleCount; ++k) {
    std::string code = ScaleOrder()[k];
    code.resize(5, ' ');
    keys += code + "1 0 " + std::to_string(k) + "\r\n";
  }
  folder.Write("skala.txt", keys);
  folder.Write("tab.txt", SampleTemplate());
  folder.MakeFolder("stat");
  for (int k = 1; k <= kBaseScaleCount; ++k)
    SetBaseT(k, 50);
  for (int i = 1; i <= kItemCount; ++i)
    record.answers[i] = -1;
  record.schooling = 8;
}

// Mean 50 − t with SD 10 makes raw 0 score exactly t, since T = 50 + 10 × (0 − (50 − t)) / 10; for
// example, t 60 gives mean −10.
void ScoringFixture::SetBaseT(int k, int t) {
  for (std::size_t half : {0, 5}) {
    for (std::size_t c = 0; c < 4; ++c)
      norms[k][half + c] = 50 - t;
    norms[k][half + 4] = 10;
  }
}

void ScoringFixture::WriteDataFiles() const {
  folder.Write("stand.dat", NormFile(norms));
  folder.Write("stand2000.dat", NormFile(norms));
  folder.Write("vezind.dat", leaders);
}

ScoringStatus ScoringFixture::Score(const std::string& normStandard) {
  WriteDataFiles();
  return ScoreScales(record, folder.path(), normStandard, scores);
}

} // namespace pellix::test
