#pragma once
// The notebook and opinion files that a new examination starts in aktualis/,
// in both programs: each holds its heading followed by CR CR LF.

#include <string>
#include <vector>

namespace pellix {

// "notesz: " + code and "vélemény: " + code: the first line of a new notebook
// and opinion, and the captions the record reader gives their windows.
std::string NotebookHeading(const std::string& code);
std::string OpinionHeading(const std::string& code);

// Replaces the file at path with the heading followed by CR CR LF (read as
// lines, the heading and an empty line), then the following lines, and
// returns the file's lines. Throws FileError.
std::vector<std::string> StartWorkFile(const std::string& path, const std::string& heading,
                                       const std::vector<std::string>& following = {});

} // namespace pellix
