#pragma once
// Asks for every command of the examiner's main window in each way a user or
// another program can: a menu title or item (the pop-up of "vizsg." too)
// through the press action of its accessible interface, as a screen reader
// or any accessibility client sends it, and through QAction::trigger; a tool
// button by a click. Says which of them did something.

#include <QStringList>

class TMainForm;

namespace pellix::test {

struct CommandRequests {
  QStringList asked; // "press <accessible name>", "trigger <item>", "click <button>"
  // Those of asked that opened a window (modal or not), showed a message
  // box, opened a document or program, or hid the main window.
  QStringList ran;
};

// Asks for every command once in each way. The fakes' records are kept;
// windows a request opened are hidden again before the next one.
CommandRequests AskForEveryCommand(TMainForm& main);

} // namespace pellix::test
