/*
 * Thin bridges between the platform clipboard service and the model: one reads the clipboard into
 * the notebook, the other writes text to it.
 */
#include "workstation/forms/clipboard_texts.h"

#include "platform/ui/qstring_conversion.h"
#include "platform/ui/services.h"
#include "workstation/model/notebook.h"

void AppendClipboardToNotesz(pellix::Session& session) {
  pellix::AppendToNotebookInRecord(session, pellix::ui::Services().ClipboardText().toStdString());
}

void CopyToClipboard(const std::string& text) {
  pellix::ui::Services().SetClipboardText(pellix::ui::ToQString(text));
}
