/*
 * Specializes the current-work text window for the notebook: the base class gets the examination's
 * notebook member, its load and close functions, the caption and the help file, and the designer
 * form's memo and two buttons are bound to it.
 */
#include "workstation/forms/notesz.h"

#include "ui_notesz.h"
#include "workstation/forms/clipboard_texts.h"
#include "workstation/model/notebook.h"
#include "workstation/model/session.h"

TNoteszForm::TNoteszForm(pellix::Session& session, QWidget* parent)
    : TCurrentWorkTextForm(session,
                           {&pellix::Examination::Notebook, pellix::LoadNotebook, pellix::CloseNotebook,
                            &pellix::Session::NotebookCaption, "help/h_notesz.txt"},
                           parent),
      ui_(std::make_unique<Ui::TNoteszForm>()) {
  ui_->setupUi(this);
  // A close box, no Esc: "rendben" closes.
  SetEscCloses(false);
  Bind(ui_->Memo1, ui_->BitBtn1, ui_->BitBtn3);
}

TNoteszForm::~TNoteszForm() = default;

void TNoteszForm::SetReadOnly(bool readOnly) { ui_->Memo1->setReadOnly(readOnly); }

void TNoteszForm::AppendClipboardToNotesz() {
  ::AppendClipboardToNotesz(session_);
  // Only a shown window reloads here; a hidden one loads the text when it is next shown.
  if (isVisible())
    ShowText();
}
