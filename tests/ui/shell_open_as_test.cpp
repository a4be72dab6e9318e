// Opening a file as a type: the program that the desktop registers for the
// type, or for the type it is a kind of, gets the file whatever its
// extension says, as one argument.

#include "platform/ui/services.h"
#include "tests/support/temp_folder.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pellix::ui {
namespace {

using test::TempFolder;

class ScopedVariable {
public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name))
      old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ShellOpenAs, TheProgramRegisteredForTheTypeOrItsParentGetsTheFile) {
  TempFolder folder;
  // The desktop names a program for Word documents only, as the desktop
  // Writer registers itself, and none for Word templates.
  folder.Write("bin/xdg-mime",
               "#!/bin/sh\n[ \"$3\" = application/msword ] && echo pellix-test-writer.desktop\n"
               "exit 0\n");
  folder.Write("bin/writer",
               "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.opened\"\n");
  for (const char* script : {"bin/xdg-mime", "bin/writer"})
    std::filesystem::permissions(folder / script, std::filesystem::perms::owner_all);
  folder.Write("data/applications/pellix-test-writer.desktop",
               "[Desktop Entry]\nType=Application\nName=Test Writer\nExec=" + folder / "bin/writer" +
                   " --writer %U\nMimeType=application/msword;\n");
  const ScopedVariable path("PATH", folder / "bin:" + std::getenv("PATH"));
  const ScopedVariable data("XDG_DATA_HOME", folder / "data");

  const std::string file = folder / "aktualis mappa/aktualis.dot";
  DesktopServices desktop;
  EXPECT_TRUE(desktop.ShellOpenAs(QString::fromStdString(file), "application/msword-template"));
  QElapsedTimer waited;
  waited.start();
  while (!folder.Exists("bin/writer.opened") && waited.elapsed() < 20000)
    QTest::qWait(20);
  ASSERT_TRUE(folder.Exists("bin/writer.opened"));
  EXPECT_EQ(folder.Read("bin/writer.opened"), "--writer\n" + file + "\n");
}

} // namespace
} // namespace pellix::ui
