/*
 * Sorts a standard score into one of five bands through BandOf, then turns the band into a sign
 * label, a seven-step number, a picture name, a strength-list entry or a colour. Only the last
 * three reject scores outside 0..100; the label and the number take any score.
 */
#include "core/bands.h"

namespace pellix {
namespace {

// The five bands that the four classifications share, numbered 0..4: below
// 30, 30..39, 40..60, 61..70 and above 70. Band 2 is the middle one.
int BandOf(std::int32_t t) {
  if (t < 30)
    return 0;
  if (t < 40)
    return 1;
  if (t <= 60)
    return 2;
  return t <= 70 ? 3 : 4;
}

constexpr const char* kBandSigns[] = {"--", "-", "0", "+", "++"};

bool WithinZeroToHundred(std::int32_t t) { return t >= 0 && t <= 100; }

} // namespace

std::string BandLabel(std::int32_t t, std::int32_t& BandScoreTotal) {
  const int band = BandOf(t);
  // Points are the band index minus the middle index 2, so T 25 (band 0) subtracts 2 and T 75
  // (band 4) adds 2.
  BandScoreTotal += band - 2;
  return std::to_string(t) + " (" + kBandSigns[band] + ")";
}

std::string BandNumber(std::int32_t t) {
  const int band = BandOf(t);
  if (band != 2) {
    std::string number(1, ' ');
    // Bands 0 and 1 give 1 and 2, bands 3 and 4 give 6 and 7, leaving 3..5 for the split middle
    // band; T 65 is band 3 and gives " 6".
    number += std::to_string(band < 2 ? band + 1 : band + 3);
    return number;
  }
  // The middle band is split in three: 40..46, 47..53 and 54..60.
  return t > 53 ? " 5" : t > 46 ? " 4" : " 3";
}

std::string BandImageName(std::int32_t t) {
  constexpr const char* kImages[] = {"mm.gif", "m.gif", "n.gif", "p.gif", "pp.gif"};
  if (!WithinZeroToHundred(t))
    return {};
  return std::string("\"") + kImages[BandOf(t)] + "\"";
}

void AddStrengthOrWeakness(StrengthLists& lists, const std::string& property, std::int32_t t) {
  const int band = BandOf(t);
  if (!WithinZeroToHundred(t) || band == 2)
    return;
  (band < 2 ? lists.weaknesses : lists.strengths).push_back({property + "/" + kBandSigns[band], false});
}

std::optional<std::uint32_t> ScoreBandColor(std::int32_t t) {
  constexpr std::uint32_t kColors[] = {0x02FF4B2Du, 0x02FFB941u, 0x0200E100u, 0x024187FFu, 0x024B14FFu};
  if (!WithinZeroToHundred(t))
    return std::nullopt;
  return kColors[BandOf(t)];
}

} // namespace pellix
