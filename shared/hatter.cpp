/*
 * Builds the background window: a frameless window filled edge to edge by the blue gradient
 * picture, whose click calls the callback given at construction.
 */
#include "shared/hatter.h"

#include "platform/ui/error_box.h"
#include "shared/drawn_picture.h"

#include <QScreen>
#include <QVBoxLayout>

THatterForm::THatterForm(std::function<void()> showAnswerWindow, QWidget* parent)
    : Form(parent), showAnswerWindow_(std::move(showAnswerWindow)) {
  setObjectName(QStringLiteral("HatterForm"));
  setWindowFlag(Qt::FramelessWindowHint, true);
  SetCloseBox(false);
  SetEscCloses(false);

  Image1 = new pellix::DrawnPicture(pellix::PaintBlueGradient, this);
  Image1->setObjectName(QStringLiteral("Image1"));
  auto* layout = new QVBoxLayout(this);
  // No margins, so the gradient reaches every edge of the window.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Image1);

  connect(Image1, &pellix::DrawnPicture::clicked, this, pellix::ui::Guard([this] { Image1Click(); }));
}

void THatterForm::ShowBackground() {
  // The whole screen, also where the window system does not maximise.
  setGeometry(screen()->geometry());
  setWindowState(windowState() | Qt::WindowMaximized);
  // Non-modal, so the call returns at once and the answer window stays usable.
  ShowNonModal();
}

void THatterForm::Image1Click() { showAnswerWindow_(); }
