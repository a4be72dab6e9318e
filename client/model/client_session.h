#pragma once
// Everything the client program keeps while it runs: the installation
// folder, the one open examination and how it is being answered. Windows read
// and write it; no value lives only in a widget.

#include "core/examination.h"

#include <string>

namespace pellix::client {

struct ClientSession {
  // The installation folder with a trailing "/": the help texts, the archive
  // and the mail provider setting lie below it. The two current-work files of
  // the new-examination reset go to aktualis/ of the working folder instead.
  std::string Folder;

  // The open examination. The client has no date, examiner, notebook or
  // opinion; at start-up the code and name are empty, the schooling 0.
  Examination Exam;
  int CurrentItem = 1;      // 1..300
  bool BookletMode = false; // true: copied from the booklet, or the post-test
  // Lets the personal-data dialog and the answer window close without their
  // checks: "mégse" and Shift+Q set it, their activations clear it.
  bool AbortFlag = false;
  // The answer window was left without the record after its writing failed:
  // the answers are only here until a record is written or a new examination
  // starts.
  bool AnswersUnsaved = false;

  std::string Path(const std::string& relative) const { return Folder + relative; }
};

} // namespace pellix::client
