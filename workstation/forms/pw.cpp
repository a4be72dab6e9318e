/*
 * Runs the password change. Each activation reloads standard.dat and resets the three fields on
 * the input panel. The change button checks old, new and confirmation; a refusal shows the failure
 * panel, an acceptance stores the hashed new password in the session, shows the success panel,
 * sets the password line in the loaded lines and writes them back.
 */
#include "workstation/forms/pw.h"

#include "platform/text/files.h"
#include "platform/ui/error_box.h"
#include "ui_pw.h"
#include "workstation/model/program_password.h"
#include "workstation/model/session.h"

using pellix::ui::Guard;

TPwForm::TPwForm(pellix::Session& session, QWidget* parent)
    : Form(parent), session_(session), ui_(std::make_unique<Ui::TPwForm>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("PwForm"));
  SetEscCloses(false);
  SetCentredOnScreen(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // Only the input panel shows at first; a result panel replaces it after a change attempt.
  ui_->Panel2->hide();
  ui_->Panel3->hide();
  connect(ui_->Edit1, &QLineEdit::textChanged, this, Guard([this] { Edit1Change(); }));
  connect(ui_->Button1, &QPushButton::clicked, this, Guard([this] { Button1Click(); }));
  // Success accepts and failure rejects, so the opener can tell the two apart by the result.
  connect(ui_->Button2, &QPushButton::clicked, this, [this] { accept(); });
  connect(ui_->Button3, &QPushButton::clicked, this, [this] { reject(); });
}

TPwForm::~TPwForm() = default;

std::string TPwForm::StandardDatPath() const { return session_.Path(pellix::kPasswordFile); }

void TPwForm::FormActivate() {
  lines_.clear();
  // These lines are what Button1Click rewrites, so a change writes back the file as read at this
  // activation with the password line set.
  lines_ = pellix::ReadTextLines(StandardDatPath(), pellix::kDataFileLimit);
  ui_->Edit1->clear();
  ui_->Edit2->clear();
  ui_->Edit3->clear();
  ui_->Panel1->show();
  ui_->Panel2->hide();
  ui_->Panel3->hide();
  // Turns off the Esc that a result panel enabled in an earlier showing.
  SetEscCloses(false);
  ui_->Edit1->setFocus();
}

void TPwForm::ShowResultPanel(QWidget* panel, QPushButton* rendben) {
  ui_->Panel1->hide();
  panel->show();
  // Its "rendben" takes the keyboard: Enter presses it, and Esc, as on a
  // message, closes the dialog.
  rendben->setDefault(true);
  rendben->setFocus();
  SetEscCloses(true);
}

// The change button stays disabled while the old-password field is empty.
void TPwForm::Edit1Change() { ui_->Button1->setEnabled(!ui_->Edit1->text().isEmpty()); }

void TPwForm::Button1Click() {
  const std::string newPassword = ui_->Edit2->text().toStdString();
  if (!pellix::PasswordChangeAllowed(session_.ProgramPassword, ui_->Edit1->text().toStdString(), newPassword,
                                     ui_->Edit3->text().toStdString())) {
    ShowResultPanel(ui_->Panel3, ui_->Button3);
    return;
  }
  // The session takes the new hash before the file is written, so if the write throws the new
  // password still holds for this run.
  session_.ProgramPassword = pellix::HashPassword(newPassword);
  ShowResultPanel(ui_->Panel2, ui_->Button2);
  pellix::SetPasswordLine(lines_, session_.ProgramPassword, StandardDatPath());
  pellix::WriteTextLines(StandardDatPath(), lines_);
}
