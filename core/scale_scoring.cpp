#include "core/scale_scoring.h"

#include "core/scale_files.h"
#include "core/scale_table.h"
#include "core/scoring_batch.h"
#include "core/text_profile.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "platform/text/messages.h"
#include "platform/text/rounding.h"

#include <algorithm>
#include <optional>

namespace pellix {
namespace {

// Factor weights w[scale][factor] for the factors Stab, Extr, Konf, Rug.
// clang-format off
constexpr double kFactorWeights[kBaseScaleCount + 1][4] = {
    {0, 0, 0, 0},
    { 0.00737,  0.20462, -0.05718, -0.17669}, // DO
    { 0.02166,  0.08384, -0.09207,  0.16555}, // CS
    {-0.01578,  0.21652,  0.0469,  -0.14972}, // SY
    {-0.08683,  0.1773,   0.04829,  0.0648 }, // SP
    {-0.09973,  0.21352,  0.06578, -0.07062}, // SA
    { 0.21351, -0.04535, -0.15747,  0.05208}, // WB
    {-0.07788, -0.10339,  0.07486, -0.03032}, // AN
    { 0.04996,  0.01537,  0.28862, -0.10073}, // RE
    { 0.08954, -0.04103,  0.19329,  0.00641}, // SO
    { 0.20906, -0.11749, -0.01497,  0.10551}, // SC
    { 0.11065, -0.03067, -0.004,    0.23466}, // TO
    { 0.15635,  0.03918, -0.08303,  0.06828}, // ES
    { 0.18041, -0.01807, -0.03065, -0.08711}, // GI
    {-0.07634,  0.06773,  0.40352,  0.00433}, // CM
    { 0.16505,  0.01396,  0.02996, -0.11117}, // AC
    {-0.00071, -0.04243,  0.07266,  0.33053}, // AI
    { 0.11157,  0.08597, -0.10586, -0.05625}, // IE
    {-0.03381,  0.11608,  0.07274,  0.08387}, // PY
    {-0.05924,  0.14267,  0.15254,  0.05644}, // EM
    {-0.04771, -0.06489, -0.04904,  0.31033}, // FX
    {-0.10118,  0.01174,  0.44215,  0.01689}, // FE
};
// clang-format on

int RoundedScore(double x) { return static_cast<int>(RoundHalfEven(x)); }

// The text of a data file, or nothing (after its message) when it cannot be
// opened; a file too large for a data file is an error of its own.
std::optional<std::string> OpenDataFile(const std::string& path, const char* missingMessage) {
  try {
    return ReadTextFile(path, kDataFileLimit);
  } catch (const FileError& error) {
    if (error.kind() == FileError::Kind::Io || error.kind() == FileError::Kind::TooLarge)
      throw;
    ShowMessage(missingMessage);
    return std::nullopt;
  }
}

// The parsed content of a data file: what the batch kept, or the file read and
// parsed into kept. Nothing, after the missing file's message, when the file
// cannot be opened; a fault of its content throws (a text that is no number
// names the file) and keeps nothing.
template <typename T, typename Parse>
const T* DataFile(std::optional<T>& kept, const std::string& folder, const char* name,
                  const char* missingMessage, Parse parse) {
  if (!kept) {
    const std::string path = folder + name;
    const auto text = OpenDataFile(path, missingMessage);
    if (!text)
      return nullptr;
    kept = NamingFile(path, [&] { return parse(*text); });
  }
  return &*kept;
}

using RawValues = std::array<double, kBaseScaleCount + 1>;

// A scale's code: the same in every record, so only a different one is copied.
void SetCode(std::string& to, const std::string& code) {
  if (to != code)
    to = code;
}

// The raw scores and the codes of the base scales: for each scale half of the
// items listed plus the sum of the answers (+1, -1, 0) by their weights, a
// sum over every item that the compiler turns into vector operations.
RawValues ScoreRaw(const ScoringRecord& record, const ScoringKeys& keys, ScoreSet& scores) {
  std::array<std::int16_t, ScoringKeys::kColumns> answers{};
  for (std::size_t i = 1; i <= static_cast<std::size_t>(kItemCount); ++i)
    answers[i] = record.answers[i];
  RawValues raw{};
  for (int k = 1; k <= kBaseScaleCount; ++k) {
    const auto index = static_cast<std::size_t>(k - 1);
    const auto& weights = keys.weights[index];
    int sum = keys.listed[index];
    for (std::size_t i = 0; i < ScoringKeys::kColumns; ++i)
      sum += weights[i] * answers[i];
    SetCode(scores.ScaleCodes[k], keys.keys[index].code);
    raw[k] = 0.5 * sum;
    scores.RawScores[k] = static_cast<std::uint8_t>(RoundedScore(raw[k]));
  }
  return raw;
}

// The base T scores from the unrounded raw values.
void ScoreBaseT(const ScoringRecord& record, const RawValues& raw, const NormRows& norms,
                const char* normLabel, ScoreSet& scores) {
  const int category = EducationCategory(record.schooling);
  const std::size_t half = record.sex == 1 ? 0 : 5;
  for (int k = 1; k <= kBaseScaleCount; ++k)
    scores.NormTable[k] = norms[k];
  for (int k = 1; k <= kBaseScaleCount; ++k) {
    const double mean = norms[k][half + static_cast<std::size_t>(category) - 1];
    const double sd = norms[k][half + 4];
    if (sd == 0.0)
      throw DataFileFault(std::string("Hibás a ") + normLabel + " fájl: a(z) " + std::to_string(k) +
                          ". skála szórása 0.");
    double t = (raw[k] - mean) * 10.0 / sd + 50.0;
    if (t < 0)
      t = 0;
    if (t > 99)
      t = 99;
    scores.TScores[k] = RoundedScore(t);
  }
}

// The four factors from the rounded base T scores.
void ScoreFactors(ScoreSet& scores) {
  for (int f = 0; f < kFactorScales.Count(); ++f) {
    double sum = 0;
    for (int k = 1; k <= kBaseScaleCount; ++k)
      sum += (scores.TScores[k] - 50) * kFactorWeights[k][f];
    scores.TScores[kFactorScales.first + f] = RoundedScore(50 + sum);
  }
}

// The leader scales; the first index of a triple is reversed when it is AN.
void ScoreLeaders(const LeaderTriples& triples, ScoreSet& scores) {
  for (int j = 1; j <= kLeaderScaleCount; ++j) {
    const auto& [a, b, c] = triples[j];
    const int first = a == kScaleAN ? 100 - scores.TScores[kScaleAN] : scores.TScores[a];
    const int sum = first + scores.TScores[b] + scores.TScores[c];
    scores.TScores[kLeaderScales.first - 1 + j] = RoundedScore(0.28868 * sum + 6.7);
  }
}

// The big five.
void ScoreBigFive(ScoreSet& scores) {
  // The sum of four base scales each; a subtracted one (AN in BF4) enters reversed.
  for (int scale = kBigFiveScales.first; scale <= kBigFiveScales.last; ++scale) {
    int sum = 0;
    for (const ScaleTerm& term : ScaleTable()[static_cast<std::size_t>(scale)].Makeup())
      sum += term.subtracted ? 100 - scores.TScores[term.scale] : scores.TScores[term.scale];
    scores.TScores[scale] = RoundedScore((sum * 0.25 - 50) * 1.5 + 50);
  }
}

void SetDerivedCodes(ScoreSet& scores, ScaleRange group) {
  // The code, filled to five characters with blanks; made once.
  static const std::array<std::string, kScaleCount + 1> padded = [] {
    std::array<std::string, kScaleCount + 1> codes;
    for (std::size_t k = 1; k < codes.size(); ++k) {
      codes[k] = ScaleOrder()[k];
      codes[k].resize(5, ' ');
    }
    return codes;
  }();
  for (int k = group.first; k <= group.last; ++k)
    SetCode(scores.ScaleCodes[k], padded[static_cast<std::size_t>(k)]);
}

// The steps after the norms, which read vezind.dat's triples.
void ScoreFactorsAndCodes(ScoreSet& scores) {
  ScoreFactors(scores);
  SetDerivedCodes(scores, kFactorScales);
}

void ScoreLeadersAndBigFive(const LeaderTriples& triples, ScoreSet& scores) {
  ScoreLeaders(triples, scores);
  SetDerivedCodes(scores, kLeaderScales);
  ScoreBigFive(scores);
  SetDerivedCodes(scores, kBigFiveScales);
}

// Each data file is read at the step that first needs it, so that a missing
// one leaves the results of the steps before it.
ScoringStatus ScoreAll(const ScoringRecord& record, const std::string& folder,
                       const std::string& normStandard, ScoreSet& scores, ScoringBatch& data) {
  const auto* keys =
      DataFile(data.scaleKeys, folder, "skala.txt", "Nem találom a SKALA.TXT fájlt!", ParseScoringKeys);
  if (!keys)
    return ScoringStatus::Failed;
  const RawValues raw = ScoreRaw(record, *keys, scores);

  const bool standard1980 = IsStandard1980(normStandard);
  const auto* norms = DataFile(standard1980 ? data.norms1980 : data.norms2000, folder,
                               standard1980 ? "stand.dat" : "stand2000.dat", "Nem találom a STAND.DAT fájlt.",
                               ParseNormTable);
  if (!norms)
    return ScoringStatus::Failed;
  ScoreBaseT(record, raw, *norms, NormLabel(standard1980).c_str(), scores);
  ScoreFactorsAndCodes(scores);

  const auto* triples = DataFile(data.leaderTriples, folder, "vezind.dat", "Nem találom a VEZIND.DAT fájlt.",
                                 ParseLeaderTriples);
  if (!triples)
    return ScoringStatus::Failed;
  ScoreLeadersAndBigFive(*triples, scores);

  if (!DataFile(data.profileTemplate, folder, "tab.txt", "Nem találom a TAB.TXT fájlt!",
                ParseProfileTemplate))
    return ScoringStatus::Failed;
  // Copied in place: a batch keeps one profile and overwrites it per record.
  data.KeepTextProfile(record, scores);
  return ScoringStatus::Done;
}

} // namespace

double FactorWeight(int k, int f) { return kFactorWeights[k][f]; }

bool IsStandard1980(const std::string& normStandard) { return normStandard == "1980"; }

std::string NormLabel(bool standard1980) { return standard1980 ? "STAND.DAT" : "STAND2000.DAT"; }

ComputedScores ScoreWithData(const ScoringRecord& record, const ScoringData& data) {
  // The steps write into a whole score set: one per thread, reused.
  thread_local ScoreSet scores;
  const RawValues raw = ScoreRaw(record, data.keys, scores);
  ScoreBaseT(record, raw, data.norms, data.normLabel.c_str(), scores);
  ScoreFactorsAndCodes(scores);
  ScoreLeadersAndBigFive(data.triples, scores);
  ComputedScores computed;
  std::copy(scores.RawScores.begin(), scores.RawScores.begin() + kBaseScaleCount + 1, computed.raw.begin());
  computed.t = scores.TScores;
  return computed;
}

void AdoptScores(const ComputedScores& computed, const ScoringData& data, ScoreSet& scores) {
  for (int k = kBaseScales.first; k <= kBaseScales.last; ++k) {
    const auto index = static_cast<std::size_t>(k);
    scores.RawScores[index] = computed.raw[index];
    SetCode(scores.ScaleCodes[index], data.keys.keys[index - 1].code);
    scores.NormTable[index] = data.norms[index];
  }
  for (int k = 1; k <= kScaleCount; ++k)
    scores.TScores[static_cast<std::size_t>(k)] = computed.t[static_cast<std::size_t>(k)];
  SetDerivedCodes(scores, kFactorScales);
  SetDerivedCodes(scores, kLeaderScales);
  SetDerivedCodes(scores, kBigFiveScales);
}

void CopyScores(const ScoreSet& from, ScoreSet& to) {
  to.RawScores = from.RawScores;
  to.TScores = from.TScores;
  to.NormTable = from.NormTable;
  for (std::size_t k = 0; k < from.ScaleCodes.size(); ++k)
    SetCode(to.ScaleCodes[k], from.ScaleCodes[k]);
}

int EducationCategory(int schooling) {
  if (schooling < 12)
    return 1;
  return schooling < 16 ? 2 : 3;
}

ScoringStatus ScoreScales(const ScoringRecord& record, const std::string& programFolder,
                          const std::string& normStandard, ScoreSet& scores, ScoringBatch* batch) {
  for (int k = 1; k <= kBaseScaleCount; ++k)
    scores.RawScores[k] = 0;
  try {
    if (batch)
      return ScoreAll(record, programFolder, normStandard, scores, *batch);
    ScoringBatch single;
    const ScoringStatus status = ScoreAll(record, programFolder, normStandard, scores, single);
    if (status == ScoringStatus::Done)
      single.SaveTextProfile(programFolder);
    return status;
  } catch (const DataFileFault& fault) {
    ShowMessage(fault.what());
    return ScoringStatus::Failed;
  }
}

} // namespace pellix
