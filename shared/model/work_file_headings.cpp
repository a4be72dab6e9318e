/*
 * Writes a new work file and returns its lines split from the very text written, so the caller
 * gets the file's lines without reading it back.
 */
#include "shared/model/work_file_headings.h"

#include "platform/text/files.h"

namespace pellix {

std::string NotebookHeading(const std::string& code) { return "notesz: " + code; }

std::string OpinionHeading(const std::string& code) { return "vélemény: " + code; }

std::vector<std::string> StartWorkFile(const std::string& path, const std::string& heading,
                                       const std::vector<std::string>& following) {
  const std::string text = heading + "\r\r\n" + JoinLinesCrLf(following);
  ReplaceTextFile(path, text);
  return SplitLines(text);
}

} // namespace pellix
