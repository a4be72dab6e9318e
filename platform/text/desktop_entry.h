#pragma once
// The command line of a desktop entry (a .desktop file of the freedesktop
// menus), which a desktop runs to open a file with the program it registers
// for the file's type.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellix {

// The program and its arguments that the entry's Exec key (of the group
// [Desktop Entry]) gives for opening file, without a shell: the value's
// escapes undone, quoted arguments joined, and the field codes filled in
// (%f %F %u %U: file; %c: the entry's Name; %k: entryPath; %i: "--icon" and
// its Icon; %%: "%"; the deprecated ones dropped). A quoted argument is taken
// as it stands. nullopt when the entry has no Exec, an unclosed quote, an
// unknown field code, or takes no file, since such a program cannot be handed
// the file.
std::optional<std::vector<std::string>> DesktopEntryCommand(std::string_view entry, const std::string& file,
                                                            const std::string& entryPath);

} // namespace pellix
