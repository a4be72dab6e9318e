/*
 * Keeps the HTML editor's path as the first line of htmledit.cfg in the program folder. When the
 * file is missing or has no lines, the path reads back as empty text.
 */
#include "workstation/model/html_editor_setting.h"

#include "platform/text/files.h"

namespace pellix {
namespace {

std::string ConfigPath(const std::string& programFolder) { return programFolder + "htmledit.cfg"; }

} // namespace

std::string ReadHtmlEditorPath(const std::string& programFolder) {
  const std::string path = ConfigPath(programFolder);
  if (!FileExists(path))
    return {};
  const auto lines = ReadTextLines(path, kDataFileLimit);
  return lines.empty() ? std::string() : lines.front();
}

void WriteHtmlEditorPath(const std::string& programFolder, const std::string& editor) {
  WriteTextLines(ConfigPath(programFolder), {editor});
}

} // namespace pellix
