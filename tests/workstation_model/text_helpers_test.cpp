// The key, value, base-name and folder helpers on the cases that tell their
// rules apart (first against last separator, missing separators).

#include "workstation/model/text_helpers.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

// Each row pairs one input text with the results expected from the three helpers; an empty
// expected string is the result when the separator a helper looks for is missing.
struct HelperCase {
  const char* text;
  const char* beforeEq;
  const char* beforeDot;
  const char* cfgValue;
};

// By the rows, TextBeforeEq cuts at the first '=' ("a=b=c;" gives "a"), TextBeforeDot at the first
// '.' ("A.B.jb3" gives "A"), and CfgValue takes what follows the last '=' up to the last ';'
// ("k=v;w;" gives "v;w", "k=v" gives "").
TEST(TextHelpers, KeyBaseNameAndValueOfSettingsLinesAndFileNames) {
  const HelperCase cases[] = {
      {"standard=1980;", "standard", "standard=1980;", "1980"},
      {"KV01.jb3", "KV01.jb3", "KV01", ""},
      {"A.B.jb3", "A.B.jb3", "A", ""},
      {"a=b=c;", "a", "a=b=c;", "c"},
      {"k=v;w;", "k", "k=v;w;", "v;w"},
      {"=x;", "", "=x;", "x"},
      {"k=v", "k", "k=v", ""},
      {"v;", "v;", "v;", "v"},
      {"x;k=v", "x;k", "x;k=v", ""},
      {".jb3", ".jb3", "", ""},
      {"", "", "", ""},
      {"=;", "", "=;", ""},
      {"kód=érték;", "kód", "kód=érték;", "érték"},
  };
  // Each check streams the input, so a failing row names its text.
  for (const auto& c : cases) {
    EXPECT_EQ(TextBeforeEq(c.text), c.beforeEq) << c.text;
    EXPECT_EQ(TextBeforeDot(c.text), c.beforeDot) << c.text;
    EXPECT_EQ(CfgValue(c.text), c.cfgValue) << c.text;
  }
}

// "/a/" comes back whole because its last character is the slash; a text without one gives "".
TEST(TextHelpers, ExtractDirPartKeepsTheLastSlash) {
  EXPECT_EQ(ExtractDirPart("/a/b.jb3"), "/a/");
  EXPECT_EQ(ExtractDirPart("/a/b/c.jb3"), "/a/b/");
  EXPECT_EQ(ExtractDirPart("b.jb3"), "");
  EXPECT_EQ(ExtractDirPart("/a/"), "/a/");
  EXPECT_EQ(ExtractDirPart(""), "");
}

} // namespace
} // namespace pellix
