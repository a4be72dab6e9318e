// The scale table: every code, caption, name and makeup, as each of its users
// writes them, byte for byte against the golden file (one line a scale:
// number, code, caption, the profile document's name, the diagram's hint, the
// item viewer's hint, the makeup).

#include "core/scale_table.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>

namespace pellix::test {
namespace {

TEST(ScaleTable, NamesCaptionsAndMakeupOfEveryScale) {
  std::string text;
  for (int scale = 1; scale <= kScaleCount; ++scale) {
    const ScaleRow& row = ScaleTable()[static_cast<std::size_t>(scale)];
    std::string makeup;
    for (const ScaleTerm& term : row.Makeup())
      makeup +=
          (makeup.empty() ? "" : " ") + std::string(term.subtracted ? "-" : "") + ScaleOrder()[term.scale];
    text += std::to_string(scale) + "\t" + row.code + "\t" + row.caption + "\t" +
            ScaleName(scale, ScaleNameUse::ProfileDocument) + "\t" +
            ScaleName(scale, ScaleNameUse::DiagramHint) + "\t" +
            ScaleName(scale, ScaleNameUse::ItemViewerHint) + "\t" + makeup + "\n";
  }
  EXPECT_TRUE(MatchesGolden(text, "core/scale_names.txt"));
}

} // namespace
} // namespace pellix::test
