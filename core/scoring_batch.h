#pragma once
// What a batch of scorings (the group attach, the export of a record list)
// keeps from one record to the next, so that a record costs the same however
// long the batch is and the files that each scoring replaces are written once:
// the data files, parsed at their first use; the text profile of the last
// record scored; the lines of stat/_sum.dat. The batch writes the text
// profile and the statistics file when it ends, with the bytes that a write
// per record would have left.

#include "core/scale_files.h"
#include "core/scale_scoring.h"
#include "core/score_set.h"
#include "core/statistics_file.h"
#include "core/text_profile.h"

#include <optional>
#include <string>
#include <vector>

namespace pellix {

struct ScoringBatch {
  // The parsed data files. A file that could not be read or parsed is not
  // kept, so the next record tries it again and reports it again.
  std::optional<ScoringKeys> scaleKeys;
  std::optional<NormRows> norms1980;
  std::optional<NormRows> norms2000;
  std::optional<LeaderTriples> leaderTriples;
  std::optional<ProfileTemplate> profileTemplate;

  // The input of jub.out as the last scoring that reached it left it.
  struct TextProfile {
    ScoringRecord record;
    ScoreSet scores;
  };
  std::optional<TextProfile> textProfile;
  // The scoring of record reached jub.out's step with scores.
  void KeepTextProfile(const ScoringRecord& record, const ScoreSet& scores);

  // stat/_sum.dat, loaded at its first use.
  StatisticsBuffer statistics;

  // Replace stat/_sum.dat and jub.out below programFolder, each only when the
  // batch used it. Throw FileError.
  void SaveStatistics(const std::string& programFolder) const;
  void SaveTextProfile(const std::string& programFolder) const;
};

// The data files of a batch once every one of them is parsed, copied so that
// other threads can score with them while the batch goes on.
struct ScoringData {
  ScoringKeys keys;
  NormRows norms;
  std::string normLabel; // "STAND.DAT" or "STAND2000.DAT", for the message of a broken row
  LeaderTriples triples;
};
// The copy for the norm standard, when the batch holds all its files.
std::optional<ScoringData> ScoringDataOf(const ScoringBatch& batch, const std::string& normStandard);

// The text profile below the program folder.
std::string TextProfilePath(const std::string& programFolder);

} // namespace pellix
