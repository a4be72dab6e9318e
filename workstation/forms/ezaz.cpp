/*
 * Sets up the designer-built notice and its picture, and turns off the close box, Esc and the help
 * button. BitBtn1 first emits linksCloseRequested, so the links window closes, and then accepts
 * the notice.
 */
#include "workstation/forms/ezaz.h"

#include "platform/ui/error_box.h"
#include "ui_ezaz.h"
#include "workstation/forms/handover_pictures.h"

TEzAzForm::TEzAzForm(QWidget* parent) : Form(parent), ui_(std::make_unique<Ui::TEzAzForm>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("EzAzForm"));
  // A dialog border without border icons: "rendben" is the only way out.
  SetCloseBox(false);
  SetEscCloses(false);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  ui_->Image1->setPixmap(NoticePicture());
  connect(ui_->BitBtn1, &QPushButton::clicked, this, pellix::ui::Guard([this] {
            emit linksCloseRequested();
            accept();
          }));
}

// The destructor is defined here, where Ui::TEzAzForm is a complete type, as std::unique_ptr needs
// it to delete ui_.
TEzAzForm::~TEzAzForm() = default;
