/*
 * Builds the about box from its designer form; with no close box and no Escape, its button, which
 * accepts the dialog, is the only way to close it.
 */
#include "workstation/forms/about.h"

#include "ui_about.h"
#include "workstation/forms/work_area_picture.h"

TAboutForm::TAboutForm(pellix::Session&, QWidget* parent)
    : Form(parent), ui_(std::make_unique<Ui::TAboutForm>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("AboutForm"));
  // No border icons: "bezár" closes the box.
  SetCloseBox(false);
  SetEscCloses(false);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  ui_->Image1->setPixmap(AboutPicture());
  connect(ui_->BitBtn1, &QPushButton::clicked, this, [this] { accept(); });
}

TAboutForm::~TAboutForm() = default;
