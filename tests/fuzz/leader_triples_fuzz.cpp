// vezind.dat, the leader scales' index triples, as the scoring reads it.
// Triples that are read are indices 1..25 and, written back in the file's
// form (three a line), read as the same triples.

#include "core/scale_files.h"
#include "platform/text/cp1250.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/scoring_data.h"

using namespace pellix;
using pellix::fuzz::Accepts;
using pellix::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::ScoresWith("vezind.dat", bytes, "2000");

  LeaderTriples triples{};
  if (!Accepts([&] { triples = ParseLeaderTriples(Cp1250ToUtf8(bytes)); }))
    return 0;
  std::string text;
  for (int j = 1; j <= kLeaderScaleCount; ++j) {
    for (int index : triples[static_cast<std::size_t>(j)]) {
      Check(index >= kBaseScales.first && index <= kFactorScales.last, "a leader index outside 1..25");
      text += std::to_string(index) + " ";
    }
    text += "\r\n";
  }
  Check(ParseLeaderTriples(text) == triples, "vezind.dat written back reads as other triples");
  return 0;
}
