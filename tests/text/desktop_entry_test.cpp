// The command that a desktop entry gives for opening a file: what the
// hand-over starts when the desktop names the program for the template.

#include "platform/text/desktop_entry.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

using Command = std::optional<std::vector<std::string>>;

TEST(DesktopEntry, TheExecKeyWithItsFieldCodesFilledIn) {
  const std::string file = "/home/vizsga/pellix/aktualis/aktualis.dot";
  const std::string path = "/usr/share/applications/writer.desktop";
  const struct {
    const char* entry;
    Command command;
  } cases[] = {
      // As the desktop Writer registers itself.
      {"[Desktop Entry]\nVersion=1.0\nName=LibreOffice Writer\nIcon=libreoffice-writer\n"
       "Exec=libreoffice --writer %U\nMimeType=application/msword;\n",
       {{"libreoffice", "--writer", file}}},
      // CR LF, a comment, blanks around "=", and an action's Exec in a later group.
      {"# made by hand\r\n[Desktop Entry]\r\nExec = writer %f \r\n[Desktop Action New]\r\nExec=writer "
       "--new\r\n",
       {{"writer", file}}},
      {"[Desktop Action New]\nExec=writer --new %f\n[Desktop Entry]\nExec=writer --open %f\n",
       {{"writer", "--open", file}}},
      // A quoted program with a blank and escaped quotes; the other codes.
      {"[Desktop Entry]\nName=Szöveg\nIcon=szoveg\nExec=\"/opt/my apps/\\\\\"w\\\\\"\" %i --title=%c %k %d "
       "100%% %F\n",
       {{"/opt/my apps/\"w\"", "--icon", "szoveg", "--title=Szöveg", path, "100%", file}}},
      // A quoted argument is taken as it stands, field codes and all.
      {"[Desktop Entry]\nExec=sh -c \"exec writer \\\\\"\\\\$1\\\\\" %f\" %u\n",
       {{"sh", "-c", "exec writer \"$1\" %f", file}}},
      // %i without an icon, and \s, which separates the arguments.
      {"[Desktop Entry]\nExec=writer\\s--view %i %u\n", {{"writer", "--view", file}}},
      // Nothing that can be handed the file.
      {"[Desktop Entry]\nName=Writer\n", std::nullopt},
      {"[Desktop Entry]\nExec=\n", std::nullopt},
      {"[Desktop Entry]\nExec=writer --new\n", std::nullopt},
      {"[Desktop Entry]\nExec=\"writer %f\n", std::nullopt},
      {"[Desktop Entry]\nExec=writer %z %f\n", std::nullopt},
      {"[Desktop Entry]\nExec=writer %\n", std::nullopt},
      {"Exec=writer %f\n", std::nullopt}, // outside every group
      {"", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DesktopEntryCommand(c.entry, file, path), c.command) << c.entry;
}

TEST(DesktopEntry, TheFileIsOneArgumentWhateverItsName) {
  const std::string file = "/tmp/a b/%f \"x\" $HOME;.dot";
  EXPECT_EQ(DesktopEntryCommand("[Desktop Entry]\nExec=writer %f\n", file, ""), (Command{{"writer", file}}));
}

} // namespace
} // namespace pellix
