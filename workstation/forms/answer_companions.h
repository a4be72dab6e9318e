#pragma once
// Start-up creators of the answer window's companion windows, which live in
// shared/ (the client includes them too) and so take what they need from the
// examiner program as arguments: the answer window, the program folder, the
// open examination's answers. They are part of the wiring: the callbacks
// address the answer window of forms, looked up when they run, so forms must
// outlive the windows.

#include <QWidget>

namespace pellix {
struct Session;
struct Forms;

void CreateBevHelpForm(Session& session, Forms& forms, QWidget* parent);
void CreateInstrukForm(Session& session, Forms& forms, QWidget* parent);
void CreateFigyForm(Session& session, Forms& forms, QWidget* parent);
void CreateHatterForm(Session& session, Forms& forms, QWidget* parent);
void CreateBefejezForm(Session& session, Forms& forms, QWidget* parent);
void CreateUtotesztForm(Session& session, Forms& forms, QWidget* parent);

} // namespace pellix
