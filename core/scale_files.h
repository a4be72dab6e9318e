#pragma once
// The data files of the scale scoring, parsed and checked against the limits
// the scoring relies on: skala.txt (21 keys of at most 50 items a direction,
// items 1..300), a norm table (a heading, then ten numbers for each of the 21
// base scales), vezind.dat (six triples of indices 1..25). A number that is
// no number throws ConversionError; a number missing at the end reads as 0.

#include "core/score_set.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellix {

// A data file that breaks its limits; what() is the message for the user,
// naming the file and the fault.
class DataFileFault : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kMaxItemsPerDirection = 50;
inline constexpr int kLeaderScaleCount = 6;

struct ScaleKey {
  std::string code; // the first five characters of the key line
  std::vector<int> trueItems;
  std::vector<int> falseItems;
};

// The 21 keys of skala.txt's text, in ScaleOrder.
std::vector<ScaleKey> ParseScaleKeys(const std::string& text);

// The keys as the scoring uses them: for each scale the weight of every item
// (+1 for each time the key lists it as true, -1 for each time as false) and
// the number of items listed, so that a raw score is one sum over the items.
struct ScoringKeys {
  static constexpr std::size_t kColumns = 304; // items 0..300, padded to whole vector registers
  std::vector<ScaleKey> keys;
  std::array<std::array<std::int16_t, kColumns>, kBaseScaleCount> weights{};
  std::array<int, kBaseScaleCount> listed{};
};
ScoringKeys ParseScoringKeys(const std::string& text);

// Rows 1..21 of a norm table's text (its heading skipped).
using NormRows = std::array<std::array<double, 10>, kBaseScaleCount + 1>;
NormRows ParseNormTable(const std::string& text);

// The index triples of V1..V6 (entries 1..6; entry 0 unused).
using LeaderTriples = std::array<std::array<int, 3>, kLeaderScaleCount + 1>;
LeaderTriples ParseLeaderTriples(const std::string& text);

} // namespace pellix
