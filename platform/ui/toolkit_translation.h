#pragma once
// The toolkit in Hungarian: its own texts (the buttons of question boxes, file
// dialogs, input boxes) from Qt's translation of itself, and the locale of
// every widget (the calendar's month and day names, the file dialog's dates
// and sizes). Files and documents are written with fixed formats and never
// take the locale.

#include <QLocale>

class QFileDialog;

namespace pellix::ui {

// The locale the widgets speak: Hungarian, in Hungary.
QLocale HungarianLocale();

// Makes HungarianLocale() the default locale and installs Qt's Hungarian
// translation into the running application, with the few texts of the file
// dialogs that it leaves in English ("Folder"). False, and the toolkit keeps
// its English texts, where Qt's translation is not installed.
bool LoadToolkitTranslation();

// The file dialog's size and date columns in the default locale, as its other
// texts: Qt takes them from the desktop's locale. Only Qt's own dialog has
// these columns; a desktop's native dialog is left as it is.
void ShowFileColumnsInLocale(QFileDialog& dialog);

} // namespace pellix::ui
