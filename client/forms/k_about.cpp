/*
 * Builds the client's about box from its designer layout, sets its picture, and gives the raised
 * label its look with a palette and a drop shadow.
 */
#include "client/forms/k_about.h"

#include "client/forms/pictures.h"
#include "ui_k_about.h"

#include <QGraphicsDropShadowEffect>

namespace pellix::client {

TAboutForm::TAboutForm(QWidget* parent) : Form(parent), ui_(std::make_unique<Ui::ClientAboutForm>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("AboutForm"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  SetEscCloses(false); // the close box closes it
  ui_->Image1->setPixmap(AboutPicture());
  // The raised label: light text over its dark shadow.
  QPalette raised = ui_->LMD3DLabel1->palette();
  raised.setColor(QPalette::WindowText, QColor(250, 250, 250));
  ui_->LMD3DLabel1->setPalette(raised);
  auto* shadow = new QGraphicsDropShadowEffect(ui_->LMD3DLabel1);
  shadow->setOffset(2, 2);
  // A zero blur radius gives a hard-edged shadow; offset two pixels right and down, it makes the
  // light text look raised.
  shadow->setBlurRadius(0);
  shadow->setColor(QColor(60, 60, 60));
  ui_->LMD3DLabel1->setGraphicsEffect(shadow);
}

TAboutForm::~TAboutForm() = default;

} // namespace pellix::client
