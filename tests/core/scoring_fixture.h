#pragma once
// A program folder with small scoring data files whose results are easy to
// compute by hand: scale k is keyed true on item k alone, so answering every
// item false gives each raw value 0, and a norm row with SD 10 and the mean
// 50 - t then gives the T score t.

#include "core/scale_scoring.h"
#include "tests/support/temp_folder.h"

#include <array>
#include <string>

namespace pellix::test {

using NormTable10 = std::array<std::array<double, 10>, kBaseScaleCount + 1>;

class ScoringFixture {
public:
  ScoringFixture();

  // Sets the norm row of base scale k so that a raw value of 0 scores t, for
  // both sexes and every education category.
  void SetBaseT(int k, int t);
  // Writes norms into stand.dat and stand2000.dat, and the leader triples.
  void WriteDataFiles() const;
  ScoringStatus Score(const std::string& normStandard = "2000");

  TempFolder folder;
  ScoringRecord record; // every answer false; male, 30 years, schooling 8
  NormTable10 norms{};  // stand.dat and stand2000.dat
  std::string leaders = "7 3 5\r\n3 7 5\r\n1 2 3\r\n22 23 24\r\n25 1 1\r\n4 5 6\r\n";
  ScoreSet scores;
};

// A tab.txt with the default band bounds.
std::string SampleTemplate();

} // namespace pellix::test
