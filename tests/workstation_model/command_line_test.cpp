// The command-line forms: what is opened after the login and what logs in.

#include "workstation/model/command_line.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

struct LineCase {
  std::vector<std::string> parameters;
  std::optional<std::string> password;
  std::optional<std::string> record;
};

TEST(CommandLine, Forms) {
  const LineCase cases[] = {
      {{}, std::nullopt, std::nullopt},
      {{"/a/archivum/KV01.jb3"}, std::nullopt, "/a/archivum/KV01.jb3"},
      {{"_mrv=123456;", "/a/KV01.jb3"}, "123456", "/a/KV01.jb3"},
      // The password is the value between the last "=" and the last ";".
      {{"_mrv=12=34;56;", "r"}, "34;56", "r"},
      {{"_mrv=123456", "r"}, "", "r"},
      // The key is compared exactly.
      {{"_MRV=123456;", "r"}, std::nullopt, std::nullopt},
      {{"x_mrv=123456;", "r"}, std::nullopt, std::nullopt},
      {{"other", "r"}, std::nullopt, std::nullopt},
      // One parameter is a record even when it looks like the switch.
      {{"_mrv=123456;"}, std::nullopt, "_mrv=123456;"},
      {{"_mrv=123456;", "r", "s"}, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const CommandLine line(c.parameters);
    EXPECT_EQ(line.LoginPassword(), c.password) << ::testing::PrintToString(c.parameters);
    EXPECT_EQ(line.RecordToOpen(), c.record) << ::testing::PrintToString(c.parameters);
  }
}

TEST(CommandLine, FromArgsDropsTheProgramName) {
  const char* argv[] = {"pellix", "-style", "x", nullptr};
  const CommandLine line = CommandLine::FromArgs(3, argv);
  EXPECT_EQ(line.Parameters(), (std::vector<std::string>{"-style", "x"}));
}

} // namespace
} // namespace pellix
