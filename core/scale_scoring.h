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

// The fixed weight of base scale k (1..21) in factor f (0 Stab, 1 Extr,
// 2 Konf, 3 Rug).
double FactorWeight(int k, int f);

// Whether normStandard chooses stand.dat; the name of the norm file chosen,
// as the messages give it.
bool IsStandard1980(const std::string& normStandard);
std::string NormLabel(bool standard1980);

// What a scoring computes for one record: the raw and the T scores. The rest
// of what it writes (the codes and the norm rows of the scales) is the same
// for every record scored with the same data.
struct ComputedScores {
  std::array<std::uint8_t, kBaseScaleCount + 1> raw{}; // 1..21
  std::array<std::int32_t, kScaleCount + 1> t{};       // 1..36
};

struct ScoringData;
// ScoreScales with the data files already parsed: the same steps and results,
// touching nothing else (no message, no file), so it may run on any thread.
// A norm row whose deviation is 0 throws DataFileFault.
ComputedScores ScoreWithData(const ScoringRecord& record, const ScoringData& data);

// Writes into scores what a scoring with data that was Done writes there.
void AdoptScores(const ComputedScores& computed, const ScoringData& data, ScoreSet& scores);

// Copies a score set, leaving the codes that are already equal untouched.
void CopyScores(const ScoreSet& from, ScoreSet& to);

} // namespace pellix
