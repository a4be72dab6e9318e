#include "workstation/forms/velemeny.h"

#include "ui_velemeny.h"
#include "workstation/model/notebook.h"
#include "workstation/model/session.h"

#include <QTextCursor>

TVelemenyForm::TVelemenyForm(pellix::Session& session, QWidget* parent)
    : TCurrentWorkTextForm(session,
                           {&pellix::Examination::Opinion, pellix::LoadOpinion, pellix::CloseOpinion,
                            &pellix::Session::OpinionCaption, "help/h_velem.txt"},
                           parent),
      ui_(std::make_unique<Ui::TVelemenyForm>()) {
  ui_->setupUi(this);
  // No title-bar buttons and no Esc: only "bezár" closes.
  SetCloseBox(false);
  SetEscCloses(false);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  Bind(ui_->Memo1, ui_->BitBtn1, ui_->BitBtn3);
}

TVelemenyForm::~TVelemenyForm() = default;

void TVelemenyForm::FormShow() {
  TCurrentWorkTextForm::FormShow();
  // Typing goes on at the end of the opinion, below its heading.
  ui_->Memo1->moveCursor(QTextCursor::End);
  ui_->Memo1->setFocus();
}
