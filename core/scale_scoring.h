#pragma once
// Scale scoring: one examination's answers against the scale keys (skala.txt),
// the norm table of the chosen standard (stand.dat or stand2000.dat) and the
// leader-scale triples (vezind.dat), giving the ScoreSet: 21 raw scores and
// 36 T scores. Every run reads the data files anew and ends by writing the
// text profile jub.out, unless it is part of a batch (core/scoring_batch.h).
// Needs no session: the client and tests call it too.

#include "core/examination.h"
#include "core/score_set.h"

#include <array>
#include <cstdint>
#include <string>

namespace pellix {

struct ScoringBatch;

// The scoring's input, filled from the open examination by ComputeResults.
struct ScoringRecord {
  std::uint8_t sex = 1;       // 1 male, 2 female
  std::uint8_t age = 30;      // years; used only by the text profile
  std::uint8_t schooling = 0; // 1..21; 0 before any personal data was stored
  // answers[1..300]: +1 true, -1 false, 0 undecided or not answered; entry 0 unused.
  std::array<std::int8_t, kItemCount + 1> answers{};
};

enum class ScoringStatus {
  Done,
  // A data file was missing or broke its limits: its message was shown, the
  // later steps did not run, and the results of the earlier steps stay.
  Failed,
};

// 1 for schooling below 12, 2 for 12 to 15, 3 for 16 and above.
int EducationCategory(int schooling);

// Scores record into scores, reading the data files below programFolder (with
// its trailing "/"). normStandard "1980" (exactly) selects stand.dat, any other
// value stand2000.dat. A missing data file shows the system's message
// ("Nem találom a SKALA.TXT fájlt!", "Nem találom a STAND.DAT fájlt.",
// "Nem találom a VEZIND.DAT fájlt.", "Nem találom a TAB.TXT fájlt!") and
// returns Failed; so does a data file that breaks its limits (the message
// names the file and the fault). A number that cannot be read throws
// ConversionError, a read or write error FileError; the results are then
// partly updated. With a batch, the data files are parsed only at their first
// use in the batch, and jub.out is left to the batch to write when it ends.
ScoringStatus ScoreScales(const ScoringRecord& record, const std::string& programFolder,
                          const std::string& normStandard, ScoreSet& scores, ScoringBatch* batch = nullptr);

} // namespace pellix
