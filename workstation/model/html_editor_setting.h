#pragma once
// htmledit.cfg in the program folder: its first line is the full path of the
// HTML editor that opens the strengths-and-weaknesses supplement; further lines
// are ignored.

#include <string>

namespace pellix {

// The editor path, or the empty text when htmledit.cfg is missing or empty.
std::string ReadHtmlEditorPath(const std::string& programFolder);

// Writes htmledit.cfg anew with the path as its only line (through a temporary
// file and a rename). Throws FileError when that fails.
void WriteHtmlEditorPath(const std::string& programFolder, const std::string& editor);

} // namespace pellix
