#pragma once
// The notebook "Pellix notesz": the examination's running notes and the
// prepared texts copied into it, read-only or editable as its opener sets.
// Shown, it loads aktualis/notesz.txt; closed, a modified text is saved there
// and into the record, and the guide moves from 5 to 6.

#include "workstation/forms/current_work_text.h"

#include <memory>

namespace Ui {
class TNoteszForm;
}

class TNoteszForm : public TCurrentWorkTextForm {
  Q_OBJECT
public:
  explicit TNoteszForm(pellix::Session& session, QWidget* parent = nullptr);
  ~TNoteszForm() override;

  // The opener sets the mode before it shows the window; it starts read-only.
  void SetReadOnly(bool readOnly);
  // Appends the clipboard's text to the notebook (the free function
  // AppendClipboardToNotesz) and shows the result when the window is shown.
  // Windows that copy a text into the notebook ask for it with a signal that
  // the wiring connects here.
  void AppendClipboardToNotesz();

private:
  std::unique_ptr<Ui::TNoteszForm> ui_;
};
