// standard.cfg at start-up: the value of a right first line, the message and
// the rewrite for a wrong or empty file, the silent rewrite for a missing one.

#include "workstation/model/norm_standard_file.h"

#include "platform/text/messages.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

using test::TempFolder;

struct StartCase {
  const char* name;
  const char* file; // nullptr: no file
  const char* normStandard;
  bool message;
  const char* fileAfter;
};

TEST(NormStandardFile, StartUpCases) {
  const StartCase cases[] = {
      {"1980", "standard=1980;\r\n", "1980", false, "standard=1980;\r\n"},
      {"2000", "standard=2000;\r\n", "2000", false, "standard=2000;\r\n"},
      // Another value is kept as it is; it scores by the 2000 table.
      {"1990", "standard=1990;\r\n", "1990", false, "standard=1990;\r\n"},
      {"no line end", "standard=1980;", "1980", false, "standard=1980;"},
      // Only the first line counts; the file is not rewritten at start-up.
      {"further lines", "standard=1980;\r\nstandard=2000;\r\nx\r\n", "1980", false,
       "standard=1980;\r\nstandard=2000;\r\nx\r\n"},
      {"capital S", "Standard=1980;\r\n", "", true, "standard=2000;\r\n"},
      {"empty", "", "", true, "standard=2000;\r\n"},
      {"wrong key", "norma=1980;\r\n", "", true, "standard=2000;\r\n"},
      {"missing", nullptr, "", false, "standard=2000;\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    if (c.file)
      folder.Write("standard.cfg", c.file);
    RecordingMessageSink messages;
    ScopedMessageSink scoped(messages);
    std::string normStandard;
    LoadNormStandardAtStart(folder.path(), normStandard);
    EXPECT_EQ(normStandard, c.normStandard);
    EXPECT_EQ(folder.Read("standard.cfg"), c.fileAfter);
    const std::vector<std::string> expected =
        c.message ? std::vector<std::string>{kWrongStandardCfgMessage} : std::vector<std::string>{};
    EXPECT_EQ(messages.messages, expected);
  }
}

TEST(NormStandardFile, TheFileOnDiskKeepsItsLetterCase) {
  TempFolder folder;
  folder.Write("STANDARD.CFG", "x=1;\r\n");
  RecordingMessageSink messages;
  ScopedMessageSink scoped(messages);
  std::string normStandard;
  LoadNormStandardAtStart(folder.path(), normStandard);
  EXPECT_EQ(folder.Read("STANDARD.CFG"), "standard=2000;\r\n");
  EXPECT_FALSE(folder.Exists("standard.cfg"));
}

TEST(NormStandardFile, WritesOneLine) {
  TempFolder folder;
  WriteNormStandard(folder / "standard.cfg", true);
  EXPECT_EQ(folder.Read("standard.cfg"), "standard=1980;\r\n");
  EXPECT_EQ(ReadNormStandard(folder / "standard.cfg"), "1980");
  WriteNormStandard(folder / "standard.cfg", false);
  EXPECT_EQ(folder.Read("standard.cfg"), "standard=2000;\r\n");
}

} // namespace
} // namespace pellix
