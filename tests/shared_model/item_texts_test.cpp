/*
 * Checks that ItemText(n) equals line n of the source items.txt decoded from CP1250 to UTF-8, and
 * that item numbers 0 and 301 give empty text.
 */
#include "shared/model/item_texts.h"

#include "platform/text/cp1250.h"
#include "platform/text/files.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

TEST(ItemTexts, TheCompiledTextsAreTheItemFileDecoded) {
  const auto rows = SplitLines(Cp1250ToUtf8(ReadFileBytes(PELLIX_SOURCE_DATA_DIR "/items.txt")));
  ASSERT_EQ(rows.size(), 300u);
  for (int n = 1; n <= kItemCount; ++n)
    EXPECT_EQ(ItemText(n), rows[static_cast<std::size_t>(n - 1)]) << n;
  EXPECT_EQ(ItemText(0), "");
  EXPECT_EQ(ItemText(301), "");
}

} // namespace
} // namespace pellix
