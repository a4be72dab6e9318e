#include "workstation/forms/robot.h"

#include "platform/ui/error_box.h"
#include "ui_robot.h"
#include "workstation/forms/clipboard_texts.h"
#include "workstation/model/literature_collection.h"
#include "workstation/model/session.h"

using pellix::ui::Guard;

TRobotForm::TRobotForm(pellix::Session& session, QWidget* parent)
    : Form(parent), session_(session), ui_(std::make_unique<Ui::TRobotForm>()) {
  ui_->setupUi(this);
  setFixedSize(sizeHint());
  connect(ui_->BitBtn1, &QPushButton::clicked, this, Guard([this] { BitBtn1Click(); }));
  connect(ui_->BitBtn2, &QPushButton::clicked, this, Guard([this] { BitBtn2Click(); }));
  // BitBtn3 "&súgó" has no action.
}

TRobotForm::~TRobotForm() = default;

void TRobotForm::BitBtn1Click() {
  // A failure stops the run where it is: the window stays open.
  if (!pellix::CollectLiterature(session_,
                                 {ui_->CheckBox1->isChecked(), ui_->CheckBox2->isChecked(),
                                  ui_->CheckBox3->isChecked(), ui_->CheckBox4->isChecked()},
                                 CopyToClipboard))
    return; // nothing to collect: the window stays open
  CloseForm();
  emit collected();
}

void TRobotForm::BitBtn2Click() { CloseForm(); }
