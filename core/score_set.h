#pragma once
// The scales and the results of one scoring. Arrays are indexed from 1 in
// ScaleOrder, as the scales are numbered everywhere; entry 0 is unused.

#include <array>
#include <cstdint>
#include <string>

namespace pellix {

inline constexpr int kBaseScaleCount = 21;
inline constexpr int kScaleCount = 36;

// ScaleOrder: 1-21 the base scales, 22-25 the factors, 26-31 the leader
// scales V1-V6, 32-36 BF1-BF5. Short codes without padding.
const std::array<const char*, kScaleCount + 1>& ScaleOrder();
// The groups of ScaleOrder as ranges of scale numbers, first and last
// included: for (int s = kBaseScales.first; s <= kBaseScales.last; ++s).
struct ScaleRange {
  int first;
  int last;
  constexpr bool Contains(int scale) const { return scale >= first && scale <= last; }
  constexpr int Count() const { return last - first + 1; }
};
inline constexpr ScaleRange kBaseScales{1, 21};
inline constexpr ScaleRange kFactorScales{22, 25};
inline constexpr ScaleRange kLeaderScales{26, 31};  // V1-V6
inline constexpr ScaleRange kBigFiveScales{32, 36}; // BF1-BF5
static_assert(kBaseScales.Count() == kBaseScaleCount && kBigFiveScales.last == kScaleCount);

// The base scales by name, as numbered in ScaleOrder.
inline constexpr int kScaleDO = 1;
inline constexpr int kScaleCS = 2;
inline constexpr int kScaleSY = 3;
inline constexpr int kScaleSP = 4;
inline constexpr int kScaleSA = 5;
inline constexpr int kScaleWB = 6;
inline constexpr int kScaleAN = 7;
inline constexpr int kScaleRE = 8;
inline constexpr int kScaleSO = 9;
inline constexpr int kScaleSC = 10;
inline constexpr int kScaleTO = 11;
inline constexpr int kScaleES = 12;
inline constexpr int kScaleGI = 13;
inline constexpr int kScaleCM = 14;
inline constexpr int kScaleAC = 15;
inline constexpr int kScaleAI = 16;
inline constexpr int kScaleIE = 17;
inline constexpr int kScalePY = 18;
inline constexpr int kScaleEM = 19;
inline constexpr int kScaleFX = 20;
inline constexpr int kScaleFE = 21;
static_assert(kScaleFE == kBaseScales.last);

struct ScoreSet {
  std::array<std::uint8_t, kScaleCount + 1> RawScores{}; // 1..21 used
  std::array<std::int32_t, kScaleCount + 1> TScores{};
  std::array<std::string, kScaleCount + 1> ScaleCodes; // five characters each
  std::array<std::array<double, 10>, kScaleCount + 1> NormTable{};
};

} // namespace pellix
