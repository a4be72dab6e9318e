// A norm table (stand2000.dat, stand.dat) as the scoring reads it. A table
// that is read, written back in the file's form (a heading, then ten numbers a
// row), reads as the same numbers; scoring against it keeps every base T
// score within 0..99.

#include "core/scale_files.h"
#include "platform/text/cp1250.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/scoring_data.h"

#include <cstdio>

using namespace pellix;
using pellix::fuzz::Accepts;
using pellix::fuzz::Check;

namespace {

std::string TableText(const NormRows& rows) {
  std::string text = "heading\r\n";
  for (int k = 1; k <= kBaseScaleCount; ++k) {
    for (double value : rows[static_cast<std::size_t>(k)]) {
      char number[32];
      std::snprintf(number, sizeof number, "%.17g ", value);
      text += number;
    }
    text += "\r\n";
  }
  return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The first byte chooses the table, so both readers see every input.
  const bool old = size > 0 && data[0] % 2 == 1;
  fuzz::ScoresWith(old ? "stand.dat" : "stand2000.dat", bytes, old ? "1980" : "2000");

  NormRows rows{};
  if (!Accepts([&] { rows = ParseNormTable(Cp1250ToUtf8(bytes)); }))
    return 0;
  const NormRows back = ParseNormTable(TableText(rows));
  Check(back == rows, "a norm table written back reads as other numbers");
  return 0;
}
